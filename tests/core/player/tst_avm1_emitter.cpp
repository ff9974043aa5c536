// The AVM1 emitter's records byte for byte, its branch and function-body
// patching, and its refusals: a label never bound or bound twice, an offset
// its field cannot hold, a record without its data.
#include <QTest>

#include "core/player/avm1_emitter.h"

using avm1::Action;
using avm1::EmitError;
using avm1::Emitter;

namespace {

// Passes the size explicitly, because the code contains zero bytes that would end a C string.
QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Finish() resolves the labels and closes the code with an End byte, which is why the expected
// bytes in these tests end in \x00.
QByteArray Finished(const Emitter& out)
{
    return Bytes(out.Finish());
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, and once if
// there is none. Each test builds its own Emitter, so labels and bytes do not carry over.
class TestAvm1Emitter : public QObject
{
    Q_OBJECT

private slots:
    void pushRecords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        // The length 4 counts the type byte, two letters and the NUL; the last zero is the End
        // record. "ab" stands in a literal of its own because a and b are hex digits and would
        // otherwise be read as part of the \x00 escape.
        QTest::newRow("string") << 0
                                << QByteArray(
                                       "\x96\x04\x00\x00"
                                       "ab"
                                       "\x00"
                                       "\x00",
                                       8);
        // The integer -2 is FFFFFFFE, written low byte first after type 7; with the type byte that
        // makes a length of 5.
        QTest::newRow("integer") << 1 << QByteArray("\x96\x05\x00\x07\xFE\xFF\xFF\xFF\x00", 9);
        // Doubles keep their two 32-bit halves swapped: 1.5 is 3FF8000000000000.
        QTest::newRow("double") << 2 << QByteArray("\x96\x09\x00\x06\x00\x00\xF8\x3F\x00\x00\x00\x00\x00", 13);
        QTest::newRow("boolean") << 3 << QByteArray("\x96\x02\x00\x05\x01\x00", 6);
        QTest::newRow("null") << 4 << QByteArray("\x96\x01\x00\x02\x00", 5);
        QTest::newRow("undefined") << 5 << QByteArray("\x96\x01\x00\x03\x00", 5);
    }
    void pushRecords()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        // The column kind is an index into this array, so its order must match the numbers in the
        // rows.
        const avm1::PushValue values[] = {std::string("ab"), std::int32_t{-2},      1.5, true,
                                          avm1::NullValue{}, avm1::UndefinedValue{}};
        Emitter out;
        out.Push(values[kind]);
        QCOMPARE(Finished(out), bytes);
    }

    void otherRecords()
    {
        Emitter out;
        out.Emit(Action::Stop);
        out.GetUrl("FSCommand:showmenu", "false");
        out.GetUrl2(0);
        // Stop is below 0x80 and has no length. The length 0x19 is 25: 18 characters and a NUL,
        // then 5 and a NUL. The sum gives the sizes of Stop, the GetUrl header, its data, the
        // GetUrl2 record and End.
        QCOMPARE(Finished(out), QByteArray("\x07"
                                           "\x83\x19\x00"
                                           "FSCommand:showmenu\x00"
                                           "false\x00"
                                           "\x9A\x01\x00\x00"
                                           "\x00",
                                           1 + 3 + 25 + 4 + 1));
    }

    // Offsets count from the record after the branch.
    void branchesArePatched()
    {
        Emitter out;
        const avm1::Label back = out.NewLabel();
        const avm1::Label ahead = out.NewLabel();
        out.Bind(back);
        out.Emit(Action::Stop);  // 0
        out.Jump(ahead);         // 1..5, lands on 7
        out.Emit(Action::Pop);   // 6
        out.Bind(ahead);
        out.If(back);  // 7..11, back to 0
        // The jump ends at 6 and lands on 7, so its offset is 1. The If ends at 12 and goes back
        // to 0, so its offset is -12, or FFF4, stored as F4 FF.
        QCOMPARE(Finished(out), QByteArray("\x07"
                                           "\x99\x02\x00\x01\x00"
                                           "\x17"
                                           "\x9D\x02\x00\xF4\xFF"
                                           "\x00",
                                           13));
    }

