// The script compiler's output byte for byte: the order in which calls,
// assignments and declarations put their operands on the stack, and the
// branches of short-circuit logic and of the statements. The expected records
// are written here from the action format, not with the emitter.
#include <QTest>

#include "core/player/avm1_script.h"

using namespace avm1;

Q_DECLARE_METATYPE(avm1::Stmt)

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);  // the spaces between bytes are skipped
}

QByteArray PushText(const QByteArray& text)
{
    const int length = 1 + int(text.size()) + 1;  // type, text, NUL
    return QByteArray("\x96", 1) + char(length) + '\0' + '\0' + text + '\0';
}

QByteArray PushInt(quint8 value)
{
    return QByteArray("\x96\x05\x00\x07", 4) + char(value) + QByteArray(3, '\0');
}

// GetVariable of the name.
QByteArray Read(const QByteArray& name)
{
    return PushText(name) + Hex("1C");
}

}  // namespace

class TestAvm1Script : public QObject
{
    Q_OBJECT

private slots:
    void compiles_data()
    {
        QTest::addColumn<Stmt>("script");
        QTest::addColumn<QByteArray>("code");

        // Arguments last first, then their count, then the function's name.
        QTest::newRow("call: f(\"a\", \"b\")")
            << Do(Call("f", {"a", "b"})) << PushText("b") + PushText("a") + PushInt(2) + PushText("f") + Hex("3D 17");
        QTest::newRow("call without arguments") << Do(Call("f")) << PushInt(0) + PushText("f") + Hex("3D 17");
        QTest::newRow("nested call: f(g(1), \"a\")") << Do(Call("f", {Call("g", {1}), "a"}))
                                                     << PushText("a") + PushInt(1) + PushInt(1) + PushText("g")
                                                            + Hex("3D") + PushInt(2) + PushText("f") + Hex("3D 17");
        // The arguments and their count, then the object, then the method's name.
        QTest::newRow("method: o.m(\"a\", \"b\")")
            << Do(Var("o").Call("m", {"a", "b"}))
            << PushText("b") + PushText("a") + PushInt(2) + Read("o") + PushText("m") + Hex("52 17");
        QTest::newRow("new: new XML(\"a\", \"b\")")
            << Do(New("XML", {"a", "b"}))
            << PushText("b") + PushText("a") + PushInt(2) + PushText("XML") + Hex("40 17");
        QTest::newRow("new array") << Do(NewArray()) << PushInt(0) + Hex("42 17");

        // Object, key, value, then SetMember.
        QTest::newRow("member assignment: o.m = \"v\"")
            << Set(Var("o")["m"], "v") << Read("o") + PushText("m") + PushText("v") + Hex("4F");
        QTest::newRow("computed member assignment: o[k] = 1")
            << Set(Var("o").At(Var("k")), 1) << Read("o") + Read("k") + PushInt(1) + Hex("4F");
        QTest::newRow("member of a member: o.a.b = 1") << Set(
            Var("o")["a"]["b"], 1) << Read("o") + PushText("a") + Hex("4E") + PushText("b") + PushInt(1) + Hex("4F");
        QTest::newRow("member read") << Do(Var("o")["m"]) << Read("o") + PushText("m") + Hex("4E 17");
        QTest::newRow("variable assignment: v = \"a\"")
            << Set(Var("v"), "a") << PushText("v") + PushText("a") + Hex("1D");
        QTest::newRow("local declaration: var n = 3") << Local("n", 3) << PushText("n") + PushInt(3) + Hex("3C");

        // The first value is kept when it decides: duplicated, tested, and
        // dropped only when the second one is needed (8 bytes on).
        QTest::newRow("and: a && b") << Do(And(Var("a"), Var("b")))
                                     << Read("a") + Hex("4C 12 9D 02 00 08 00 17") + Read("b") + Hex("17");
        QTest::newRow("or: a || b") << Do(Or(Var("a"), Var("b")))
                                    << Read("a") + Hex("4C 9D 02 00 08 00 17") + Read("b") + Hex("17");

        QTest::newRow("subtraction: a - 1") << Do(Var("a") - 1) << Read("a") + PushInt(1) + Hex("0B 17");
        QTest::newRow("division: a / b") << Do(Var("a") / Var("b")) << Read("a") + Read("b") + Hex("0D 17");
        QTest::newRow("negation: -a") << Do(-Var("a")) << PushInt(0) + Read("a") + Hex("0B 17");
        QTest::newRow("less: a < b") << Do(Var("a") < Var("b")) << Read("a") + Read("b") + Hex("48 17");
        QTest::newRow("at most: a <= b") << Do(Var("a") <= Var("b")) << Read("a") + Read("b") + Hex("67 12 17");
        QTest::newRow("at least: a >= b") << Do(Var("a") >= Var("b")) << Read("a") + Read("b") + Hex("48 12 17");
        QTest::newRow("unequal: a != b") << Do(Var("a") != Var("b")) << Read("a") + Read("b") + Hex("49 12 17");

        // The condition is negated so that the branch skips the then-part
        // (20 bytes); the then-part jumps over the else-part (15 bytes).
        QTest::newRow("if else") << If(Var("c"), {Set(Var("v"), 1)}, {Set(Var("v"), 2)})
                                 << Read("c") + Hex("12 9D 02 00 14 00") + PushText("v") + PushInt(1)
                                        + Hex("1D 99 02 00 0F 00") + PushText("v") + PushInt(2) + Hex("1D");
        // Out past the body and the jump (21 bytes); back 34 bytes to the test.
        QTest::newRow("while") << While(Var("c"), {Do(Call("f"))})
                               << Read("c") + Hex("12 9D 02 00 15 00") + PushInt(0) + PushText("f")
                                      + Hex("3D 17 99 02 00 DE FF");

        // Name, parameter count, parameters, then the 8-byte body's size.
        QTest::newRow("function: function f(p, q) { return q; }")
            << DefineFunction("f", {"p", "q"}, {Return(Var("q"))})
            << Hex("9B 0A 00 66 00 02 00 70 00 71 00 08 00") + Read("q") + Hex("3E");
        QTest::newRow("function value: o.h = function () { return; }")
            << Set(Var("o")["h"], Function({}, {Return()}))
            << Read("o") + PushText("h") + Hex("9B 05 00 00 00 00 05 00 96 01 00 03 3E 4F");

        QTest::newRow("trace") << Trace("a") << PushText("a") + Hex("26");
        QTest::newRow("getURL: url and window from the stack")
            << OpenUrl(Var("u"), "_self") << Read("u") + PushText("_self") + Hex("9A 01 00 00");
        QTest::newRow("stop") << StopTimeline() << Hex("07");
    }
    void compiles()
    {
        QFETCH(Stmt, script);
        QFETCH(QByteArray, code);
        Emitter out;
        EmitBlock(out, {script});
        const std::vector<std::uint8_t> bytes = out.Finish();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), code + '\0');
    }

    void refusesWhatCannotBeCompiled()
    {
        QVERIFY_THROWS_EXCEPTION(EmitError, Set(Expr(1), 2));
        QVERIFY_THROWS_EXCEPTION(EmitError, Set(Var("o").Call("m"), 2));
        QVERIFY_THROWS_EXCEPTION(EmitError, DefineFunction("", {}, {}));
    }
};

QTEST_GUILESS_MAIN(TestAvm1Script)
#include "tst_avm1_script.moc"
