#pragma once

#include <cstdint>
#include <vector>

#include "core/player/avm1_script.h"

// The player's program: one frame script on the main timeline. Each part
// defines the functions of one concern; StartUp runs them.
namespace player {

avm1::Block StatusAndSlideFunctions();  // status line, reading the slide XML
avm1::Block AddressFunctions();         // file names made into addresses
avm1::Block PictureFunctions();         // background, picture holders, link button
avm1::Block ShowFunctions();            // pause, transition, restack
avm1::Block EffectFunctions();          // the 28 effect steps
avm1::Block StartUp();                  // what frame 1 does

// The whole frame script as one DoAction body.
std::vector<std::uint8_t> PlayerProgramCode();

}  // namespace player
