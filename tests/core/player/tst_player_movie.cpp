// The player movie as the program carries it, read back with the tests' own
// reader: its header and frame, and that it holds only tags and actions that
// Flash Player 6 knows, with every branch and function body well formed.
#include <set>

#include <QTest>

#include "core/player/player_movie.h"
#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "tests/core/player/swf_reader.h"

namespace {

constexpr int kShowFrame = 1;
constexpr int kDoAction = 12;

// Tag codes defined by SWF versions 1 to 6.
const std::set<int> kTagsUpToSix{0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                 17, 18, 19, 20, 21, 22, 24, 26, 28, 32, 33, 34, 35, 36, 37,
                                 39, 40, 43, 45, 46, 48, 56, 57, 58, 59, 60, 61, 62, 64};

// Action codes defined by SWF versions 3 to 6 (none of DefineFunction2, Try,
// Throw, CastOp, ImplementsOp or Extends, which came with version 7).
const std::set<int> kActionsUpToSix{
    0x00, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
    0x17, 0x18, 0x1C, 0x1D, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x30, 0x31, 0x32, 0x33, 0x34,
    0x35, 0x36, 0x37, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66,
    0x67, 0x68, 0x81, 0x83, 0x87, 0x88, 0x8A, 0x8B, 0x8C, 0x8D, 0x94, 0x96, 0x99, 0x9A, 0x9B, 0x9D, 0x9E, 0x9F};

// Action codes that the checks below treat specially. Codes of 0x80 and above are followed by a
// 16-bit length and data, so each of these five has a body to read.
constexpr int kPush = 0x96;
constexpr int kGetUrl = 0x83;
constexpr int kJump = 0x99;
constexpr int kIf = 0x9D;
constexpr int kDefineFunction = 0x9B;

QByteArray CarriedMovie()
{
    return LoadResourceBytes(QStringLiteral("SWF"), IDR_SWF_PLAYER);
}

// Reads two bytes, low byte first, as a signed number: FE FF gives -2. The quint8 casts stop a
// byte of 0x80 or more from being sign-extended and spoiling the other half. Both at and at + 1
// must lie inside data, which callers check first.
qint16 SignedField(const QByteArray& data, qsizetype at)
{
    return qint16(quint16(quint8(data.at(at))) | quint16(quint8(data.at(at + 1)) << 8));
}

// Same layout as SignedField but never negative: FE FF gives 65534. It suits sizes, which only
// lead forward, while branch offsets may lead back.
quint16 UnsignedField(const QByteArray& data, qsizetype at)
{
    return quint16(quint8(data.at(at))) | quint16(quint8(data.at(at + 1)) << 8);
}

// The texts of every Push record of the program.
QStringList PushedTexts(const std::vector<ActionRecord>& actions)
{
    QStringList texts;
    // Only values of type 0 carry a text; the other pushed types are passed over. Duplicates stay
    // in the list, which does no harm because it is only searched.
    for (const ActionRecord& record : actions)
        if (record.code == kPush)
            for (const PushedValue& value : ReadPushValues(record.data))
                if (value.type == 0)
                    texts << value.text;
    return texts;
}

}  // namespace

