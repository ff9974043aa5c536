// The SWF writer's records byte for byte: bit fields, the RECT record, tag
// headers in their short and long forms, and whole files plain and compressed.
#include <QTest>

#include "core/player/swf_bits.h"
#include "core/player/swf_writer.h"
#include "tests/core/player/swf_reader.h"

namespace {

// Copies with an explicit size, so zero bytes inside the data do not cut it short.
QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

// Expected bytes are written out by hand for the small records, while the compressed file is
// checked by reading it back with the tests' own reader.
class TestSwfWriter : public QObject
{
    Q_OBJECT

private slots:
    void signedBitsNeeded_data()
    {
        // The rows sit on the edges of two's complement: n bits hold -2^(n-1) to 2^(n-1)-1. So 13
        // bits reach from -4096 to 4095, which fits 4000 and -4096, while 4096 needs 14. Zero
        // still takes one bit.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bits");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-1") << -1 << 1;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("-2") << -2 << 2;
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("4000") << 4000 << 13;
        QTest::newRow("-4096") << -4096 << 13;
        QTest::newRow("4096") << 4096 << 14;
    }
    void signedBitsNeeded()
    {
        QFETCH(int, value);
        QFETCH(int, bits);
        QCOMPARE(swf::SignedBitsNeeded(value), bits);
    }

    void bitFieldsPackAndAlign()
    {
        // Bits fill each byte from the top. 101, 11 and the first three ones of 1111 make
        // 10111111, or BF; the last one starts a new byte, padded to 10000000, or 80. The 16-bit
        // value then follows low byte first as 34 12.
        swf::BitWriter out;
        out.WriteUnsignedBits(0b101, 3);
        out.WriteSignedBits(-1, 2);
        out.WriteUnsignedBits(0b1111, 4);  // runs into a second byte
        out.WriteU16(0x1234);              // pads the second byte first
        QCOMPARE(Bytes(out.Bytes()), QByteArray("\xBF\x80\x34\x12", 4));
    }

