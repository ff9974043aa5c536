#include <array>

#include "core/player/player_constants.h"
#include "core/player/player_program.h"
#include "core/player/program_names.h"

using namespace avm1;

namespace player {

namespace {

const Expr kOldPicture = Var(names::kOldPicture);
const Expr kNewPicture = Var(names::kNewPicture);
const Expr kWindow = Var(names::kShowWindow);
const Expr kAreaWidth = Var(names::kAreaWidth);
const Expr kAreaHeight = Var(names::kAreaHeight);
// Positions on the stage are held in twips; a smaller move is lost.
constexpr double kTwip = 0.05;

Expr Max0(const Expr& value)
{
    return Var("Math").Call("max", {0, value});
}

// What moves in an effect. Directions are -1, 0 or 1 on each axis, y down.
enum class Motion {
    None,          // the old picture stays where it is
    OldPicture,    // the old picture moves
    Window,        // the window that shows the old picture moves
    WindowNarrow,  // the window shrinks about the centre
    Together,      // the old picture moves, the new one joined to it
};

struct Effect {
    Motion motion = Motion::None;
    int dirX = 0;
    int dirY = 0;
    bool turns = false;
    int sizeChange = 0;  // -1 shrinks, 1 grows
    bool fades = false;
    bool cuts = false;
};

// Effect numbers 0 to 27, in the order of the effect catalogue.
const std::array<Effect, kEffectCount> kEffects{{
    {.motion = Motion::OldPicture, .dirX = -1},                 // 0 left slide
    {.motion = Motion::OldPicture, .dirX = 1},                  // 1 right slide
    {.motion = Motion::OldPicture, .dirY = -1},                 // 2 top slide
    {.motion = Motion::OldPicture, .dirY = 1},                  // 3 bottom slide
    {.motion = Motion::Window, .dirX = -1},                     // 4 wipe left
    {.motion = Motion::Window, .dirX = 1},                      // 5 wipe right
    {.motion = Motion::Window, .dirY = 1},                      // 6 wipe top
    {.motion = Motion::Window, .dirY = -1},                     // 7 wipe bottom
    {.motion = Motion::WindowNarrow, .dirX = 1},                // 8 horizontal
    {.motion = Motion::WindowNarrow, .dirY = 1},                // 9 vertical
    {.cuts = true},                                             // 10 simple
    {.fades = true},                                            // 11 fade
    {.turns = true, .fades = true},                             // 12 rotation
    {.turns = true, .sizeChange = -1},                          // 13 zoom in
    {.turns = true, .sizeChange = 1, .fades = true},            // 14 zoom out
    {.motion = Motion::Together, .dirX = -1},                   // 15 wipe left next
    {.motion = Motion::Together, .dirX = 1},                    // 16 wipe right next
    {.motion = Motion::Together, .dirY = 1},                    // 17 wipe top next
    {.motion = Motion::Together, .dirY = -1},                   // 18 wipe bottom next
    {.motion = Motion::OldPicture, .dirX = -1, .fades = true},  // 19 left slide + alpha
    {.motion = Motion::OldPicture, .dirX = 1, .fades = true},   // 20 right slide + alpha
    {.motion = Motion::OldPicture, .dirY = -1, .fades = true},  // 21 top slide + alpha
    {.motion = Motion::OldPicture, .dirY = 1, .fades = true},   // 22 bottom slide + alpha
    {.motion = Motion::Window, .dirX = -1, .dirY = 1},          // 23 in along top and right
    {.motion = Motion::Window, .dirX = 1, .dirY = 1},           // 24 in along top and left
    {.motion = Motion::Window, .dirX = 1, .dirY = -1},          // 25 in along bottom and left
    {.motion = Motion::Window, .dirX = -1, .dirY = -1},         // 26 in along bottom and right
    {.motion = Motion::WindowNarrow, .dirX = 1, .dirY = 1},     // 27 centre wipe
}};

Block MoveBy(const Expr& clip, int dirX, int dirY)
{
    Block moves;
    if (dirX != 0)
        moves.push_back(Set(clip["_x"], clip["_x"] + dirX * Var(names::kStepX)));
    if (dirY != 0)
        moves.push_back(Set(clip["_y"], clip["_y"] + dirY * Var(names::kStepY)));
    return moves;
}

// The window narrows by W/N and H/N pixels per frame, that is by 100/N per cent
// of its size; the horizontal wipe alone closes after 17 × speed frames.
Block Narrow(const Effect& effect, int number)
{
    const Expr widthStep = number == 8 ? Expr(100) / (17 * Var(names::kSpeedSeconds)) : Var(names::kPercentStep);
    Block steps;
    if (effect.dirX != 0)
        steps.push_back(Set(kWindow["_xscale"], Max0(kWindow["_xscale"] - widthStep)));
    if (effect.dirY != 0)
        steps.push_back(Set(kWindow["_yscale"], Max0(kWindow["_yscale"] - Var(names::kPercentStep))));
    return steps;
}

Block StepOf(const Effect& effect, int number)
{
    Block step;
    auto append = [&step](const Block& more) { step.insert(step.end(), more.begin(), more.end()); };
    switch (effect.motion) {
        case Motion::OldPicture:
            append(MoveBy(kOldPicture, effect.dirX, effect.dirY));
            break;
        case Motion::Window:
            append(MoveBy(kWindow, effect.dirX, effect.dirY));
            break;
        case Motion::WindowNarrow:
            append(Narrow(effect, number));
            break;
        case Motion::Together:
            step.push_back(
                Do(Call(names::kSlideTogether, {effect.dirX != 0 ? Var(names::kStepX) : Var(names::kStepY)})));
            break;
        case Motion::None:
            break;
    }
    if (effect.turns)
        step.push_back(Do(Call(names::kTurn)));
    if (effect.sizeChange != 0)
        step.push_back(Do(Call(names::kResize, {effect.sizeChange * Var(names::kPercentStep)})));
    if (effect.fades)
        step.push_back(Do(Call(names::kFade)));
    if (effect.cuts)
        step.push_back(Do(Call(names::kHideFromLastStep)));
    return step;
}

Block PreparationOf(const Effect& effect)
{
    switch (effect.motion) {
        case Motion::Window:
        case Motion::WindowNarrow:
            return {Do(Call(names::kOpenWindow))};
        case Motion::Together:
            return {Do(Call(names::kJoinNewPicture, {effect.dirX, effect.dirY}))};
        case Motion::OldPicture:
        case Motion::None:
            break;
    }
    return {};
}

// One function that runs the chosen effect's block; the effect number is
// fixed for the whole show.
Stmt Dispatch(const std::string& name, Block (*blockOf)(const Effect&, int))
{
    Block cases;
    for (int number = 0; number < kEffectCount; ++number) {
        const Block block = blockOf(kEffects[number], number);
        if (!block.empty())
            cases.push_back(If(Var(names::kEffectNumber) == number, block));
    }
    return DefineFunction(name, {}, cases);
}

// The old picture shows only inside the window, which starts on the area.
Stmt OpenWindowFunction()
{
    const Expr window = Var("window");
    return DefineFunction(
        names::kOpenWindow, {},
        {
            Local("window", Var("_root").Call("createEmptyMovieClip", {names::kShowWindow, kWindowDepth})),
            Do(Call(names::kFillRect,
                    {window, -kAreaWidth / 2, -kAreaHeight / 2, kAreaWidth / 2, kAreaHeight / 2, 0, 100})),
            Set(window["_x"], kAreaWidth / 2),
            Set(window["_y"], kAreaHeight / 2),
            Do(kOldPicture.Call("setMask", {window})),
        });
}

// Opacity, turn and size are kept in numbers of their own: the clip's _alpha
// reads back rounded to 1/256 and would drift if stepped from itself.
Block LookFunctions()
{
    return {
        DefineFunction(
            names::kHideFromLastStep, {},
            {
                If(Var(names::kTransitionStep) >= Var(names::kStepCount), {Set(kOldPicture["_visible"], Bool(false))}),
            }),
        DefineFunction(names::kFade, {},
                       {
                           Set(Var(names::kFadeLevel), Var(names::kFadeLevel) - Var(names::kPercentStep)),
                           Set(kOldPicture["_alpha"], Var(names::kFadeLevel)),
                           Do(Call(names::kHideFromLastStep)),
                       }),
        DefineFunction(names::kTurn, {},
                       {
                           Set(Var(names::kTurnAngle), Var(names::kTurnAngle) + Var(names::kTurnStep)),
                           Set(kOldPicture["_rotation"], Var(names::kTurnAngle)),
                       }),
        DefineFunction(names::kResize, {"change"},
                       {
                           Set(Var(names::kScaleLevel), Max0(Var(names::kScaleLevel) + Var("change"))),
                           Set(kOldPicture["_xscale"], Var(names::kScaleLevel)),
                           Set(kOldPicture["_yscale"], Var(names::kScaleLevel)),
                       }),
    };
}

// The old picture's distance from its place along the slide, read from the
// clip itself so that the player's own rounding counts.
Expr Travelled()
{
    return Var("Math").Call("abs", {kOldPicture["_x"] - kAreaWidth / 2})
           + Var("Math").Call("abs", {kOldPicture["_y"] - kAreaHeight / 2});
}

// Sliding together: the new picture is joined to the old one's trailing edge,
// and no move goes past the point where the old picture has just left, so the
// new one ends exactly in place.
Block SlideFunctions()
{
    const Expr slideX = Var(names::kSlideX);
    const Expr slideY = Var(names::kSlideY);
    const Expr move = Var("move");
    return {
        DefineFunction(names::kJoinNewPicture, {"dirX", "dirY"},
                       {
                           Set(Var(names::kSlidesTogether), Bool(true)),
                           Set(slideX, Var("dirX")),
                           Set(slideY, Var("dirY")),
                           Set(Var(names::kSlideExtent), Var("Math").Call("abs", {slideX}) * kAreaWidth
                                                             + Var("Math").Call("abs", {slideY}) * kAreaHeight),
                           Do(Call(names::kPlaceNewPicture)),
                       }),
        DefineFunction(names::kPlaceNewPicture, {},
                       {
                           Set(kNewPicture["_x"], kOldPicture["_x"] - slideX * kAreaWidth),
                           Set(kNewPicture["_y"], kOldPicture["_y"] - slideY * kAreaHeight),
                       }),
        DefineFunction(
            names::kSlideTogether, {"length"},
            {
                Local("move", Var("Math").Call("min", {Var("length"), Var(names::kSlideExtent) - Travelled()})),
                If(move < kTwip, {Return()}),
                Set(kOldPicture["_x"], kOldPicture["_x"] + slideX * move),
                Set(kOldPicture["_y"], kOldPicture["_y"] + slideY * move),
                Do(Call(names::kPlaceNewPicture)),
            }),
        DefineFunction(names::kOldPictureOut, {},
                       {
                           Return(Var(names::kSlideExtent) - Travelled() < kTwip),
                       }),
    };
}

}  // namespace

Block EffectFunctions()
{
    Block functions{
        OpenWindowFunction(),
        Dispatch(names::kPrepareEffect, [](const Effect& effect, int) { return PreparationOf(effect); }),
        Dispatch(names::kEffectStep, StepOf),
    };
    for (const Block& part : {LookFunctions(), SlideFunctions()})
        functions.insert(functions.end(), part.begin(), part.end());
    return functions;
}

}  // namespace player