// All slots share the one movie that initTestCase reads: the tag checks use m_movie, the bytecode
// checks use m_actions. No later slot changes them.
class TestPlayerMovie : public QObject
{
    Q_OBJECT

private:
    SwfMovie m_movie;
    // Body of the DoAction tag. If there were several, the last would win; tagsOfSwfSix holds the
    // movie to exactly one.
    QByteArray m_program;
    std::vector<ActionRecord> m_actions;

private slots:
    void initTestCase()
    {
        const QByteArray file = CarriedMovie();
        // A failure in initTestCase makes Qt Test skip the other slots, so they never run on an
        // empty movie.
        QVERIFY2(!file.isEmpty(), "the program carries no player movie");
        try {
            m_movie = ReadSwf(file);
            for (const SwfTag& tag : m_movie.tags)
                if (tag.code == kDoAction)
                    m_program = tag.body;
            // Parsed once here, inside the try, so that a malformed record is reported as a
            // failure with the reader's own message.
            m_actions = ReadActions(m_program);
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
    }

    void carriedMovieIsTheBuiltOne()
    {
        // Builds the movie afresh and compares it byte for byte with the embedded resource, so a
        // change to the builder's output needs the resource renewed as well.
        const std::vector<std::uint8_t> built = player::BuildPlayerMovie();
        QCOMPARE(CarriedMovie(), QByteArray(reinterpret_cast<const char*>(built.data()), qsizetype(built.size())));
    }

    void headerAndFrame()
    {
        // CWS marks a file whose body after the first eight bytes is zlib-compressed; FWS would be
        // the plain form.
        QCOMPARE(m_movie.signature, QByteArray("CWS"));
        QCOMPARE(m_movie.version, 6);
        // The header's length field counts the uncompressed file, so it is compared with the
        // length the reader found, not with the size of the resource.
        QCOMPARE(m_movie.actualLength, m_movie.declaredLength);
        QCOMPARE(m_movie.frameSize.xMin, 0);
        QCOMPARE(m_movie.frameSize.xMax, 4000);  // 200 pixels of 20 twips
        QCOMPARE(m_movie.frameSize.yMin, 0);
        QCOMPARE(m_movie.frameSize.yMax, 3000);
        QCOMPARE(m_movie.frameRate, 20.0);
        QCOMPARE(m_movie.frameCount, 50);
    }

    // The program runs in frame 1; the frames are all there, and End closes the file.
    void tagsOfSwfSix()
    {
        int frames = 0;
        int programs = 0;
        for (const SwfTag& tag : m_movie.tags) {
            QVERIFY2(kTagsUpToSix.count(tag.code), qPrintable(QStringLiteral("tag %1").arg(tag.code)));
            if (tag.code == kDoAction) {
                // No ShowFrame may have passed yet: actions placed after the first one would
                // belong to a later frame.
                QCOMPARE(frames, 0);
                ++programs;
            }
            frames += tag.code == kShowFrame;
        }
        QCOMPARE(programs, 1);
        QCOMPARE(frames, m_movie.frameCount);
        // The check that programs is 1 has already shown that the list is not empty, so back() is
        // valid here.
        QCOMPARE(m_movie.tags.back().code, 0);
    }

    void actionsOfFlashPlayerSix()
    {
        for (const ActionRecord& record : m_actions)
            QVERIFY2(kActionsUpToSix.count(record.code),
                     qPrintable(QStringLiteral("action 0x%1 at %2").arg(record.code, 0, 16).arg(record.offset)));
    }

    // Every branch lands on the start of a record of the block, and every
    // function body ends on one.
    void branchesAndBodiesLandOnRecords()
    {
        // Collected in a pass of its own, because a forward branch names a record that the second
        // loop has not reached yet.
        std::set<int> starts;
        for (const ActionRecord& record : m_actions)
            starts.insert(record.offset);
        int checked = 0;
        for (const ActionRecord& record : m_actions) {
            // Branch offsets and body sizes count from the byte after the record. A 5-byte Jump at
            // 10 has next 15, so an offset of -15 leads to 0.
            const int next = record.offset + record.Size();
            int target = -1;
            if (record.code == kJump || record.code == kIf) {
                QCOMPARE(record.data.size(), 2);
                target = next + SignedField(record.data, 0);
            } else if (record.code == kDefineFunction) {
                QVERIFY(record.data.size() >= 2);
                // The body size is the last field of a DefineFunction record, after the name and
                // parameters of varying length, so it is read from the end. The body follows the
                // record, and the target is the first record after it.
                target = next + UnsignedField(record.data, record.data.size() - 2);
            } else {
                continue;
            }
            // The end of the block is not itself a start, so a branch to just past the last record
            // fails too.
            QVERIFY2(starts.count(target),
                     qPrintable(QStringLiteral("the record at %1 leads to %2").arg(record.offset).arg(target)));
            ++checked;
        }
        // Keeps the test from passing without having checked a single branch or function.
        QVERIFY(checked > 0);
    }

    void pushRecordsParse()
    {
        for (const ActionRecord& record : m_actions) {
            if (record.code != kPush)
                continue;
            try {
                // The values are dropped; what counts is that reading them does not throw. The
                // failure names the record's offset so it can be found in the bytecode.
                ReadPushValues(record.data);
            } catch (const std::exception& error) {
                QFAIL(qPrintable(QStringLiteral("push at %1: %2").arg(record.offset).arg(error.what())));
            }
        }
    }

    void carriesItsTexts_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"Loading...", "Xml file loading false.", "Damaged xml file structure.",
                                 "Loading slideshow...", "Ok", "xml_name", "_self"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void carriesItsTexts()
    {
        QFETCH(QString, text);
        // The whole text must match, including case; a longer text that contains it does not
        // count.
        QVERIFY(PushedTexts(m_actions).contains(text));
    }

    // The standalone player's commands, each sent with the value false.
    void sendsTheThreeCommands()
    {
        QStringList commands;
        for (const ActionRecord& record : m_actions) {
            if (record.code != kGetUrl)
                continue;
            // The record holds two texts, each ended by a NUL. "FSCommand:fullscreen", NUL,
            // "false", NUL therefore splits into the url, the target and an empty rest.
            const QList<QByteArray> parts = record.data.split('\0');
            QCOMPARE(parts.size(), 3);  // url, target, and what follows the last NUL
            QCOMPARE(parts.at(1), QByteArray("false"));
            commands << QString::fromLatin1(parts.at(0));
        }
        // Compares the list as a whole, so a missing, extra or reordered command fails.
        QCOMPARE(commands, (QStringList{"FSCommand:allowscale", "FSCommand:fullscreen", "FSCommand:showmenu"}));
    }
};

QTEST_GUILESS_MAIN(TestPlayerMovie)
#include "tst_player_movie.moc"
