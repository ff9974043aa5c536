/*
 * Builds the byte code of the player movie as blocks of AVM1 statements. StartUp strings together
 * the window settings, the shared variables, the status line, a per-frame tick function and the
 * loading of the slide XML; PlayerProgramCode puts four blocks of functions ahead of it and emits
 * them all through one Emitter. While the movie runs, phase decides what a frame does: tick calls
 * awaitPictures during "load" and playShow during "show".
 */
#include "player/player_constants.h"
#include "player/player_program.h"

using namespace avm1;

namespace player {

namespace {

// Every variable the functions share lives on the main timeline from the
// start, so assignments inside functions find it there.
Block SharedState()
{
    Block state;
    auto init = [&state](const char* name, const Expr& value) { state.push_back(Set(Var(name), value)); };
    init("frameNumber", 0);
    init("phase", "xml");  // xml, load, still, show
    init("pictures", NewArray());
    init("pictureCount", 0);
    init("areaWidth", 0);
    init("areaHeight", 0);
    init("effectNumber", kDefaultEffect);
    init("pauseFrames", kFrameRate);
    init("speedSeconds", 1);
    init("stepCount", kFrameRate);
    init("linkUrl", "");
    init("linkAlt", "");
    init("showState", "pause");  // pause, transition, settle
    init("nextTransitionFrame", 0);
    init("transitionStep", 0);
    init("restackPending", Bool(false));
    init("oldPicture", Null());
    init("newPicture", Null());
    for (const char* number : {"stepX", "stepY", "percentStep", "turnStep", "fadeLevel", "scaleLevel", "turnAngle",
                               "slideX", "slideY", "slideExtent"})
        init(number, 0);
    init("slidesTogether", Bool(false));
    return state;
}

// onLoad is set before load is called, so the handler is in place when the answer comes. A missing
// name and a failed load end in the same status text.
Block LoadSlideXml()
{
    const Expr name = Var("xml_name");
    const Expr slideXml = Var("slideXml");
    return {
        // Without a name the load would fetch the page itself.
        If(Or(name == Undefined(), name == ""), {
            Do(Call("setStatus", {"Xml file loading false."})),
        }, {
            Set(slideXml, New("XML")),
            Set(slideXml["ignoreWhite"], Bool(true)),
            Set(slideXml["onLoad"], Function({"loaded"}, {
                If(Var("loaded"), {
                    Do(Call("readSlide", {Var("this")})),
                }, {
                    Do(Call("setStatus", {"Xml file loading false."})),
                }),
            })),
            Do(slideXml.Call("load", {name})),
        }),
    };
}

}  // namespace

Block StartUp()
{
    const Expr root = Var("_root");
    const Expr statusLine = Var("statusLine");
    Block start{
        StopTimeline(),
        FsCommand("allowscale", "false"),
        FsCommand("fullscreen", "false"),
        FsCommand("showmenu", "false"),
    };
    // These come before the rest because tick adds 1 to frameNumber, which needs its 0 before the
    // first frame.
    const Block state = SharedState();
    start.insert(start.end(), state.begin(), state.end());
    // The two phase tests in tick are separate and in this order: should awaitPictures change the
    // phase to "show", playShow runs in the same frame.
    const Block rest{
        Do(root.Call("createTextField", {"statusLine", kStatusDepth, 0, 0, kStageWidth, 20})),
        Set(statusLine["autoSize"], "left"),
        Set(statusLine["selectable"], Bool(false)),
        DefineFunction("tick", {}, {
            Set(Var("frameNumber"), Var("frameNumber") + 1),
            If(Var("phase") == "load", {Do(Call("awaitPictures"))}),
            If(Var("phase") == "show", {Do(Call("playShow"))}),
        }),
        Set(root["onEnterFrame"], Var("tick")),
        Do(Call("setStatus", {"Loading..."})),
    };
    start.insert(start.end(), rest.begin(), rest.end());
    // Comes after setStatus("Loading..."), so that a message about a missing name follows that
    // text and is not replaced by it.
    const Block load = LoadSlideXml();
    start.insert(start.end(), load.begin(), load.end());
    return start;
}

std::vector<std::uint8_t> PlayerProgramCode()
{
    // Functions are defined before the start-up code that calls them.
    Emitter out;
    for (const Block& part : {StatusAndSlideFunctions(), PictureFunctions(), ShowFunctions(), EffectFunctions(),
                              StartUp()})
        EmitBlock(out, part);
    return out.Finish();
}

}  // namespace player
