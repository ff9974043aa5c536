#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/player/avm1_emitter.h"

// A small tree of ActionScript expressions and statements that compiles itself
// to AVM1 records through the Emitter, the way the Flash authoring tool
// compiles the same source: the player's program is written with it instead of
// hand-counted stack code. Only constructs Flash Player 6 runs are offered.
namespace avm1 {

using Stmt = std::function<void(Emitter&)>;
using Block = std::vector<Stmt>;

class Expr
{
public:
    Expr(int number);
    Expr(double number);
    Expr(const char* text);  // a string literal
    static Expr Text(const std::string& text);
    static Expr Variable(const std::string& name);
    // A value computed by the given code, which pushes exactly one value.
    static Expr Computed(std::function<void(Emitter&)> pushValue);

    Expr operator[](const std::string& member) const;
    Expr At(const Expr& key) const;  // obj[key] with a computed key
    Expr Call(const std::string& method, const std::vector<Expr>& args = {}) const;

    void Push(Emitter& out) const;
    // Assignment: pushes what the setter needs below the value, and names the setter.
    bool IsAssignable() const;
    void PushTarget(Emitter& out) const;
    Action Setter() const;

private:
    struct Node;
    explicit Expr(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}
    static Expr Member(const Expr& object, const Expr& key);
    std::shared_ptr<const Node> m_node;
};

Expr Var(const std::string& name);
Expr Undefined();
Expr Null();
Expr Bool(bool value);
Expr Call(const std::string& function, const std::vector<Expr>& args = {});
Expr New(const std::string& className, const std::vector<Expr>& args = {});
Expr NewArray();
Expr Function(const std::vector<std::string>& params, const Block& body);

Expr operator+(const Expr& a, const Expr& b);
Expr operator-(const Expr& a, const Expr& b);
Expr operator*(const Expr& a, const Expr& b);
Expr operator/(const Expr& a, const Expr& b);
Expr operator-(const Expr& a);
Expr operator<(const Expr& a, const Expr& b);
Expr operator>(const Expr& a, const Expr& b);
Expr operator<=(const Expr& a, const Expr& b);
Expr operator>=(const Expr& a, const Expr& b);
Expr operator==(const Expr& a, const Expr& b);
Expr operator!=(const Expr& a, const Expr& b);
Expr Not(const Expr& a);
Expr And(const Expr& a, const Expr& b);  // short-circuit, yields the deciding value
Expr Or(const Expr& a, const Expr& b);

Stmt Set(const Expr& target, const Expr& value);
Stmt Local(const std::string& name, const Expr& value);  // var name = value;
Stmt Do(const Expr& value);                              // evaluated for its effect
Stmt If(const Expr& condition, const Block& then, const Block& otherwise = {});
Stmt While(const Expr& condition, const Block& body);
Stmt Return(const Expr& value);
Stmt Return();
Stmt DefineFunction(const std::string& name, const std::vector<std::string>& params, const Block& body);
Stmt Trace(const Expr& message);
Stmt FsCommand(const std::string& command, const std::string& value);
Stmt OpenUrl(const Expr& url, const Expr& window);  // getURL(url, window)
Stmt StopTimeline();

void EmitBlock(Emitter& out, const Block& block);

}  // namespace avm1
