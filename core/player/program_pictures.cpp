/*
 * Builds the part of the player's ActionScript that paints the background, loads the pictures and
 * lays the link button over them. The C++ here only describes code; the movie runs it later. The
 * slide reader calls paintBackground, then loadPictures, which makes one holder per `img` through
 * addPicture and sets the phase to "load". From then on awaitPictures polls pictureReady each
 * frame, and once all pictures are in it fits them and either stays still or starts the show. The
 * area's width and height must be set before any of this runs, because background, holders and
 * button are sized from them.
 */
#include "core/player/player_constants.h"
#include "core/player/player_program.h"
#include "core/player/program_names.h"

using namespace avm1;

namespace player {

namespace {

const Expr kRoot = Var("_root");

// The coordinates are the clip's own, and the last lineTo returns to the starting corner so the
// shape is closed before endFill. Nothing is cleared first, so a second call on the same clip adds
// to the drawing. No line style is set, so the rectangle has no outline. The alpha runs from 0 to
// 100.
Stmt FillRectFunction()
{
    const Expr clip = Var("clip");
    return DefineFunction(names::kFillRect, {"clip", "left", "top", "right", "bottom", "colour", "alpha"},
                          {
                              Do(clip.Call("beginFill", {Var("colour"), Var("alpha")})),
                              Do(clip.Call("moveTo", {Var("left"), Var("top")})),
                              Do(clip.Call("lineTo", {Var("right"), Var("top")})),
                              Do(clip.Call("lineTo", {Var("right"), Var("bottom")})),
                              Do(clip.Call("lineTo", {Var("left"), Var("bottom")})),
                              Do(clip.Call("lineTo", {Var("left"), Var("top")})),
                              Do(clip.Call("endFill")),
                          });
}

// The text is read as hexadecimal, so "FF8000" becomes 16744448. Text that does not start as a
// hexadecimal number gives NaN, and the function leaves before making a clip, so the movie's own
// background colour stays in view.
Stmt PaintBackgroundFunction()
{
    return DefineFunction(
        names::kPaintBackground, {"text"},
        {
            Local("colour", Call("parseInt", {Var("text"), 16})),
            If(Call("isNaN", {Var("colour")}), {Return()}),
            Local("background", kRoot.Call("createEmptyMovieClip", {names::kBackground, kBackgroundDepth})),
            Do(Call(names::kFillRect,
                    {Var("background"), 0, 0, Var(names::kAreaWidth), Var(names::kAreaHeight), Var("colour"), 100})),
        });
}

// One holder per picture, stacked above the ones before it. The holder sits at
// the centre of the area so that turning and scaling work about the centre;
// the picture inside it is loaded into `content`. The slide XML names the
// picture's file, which lies beside the clip.
Stmt AddPictureFunction()
{
    // Both are expressions, not values: `count` reads pictureCount afresh wherever it is used. It
    // is raised last because name, depth and position all come from the old value. With
    // pictureCount 0 the holder is picture0 at kFirstPictureDepth with slidePosition 1; with 2 it
    // is picture2, two depths higher, with slidePosition 3.
    const Expr holder = Var("holder");
    const Expr count = Var(names::kPictureCount);
    return DefineFunction(
        names::kAddPicture, {"source"},
        {
            Local("holder", kRoot.Call("createEmptyMovieClip",
                                       {Expr(names::kPicturePrefix) + count, kFirstPictureDepth + count})),
            Set(holder["_x"], Var(names::kAreaWidth) / 2),
            Set(holder["_y"], Var(names::kAreaHeight) / 2),
            Set(holder[names::kSlidePosition], count + 1),
            Do(holder.Call("createEmptyMovieClip", {names::kContent, 1})),
            // Never load an empty name: that would load the page itself.
            If(Var("source")["length"] > 0,
               {
                   Do(holder[names::kContent].Call("loadMovie", {Call(names::kPathSegment, {Var("source")})})),
               }),
            Do(Var(names::kPictures).Call("push", {holder})),
            Set(count, count + 1),
        });
}

// Pictures are added in document order, so the last `img` ends up on top and is seen first. The
// loop passes nextSibling to nextElement, because nextElement returns its argument when that is
// already an element; passing `node` itself would never move on.
Stmt LoadPicturesFunction()
{
    const Expr node = Var("node");
    return DefineFunction(
        names::kLoadPictures, {"images"},
        {
            Local("node", Call(names::kNextElement, {Var("images")["firstChild"]})),
            While(node != Null(),
                  {
                      If(node["nodeName"] == "img", {Do(Call(names::kAddPicture, {node["attributes"]["src"]}))}),
                      Set(node, Call(names::kNextElement, {node["nextSibling"]})),
                  }),
            Do(Call(names::kSetStatus, {"Loading slideshow..."})),
            Set(Var(names::kPhase), "load"),
        });
}

// Complete, at least 100 bytes, and decoded (it has a size).
Stmt PictureReadyFunction()
{
    // Without the lower limit, a clip reporting 0 of 0 bytes would pass as complete. The width
    // test is needed as well: 5000 of 5000 bytes with a `_width` of 0 is still not ready, and
    // fitPicture needs a real size to scale.
    const Expr content = Var("content");
    return DefineFunction(names::kPictureReady, {"content"},
                          {
                              Local("total", content.Call("getBytesTotal")),
                              Return(And(Var("total") >= 100,
                                         And(content.Call("getBytesLoaded") >= Var("total"), content["_width"] > 0))),
                          });
}

// Stretched to the area, whatever its own proportions, and centred on the holder.
Stmt FitPictureFunction()
{
    // With an area of 400 by 300 the holder stands at 200, 150 and the content at -200, -150
    // inside it, so the picture covers exactly 0 to 400 and 0 to 300.
    const Expr content = Var("content");
    return DefineFunction(names::kFitPicture, {"content"},
                          {
                              Set(content["_width"], Var(names::kAreaWidth)),
                              Set(content["_height"], Var(names::kAreaHeight)),
                              Set(content["_x"], -Var(names::kAreaWidth) / 2),
                              Set(content["_y"], -Var(names::kAreaHeight) / 2),
                          });
}

// Runs once per frame while the phase is "load". The first loop leaves at the first picture that
// is not ready, so nothing is fitted until every one is in, and the next frame checks again from
// 0. Fewer than two pictures end in "still", since beginTransition needs a picture below the top
// one. The status line is hidden only on the way into the show.
Stmt AwaitPicturesFunction()
{
    const Expr index = Var("index");
    // The index is part of the expression, so each pass of either loop looks up a different
    // holder's content.
    const Expr content = Var(names::kPictures).At(index)[names::kContent];
    return DefineFunction(names::kAwaitPictures, {},
                          {
                              Local("index", 0),
                              While(index < Var(names::kPictureCount),
                                    {
                                        If(Not(Call(names::kPictureReady, {content})), {Return()}),
                                        Set(index, index + 1),
                                    }),
                              Set(index, 0),
                              While(index < Var(names::kPictureCount),
                                    {
                                        Do(Call(names::kFitPicture, {content})),
                                        Set(index, index + 1),
                                    }),
                              Do(Call(names::kSetStatus, {"Ok"})),
                              If(Var(names::kPictureCount) < 2,
                                 {
                                     Set(Var(names::kPhase), "still"),
                                     Return(),
                                 }),
                              Set(Var(names::kStatusLine)["_visible"], Bool(false)),
                              Do(Call(names::kStartShow)),
                          });
}

// Invisible but hit: a shape filled at zero opacity still takes clicks.
Stmt AddLinkButtonFunction()
{
    // The handler reads linkUrl when the button is released, not when it is made. "_self" opens
    // the address in the browser frame that holds the movie.
    return DefineFunction(
        names::kAddLinkButton, {},
        {
            Local("button", kRoot.Call("createEmptyMovieClip", {names::kLinkButton, kLinkButtonDepth})),
            Do(Call(names::kFillRect, {Var("button"), 0, 0, Var(names::kAreaWidth), Var(names::kAreaHeight), 0, 0})),
            Set(Var("button")["onRelease"], Function({}, {OpenUrl(Var(names::kLinkUrl), "_self")})),
        });
}

}  // namespace

// The order inside this list is free, since the functions find each other by name when they are
// called. They only have to be defined before the start-up code runs.
Block PictureFunctions()
{
    return {
        FillRectFunction(),     PaintBackgroundFunction(), AddPictureFunction(),    LoadPicturesFunction(),
        PictureReadyFunction(), FitPictureFunction(),      AwaitPicturesFunction(), AddLinkButtonFunction(),
    };
}

}  // namespace player
