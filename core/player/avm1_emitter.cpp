/*
 * Builds ActionScript bytecode in memory, one action after another, and resolves jumps and
 * function sizes at the end. Actions go straight into m_code; a field that depends on a label is
 * written as zero and noted in m_placeholders. Labels are created first, then used and bound in
 * either order, since Finish alone needs their offsets. Input that the format cannot hold ends in
 * an EmitError.
 */
#include "core/player/avm1_emitter.h"

#include <bit>
#include <limits>

namespace avm1 {

namespace {

// Value types of the Push record.
enum PushType : std::uint8_t {
    kPushString = 0,
    kPushNull = 2,
    kPushUndefined = 3,
    kPushBoolean = 5,
    kPushDouble = 6,
    kPushInteger = 7,
};

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first, so the result is little-endian throughout: 0x12345678 becomes 78 56 34 12.
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    AppendU16(out, static_cast<std::uint16_t>(value));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

// Strings are stored with a closing zero byte, so a NUL inside would end the text early and make
// its rest read as other data.
void AppendString(std::vector<std::uint8_t>& out, const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        throw EmitError("a string of the code contains a NUL character");
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

std::uint16_t CheckedU16(std::size_t value, const char* what)
{
    if (value > std::numeric_limits<std::uint16_t>::max())
        throw EmitError(std::string(what) + " does not fit 16 bits");
    return static_cast<std::uint16_t>(value);
}

}  // namespace

// The id is the label's index in m_labelOffsets; -1 there means not bound yet.
Label Emitter::NewLabel()
{
    m_labelOffsets.push_back(-1);
    return Label(static_cast<int>(m_labelOffsets.size()) - 1);
}

// The label marks the place of the next byte to be emitted. Bound after the last action, it points
// at the End byte that Finish adds.
void Emitter::Bind(Label label)
{
    long& offset = m_labelOffsets.at(static_cast<std::size_t>(label.Id()));
    if (offset >= 0)
        throw EmitError("label " + std::to_string(label.Id()) + " bound twice");
    offset = static_cast<long>(m_code.size());
}

// Action codes from 0x80 up are followed by a length and data, so they must go through Record.
void Emitter::Emit(Action action)
{
    if (static_cast<std::uint8_t>(action) >= 0x80)
        throw EmitError("action " + std::to_string(static_cast<int>(action)) + " needs its data");
    m_code.push_back(static_cast<std::uint8_t>(action));
}

void Emitter::Record(Action action, const std::vector<std::uint8_t>& data)
{
    // Checked before anything is appended: data of 65536 bytes throws and leaves m_code as it was.
    const std::uint16_t length = CheckedU16(data.size(), "action data");
    m_code.push_back(static_cast<std::uint8_t>(action));
    AppendU16(m_code, length);
    m_code.insert(m_code.end(), data.begin(), data.end());
}

void Emitter::RecordWithPlaceholder(Action action, std::vector<std::uint8_t> data, Label label, FieldKind kind)
{
    // The field is the last two bytes of the data.
    data.push_back(0);
    data.push_back(0);
    Record(action, data);
    // Distances count from the end of the record, which is the size of the code at this moment.
    m_placeholders.push_back({label.Id(), m_code.size() - 2, m_code.size(), kind});
}

void Emitter::Push(const PushValue& value)
{
    std::vector<std::uint8_t> data;
    if (const auto* text = std::get_if<std::string>(&value)) {
        data.push_back(kPushString);
        AppendString(data, *text);
    } else if (const auto* number = std::get_if<double>(&value)) {
        // Doubles are stored with their two 32-bit halves swapped.
        const auto bits = std::bit_cast<std::uint64_t>(*number);
        data.push_back(kPushDouble);
        // High half first, each half little-endian: 1.0 is 0x3FF0000000000000 and is stored as 00
        // 00 F0 3F 00 00 00 00.
        AppendU32(data, static_cast<std::uint32_t>(bits >> 32));
        AppendU32(data, static_cast<std::uint32_t>(bits));
    } else if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        data.push_back(kPushInteger);
        AppendU32(data, static_cast<std::uint32_t>(*integer));
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        data.push_back(kPushBoolean);
        data.push_back(*flag ? 1 : 0);
    } else if (std::holds_alternative<NullValue>(value)) {
        data.push_back(kPushNull);
    } else {
        data.push_back(kPushUndefined);
    }
    Record(Action::Push, data);
}

void Emitter::Jump(Label target)
{
    RecordWithPlaceholder(Action::Jump, {}, target, FieldKind::BranchOffset);
}

void Emitter::If(Label target)
{
    RecordWithPlaceholder(Action::If, {}, target, FieldKind::BranchOffset);
}

void Emitter::GetUrl(const std::string& url, const std::string& target)
{
    std::vector<std::uint8_t> data;
    AppendString(data, url);
    AppendString(data, target);
    Record(Action::GetUrl, data);
}

void Emitter::GetUrl2(std::uint8_t flags)
{
    Record(Action::GetUrl2, {flags});
}

// Writes only the header; the caller emits the body next and binds bodyEnd behind it. The size
// field comes last in the record, so the distance from there to bodyEnd is the body's length.
void Emitter::DefineFunction(const std::string& name, const std::vector<std::string>& params, Label bodyEnd)
{
    std::vector<std::uint8_t> data;
    AppendString(data, name);
    AppendU16(data, CheckedU16(params.size(), "parameter count"));
    for (const std::string& param : params)
        AppendString(data, param);
    RecordWithPlaceholder(Action::DefineFunction, std::move(data), bodyEnd, FieldKind::BodySize);
}

// Patches a copy, so the emitter itself stays unchanged. A Jump at offset 0 takes five bytes; if
// its label is bound at 0 too, delta is 0 - 5 = -5, stored as FB FF.
std::vector<std::uint8_t> Emitter::Finish() const
{
    std::vector<std::uint8_t> code = m_code;
    for (const Placeholder& placeholder : m_placeholders) {
        const long target = m_labelOffsets.at(static_cast<std::size_t>(placeholder.labelId));
        if (target < 0)
            throw EmitError("label " + std::to_string(placeholder.labelId) + " is never bound");
        const long delta = target - static_cast<long>(placeholder.origin);
        // Branches may go backwards, so they are signed, -32768 to 32767. A body size runs from 0
        // to 65535, and a bodyEnd bound before its function's body is refused.
        const bool fits =
            placeholder.kind == FieldKind::BranchOffset
                ? delta >= std::numeric_limits<std::int16_t>::min() && delta <= std::numeric_limits<std::int16_t>::max()
                : delta >= 0 && delta <= std::numeric_limits<std::uint16_t>::max();
        if (!fits)
            throw EmitError("label " + std::to_string(placeholder.labelId) + " lies " + std::to_string(delta)
                            + " bytes away, out of its field's range");
        const auto field = static_cast<std::uint16_t>(delta);
        code[placeholder.fieldOffset] = static_cast<std::uint8_t>(field);
        code[placeholder.fieldOffset + 1] = static_cast<std::uint8_t>(field >> 8);
    }
    code.push_back(static_cast<std::uint8_t>(Action::End));
    return code;
}

}  // namespace avm1
