#include "core/player/player_program.h"
#include "core/player/program_names.h"

using namespace avm1;

namespace player {

namespace {

// The characters an address path segment may carry as they are.
constexpr const char* kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

Expr Floor(const Expr& value)
{
    return Var("Math").Call("floor", {value});
}

// "%XX" for one byte, 0..255.
Stmt PercentByteFunction()
{
    const Expr byte = Var("byte");
    const Expr digits = Expr("0123456789ABCDEF");
    return DefineFunction(
        names::kPercentByte, {"byte"},
        {
            Local("high", Floor(byte / 16)),
            Return(Expr("%") + digits.Call("charAt", {Var("high")}) + digits.Call("charAt", {byte - Var("high") * 16})),
        });
}

// A file name made into one path segment of an address: every character but
// the unreserved ones is percent-encoded, as the bytes of its UTF-8 form, so
// that blanks, '#', '?', '%', '/' and letters outside ASCII reach the server
// as the name they are. The runtime counts text in UTF-16 units, so a pair of
// surrogates is joined into its code point first.
Stmt PathSegmentFunction()
{
    const Expr text = Var("text");
    const Expr index = Var("index");
    const Expr code = Var("code");
    const Expr result = Var("result");
    const Expr low = Var("low");
    auto append = [&](const Expr& byte) { return Set(result, result + Call(names::kPercentByte, {byte})); };
    // The continuation byte holding bits shift .. shift + 5 of the code point.
    auto continuation = [&](int divisor) { return 128 + Floor(code / divisor) - Floor(code / (divisor * 64)) * 64; };
    return DefineFunction(
        names::kPathSegment, {"text"},
        {
            Local("result", ""),
            Local("index", 0),
            While(index < text["length"],
                  {
                      Local("code", text.Call("charCodeAt", {index})),
                      If(Expr(kUnreserved).Call("indexOf", {text.Call("charAt", {index})}) >= 0,
                         {
                             Set(result, result + text.Call("charAt", {index})),
                         },
                         {
                             If(And(And(code >= 0xD800, code < 0xDC00), index + 1 < text["length"]),
                                {
                                    Local("low", text.Call("charCodeAt", {index + 1})),
                                    If(And(low >= 0xDC00, low < 0xE000),
                                       {
                                           Set(code, 0x10000 + (code - 0xD800) * 1024 + (low - 0xDC00)),
                                           Set(index, index + 1),
                                       }),
                                }),
                             If(code < 0x80,
                                {
                                    append(code),
                                },
                                {
                                    If(code < 0x800,
                                       {
                                           append(192 + Floor(code / 64)),
                                       },
                                       {
                                           If(code < 0x10000,
                                              {
                                                  append(224 + Floor(code / 4096)),
                                              },
                                              {
                                                  append(240 + Floor(code / 262144)),
                                                  append(continuation(4096)),
                                              }),
                                           append(continuation(64)),
                                       }),
                                    append(continuation(1)),
                                }),
                         }),
                      Set(index, index + 1),
                  }),
            Return(result),
        });
}

}  // namespace

Block AddressFunctions()
{
    return {
        PercentByteFunction(),
        PathSegmentFunction(),
    };
}

}  // namespace player
