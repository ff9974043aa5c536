/*
 * Builds the code that runs when the movie starts, and joins all parts of the program into one
 * piece of bytecode. Start-up sets the shared variables, makes the status line, installs tick as
 * the frame handler and asks for the slide XML. When the XML arrives, readSlide sets the phase to
 * "load", and from then on tick drives the player: first awaitPictures, then playShow.
 */
#include "core/player/player_constants.h"
#include "core/player/player_program.h"
#include "core/player/program_names.h"

using namespace avm1;

namespace player {

namespace {

// Every variable the functions share lives on the main timeline from the
// start, so assignments inside functions find it there.
Block SharedState()
{
    // A variable shared between functions needs an entry here. xml_name is deliberately not among
    // them: the page supplies it, and setting it here would wipe out its value.
    Block state;
    auto init = [&state](const char* name, const Expr& value) { state.push_back(Set(Var(name), value)); };
    init(names::kFrameNumber, 0);
    init(names::kPhase, "xml");  // xml, load, still, show
    init(names::kPictures, NewArray());
    init(names::kPictureCount, 0);
    init(names::kAreaWidth, 0);
    init(names::kAreaHeight, 0);
    init(names::kEffectNumber, kDefaultEffect);
    // One second's worth of frames, as is stepCount below, which matches speedSeconds 1. readSlide
    // replaces all three.
    init(names::kPauseFrames, kFrameRate);
    init(names::kSpeedSeconds, 1);
    init(names::kStepCount, kFrameRate);
    init(names::kLinkUrl, "");
    init(names::kLinkAlt, "");
    init(names::kShowState, "pause");  // pause, transition, settle
    init(names::kNextTransitionFrame, 0);
    init(names::kTransitionStep, 0);
    init(names::kRestackPending, Bool(false));
    init(names::kOldPicture, Null());
    init(names::kNewPicture, Null());
    for (const char* number :
         {names::kStepX, names::kStepY, names::kPercentStep, names::kTurnStep, names::kFadeLevel, names::kScaleLevel,
          names::kTurnAngle, names::kSlideX, names::kSlideY, names::kSlideExtent})
        init(number, 0);
    init(names::kSlidesTogether, Bool(false));
    return state;
}

Block LoadSlideXml()
{
    // ignoreWhite and onLoad are set before load is called, because the first acts while the text
    // is parsed and the second is called when loading ends. Inside the handler `this` is the XML
    // object, which readSlide gets as its argument. A failed load only sets the status; the phase
    // stays "xml".
    const Expr name = Var(names::kXmlName);
    const Expr slideXml = Var(names::kSlideXml);
    return {
        // Without a name the load would fetch the page itself.
        If(Or(name == Undefined(), name == ""),
           {
               Do(Call(names::kSetStatus, {"Xml file loading false."})),
           },
           {
               Set(slideXml, New("XML")),
               Set(slideXml["ignoreWhite"], Bool(true)),
               Set(slideXml["onLoad"], Function({"loaded"},
                                                {
                                                    If(Var("loaded"),
                                                       {
                                                           Do(Call(names::kReadSlide, {Var("this")})),
                                                       },
                                                       {
                                                           Do(Call(names::kSetStatus, {"Xml file loading false."})),
                                                       }),
                                                })),
               // The page hands over the name itself, not an address.
               Do(slideXml.Call("load", {Call(names::kPathSegment, {name})})),
           }),
    };
}

}  // namespace

Block StartUp()
{
    // tick raises frameNumber first, so everything done in one frame sees the same number. The two
    // phase tests follow each other on purpose: when awaitPictures starts the show, playShow
    // already runs in that frame. In the phases "xml" and "still" tick only counts. Loading is
    // asked for last, once the variables, the status line and the handler are in place.
    const Expr root = Var("_root");
    const Expr statusLine = Var(names::kStatusLine);
    Block start{
        StopTimeline(),
        FsCommand("allowscale", "false"),
        FsCommand("fullscreen", "false"),
        FsCommand("showmenu", "false"),
    };
    // Kept in a named block because begin and end must come from the same object; two calls of
    // SharedState would give two separate blocks.
    const Block state = SharedState();
    start.insert(start.end(), state.begin(), state.end());
    const Block rest{
        Do(root.Call("createTextField", {names::kStatusLine, kStatusDepth, 0, 0, kStageWidth, 20})),
        Set(statusLine["autoSize"], "left"),
        Set(statusLine["selectable"], Bool(false)),
        DefineFunction(names::kTick, {},
                       {
                           Set(Var(names::kFrameNumber), Var(names::kFrameNumber) + 1),
                           If(Var(names::kPhase) == "load", {Do(Call(names::kAwaitPictures))}),
                           If(Var(names::kPhase) == "show", {Do(Call(names::kPlayShow))}),
                       }),
        Set(root["onEnterFrame"], Var(names::kTick)),
        Do(Call(names::kSetStatus, {"Loading..."})),
    };
    start.insert(start.end(), rest.begin(), rest.end());
    const Block load = LoadSlideXml();
    start.insert(start.end(), load.begin(), load.end());
    return start;
}

// StartUp has to stay last, since its statements run as soon as they are reached and call
// setStatus and pathSegment at once. The groups before it only define functions, so their order
// among themselves does not matter.
std::vector<std::uint8_t> PlayerProgramCode()
{
    // Functions are defined before the start-up code that calls them.
    Emitter out;
    for (const Block& part : {StatusAndSlideFunctions(), AddressFunctions(), PictureFunctions(), ShowFunctions(),
                              EffectFunctions(), StartUp()})
        EmitBlock(out, part);
    return out.Finish();
}

}  // namespace player
