/*
 * Builds the functions that turn the loaded slide XML into the player's variables, along with the
 * one that shows and traces the status. readSlide takes the root's first element as the parameters
 * and the next one as the picture list. It finds each parameter by position, reads its text and
 * converts it with a fallback for bad numbers. The results go into shared timeline variables,
 * which the painting, loading and show functions read later.
 */
#include "core/player/player_constants.h"
#include "core/player/player_program.h"
#include "core/player/program_names.h"
#include "core/xml/slide_parameter_order.h"

using namespace avm1;

namespace player {

namespace {

// Describes a call on the movie's own Math object; nothing is calculated while the program is
// being built.
Expr MathCall(const std::string& function, const std::vector<Expr>& args)
{
    return Var("Math").Call(function, args);
}

// The numbers of the slide XML: absolute values, with a fallback where the
// text is not a number (and, for the timings, where it is 0).
Block NumberFunctions()
{
    // The sign is dropped, so "-400" as a size gives 400, while "abc" gives 0. positiveValue turns
    // "0" into the fallback, which keeps stepCount from becoming 0, a number beginTransition
    // divides by. effectValue checks the upper limit before rounding down: with ten effects "2.7"
    // becomes 2, but "9.5" is above 9 and gives the default effect.
    const Expr value = Var("value");
    return {
        DefineFunction(names::kSizeValue, {"text"},
                       {
                           Local("value", MathCall("abs", {Call("Number", {Var("text")})})),
                           If(Call("isNaN", {value}), {Return(0)}),
                           Return(value),
                       }),
        DefineFunction(names::kPositiveValue, {"text", "fallback"},
                       {
                           Local("value", MathCall("abs", {Call("Number", {Var("text")})})),
                           If(Or(Call("isNaN", {value}), value == 0), {Return(Var("fallback"))}),
                           Return(value),
                       }),
        // Above the last effect, or no number at all: the default effect.
        DefineFunction(names::kEffectValue, {"text"},
                       {
                           Local("value", MathCall("abs", {Call("Number", {Var("text")})})),
                           If(Or(Call("isNaN", {value}), value > kEffectCount - 1), {Return(kDefaultEffect)}),
                           Return(MathCall("floor", {value})),
                       }),
    };
}

// Walking the tree by element position; white space is already gone, and any
// other node that is not an element is stepped over.
Block ElementFunctions()
{
    // nextElement returns the node it was given if that is an element, so callers pass nextSibling
    // to move on. The test against null also stops at undefined, so a missing parent or an
    // exhausted list ends the walk. elementAt counts from 0 and gives null past the end. textOf
    // reads the text node inside the element; an empty or missing element gives undefined, which
    // the number functions then have to deal with.
    const Expr node = Var("node");
    return {
        DefineFunction(names::kNextElement, {"node"},
                       {
                           While(And(node != Null(), node["nodeType"] != 1),
                                 {
                                     Set(node, node["nextSibling"]),
                                 }),
                           Return(node),
                       }),
        DefineFunction(names::kElementAt, {"parent", "index"},
                       {
                           Local("node", Call(names::kNextElement, {Var("parent")["firstChild"]})),
                           While(And(Var("index") > 0, node != Null()),
                                 {
                                     Set(node, Call(names::kNextElement, {node["nextSibling"]})),
                                     Set(Var("index"), Var("index") - 1),
                                 }),
                           Return(node),
                       }),
        DefineFunction(names::kTextOf, {"element"},
                       {
                           Return(Var("element")["firstChild"]["nodeValue"]),
                       }),
    };
}

// The code it describes reads a local called `parameters`, so it can be used only inside readSlide
// and after that local is set. Each use walks the list again from its first element.
Expr ParameterText(slide_parameters::Position position)
{
    return Call(names::kTextOf, {Call(names::kElementAt, {Var("parameters"), position})});
}

// The clip parameters by their position in `parameters`, in the writer's order,
// then the picture list.
Stmt ReadSlideFunction()
{
    // The order matters. Width and height come first because paintBackground, addPicture and
    // addLinkButton use them at once, and speedSeconds comes before the stepCount worked out from
    // it. At 20 frames a second, a pause of 1.5 gives 30 frames and an unusable one falls back to
    // 0.2 seconds, or 4 frames. pauseFrames is rounded, but stepCount is not.
    const Expr parameters = Var("parameters");
    const Expr link = Var("link");
    using enum slide_parameters::Position;
    // If the element after the parameters is not `images`, the background is already painted but
    // the phase stays "xml", so tick goes on counting frames and no show starts. The link button
    // needs both an address and an alt text; a missing attribute has no length and fails the test
    // like an empty one.
    return DefineFunction(
        names::kReadSlide, {"slideXml"},
        {
            Local("root", Call(names::kNextElement, {Var("slideXml")["firstChild"]})),
            Local("parameters", Call(names::kNextElement, {Var("root")["firstChild"]})),
            Set(Var(names::kAreaWidth), Call(names::kSizeValue, {ParameterText(kMovieWidth)})),
            Set(Var(names::kAreaHeight), Call(names::kSizeValue, {ParameterText(kMovieHeight)})),
            Set(Var(names::kEffectNumber), Call(names::kEffectValue, {ParameterText(kFxType)})),
            Set(Var(names::kPauseFrames),
                MathCall("round", {kFrameRate * Call(names::kPositiveValue, {ParameterText(kPauseTime), 0.2})})),
            Set(Var(names::kSpeedSeconds), Call(names::kPositiveValue, {ParameterText(kSpeed), 1})),
            Set(Var(names::kStepCount), kFrameRate * Var(names::kSpeedSeconds)),
            Do(Call(names::kPaintBackground, {ParameterText(kBackgroundColour)})),
            Local("link", Call(names::kElementAt, {parameters, kGlobalLink})),
            Set(Var(names::kLinkUrl), link["attributes"]["url"]),
            Set(Var(names::kLinkAlt), link["attributes"]["alt"]),
            Local("images", Call(names::kNextElement, {parameters["nextSibling"]})),
            If(Var("images")["nodeName"] != "images",
               {
                   Do(Call(names::kSetStatus, {"Damaged xml file structure."})),
                   Return(),
               }),
            Do(Call(names::kLoadPictures, {Var("images")})),
            If(And(Var(names::kLinkUrl)["length"] > 0, Var(names::kLinkAlt)["length"] > 0),
               {
                   Do(Call(names::kAddLinkButton)),
               }),
        });
}

}  // namespace

// setStatus writes to the statusLine field, which the start-up code creates before its first call.
// The traced line is the word "status" and the text, as in "status Ok", so changing a message also
// changes what a test sees.
Block StatusAndSlideFunctions()
{
    Block functions{
        // Traced as well, so a test can follow the player without reading pixels.
        DefineFunction(names::kSetStatus, {"text"},
                       {
                           Set(Var(names::kStatusLine)["text"], Var("text")),
                           Trace(Expr("status ") + Var("text")),
                       }),
        ReadSlideFunction(),
    };
    for (const Block& part : {NumberFunctions(), ElementFunctions()})
        functions.insert(functions.end(), part.begin(), part.end());
    return functions;
}

}  // namespace player
