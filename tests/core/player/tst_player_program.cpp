// The names in the player's compiled program. The player looks functions and
// variables up by text at run time and, in SWF 6, ignores case; so no two
// names may differ in case alone, every function called by name must be
// defined, every method called must be the runtime's, and every variable read
// must be set somewhere. The names are taken from the bytecode, by following
// what each action takes from and puts on the stack.
#include <map>
#include <set>
#include <stdexcept>

#include <QTest>

#include "core/player/avm1_script.h"
#include "core/player/player_program.h"
#include "tests/core/player/swf_reader.h"

Q_DECLARE_METATYPE(avm1::Block)

namespace {

// What the player runtime itself offers the program.
const std::set<QString> kRuntimeFunctions{"Number", "isNaN", "parseInt"};
const std::set<QString> kRuntimeMethods{// Math
                                        "abs", "min", "max", "floor", "round",
                                        // MovieClip
                                        "createEmptyMovieClip", "createTextField", "removeMovieClip", "swapDepths",
                                        "setMask", "loadMovie", "getBytesLoaded", "getBytesTotal", "beginFill",
                                        "moveTo", "lineTo", "endFill",
                                        // Array, XML, String
                                        "push", "pop", "unshift", "load", "charAt", "charCodeAt", "indexOf"};
// The methods that make a clip, named by their first argument.
const std::set<QString> kClipMakers{"createEmptyMovieClip", "createTextField"};
const std::set<QString> kRuntimeVariables{"_root", "Math", "this"};
// Handed to the movie by the page that embeds it.
const std::set<QString> kPageVariables{"xml_name"};

struct ProgramNames {
    std::set<QString> functions;  // defined by DefineFunction
    std::set<QString> declared;   // functions, parameters, locals, variables set, named clips
    std::set<QString> membersSet;
    std::set<QString> membersRead;
    std::set<QString> variablesRead;
    std::set<QString> calledFunctions;
    std::set<QString> calledMethods;
    std::set<QString> constructed;
};

// A stack slot: what a Push put there, or a computed value (type -1).
using Slot = PushedValue;

[[noreturn]] void Fail(const ActionRecord& record, const QString& message)
{
    throw std::runtime_error(QStringLiteral("action 0x%1 at %2: %3")
                                 .arg(record.code, 2, 16, QLatin1Char('0'))
                                 .arg(record.offset)
                                 .arg(message)
                                 .toStdString());
}

class StackWalk
{
public:
    explicit StackWalk(const ActionRecord& record, std::vector<Slot>& stack) : m_record(record), m_stack(stack) {}

