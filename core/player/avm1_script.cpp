/*
 * Builds expressions and statements as closures that write AVM1 stack code when they are run. An
 * Expr shares an immutable node, and a Stmt captures copies of its parts, so both outlive the code
 * that composed them and can be emitted repeatedly. Nothing reaches the Emitter until EmitBlock
 * runs the statements in order; each then pushes its operands and ends with the record that
 * consumes them. Labels are created during emission, not construction, because a label may be
 * bound only once while the same tree may be emitted several times.
 */
#include "core/player/avm1_script.h"

#include <cstdint>

namespace avm1 {

// The setter is meaningful only when pushTarget is filled; End is just the default for values that
// cannot be assigned.
struct Expr::Node {
    std::function<void(Emitter&)> push;
    std::function<void(Emitter&)> pushTarget;  // empty unless the value can be assigned
    Action setter = Action::End;
};

namespace {

// The runtime pops the count and then the first argument, hence the reversed order: for f(7, 8)
// the pushes are 8, 7, 2. An empty list still needs its count of 0.
void PushArgs(Emitter& out, const std::vector<Expr>& args)
{
    // Arguments go on the stack last first, then their count.
    for (auto arg = args.rbegin(); arg != args.rend(); ++arg)
        arg->Push(out);
    out.Push(static_cast<std::int32_t>(args.size()));
}

// The operands go on the stack left to right, since Subtract, Divide and the comparisons take the
// top value as the right-hand one. Further actions work on the result of the one before, as Not
// does after Equals2.
Expr Binary(const Expr& a, const Expr& b, std::vector<Action> actions)
{
    return Expr::Computed([a, b, actions = std::move(actions)](Emitter& out) {
        a.Push(out);
        b.Push(out);
        for (Action action : actions)
            out.Emit(action);
    });
}

// a && b and a || b keep the first value when it decides the result.
Expr ShortCircuit(const Expr& a, const Expr& b, bool stopWhenTrue)
{
    return Expr::Computed([a, b, stopWhenTrue](Emitter& out) {
        const Label done = out.NewLabel();
        a.Push(out);
        // If consumes the value it tests, so a copy is tested and the original stays as the
        // possible result. For 0 && 5, Not turns the copy of 0 into true and the branch keeps 0;
        // for 3 && 5 there is no branch, 3 is popped and 5 takes its place. Both paths reach the
        // label with exactly one value more than before.
        out.Emit(Action::PushDuplicate);
        if (!stopWhenTrue)
            out.Emit(Action::Not);
        out.If(done);
        out.Emit(Action::Pop);
        b.Push(out);
        out.Bind(done);
    });
}

}  // namespace

Expr::Expr(int number) : Expr(Computed([number](Emitter& out) { out.Push(static_cast<std::int32_t>(number)); })) {}

Expr::Expr(double number) : Expr(Computed([number](Emitter& out) { out.Push(number); })) {}

Expr::Expr(const char* text) : Expr(Text(text)) {}

Expr Expr::Text(const std::string& text)
{
    return Computed([text](Emitter& out) { out.Push(text); });
}

Expr Expr::Computed(std::function<void(Emitter&)> pushValue)
{
    auto node = std::make_shared<Node>();
    node->push = std::move(pushValue);
    return Expr(std::move(node));
}

Expr Expr::Variable(const std::string& name)
{
    auto node = std::make_shared<Node>();
    node->push = [name](Emitter& out) {
        out.Push(name);
        out.Emit(Action::GetVariable);
    };
    node->pushTarget = [name](Emitter& out) { out.Push(name); };
    node->setter = Action::SetVariable;
    return Expr(std::move(node));
}

Expr Expr::Member(const Expr& object, const Expr& key)
{
    auto node = std::make_shared<Node>();
    // Reading and assigning share this prefix: GetMember and SetMember both expect the object
    // below the key. The object expression is emitted anew for each use, so x[k] = x[k] + 1
    // evaluates x and k twice.
    node->pushTarget = [object, key](Emitter& out) {
        object.Push(out);
        key.Push(out);
    };
    node->push = [target = node->pushTarget](Emitter& out) {
        target(out);
        out.Emit(Action::GetMember);
    };
    node->setter = Action::SetMember;
    return Expr(std::move(node));
}

Expr Expr::operator[](const std::string& member) const
{
    return Member(*this, Text(member));
}

Expr Expr::At(const Expr& key) const
{
    return Member(*this, key);
}

Expr Expr::Call(const std::string& method, const std::vector<Expr>& args) const
{
    return Computed([object = *this, method, args](Emitter& out) {
        PushArgs(out, args);
        // CallMethod pops the method name first, then the object, then the argument count, so the
        // pushes run the other way round.
        object.Push(out);
        out.Push(method);
        out.Emit(Action::CallMethod);
    });
}

void Expr::Push(Emitter& out) const
{
    m_node->push(out);
}

bool Expr::IsAssignable() const
{
    return static_cast<bool>(m_node->pushTarget);
}

void Expr::PushTarget(Emitter& out) const
{
    if (!IsAssignable())
        throw EmitError("assignment to a value that is not a variable or a member");
    m_node->pushTarget(out);
}

Action Expr::Setter() const
{
    return m_node->setter;
}

Expr Var(const std::string& name)
{
    return Expr::Variable(name);
}

Expr Undefined()
{
    return Expr::Computed([](Emitter& out) { out.Push(UndefinedValue{}); });
}

Expr Null()
{
    return Expr::Computed([](Emitter& out) { out.Push(NullValue{}); });
}

Expr Bool(bool value)
{
    return Expr::Computed([value](Emitter& out) { out.Push(value); });
}

Expr Call(const std::string& function, const std::vector<Expr>& args)
{
    return Expr::Computed([function, args](Emitter& out) {
        PushArgs(out, args);
        out.Push(function);
        out.Emit(Action::CallFunction);
    });
}

Expr New(const std::string& className, const std::vector<Expr>& args)
{
    return Expr::Computed([className, args](Emitter& out) {
        PushArgs(out, args);
        out.Push(className);
        out.Emit(Action::NewObject);
    });
}

Expr NewArray()
{
    return Expr::Computed([](Emitter& out) {
        out.Push(std::int32_t{0});
        out.Emit(Action::InitArray);
    });
}

Expr Function(const std::vector<std::string>& params, const Block& body)
{
    return Expr::Computed([params, body](Emitter& out) {
        const Label end = out.NewLabel();
        // With an empty name the record leaves the function on the stack as a value, which is the
        // one value an Expr must push. The body lies between this record and the label, and is
        // skipped when the definition runs.
        out.DefineFunction("", params, end);
        EmitBlock(out, body);
        out.Bind(end);
    });
}

Expr operator+(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Add2});
}
Expr operator-(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Subtract});
}
Expr operator*(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Multiply});
}
Expr operator/(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Divide});
}
Expr operator-(const Expr& a)
{
    return Binary(0, a, {Action::Subtract});
}
Expr operator<(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Less2});
}
Expr operator>(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Greater});
}
Expr operator<=(const Expr& a, const Expr& b)
{
    // There is no less-or-equal action, so the opposite comparison is negated. A comparison with
    // NaN therefore comes out true here, and likewise for >=.
    return Binary(a, b, {Action::Greater, Action::Not});
}
Expr operator>=(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Less2, Action::Not});
}
Expr operator==(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Equals2});
}
Expr operator!=(const Expr& a, const Expr& b)
{
    return Binary(a, b, {Action::Equals2, Action::Not});
}

