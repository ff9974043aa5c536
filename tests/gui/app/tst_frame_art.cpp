/*
 * Checks the pictures shipped for the toolbar and the window icons by reading their pixels. The
 * three toolbar strips must have the same layout, 13 different pictures on a key colour, and
 * differ in how colourful they are. The icons must hold two sizes, few colours and some
 * transparency. Strip loads a bitmap for both toolbar tests, and MeanSaturation reduces it to one
 * number that can be compared between strips.
 */
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"

namespace {

// The alpha byte is FF because pixel() reports pixels of an image without alpha as opaque; without
// it no comparison would match.
constexpr QRgb kKey = 0xFFC0C0C0;

QImage Strip(int nBitmap)
{
    return QImage(ResourcePath(QStringLiteral("BITMAP"), nBitmap), "BMP");
}

// Mean distance of the pictures' pixels from grey.
double MeanSaturation(const QImage& strip)
{
    // Key pixels are left out, so the background does not thin the result. Grey counts 0 and a
    // pure colour 1: one grey and one pure red pixel give 0.5. A strip of nothing but key gives 0
    // instead of a division by zero.
    double total = 0;
    int count = 0;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const QColor colour = strip.pixelColor(x, y);
            if (colour.rgb() == kKey)
                continue;
            total += colour.hsvSaturationF();
            ++count;
        }
    }
    return count ? total / count : 0;
}

}  // namespace

class TestFrameArt : public QObject
{
    Q_OBJECT

private slots:
    void stripsHoldThirteenDistinctPicturesOnTheKey_data()
    {
        QTest::addColumn<int>("nBitmap");
        QTest::newRow("158 normal") << IDB_TOOLBAR_NORMAL;
        QTest::newRow("159 disabled") << IDB_TOOLBAR_DISABLED;
        QTest::newRow("160 hot") << IDB_TOOLBAR_HOT;
    }

    void stripsHoldThirteenDistinctPicturesOnTheKey()
    {
        QFETCH(int, nBitmap);
        const QByteArray bytes = LoadResourceBytes(QStringLiteral("BITMAP"), nBitmap);
        QVERIFY(bytes.startsWith("BM"));
        // The field sits 14 bytes into the info header, which follows a file header of 14 bytes:
        // 14 + 14 = 28.
        QCOMPARE(quint8(bytes[28]), quint8(24));  // bits per pixel

        const QImage strip = Strip(nBitmap);
        // 13 pictures of 24 pixels side by side make 312.
        QCOMPARE(strip.size(), QSize(312, 24));
        QSet<QByteArray> pictures;
        for (int nButton = 0; nButton < 13; ++nButton) {
            // In RGB888 a row takes 24 * 3 = 72 bytes, a multiple of 4, so there are no padding
            // bytes that could make equal pictures look different.
            const QImage picture = strip.copy(nButton * 24, 0, 24, 24).convertToFormat(QImage::Format_RGB888);
            QCOMPARE(picture.pixel(0, 0), kKey);
            int nDrawn = 0;
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 24; ++x)
                    nDrawn += picture.pixel(x, y) != kKey;
            }
            // A picture has 24 * 24 = 576 pixels, so just over a tenth must be drawn.
            QVERIFY2(nDrawn > 60, qPrintable(QStringLiteral("button %1 is nearly empty").arg(nButton)));
            // The set holds copies of the raw pixels, so two identical pictures collapse into one
            // entry and the count below drops under 13.
            pictures.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
        }
        QCOMPARE(pictures.size(), 13);
    }

    void disabledIsGreyNormalMutedHotFullColour()
    {
        const double disabled = MeanSaturation(Strip(IDB_TOOLBAR_DISABLED));
        const double normal = MeanSaturation(Strip(IDB_TOOLBAR_NORMAL));
        const double hot = MeanSaturation(Strip(IDB_TOOLBAR_HOT));
        // Exactly zero: a single tinted pixel outside the key colour makes the mean positive and
        // fails.
        QCOMPARE(disabled, 0.0);
        QVERIFY(normal > 0.1);
        // With a normal mean of 0.2, for example, the hot strip must exceed 0.3.
        QVERIFY(hot > normal * 1.5);
    }

    void iconsHoldBothSizesInSixteenColours_data()
    {
        QTest::addColumn<int>("nIcon");
        QTest::newRow("128 application") << IDR_MAINFRAME;
        QTest::newRow("129 clip window") << IDR_TAMSETYPE;
    }

    void iconsHoldBothSizesInSixteenColours()
    {
        QFETCH(int, nIcon);
        const QString path = ResourcePath(QStringLiteral("ICON"), nIcon);
        QImageReader reader(path, "ico");
        QCOMPARE(reader.imageCount(), 2);
        QList<QSize> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY(!image.isNull());
            sizes << image.size();
            QSet<QRgb> colours;
            bool bTransparent = false;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    // Transparent pixels are not counted as a colour, so the limit of 16 applies
                    // to the visible ones.
                    if (qAlpha(pixel) == 0)
                        bTransparent = true;
                    else
                        colours.insert(pixel);
                }
            }
            QVERIFY(colours.size() > 3);
            QVERIFY(colours.size() <= 16);
            QVERIFY(bTransparent);
        }
        // The order counts too: the large picture comes first in the file.
        QCOMPARE(sizes, (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
        QVERIFY(QIcon(path).availableSizes().contains(QSize(16, 16)));
    }
};

QTEST_MAIN(TestFrameArt)
#include "tst_frame_art.moc"
