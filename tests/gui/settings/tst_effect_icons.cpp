/*
 * Checks the effect pictures stored as JPEG resources, both as raw bytes and as decoded images.
 * ReadFrameHeader walks the file's segments for format details that a decoded QImage no longer
 * tells, such as baseline coding. DecodedIcon brings the pictures to one pixel format, which
 * MeanDifference uses to compare them pair by pair. The catalogue's effect count drives both
 * tests, so an added effect is covered without a change here.
 */
#include <cstdlib>

#include <QImage>
#include <QTest>

#include "core/clip/effect_catalogue.h"
#include "core/util/resource_loader.h"

namespace {

QByteArray IconBytes(int effect)
{
    return LoadResourceBytes(QString::fromLatin1(kEffectIconType), GetEffectIconId(effect));
}

struct FrameHeader {
    int marker = 0;  // the start-of-frame marker: 0xC0 for baseline
    int precision = 0;
    int height = 0;
    int width = 0;
    int components = 0;
    bool jfif = false;
};

int Word(const QByteArray& bytes, qsizetype at)
{
    // JPEG stores the high byte first: 0x00 0x7C gives 124. The caller makes sure that at + 1 is
    // inside the bytes.
    return (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]);
}

// Walks the marker segments up to the scan; the frame stays empty when the
// bytes are not a well-formed JPEG up to there.
FrameHeader ReadFrameHeader(const QByteArray& bytes)
{
    // marker stays 0 until a frame segment is read, and the test takes 0 as unreadable.
    FrameHeader header;
    if (bytes.size() < 4 || quint8(bytes[0]) != 0xFF || quint8(bytes[1]) != 0xD8)
        return header;
    qsizetype at = 2;
    // Four bytes are needed for the 0xFF, the marker and the two-byte length.
    while (at + 4 <= bytes.size() && quint8(bytes[at]) == 0xFF) {
        const int marker = quint8(bytes[at + 1]);
        const int length = Word(bytes, at + 2);
        // The length counts its own two bytes but not the two marker bytes. A value under 2 is
        // therefore malformed, and a segment at 2 with length 16 is followed by the next one at
        // 20.
        if (length < 2 || at + 2 + length > bytes.size())
            return {};
        const qsizetype body = at + 4;
        // The explicit size 5 keeps the closing zero byte, which is part of the identifier.
        if (marker == 0xE0 && bytes.mid(body, 5) == QByteArray("JFIF\0", 5))
            header.jfif = true;
        // 0xC4, 0xC8 and 0xCC lie in the same range but do not start a frame: they are Huffman
        // tables, a reserved extension and arithmetic coding conditions.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Two length bytes plus the six read below make 8; a shorter segment would be read past
        // its end.
        if (startOfFrame && length >= 8) {
            header.marker = marker;
            header.precision = quint8(bytes[body]);
            header.height = Word(bytes, body + 1);
            header.width = Word(bytes, body + 3);
            header.components = quint8(bytes[body + 5]);
        }
        // Coded picture data follows the scan header, so the walk by lengths has to end here.
        if (marker == 0xDA)
            return header;
        at += 2 + length;
    }
    return {};
}

QImage DecodedIcon(int effect)
{
    return QImage::fromData(IconBytes(effect), "JPEG").convertToFormat(QImage::Format_RGB32);
}

// The mean difference of the colour channels of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // The result runs from 0 for equal pictures to 255. Empty pictures give 0 / 0, and that NaN
    // fails the caller's > 4.0 check.
    return double(sum) / (3.0 * a.width() * a.height());
}

}  // namespace

class TestEffectIcons : public QObject
{
    Q_OBJECT

private slots:
    void icon_data()
    {
        QTest::addColumn<int>("effect");
        for (int effect = 0; effect < GetEffectCount(); ++effect)
            QTest::addRow("%d %s", effect, qPrintable(GetEffectName(effect))) << effect;
    }
    void icon()
    {
        QFETCH(int, effect);
        const FrameHeader header = ReadFrameHeader(IconBytes(effect));
        QVERIFY2(header.marker != 0, "not a readable JPEG");
        QVERIFY(header.jfif);
        QCOMPARE(header.marker, 0xC0);  // baseline, not progressive
        QCOMPARE(header.precision, 8);
        QCOMPARE(header.width, 124);
        QCOMPARE(header.height, 123);
        QCOMPARE(header.components, 3);

        // The header can be sound while the picture data is not, so the icon is decoded as well.
        const QImage decoded = DecodedIcon(effect);
        QCOMPARE(decoded.size(), QSize(124, 123));
        QVERIFY(!decoded.allGray());
    }

    // Each effect must be told apart by its picture, not only by its caption.
    void everyIconLooksDifferent()
    {
        std::vector<QImage> icons;
        for (int effect = 0; effect < GetEffectCount(); ++effect)
            icons.push_back(DecodedIcon(effect));
        for (int a = 0; a < GetEffectCount(); ++a) {
            // Starting at a + 1 compares a pair once and leaves out an icon against itself, which
            // would differ by 0.
            for (int b = a + 1; b < GetEffectCount(); ++b) {
                const double difference = MeanDifference(icons[a], icons[b]);
                QVERIFY2(difference > 4.0, qPrintable(QStringLiteral("%1 and %2 look alike (%3)")
                                                          .arg(GetEffectName(a), GetEffectName(b))
                                                          .arg(difference)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestEffectIcons)
#include "tst_effect_icons.moc"
