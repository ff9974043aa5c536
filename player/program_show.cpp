#include "player/player_constants.h"
#include "player/player_program.h"

using namespace avm1;

namespace player {

namespace {

const Expr kOldPicture = Var("oldPicture");
const Expr kNewPicture = Var("newPicture");
const Expr kFrameNumber = Var("frameNumber");
const Expr kShowState = Var("showState");

// The top picture leaves, the one below it comes in. The previous transition's
// old picture goes to the bottom first, so the show loops for ever.
Stmt BeginTransitionFunction()
{
    const Expr count = Var("pictureCount");
    const Expr steps = Var("stepCount");
    return DefineFunction("beginTransition", {}, {
        If(Var("restackPending"), {Do(Call("restack"))}),
        Set(kOldPicture, Var("pictures").At(count - 1)),
        Set(kNewPicture, Var("pictures").At(count - 2)),
        Set(Var("stepX"), Var("areaWidth") / steps),
        Set(Var("stepY"), Var("areaHeight") / steps),
        Set(Var("percentStep"), Expr(100) / steps),
        Set(Var("turnStep"), Expr(360) / steps),
        Set(Var("fadeLevel"), 100),
        Set(Var("scaleLevel"), 100),
        Set(Var("turnAngle"), 0),
        Set(Var("slidesTogether"), Bool(false)),
        Do(Call("prepareEffect")),
        Set(Var("transitionStep"), 0),
        Set(kShowState, "transition"),
        Set(Var("restackPending"), Bool(true)),
    });
}

// The effect's step runs once per frame, N + 1 times (steps 0 to N).
Stmt TransitionFrameFunction()
{
    const Expr step = Var("transitionStep");
    return DefineFunction("transitionFrame", {}, {
        Do(Call("effectStep")),
        Do(Call("traceTransition", {Expr("step=") + step + "/" + Var("stepCount")})),
        Set(step, step + 1),
        If(step <= Var("stepCount"), {Return()}),
        If(And(Var("slidesTogether"), Not(Call("oldPictureOut"))), {
            Set(kShowState, "settle"),
            Return(),
        }),
        Do(Call("endTransition")),
    });
}

// After the timed steps, pictures that slide together go on half a pixel per
// frame until the old one is out.
Stmt SettleFrameFunction()
{
    return DefineFunction("settleFrame", {}, {
        Do(Call("slideTogether", {0.5})),
        Do(Call("traceTransition", {"settle"})),
        If(Call("oldPictureOut"), {Do(Call("endTransition"))}),
    });
}

Stmt EndTransitionFunction()
{
    return DefineFunction("endTransition", {}, {
        Set(kShowState, "pause"),
        Set(Var("nextTransitionFrame"), kFrameNumber + Var("pauseFrames")),
    });
}

Stmt RestoreFunction()
{
    const Expr picture = Var("picture");
    return DefineFunction("restore", {"picture"}, {
        Do(picture.Call("setMask", {Null()})),
        Set(picture["_x"], Var("areaWidth") / 2),
        Set(picture["_y"], Var("areaHeight") / 2),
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
    const Expr pictures = Var("pictures");
    const Expr index = Var("index");
    return DefineFunction("restack", {}, {
        Local("old", pictures.Call("pop")),
        Do(Call("restore", {Var("old")})),
        Do(pictures.Call("unshift", {Var("old")})),
        Do(Var("showWindow").Call("removeMovieClip")),
        Local("index", 0),
        While(index < Var("pictureCount"), {
            Do(pictures.At(index).Call("swapDepths", {kFirstPictureDepth + index})),
            Set(index, index + 1),
        }),
    });
}

// One line per transition frame, so tests can stop the player on a known frame.
Stmt TraceTransitionFunction()
{
    return DefineFunction("traceTransition", {"what"}, {
        Trace(Expr("transition effect=") + Var("effectNumber") + " " + Var("what")
              + " from=" + kOldPicture["slidePosition"] + " to=" + kNewPicture["slidePosition"]
              + " frame=" + kFrameNumber),
    });
}

}  // namespace

Block ShowFunctions()
{
    return {
        DefineFunction("startShow", {}, {
            Set(Var("phase"), "show"),
            Set(kShowState, "pause"),
            Set(Var("nextTransitionFrame"), kFrameNumber + Var("pauseFrames")),
        }),
        DefineFunction("playShow", {}, {
            If(kShowState == "pause", {
                If(kFrameNumber < Var("nextTransitionFrame"), {Return()}),
                Do(Call("beginTransition")),
            }),
            If(kShowState == "transition", {
                Do(Call("transitionFrame")),
                Return(),
            }),
            Do(Call("settleFrame")),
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
