/*
 * Assembles an SWF movie in memory. AddTag collects finished tags as bytes; Finish puts the frame
 * size, rate and count before them and the End tag behind, then adds the eight-byte file header.
 * Finish leaves the collected tags as they are, so it can be called again after more tags.
 */
#include "core/player/swf_writer.h"

#include <algorithm>
#include <stdexcept>

#include <zlib.h>

#include "core/player/swf_bits.h"

namespace swf {

namespace {

constexpr std::uint32_t kLongLengthMark = 0x3F;
constexpr std::size_t kPlainHeaderSize = 8;  // signature, version, file length

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data)
{
    // compressBound gives the worst case, so the buffer is large enough; compress2 then overwrites
    // size with the length really used.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the movie");
    out.resize(size);
    return out;
}

}  // namespace

void WriteRect(BitWriter& out, const Rect& rect)
{
    // The widest of the four values sets the width for all. The 5-bit size field ends at 31, so a
    // coordinate that needs 32 bits makes the next write throw.
    const int bits = std::max({SignedBitsNeeded(rect.xMin), SignedBitsNeeded(rect.xMax), SignedBitsNeeded(rect.yMin),
                               SignedBitsNeeded(rect.yMax)});
    out.WriteUnsignedBits(static_cast<std::uint32_t>(bits), 5);
    out.WriteSignedBits(rect.xMin, bits);
    out.WriteSignedBits(rect.xMax, bits);
    out.WriteSignedBits(rect.yMin, bits);
    out.WriteSignedBits(rect.yMax, bits);
    out.Align();
}

std::vector<std::uint8_t> TagHeader(TagCode code, std::uint32_t bodyLength)
{
    // The low six bits are left for the length, which limits codes to 1023. DoAction with a 5-byte
    // body gives 12 << 6 | 5 = 0x0305.
    const auto codeBits = static_cast<std::uint32_t>(code) << 6;
    if (codeBits > 0xFFFF)
        throw std::out_of_range("tag code does not fit its header");
    BitWriter out;
    // A body of exactly 63 bytes takes the long form too, because 0x3F in the length bits is the
    // mark for it.
    if (bodyLength < kLongLengthMark) {
        out.WriteU16(static_cast<std::uint16_t>(codeBits | bodyLength));
    } else {
        out.WriteU16(static_cast<std::uint16_t>(codeBits | kLongLengthMark));
        out.WriteU32(bodyLength);
    }
    return out.Bytes();
}

void SwfWriter::AddTag(TagCode code, const std::vector<std::uint8_t>& body)
{
    const std::vector<std::uint8_t> header = TagHeader(code, static_cast<std::uint32_t>(body.size()));
    m_tags.insert(m_tags.end(), header.begin(), header.end());
    m_tags.insert(m_tags.end(), body.begin(), body.end());
}

std::vector<std::uint8_t> SwfWriter::Finish(bool compressed) const
{
    BitWriter movie;
    WriteRect(movie, m_header.frameSize);
    movie.WriteU16(m_header.frameRate);
    movie.WriteU16(m_header.frameCount);
    movie.WriteBytes(m_tags);
    movie.WriteBytes(TagHeader(TagCode::End, 0));

    // Counted before compression, since the header states the uncompressed length in both forms.
    const std::size_t fileLength = kPlainHeaderSize + movie.Bytes().size();
    if (fileLength > 0xFFFFFFFFu)
        throw std::length_error("movie too long for its header");

    BitWriter file;
    file.WriteU8(compressed ? 'C' : 'F');
    file.WriteU8('W');
    file.WriteU8('S');
    file.WriteU8(m_header.version);
    file.WriteU32(static_cast<std::uint32_t>(fileLength));
    file.WriteBytes(compressed ? Deflate(movie.Bytes()) : movie.Bytes());
    return file.Bytes();
}

}  // namespace swf
