#pragma once

#include <cstdint>
#include <vector>

namespace swf {

// Writes the bit fields of SWF records, most significant bit first, and the
// byte-aligned little-endian integers around them. Bit fields start where the
// last one ended; any byte write first pads the current byte with zero bits.
class BitWriter
{
public:
    void WriteUnsignedBits(std::uint32_t value, int bitCount);
    void WriteSignedBits(std::int32_t value, int bitCount);
    void Align();

    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteBytes(const std::vector<std::uint8_t>& bytes);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    int m_freeBitsInLastByte = 0;
};

// The fewest bits that hold the value as a two's-complement signed bit field.
int SignedBitsNeeded(std::int32_t value);

}  // namespace swf
