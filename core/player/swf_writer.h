#pragma once

#include <cstdint>
#include <vector>

namespace swf {

class BitWriter;

// Tag codes of the tags this movie uses (all of them exist since SWF 3).
enum class TagCode : std::uint16_t {
    End = 0,
    ShowFrame = 1,
    SetBackgroundColor = 9,
    DoAction = 12,
};

struct Rect {  // in twips, 20 to the pixel
    std::int32_t xMin = 0;
    std::int32_t xMax = 0;
    std::int32_t yMin = 0;
    std::int32_t yMax = 0;
};

struct MovieHeader {
    std::uint8_t version = 6;
    Rect frameSize;
    std::uint16_t frameRate = 0;  // 8.8 fixed point: 20 frames per second is 0x1400
    std::uint16_t frameCount = 0;
};

// The RECT record: a 5-bit field size, then the four values in that many bits.
void WriteRect(BitWriter& out, const Rect& rect);

// Builds a movie tag by tag: each tag's body is complete before its header is
// written, so the header always carries the true length.
class SwfWriter
{
public:
    explicit SwfWriter(const MovieHeader& header) : m_header(header) {}

    void AddTag(TagCode code, const std::vector<std::uint8_t>& body);

    // The whole file, closed with an End tag. Compressed files ("CWS") keep the
    // first eight bytes plain and carry the uncompressed length there.
    std::vector<std::uint8_t> Finish(bool compressed) const;

private:
    MovieHeader m_header;
    std::vector<std::uint8_t> m_tags;
};

// The tag header alone: short form for bodies under 63 bytes, long form otherwise.
std::vector<std::uint8_t> TagHeader(TagCode code, std::uint32_t bodyLength);

}  // namespace swf
