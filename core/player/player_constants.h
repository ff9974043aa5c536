#pragma once

// The player movie's fixed frame: what the page and the publishing code rely on.
namespace player {

inline constexpr int kSwfVersion = 6;
inline constexpr int kStageWidth = 200;   // pixels
inline constexpr int kStageHeight = 150;  // pixels
inline constexpr int kFrameRate = 20;     // frames per second
inline constexpr int kFrameCount = 50;

inline constexpr int kEffectCount = 28;
inline constexpr int kDefaultEffect = 11;  // fade

// Depths on the main timeline, bottom to top. Pictures take one depth each from
// kFirstPictureDepth on; the fixed layers sit at the top of the range that
// createEmptyMovieClip and removeMovieClip accept.
inline constexpr int kBackgroundDepth = 1;
inline constexpr int kFirstPictureDepth = 16;
inline constexpr int kWindowDepth = 1048573;
inline constexpr int kLinkButtonDepth = 1048574;
inline constexpr int kStatusDepth = 1048575;

}  // namespace player
