#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace avm1 {

// Action codes of the records the player uses. Every one exists in Flash
// Player 6 (Greater is the only one new in version 6); those from 0x80 on
// carry a length and data.
enum class Action : std::uint8_t {
    End = 0x00,
    Stop = 0x07,
    Subtract = 0x0B,
    Multiply = 0x0C,
    Divide = 0x0D,
    Not = 0x12,
    Pop = 0x17,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    Trace = 0x26,
    DefineLocal = 0x3C,
    CallFunction = 0x3D,
    Return = 0x3E,
    NewObject = 0x40,
    InitArray = 0x42,
    Add2 = 0x47,
    Less2 = 0x48,
    Equals2 = 0x49,
    PushDuplicate = 0x4C,
    GetMember = 0x4E,
    SetMember = 0x4F,
    CallMethod = 0x52,
    Greater = 0x67,
    GetUrl = 0x83,
    Push = 0x96,
    Jump = 0x99,
    GetUrl2 = 0x9A,
    DefineFunction = 0x9B,
    If = 0x9D,
};

struct NullValue {};
struct UndefinedValue {};
using PushValue = std::variant<std::string, double, std::int32_t, bool, NullValue, UndefinedValue>;

// A failure to build the code: the build of the movie stops with it.
class EmitError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A place in the code that branches and function bodies refer to before it is
// known; it is bound exactly once.
class Label
{
public:
    int Id() const { return m_id; }

private:
    friend class Emitter;
    explicit Label(int id) : m_id(id) {}
    int m_id;
};

// Writes one block of action records (a DoAction body). Branch offsets and
// function body sizes are written as placeholders and patched by Finish, which
// refuses a label that was never bound or an offset its field cannot hold.
class Emitter
{
public:
    Label NewLabel();
    void Bind(Label label);

    void Emit(Action action);  // a record without data
    void Push(const PushValue& value);
    void Jump(Label target);
    void If(Label target);  // branches when the popped value is true
    void GetUrl(const std::string& url, const std::string& target);
    void GetUrl2(std::uint8_t flags);
    // The body follows this record and ends where bodyEnd is bound.
    void DefineFunction(const std::string& name, const std::vector<std::string>& params, Label bodyEnd);

    // The block closed by an End record, every placeholder patched.
    std::vector<std::uint8_t> Finish() const;

private:
    enum class FieldKind { BranchOffset, BodySize };
    struct Placeholder {
        int labelId;
        std::size_t fieldOffset;  // where the 16-bit field lies in the block
        std::size_t origin;       // the offset the field counts from: the next record
        FieldKind kind;
    };

    void Record(Action action, const std::vector<std::uint8_t>& data);
    void RecordWithPlaceholder(Action action, std::vector<std::uint8_t> data, Label label, FieldKind kind);

    std::vector<std::uint8_t> m_code;
    std::vector<long> m_labelOffsets;  // -1 while unbound
    std::vector<Placeholder> m_placeholders;
};

}  // namespace avm1