    Slot Pop()
    {
        if (m_stack.empty())
            Fail(m_record, QStringLiteral("takes from an empty stack"));
        const Slot slot = m_stack.back();
        m_stack.pop_back();
        return slot;
    }
    QString PopName()
    {
        const Slot slot = Pop();
        if (slot.type != 0)
            Fail(m_record, QStringLiteral("takes a name that is not a constant text"));
        return slot.text;
    }
    // A member's key: a name, or a computed key (an index) that names nothing.
    void PopKey(std::set<QString>& names)
    {
        const Slot key = Pop();
        if (key.type == 0)
            names.insert(key.text);
    }
    // A call's argument count and arguments.
    std::vector<Slot> PopArguments()  // the first argument first
    {
        const Slot count = Pop();
        if (count.type != 7)
            Fail(m_record, QStringLiteral("takes an argument count that is not a constant integer"));
        std::vector<Slot> arguments;
        for (qint32 i = 0; i < count.integer; ++i)
            arguments.push_back(Pop());
        return arguments;
    }
    void PushComputed() { m_stack.push_back(Slot{-1, {}, 0}); }

private:
    const ActionRecord& m_record;
    std::vector<Slot>& m_stack;
};

// Follows the block from start to end. The compiler's code keeps the stack
// the same on every path into a place, so one pass in order sees each value.
ProgramNames ReadNames(const QByteArray& code)
{
    ProgramNames names;
    std::vector<Slot> stack;
    for (const ActionRecord& record : ReadActions(code)) {
        StackWalk walk(record, stack);
        switch (record.code) {
            case 0x00:  // End
            case 0x07:  // Stop
            case 0x83:  // GetUrl
            case 0x99:  // Jump
                break;
            case 0x0B:
            case 0x0C:
            case 0x0D:
            case 0x47:
            case 0x48:
            case 0x49:
            case 0x67:  // two operands
                walk.Pop();
                walk.Pop();
                walk.PushComputed();
                break;
            case 0x12:  // Not
                walk.Pop();
                walk.PushComputed();
                break;
            case 0x17:  // Pop
            case 0x26:  // Trace
            case 0x3E:  // Return
            case 0x9D:  // If
                walk.Pop();
                break;
            case 0x4C: {  // PushDuplicate
                const Slot top = walk.Pop();
                stack.push_back(top);
                stack.push_back(top);
                break;
            }
            case 0x1C:  // GetVariable
                names.variablesRead.insert(walk.PopName());
                walk.PushComputed();
                break;
            case 0x1D:  // SetVariable
            case 0x3C:  // DefineLocal
                walk.Pop();
                names.declared.insert(walk.PopName());
                break;
            case 0x3D:  // CallFunction
                names.calledFunctions.insert(walk.PopName());
                walk.PopArguments();
                walk.PushComputed();
                break;
            case 0x40:  // NewObject
                names.constructed.insert(walk.PopName());
                walk.PopArguments();
                walk.PushComputed();
                break;
            case 0x42:  // InitArray
                walk.PopArguments();
                walk.PushComputed();
                break;
            case 0x4E:  // GetMember
                walk.PopKey(names.membersRead);
                walk.Pop();
                walk.PushComputed();
                break;
            case 0x4F:  // SetMember
                walk.Pop();
                walk.PopKey(names.membersSet);
                walk.Pop();
                break;
            case 0x52: {  // CallMethod
                const QString method = walk.PopName();
                names.calledMethods.insert(method);
                walk.Pop();
                // A clip made with a name is its parent's variable by that name.
                const std::vector<Slot> arguments = walk.PopArguments();
                if (kClipMakers.count(method) && !arguments.empty() && arguments.front().type == 0)
                    names.declared.insert(arguments.front().text);
                walk.PushComputed();
                break;
            }
            case 0x96:  // Push
                for (const PushedValue& value : ReadPushValues(record.data))
                    stack.push_back(value);
                break;
            case 0x9A:  // GetUrl2
                walk.Pop();
                walk.Pop();
                break;
            case 0x9B: {  // DefineFunction
                const FunctionRecord function = ReadFunctionRecord(record.data);
                if (function.name.isEmpty()) {
                    walk.PushComputed();
                } else {
                    names.functions.insert(function.name);
                    names.declared.insert(function.name);
                }
                names.declared.insert(function.params.begin(), function.params.end());
                break;
            }
            default:
                Fail(record, QStringLiteral("is not one the compiler writes"));
        }
    }
    if (!stack.empty())
        throw std::runtime_error(std::to_string(stack.size()) + " values are left on the stack");
    return names;
}

QStringList CaseCollisions(const ProgramNames& names)
{
    std::map<QString, std::set<QString>> spellings;
    for (const auto* group : {&names.declared, &names.membersSet, &names.membersRead, &names.variablesRead,
                              &names.calledFunctions, &names.calledMethods, &names.constructed})
        for (const QString& name : *group)
            spellings[name.toLower()].insert(name);
    QStringList problems;
    for (const auto& [lower, spelt] : spellings)
        if (spelt.size() > 1)
            problems << QStringList(spelt.begin(), spelt.end()).join(QStringLiteral(" / "))
                            + QStringLiteral(" differ only in case");
    return problems;
}

// The names of `used` found neither in the program's `own` nor in the lists.
QStringList Unknown(const std::set<QString>& used, const std::set<QString>& own,
                    std::initializer_list<const std::set<QString>*> lists, const QString& what)
{
    QStringList problems;
    for (const QString& name : used) {
        bool known = own.count(name) > 0;
        for (const auto* list : lists)
            known = known || list->count(name) > 0;
        if (!known)
            problems << name + what;
    }
    return problems;
}

QStringList UndefinedNames(const ProgramNames& names)
{
    return Unknown(names.calledFunctions, names.functions, {&kRuntimeFunctions},
                   QStringLiteral(" is called but not defined"))
           + Unknown(names.calledMethods, names.membersSet, {&kRuntimeMethods},
                     QStringLiteral(" is called as a method but not the runtime's"))
           + Unknown(names.variablesRead, names.declared, {&kRuntimeVariables, &kPageVariables},
                     QStringLiteral(" is read but never set"));
}

QStringList Problems(const ProgramNames& names)
{
    return CaseCollisions(names) + UndefinedNames(names);
}

QByteArray Compiled(const avm1::Block& block)
{
    avm1::Emitter out;
    avm1::EmitBlock(out, block);
    const std::vector<std::uint8_t> bytes = out.Finish();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

class TestPlayerProgram : public QObject
{
    Q_OBJECT

private:
    ProgramNames m_names;

private slots:
    void initTestCase()
    {
        const std::vector<std::uint8_t> code = player::PlayerProgramCode();
        try {
            m_names = ReadNames(QByteArray(reinterpret_cast<const char*>(code.data()), qsizetype(code.size())));
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
    }

    // The walk reached the program's functions and their calls.
    void namesAreFound()
    {
        QVERIFY(m_names.functions.count("setStatus"));
        QVERIFY(m_names.calledFunctions.count("setStatus"));
        QVERIFY(m_names.declared.count("areaWidth"));
        QVERIFY(m_names.variablesRead.count("areaWidth"));
    }

    void namesDifferInMoreThanCase()
    {
        const QStringList problems = CaseCollisions(m_names);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void namesAreDefined()
    {
        const QStringList problems = UndefinedNames(m_names);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The checks themselves, on small programs with one fault each.
    void faultsAreFound_data()
    {
        using namespace avm1;
        QTest::addColumn<Block>("program");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("sound") << Block{DefineFunction("f", {"a"}, {Return(Var("a"))}), Do(Call("f", {1}))}
                               << QStringList{};
        QTest::newRow("call in another case")
            << Block{DefineFunction("fade", {}, {}), Do(Call("Fade"))}
            << QStringList{"Fade / fade differ only in case", "Fade is called but not defined"};
        QTest::newRow("local against a variable")
            << Block{Set(Var("areaWidth"), 0), DefineFunction("f", {}, {Local("AreaWidth", 1)})}
            << QStringList{"AreaWidth / areaWidth differ only in case"};
        QTest::newRow("member against a function")
            << Block{DefineFunction("tick", {}, {}), Set(Var("_root")["Tick"], 1)}
            << QStringList{"Tick / tick differ only in case"};
        QTest::newRow("renamed definition") << Block{DefineFunction("setStatus2", {}, {}), Do(Call("setStatus"))}
                                            << QStringList{"setStatus is called but not defined"};
        QTest::newRow("function of the runtime") << Block{Do(Call("isNaN", {1}))} << QStringList{};
        QTest::newRow("method outside the runtime's")
            << Block{Do(Var("_root").Call("fadeOut"))}
            << QStringList{"fadeOut is called as a method but not the runtime's"};
        QTest::newRow("clip read by its name")
            << Block{Do(Var("_root").Call("createEmptyMovieClip", {"holder", 1})), Do(Var("holder"))} << QStringList{};
        QTest::newRow("variable never set") << Block{Set(Var("a"), Var("b"))} << QStringList{"b is read but never set"};
    }
    void faultsAreFound()
    {
        QFETCH(avm1::Block, program);
        QFETCH(QStringList, problems);
        QCOMPARE(Problems(ReadNames(Compiled(program))), problems);
    }

    void codeItCannotFollowIsRefused_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("value left over") << QByteArray::fromHex("96 02 00 05 01 00");
        QTest::newRow("pop of an empty stack") << QByteArray::fromHex("17 00");
        QTest::newRow("computed function name")
            << QByteArray::fromHex("96 05 00 07 00 00 00 00 96 02 00 05 01 3D 17 00");
        QTest::newRow("unknown action") << QByteArray::fromHex("0A 00");
    }
    void codeItCannotFollowIsRefused()
    {
        QFETCH(QByteArray, code);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ReadNames(code));
    }
};

QTEST_GUILESS_MAIN(TestPlayerProgram)
#include "tst_player_program.moc"