Expr Not(const Expr& a)
{
    return Expr::Computed([a](Emitter& out) {
        a.Push(out);
        out.Emit(Action::Not);
    });
}

Expr And(const Expr& a, const Expr& b)
{
    return ShortCircuit(a, b, false);
}
Expr Or(const Expr& a, const Expr& b)
{
    return ShortCircuit(a, b, true);
}

Stmt Set(const Expr& target, const Expr& value)
{
    // Checked when the statement is built, so the error arises where the program is composed
    // rather than later during emission.
    if (!target.IsAssignable())
        throw EmitError("assignment to a value that is not a variable or a member");
    return [target, value](Emitter& out) {
        target.PushTarget(out);
        value.Push(out);
        out.Emit(target.Setter());
    };
}

Stmt Local(const std::string& name, const Expr& value)
{
    return [name, value](Emitter& out) {
        out.Push(name);
        value.Push(out);
        out.Emit(Action::DefineLocal);
    };
}

Stmt Do(const Expr& value)
{
    return [value](Emitter& out) {
        // Dropping the result keeps the stack level, which matters when the statement sits in a
        // loop.
        value.Push(out);
        out.Emit(Action::Pop);
    };
}

Stmt If(const Expr& condition, const Block& then, const Block& otherwise)
{
    return [condition, then, otherwise](Emitter& out) {
        const Label skipThen = out.NewLabel();
        condition.Push(out);
        // The If record branches on true, so the condition is inverted to jump over the block when
        // it fails.
        out.Emit(Action::Not);
        out.If(skipThen);
        EmitBlock(out, then);
        if (otherwise.empty()) {
            out.Bind(skipThen);
            return;
        }
        const Label end = out.NewLabel();
        // Keeps the first block from running on into the alternative.
        out.Jump(end);
        out.Bind(skipThen);
        EmitBlock(out, otherwise);
        out.Bind(end);
    };
}

Stmt While(const Expr& condition, const Block& body)
{
    return [condition, body](Emitter& out) {
        const Label test = out.NewLabel();
        const Label end = out.NewLabel();
        // Bound ahead of the condition so that the jump back evaluates it again before each pass.
        out.Bind(test);
        condition.Push(out);
        out.Emit(Action::Not);
        out.If(end);
        EmitBlock(out, body);
        out.Jump(test);
        out.Bind(end);
    };
}

Stmt Return(const Expr& value)
{
    return [value](Emitter& out) {
        value.Push(out);
        out.Emit(Action::Return);
    };
}

Stmt Return()
{
    // The Return record always pops a value, so a bare return has to supply one.
    return Return(Undefined());
}

Stmt DefineFunction(const std::string& name, const std::vector<std::string>& params, const Block& body)
{
    // An empty name would make the record push the function as a value, which no statement here
    // would pop.
    if (name.empty())
        throw EmitError("a function statement needs a name");
    return [name, params, body](Emitter& out) {
        const Label end = out.NewLabel();
        out.DefineFunction(name, params, end);
        EmitBlock(out, body);
        out.Bind(end);
    };
}

Stmt Trace(const Expr& message)
{
    return [message](Emitter& out) {
        message.Push(out);
        out.Emit(Action::Trace);
    };
}

Stmt FsCommand(const std::string& command, const std::string& value)
{
    // Both strings go into the record itself, so they are fixed at build time; the command's
    // argument travels in the target field.
    return [command, value](Emitter& out) { out.GetUrl("FSCommand:" + command, value); };
}

Stmt OpenUrl(const Expr& url, const Expr& window)
{
    return [url, window](Emitter& out) {
        // GetUrl2 pops the window first and the address second.
        url.Push(out);
        window.Push(out);
        out.GetUrl2(0);  // no variables sent, the target is a browser window
    };
}

Stmt StopTimeline()
{
    return [](Emitter& out) { out.Emit(Action::Stop); };
}

void EmitBlock(Emitter& out, const Block& block)
{
    for (const Stmt& statement : block)
        statement(out);
}

}  // namespace avm1
