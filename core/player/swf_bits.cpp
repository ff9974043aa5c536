/*
 * Packs bit fields and little-endian integers into one growing byte vector. Bit writes fill the
 * last byte from its top bit down, and m_freeBitsInLastByte tells how much of it is left. Byte
 * writes go through Align first, so both kinds can be mixed in one record.
 */
#include "core/player/swf_bits.h"

#include <stdexcept>

namespace swf {

void BitWriter::WriteUnsignedBits(std::uint32_t value, int bitCount)
{
    // Shifting a 32-bit value by 32 is undefined, so the width is tested before the shift.
    if (bitCount < 0 || bitCount > 32 || (bitCount < 32 && (value >> bitCount) != 0))
        throw std::out_of_range("value does not fit its bit field");
    for (int bit = bitCount - 1; bit >= 0; --bit) {
        if (m_freeBitsInLastByte == 0) {
            m_bytes.push_back(0);
            m_freeBitsInLastByte = 8;
        }
        --m_freeBitsInLastByte;
        if ((value >> bit) & 1u)
            m_bytes.back() = static_cast<std::uint8_t>(m_bytes.back() | (1u << m_freeBitsInLastByte));
    }
}

void BitWriter::WriteSignedBits(std::int32_t value, int bitCount)
{
    if (bitCount < SignedBitsNeeded(value))
        throw std::out_of_range("value does not fit its signed bit field");
    const auto pattern = static_cast<std::uint32_t>(value);
    // Cutting off the sign extension lets a negative value pass the unsigned check: -3 in 4 bits
    // is 0xFFFFFFFD & 0xF = 0xD.
    const std::uint32_t mask = bitCount == 32 ? ~0u : (1u << bitCount) - 1;
    WriteUnsignedBits(pattern & mask, bitCount);
}

void BitWriter::Align()
{
    // New bytes start as zero, so the skipped bits are already 0.
    m_freeBitsInLastByte = 0;
}

void BitWriter::WriteU8(std::uint8_t value)
{
    Align();
    m_bytes.push_back(value);
}

void BitWriter::WriteU16(std::uint16_t value)
{
    WriteU8(static_cast<std::uint8_t>(value));
    WriteU8(static_cast<std::uint8_t>(value >> 8));
}

void BitWriter::WriteU32(std::uint32_t value)
{
    WriteU16(static_cast<std::uint16_t>(value));
    WriteU16(static_cast<std::uint16_t>(value >> 16));
}

void BitWriter::WriteBytes(const std::vector<std::uint8_t>& bytes)
{
    Align();
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

int SignedBitsNeeded(std::int32_t value)
{
    // One sign bit plus the magnitude bits of the value (or of its complement).
    std::uint32_t magnitude = static_cast<std::uint32_t>(value < 0 ? ~value : value);
    int bits = 1;
    // 5 is 101 in binary and takes 4 bits, as does -6, whose complement is 5; 0 and -1 take 1.
    while (magnitude != 0) {
        ++bits;
        magnitude >>= 1;
    }
    return bits;
}

}  // namespace swf