    void functionBodySizeIsPatched()
    {
        Emitter out;
        const avm1::Label end = out.NewLabel();
        out.DefineFunction("f", {"a", "b"}, end);
        out.Emit(Action::Stop);
        out.Emit(Action::Pop);
        out.Bind(end);
        // The record's length of 10 covers the name, the parameter count, both parameters and the
        // body size, but not the body. The size 2 is the distance from the end of the record to
        // the bound label: Stop and Pop.
        QCOMPARE(Finished(out), QByteArray("\x9B\x0A\x00"
                                           "f\x00"
                                           "\x02\x00"
                                           "a\x00"
                                           "b\x00"
                                           "\x02\x00"
                                           "\x07\x17"
                                           "\x00",
                                           16));
    }

    void unboundLabelIsRefused()
    {
        Emitter out;
        // The jump itself must be accepted, since a label may be bound later; only Finish() can
        // tell that it never was.
        out.Jump(out.NewLabel());
        QVERIFY_THROWS_EXCEPTION(EmitError, out.Finish());
    }

    void labelBoundTwiceIsRefused()
    {
        Emitter out;
        const avm1::Label label = out.NewLabel();
        out.Bind(label);
        // Throws at once, not in Finish(), even though both calls name the same position.
        QVERIFY_THROWS_EXCEPTION(EmitError, out.Bind(label));
    }

    void offsetsOutOfRangeAreRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("jump ahead past 32767 bytes") << 0;
        QTest::newRow("branch back past 32768 bytes") << 1;
        QTest::newRow("function body over 65535 bytes") << 2;
    }
    void offsetsOutOfRangeAreRefused()
    {
        QFETCH(int, kind);
        // One Push of this text takes 40005 bytes: 3 for the header, 1 for the type, the text and
        // its NUL. That is past either branch limit but still fits the record's own 16-bit length,
        // so the Push itself is not refused.
        const std::string filler(40000, 'x');
        Emitter out;
        const avm1::Label label = out.NewLabel();
        switch (kind) {
            case 0:
                out.Jump(label);
                out.Push(filler);
                out.Bind(label);
                break;
            case 1:
                out.Bind(label);
                out.Push(filler);
                // The offset counts from the end of the If, so it is -(40005 + 5) = -40010, below
                // -32768.
                out.If(label);
                break;
            default:
                out.DefineFunction("f", {}, label);
                // A body size is unsigned and goes up to 65535, so one filler would fit; two make
                // 80010 bytes.
                out.Push(filler);
                out.Push(filler);
                out.Bind(label);
                break;
        }
        QVERIFY_THROWS_EXCEPTION(EmitError, out.Finish());
    }

    // A branch just inside the range is still written.
    void longestForwardJumpFits()
    {
        Emitter out;
        const avm1::Label label = out.NewLabel();
        out.Jump(label);
        out.Push(std::string(32767 - 5, 'x'));  // the record is 3 + 1 + text + NUL bytes
        out.Bind(label);
        const QByteArray code = Finished(out);
        // Bytes 3 and 4 are the jump's offset, after its code and two-byte length. The Push is
        // exactly 32767 bytes long, or 7FFF, the largest signed 16-bit value.
        QCOMPARE(code.mid(3, 2), QByteArray("\xFF\x7F", 2));
    }

    // Push needs an operand, a NUL inside a string would end it early, and 70000 characters exceed
    // a 16-bit record length. All three go to the same emitter, so each refusal must come before
    // any byte is written, or the last comparison fails.
    void malformedRecordsAreRefused()
    {
        Emitter out;
        QVERIFY_THROWS_EXCEPTION(EmitError, out.Emit(Action::Push));
        QVERIFY_THROWS_EXCEPTION(EmitError, out.Push(std::string("a\0b", 3)));
        QVERIFY_THROWS_EXCEPTION(EmitError, out.Push(std::string(70000, 'x')));
        QCOMPARE(Finished(out), QByteArray(1, '\0'));  // nothing of them was written
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAvm1Emitter)
#include "tst_avm1_emitter.moc"
