#include "core/player/player_movie.h"

#include "core/player/player_constants.h"
#include "core/player/player_program.h"
#include "core/player/swf_writer.h"

namespace player {

namespace {

constexpr int kTwipsPerPixel = 20;

}  // namespace

std::vector<std::uint8_t> BuildPlayerMovie()
{
    swf::MovieHeader header;
    header.version = kSwfVersion;
    header.frameSize = {0, kStageWidth * kTwipsPerPixel, 0, kStageHeight * kTwipsPerPixel};
    header.frameRate = kFrameRate << 8;
    header.frameCount = kFrameCount;

    swf::SwfWriter movie(header);
    movie.AddTag(swf::TagCode::SetBackgroundColor, {0xFF, 0xFF, 0xFF});
    movie.AddTag(swf::TagCode::DoAction, PlayerProgramCode());
    // The program stops on frame 1; the other frames keep the length the page
    // and the players expect.
    for (int frame = 0; frame < kFrameCount; ++frame)
        movie.AddTag(swf::TagCode::ShowFrame, {});
    return movie.Finish(true);
}

}  // namespace player
