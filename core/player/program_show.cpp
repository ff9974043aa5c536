/*
 * Builds the slideshow itself, a small state machine that playShow moves on by one frame at a
 * time. A "pause" lasts until frameNumber reaches nextTransitionFrame; beginTransition then picks
 * the two topmost pictures, and transitionFrame runs the effect's steps. Pictures that slide
 * together may need a "settle" stretch before endTransition starts the next pause. The `pictures`
 * list mirrors the stacking order, bottom first, and restack brings list and depths back in line
 * at the start of the following transition.
 */
#include "core/player/player_constants.h"
#include "core/player/player_program.h"
#include "core/player/program_names.h"

using namespace avm1;

namespace player {

namespace {

// These name timeline variables and hold no value themselves. Each use in a function below reads
// or sets the variable as it is at that moment in the running movie.
const Expr kOldPicture = Var(names::kOldPicture);
const Expr kNewPicture = Var(names::kNewPicture);
const Expr kFrameNumber = Var(names::kFrameNumber);
const Expr kShowState = Var(names::kShowState);

// The top picture leaves, the one below it comes in. The previous transition's
// old picture goes to the bottom first, so the show loops for ever.
Stmt BeginTransitionFunction()
{
    // Restacking must come before the two lookups, since they take the old picture from the end of
    // the list and the new one from just before it. With slide positions [1, 2, 3] the first
    // change is 3 to 2. The list then becomes [3, 1, 2] for 2 to 1, and [2, 3, 1] for 1 to 3.
    // restackPending starts false, so the first transition uses the list as loaded.
    const Expr count = Var(names::kPictureCount);
    // The share of the whole that one step covers: with 20 steps and an area 400 wide, stepX is
    // 20, percentStep 5 and turnStep 18. These and the levels are set before prepareEffect, so an
    // effect starts from fresh values and not from those the last transition left.
    const Expr steps = Var(names::kStepCount);
    return DefineFunction(names::kBeginTransition, {},
                          {
                              If(Var(names::kRestackPending), {Do(Call(names::kRestack))}),
                              Set(kOldPicture, Var(names::kPictures).At(count - 1)),
                              Set(kNewPicture, Var(names::kPictures).At(count - 2)),
                              Set(Var(names::kStepX), Var(names::kAreaWidth) / steps),
                              Set(Var(names::kStepY), Var(names::kAreaHeight) / steps),
                              Set(Var(names::kPercentStep), Expr(100) / steps),
                              Set(Var(names::kTurnStep), Expr(360) / steps),
                              Set(Var(names::kFadeLevel), 100),
                              Set(Var(names::kScaleLevel), 100),
                              Set(Var(names::kTurnAngle), 0),
                              Set(Var(names::kSlidesTogether), Bool(false)),
                              Do(Call(names::kPrepareEffect)),
                              Set(Var(names::kTransitionStep), 0),
                              Set(kShowState, "transition"),
                              Set(Var(names::kRestackPending), Bool(true)),
                          });
}

// The effect's step runs once per frame, N + 1 times (steps 0 to N).
Stmt TransitionFrameFunction()
{
    // The step is raised before it is compared, so with stepCount 20 the run ends once step
    // reaches 21, after 21 calls. stepCount may be a fraction: with 7.5, steps 0 to 7 run and 8
    // ends it. The trace comes before the raise and so names the step just drawn.
    const Expr step = Var(names::kTransitionStep);
    return DefineFunction(names::kTransitionFrame, {},
                          {
                              Do(Call(names::kEffectStep)),
                              Do(Call(names::kTraceTransition, {Expr("step=") + step + "/" + Var(names::kStepCount)})),
                              Set(step, step + 1),
                              If(step <= Var(names::kStepCount), {Return()}),
                              If(And(Var(names::kSlidesTogether), Not(Call(names::kOldPictureOut))),
                                 {
                                     Set(kShowState, "settle"),
                                     Return(),
                                 }),
                              Do(Call(names::kEndTransition)),
                          });
}

// After the timed steps, pictures that slide together go on half a pixel per
// frame until the old one is out.
Stmt SettleFrameFunction()
{
    // The pictures move before the test, so the frame that brings the old one out is also the one
    // that ends the transition. A gap of 3 pixels takes about six frames. The trace is written on
    // that last frame too, before the state changes.
    return DefineFunction(names::kSettleFrame, {},
                          {
                              Do(Call(names::kSlideTogether, {0.5})),
                              Do(Call(names::kTraceTransition, {"settle"})),
                              If(Call(names::kOldPictureOut), {Do(Call(names::kEndTransition))}),
                          });
}

// The pause is counted from the frame on which the transition ended: at frame 100 with pauseFrames
// 24, the next one begins at frame 124. The old picture is left as the effect finished it, and is
// put right only when beginTransition calls restack.
Stmt EndTransitionFunction()
{
    return DefineFunction(names::kEndTransition, {},
                          {
                              Set(kShowState, "pause"),
                              Set(Var(names::kNextTransitionFrame), kFrameNumber + Var(names::kPauseFrames)),
                          });
}

// Undoes what an effect may have done to a holder, because the same holder comes round again
// later. An effect that changes any further property of the holder needs a matching reset here.
// The position is the centre of the area, the same as addPicture gives, and setMask with null
// takes the mask off.
Stmt RestoreFunction()
{
    const Expr picture = Var("picture");
    return DefineFunction(names::kRestore, {"picture"},
                          {
                              Do(picture.Call("setMask", {Null()})),
                              Set(picture["_x"], Var(names::kAreaWidth) / 2),
                              Set(picture["_y"], Var(names::kAreaHeight) / 2),
                              Set(picture["_xscale"], 100),
                              Set(picture["_yscale"], 100),
                              Set(picture["_rotation"], 0),
                              Set(picture["_alpha"], 100),
                              Set(picture["_visible"], Bool(true)),
                          });
}

// The old picture, restored, goes to the bottom; every holder then takes the
// depth of its place in the list.
Stmt RestackFunction()
{
    // swapDepths trades places with whatever clip is at the target depth, so the loop works from
    // the bottom up and a place once filled is not disturbed again. With A, B, C at depths 0, 1, 2
    // the list becomes [C, A, B]: C swaps with A, A then swaps with B, and B is already on top.
    // The old picture is restored before showWindow is removed, so it does not stay masked by a
    // clip that is gone.
    const Expr pictures = Var(names::kPictures);
    const Expr index = Var("index");
    return DefineFunction(names::kRestack, {},
                          {
                              Local("old", pictures.Call("pop")),
                              Do(Call(names::kRestore, {Var("old")})),
                              Do(pictures.Call("unshift", {Var("old")})),
                              Do(Var(names::kShowWindow).Call("removeMovieClip")),
                              Local("index", 0),
                              While(index < Var(names::kPictureCount),
                                    {
                                        Do(pictures.At(index).Call("swapDepths", {kFirstPictureDepth + index})),
                                        Set(index, index + 1),
                                    }),
                          });
}

// One line per transition frame, so tests can stop the player on a known frame.
Stmt TraceTransitionFunction()
{
    // A line reads like "transition effect=3 step=0/20 from=3 to=2 frame=120". The positions come
    // from the holders, where addPicture stored them counting from 1, so they still name the same
    // slides after any number of restacks.
    return DefineFunction(names::kTraceTransition, {"what"},
                          {
                              Trace(Expr("transition effect=") + Var(names::kEffectNumber) + " " + Var("what")
                                    + " from=" + kOldPicture[names::kSlidePosition]
                                    + " to=" + kNewPicture[names::kSlidePosition] + " frame=" + kFrameNumber),
                          });
}

}  // namespace

// In playShow the pause branch does not return after beginTransition. The state is then
// "transition", so the next test holds and step 0 is drawn on the same frame. Only "settle" gets
// as far as the last call. startShow sets up the first pause just as endTransition sets up the
// later ones, so the top picture stands for the full pause before it leaves.
Block ShowFunctions()
{
    return {
        DefineFunction(names::kStartShow, {},
                       {
                           Set(Var(names::kPhase), "show"),
                           Set(kShowState, "pause"),
                           Set(Var(names::kNextTransitionFrame), kFrameNumber + Var(names::kPauseFrames)),
                       }),
        DefineFunction(names::kPlayShow, {},
                       {
                           If(kShowState == "pause",
                              {
                                  If(kFrameNumber < Var(names::kNextTransitionFrame), {Return()}),
                                  Do(Call(names::kBeginTransition)),
                              }),
                           If(kShowState == "transition",
                              {
                                  Do(Call(names::kTransitionFrame)),
                                  Return(),
                              }),
                           Do(Call(names::kSettleFrame)),
                       }),
        BeginTransitionFunction(),
        TransitionFrameFunction(),
        SettleFrameFunction(),
        EndTransitionFunction(),
        RestoreFunction(),
        RestackFunction(),
        TraceTransitionFunction(),
    };
}

}  // namespace player
