#pragma once

#include <array>
#include <string_view>

// The elements of `parameters` in a clip file, in the order the writer puts
// them. The player movie finds each one by its position, not by its name, so
// the writer and the player both take the order from here.
namespace slide_parameters {

enum Position : int { kMovieWidth, kMovieHeight, kFxType, kPauseTime, kSpeed, kBackgroundColour, kGlobalLink, kCount };

inline constexpr std::array<std::string_view, kCount> kElementNames{
    "movie_width", "movie_height", "fx_type", "pause_time", "speed", "bgcolor", "global_link",
};

}  // namespace slide_parameters
