/*
 * Builds the player's script functions that paint the background, load the pictures and lay the
 * link button over them. The C++ code only assembles expressions and statements; the variables
 * named in them are looked up when the player runs. loadPictures makes a holder for each picture
 * and sets the phase to "load", and awaitPictures then waits until all are ready, fits them and
 * starts the show. The functions share areaWidth, areaHeight, pictures and pictureCount, and
 * readSlide must set the area before it calls them.
 */
#include "player/player_constants.h"
#include "player/player_program.h"

using namespace avm1;

namespace player {

namespace {

const Expr kRoot = Var("_root");

Stmt FillRectFunction()
{
    const Expr clip = Var("clip");
    // The path returns to its first corner before endFill, so the outline is closed. Colour and
    // opacity come from the caller, which lets one function serve both the background and the
    // invisible button.
    return DefineFunction("fillRect", {"clip", "left", "top", "right", "bottom", "colour", "alpha"}, {
        Do(clip.Call("beginFill", {Var("colour"), Var("alpha")})),
        Do(clip.Call("moveTo", {Var("left"), Var("top")})),
        Do(clip.Call("lineTo", {Var("right"), Var("top")})),
        Do(clip.Call("lineTo", {Var("right"), Var("bottom")})),
        Do(clip.Call("lineTo", {Var("left"), Var("bottom")})),
        Do(clip.Call("lineTo", {Var("left"), Var("top")})),
        Do(clip.Call("endFill")),
    });
}

Stmt PaintBackgroundFunction()
{
    // The text is read as a hexadecimal number. If it is none, no background clip is made at all.
    return DefineFunction("paintBackground", {"text"}, {
        Local("colour", Call("parseInt", {Var("text"), 16})),
        If(Call("isNaN", {Var("colour")}), {Return()}),
        Local("background", kRoot.Call("createEmptyMovieClip", {"background", kBackgroundDepth})),
        Do(Call("fillRect", {Var("background"), 0, 0, Var("areaWidth"), Var("areaHeight"), Var("colour"), 100})),
    });
}

// One holder per picture, stacked above the ones before it. The holder sits at
// the centre of the area so that turning and scaling work about the centre;
// the picture inside it is loaded into `content`.
Stmt AddPictureFunction()
{
    const Expr holder = Var("holder");
    const Expr count = Var("pictureCount");
    // The count gives the name and the depth and is raised last: the first picture, at count 0, is
    // "picture0" with slidePosition 1. The last one pushed is on top, where beginTransition looks
    // for the picture that leaves. loadMovie replaces what `content` holds, so lasting properties
    // belong on the holder.
    return DefineFunction("addPicture", {"source"}, {
        Local("holder", kRoot.Call("createEmptyMovieClip", {Expr("picture") + count, kFirstPictureDepth + count})),
        Set(holder["_x"], Var("areaWidth") / 2),
        Set(holder["_y"], Var("areaHeight") / 2),
        Set(holder["slidePosition"], count + 1),
        Do(holder.Call("createEmptyMovieClip", {"content", 1})),
        // Never load an empty name: that would load the page itself.
        If(Var("source")["length"] > 0, {
            Do(holder["content"].Call("loadMovie", {Var("source")})),
        }),
        Do(Var("pictures").Call("push", {holder})),
        Set(count, count + 1),
    });
}

Stmt LoadPicturesFunction()
{
    const Expr node = Var("node");
    // Elements other than img are passed over. The phase changes only after the whole list has
    // been walked, so pictureCount is final by then.
    return DefineFunction("loadPictures", {"images"}, {
        Local("node", Call("nextElement", {Var("images")["firstChild"]})),
        While(node != Null(), {
            If(node["nodeName"] == "img", {Do(Call("addPicture", {node["attributes"]["src"]}))}),
            Set(node, Call("nextElement", {node["nextSibling"]})),
        }),
        Do(Call("setStatus", {"Loading slideshow..."})),
        Set(Var("phase"), "load"),
    });
}

// Complete, at least 100 bytes, and decoded (it has a size).
Stmt PictureReadyFunction()
{
    const Expr content = Var("content");
    // The lower limit matters before loading begins, when loaded and total may both be 0 and would
    // compare as complete. The width is tested too because all bytes can be there before the
    // picture is decoded.
    return DefineFunction("pictureReady", {"content"}, {
        Local("total", content.Call("getBytesTotal")),
        Return(And(Var("total") >= 100, And(content.Call("getBytesLoaded") >= Var("total"), content["_width"] > 0))),
    });
}

// Stretched to the area, whatever its own proportions, and centred on the holder.
Stmt FitPictureFunction()
{
    const Expr content = Var("content");
    // In an area of 400 by 300 the holder sits at 200, 150 and the content at -200, -150 inside
    // it, so the picture covers the area exactly. Effects can then scale the holder from 100
    // percent without knowing the picture's own size.
    return DefineFunction("fitPicture", {"content"}, {
        Set(content["_width"], Var("areaWidth")),
        Set(content["_height"], Var("areaHeight")),
        Set(content["_x"], -Var("areaWidth") / 2),
        Set(content["_y"], -Var("areaHeight") / 2),
    });
}

Stmt AwaitPicturesFunction()
{
    const Expr index = Var("index");
    // One expression serves both loops, because `index` is evaluated anew each time the script
    // reaches it.
    const Expr content = Var("pictures").At(index)["content"];
    // Returns at the first picture that is not ready and leaves the phase alone, so a later call
    // begins again from the first. Fitting waits for a second loop, when all are loaded. Fewer
    // than two pictures stay still, since beginTransition needs the entries at count - 1 and count
    // - 2.
    return DefineFunction("awaitPictures", {}, {
        Local("index", 0),
        While(index < Var("pictureCount"), {
            If(Not(Call("pictureReady", {content})), {Return()}),
            Set(index, index + 1),
        }),
        Set(index, 0),
        While(index < Var("pictureCount"), {
            Do(Call("fitPicture", {content})),
            Set(index, index + 1),
        }),
        Do(Call("setStatus", {"Ok"})),
        If(Var("pictureCount") < 2, {
            Set(Var("phase"), "still"),
            Return(),
        }),
        Set(Var("statusLine")["_visible"], Bool(false)),
        Do(Call("startShow")),
    });
}

// Invisible but hit: a shape filled at zero opacity still takes clicks.
Stmt AddLinkButtonFunction()
{
    // The address is looked up on release, not when the button is made. readSlide calls this only
    // if both the link's address and its alt text are filled.
    return DefineFunction("addLinkButton", {}, {
        Local("button", kRoot.Call("createEmptyMovieClip", {"linkButton", kLinkButtonDepth})),
        Do(Call("fillRect", {Var("button"), 0, 0, Var("areaWidth"), Var("areaHeight"), 0, 0})),
        Set(Var("button")["onRelease"], Function({}, {OpenUrl(Var("linkUrl"), "_self")})),
    });
}

}  // namespace

Block PictureFunctions()
{
    // These functions also call nextElement, setStatus and startShow, so the program needs the
    // blocks from StatusAndSlideFunctions and ShowFunctions as well.
    return {
        FillRectFunction(),
        PaintBackgroundFunction(),
        AddPictureFunction(),
        LoadPicturesFunction(),
        PictureReadyFunction(),
        FitPictureFunction(),
        AwaitPicturesFunction(),
        AddLinkButtonFunction(),
    };
}

}  // namespace player
