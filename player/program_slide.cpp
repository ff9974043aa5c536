#include "player/player_constants.h"
#include "player/player_program.h"

using namespace avm1;

namespace player {

namespace {

Expr MathCall(const std::string& function, const std::vector<Expr>& args)
{
    return Var("Math").Call(function, args);
}

// The numbers of the slide XML: absolute values, with a fallback where the
// text is not a number (and, for the timings, where it is 0).
Block NumberFunctions()
{
    const Expr value = Var("value");
    return {
        DefineFunction("sizeValue", {"text"}, {
            Local("value", MathCall("abs", {Call("Number", {Var("text")})})),
            If(Call("isNaN", {value}), {Return(0)}),
            Return(value),
        }),
        DefineFunction("positiveValue", {"text", "fallback"}, {
            Local("value", MathCall("abs", {Call("Number", {Var("text")})})),
            If(Or(Call("isNaN", {value}), value == 0), {Return(Var("fallback"))}),
            Return(value),
        }),
        // Above the last effect, or no number at all: the default effect.
        DefineFunction("effectValue", {"text"}, {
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
    const Expr node = Var("node");
    return {
        DefineFunction("nextElement", {"node"}, {
            While(And(node != Null(), node["nodeType"] != 1), {
                Set(node, node["nextSibling"]),
            }),
            Return(node),
        }),
        DefineFunction("elementAt", {"parent", "index"}, {
            Local("node", Call("nextElement", {Var("parent")["firstChild"]})),
            While(And(Var("index") > 0, node != Null()), {
                Set(node, Call("nextElement", {node["nextSibling"]})),
                Set(Var("index"), Var("index") - 1),
            }),
            Return(node),
        }),
        DefineFunction("textOf", {"element"}, {
            Return(Var("element")["firstChild"]["nodeValue"]),
        }),
    };
}

Expr ParameterText(int position)
{
    return Call("textOf", {Call("elementAt", {Var("parameters"), position})});
}

// The clip parameters by their position in `parameters`, then the picture list.
Stmt ReadSlideFunction()
{
    const Expr parameters = Var("parameters");
    const Expr link = Var("link");
    return DefineFunction("readSlide", {"slideXml"}, {
        Local("root", Call("nextElement", {Var("slideXml")["firstChild"]})),
        Local("parameters", Call("nextElement", {Var("root")["firstChild"]})),
        Set(Var("areaWidth"), Call("sizeValue", {ParameterText(0)})),
        Set(Var("areaHeight"), Call("sizeValue", {ParameterText(1)})),
        Set(Var("effectNumber"), Call("effectValue", {ParameterText(2)})),
        Set(Var("pauseFrames"), MathCall("round", {kFrameRate * Call("positiveValue", {ParameterText(3), 0.2})})),
        Set(Var("speedSeconds"), Call("positiveValue", {ParameterText(4), 1})),
        Set(Var("stepCount"), kFrameRate * Var("speedSeconds")),
        Do(Call("paintBackground", {ParameterText(5)})),
        Local("link", Call("elementAt", {parameters, 6})),
        Set(Var("linkUrl"), link["attributes"]["url"]),
        Set(Var("linkAlt"), link["attributes"]["alt"]),
        Local("images", Call("nextElement", {parameters["nextSibling"]})),
        If(Var("images")["nodeName"] != "images", {
            Do(Call("setStatus", {"Damaged xml file structure."})),
            Return(),
        }),
        Do(Call("loadPictures", {Var("images")})),
        If(And(Var("linkUrl")["length"] > 0, Var("linkAlt")["length"] > 0), {
            Do(Call("addLinkButton")),
        }),
    });
}

}  // namespace

Block StatusAndSlideFunctions()
{
    Block functions{
        // Traced as well, so a test can follow the player without reading pixels.
        DefineFunction("setStatus", {"text"}, {
            Set(Var("statusLine")["text"], Var("text")),
            Trace(Expr("status ") + Var("text")),
        }),
        ReadSlideFunction(),
    };
    for (const Block& part : {NumberFunctions(), ElementFunctions()})
        functions.insert(functions.end(), part.begin(), part.end());
    return functions;
}

}  // namespace player