    void fieldsThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bits");
        // Three bits hold 0 to 7 unsigned and -4 to 3 signed, so each of the first three rows is
        // one step outside the range.
        QTest::newRow("unsigned 8 in 3 bits") << false << 8 << 3;
        QTest::newRow("signed 4 in 3 bits") << true << 4 << 3;
        QTest::newRow("signed -5 in 3 bits") << true << -5 << 3;
        // The value 0 would fit any width, so this row shows that the width itself is refused.
        QTest::newRow("33 bits") << false << 0 << 33;
    }
    void fieldsThatDoNotFitAreRefused()
    {
        QFETCH(bool, isSigned);
        QFETCH(int, value);
        QFETCH(int, bits);
        swf::BitWriter out;
        if (isSigned)
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, out.WriteSignedBits(value, bits));
        else
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, out.WriteUnsignedBits(std::uint32_t(value), bits));
        // The refusal has to come before any bit is written, or a caught exception would leave
        // half a field in the output.
        QVERIFY(out.Bytes().empty());
    }

    void rects_data()
    {
        QTest::addColumn<int>("xMax");
        QTest::addColumn<int>("yMax");
        QTest::addColumn<QByteArray>("bytes");
        // 5 bits of field size, four fields, zero bits up to the byte.
        QTest::newRow("the stage, 13-bit fields") << 4000 << 3000 << QByteArray("\x68\x00\x1F\x40\x00\x05\xDC\x00", 8);
        // 20 needs five bits and a sign bit, so every field takes six. 5 + 4 × 6 = 29 bits, padded
        // to 32, gives four bytes; the stage's 5 + 4 × 13 = 57 bits give eight.
        QTest::newRow("one pixel, 6-bit fields") << 20 << 20 << QByteArray("\x30\x0A\x00\xA0", 4);
    }
    void rects()
    {
        QFETCH(int, xMax);
        QFETCH(int, yMax);
        QFETCH(QByteArray, bytes);
        swf::BitWriter out;
        swf::WriteRect(out, {0, xMax, 0, yMax});
        QCOMPARE(Bytes(out.Bytes()), bytes);
    }

    // A short header is one 16-bit number, code × 64 + length, low byte first: 12 × 64 + 62 =
    // 0x033E, written 3E 03. A length field of 63 announces a 32-bit length behind it, so 63
    // itself already needs the long form.
    void tagHeaders_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("End") << 0 << 0 << QByteArray("\x00\x00", 2);
        QTest::newRow("ShowFrame") << 1 << 0 << QByteArray("\x40\x00", 2);
        QTest::newRow("62 bytes, short") << 12 << 62 << QByteArray("\x3E\x03", 2);
        QTest::newRow("63 bytes, long") << 12 << 63 << QByteArray("\x3F\x03\x3F\x00\x00\x00", 6);
        QTest::newRow("70000 bytes, long") << 12 << 70000 << QByteArray("\x3F\x03\x70\x11\x01\x00", 6);
    }
    void tagHeaders()
    {
        QFETCH(int, code);
        QFETCH(int, length);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Bytes(swf::TagHeader(swf::TagCode(code), std::uint32_t(length))), bytes);
    }

    void plainFile()
    {
        // The frame rate is 8.8 fixed point: 0x1400 is 20.0 and is stored as 00 14. No End tag is
        // added here; Finish writes it and counts it in the file length, 8 + 4 + 4 + 4 = 20.
        swf::SwfWriter writer({6, {0, 20, 0, 20}, 0x1400, 1});
        writer.AddTag(swf::TagCode::ShowFrame, {});
        const QByteArray expected(
            "FWS\x06\x14\x00\x00\x00"  // signature, version, file length 20
            "\x30\x0A\x00\xA0"         // frame 0..20 × 0..20 twips
            "\x00\x14\x01\x00"         // 20 frames per second, 1 frame
            "\x40\x00\x00\x00",        // ShowFrame, End
            20);
        QCOMPARE(Bytes(writer.Finish(false)), expected);
    }

    // Compressed: the first eight bytes stay plain and give the inflated
    // length; the rest inflates to the plain file's body.
    void compressedFile()
    {
        swf::SwfWriter writer({6, {0, 4000, 0, 3000}, 0x1400, 2});
        writer.AddTag(swf::TagCode::SetBackgroundColor, {0xFF, 0xFF, 0xFF});
        // A body of 100 bytes is over the short header's limit of 62, so the long form is
        // exercised inside a whole file as well.
        writer.AddTag(swf::TagCode::DoAction, std::vector<std::uint8_t>(100, 0x07));
        writer.AddTag(swf::TagCode::ShowFrame, {});
        writer.AddTag(swf::TagCode::ShowFrame, {});
        // The same writer is finished twice, so Finish must leave the collected tags as they are.
        const QByteArray plain = Bytes(writer.Finish(false));
        const QByteArray compressed = Bytes(writer.Finish(true));
        QCOMPARE(compressed.left(3), QByteArray("CWS"));
        // The five bytes after the signature are the version and the length, the same in both
        // forms because the length is that of the plain file.
        QCOMPARE(compressed.mid(3, 5), plain.mid(3, 5));
        try {
            const SwfMovie plainMovie = ReadSwf(plain);
            const SwfMovie movie = ReadSwf(compressed);
            QCOMPARE(movie.actualLength, quint32(plain.size()));
            QCOMPARE(movie.tags.size(), plainMovie.tags.size());
            // The four tags added above and the End that Finish appends.
            QCOMPARE(movie.tags.size(), std::size_t(5));
            QCOMPARE(movie.tags.at(1).code, 12);
            QCOMPARE(movie.tags.at(1).body, QByteArray(100, '\x07'));
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestSwfWriter)
#include "tst_swf_writer.moc"
