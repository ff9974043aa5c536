#pragma once

#include <cstdint>
#include <vector>

namespace player {

// The complete player movie xml.swf: SWF 6, compressed, 200 × 150 pixels,
// 20 frames per second, 50 frames, the program in frame 1.
std::vector<std::uint8_t> BuildPlayerMovie();

}  // namespace player
