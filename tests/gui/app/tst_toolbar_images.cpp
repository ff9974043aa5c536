/*
 * Checks how toolbar bitmaps become button images: the key grey is replaced by a given face
 * colour, and a strip is cut into square pictures. The colour rule is tried on a strip painted
 * here, the cutting on the program's own bitmaps, at several pixel ratios.
 */
#include <QTest>

#include "core/res/resource_ids.h"
#include "gui/app/toolbar_images.h"

namespace {

// Differs from the key grey 192,192,192 in all three channels, so a pixel left unreplaced can't
// pass for a replaced one.
const QColor kFace(212, 208, 200);

}  // namespace

class TestToolbarImages : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheExactGreyBecomesTheButtonFace_data()
    {
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<QColor>("expected");

        // The near misses are off by one in a single channel each, so a tolerance or a check of
        // fewer channels would fail.
        QTest::newRow("192,192,192 becomes the face") << QColor(192, 192, 192) << kFace;
        QTest::newRow("192,192,191 stays") << QColor(192, 192, 191) << QColor(192, 192, 191);
        QTest::newRow("191,192,192 stays") << QColor(191, 192, 192) << QColor(191, 192, 192);
        QTest::newRow("192,191,192 stays") << QColor(192, 191, 192) << QColor(192, 191, 192);
        QTest::newRow("black stays") << QColor(0, 0, 0) << QColor(0, 0, 0);
    }

    void onlyTheExactGreyBecomesTheButtonFace()
    {
        QFETCH(QColor, pixel);
        QFETCH(QColor, expected);

        QImage strip(48, 24, QImage::Format_RGB888);
        strip.fill(Qt::white);
        // One pixel carries the test colour, and the white corner shows that the rest is left
        // alone.
        strip.setPixelColor(30, 7, pixel);
        const QImage keyed = ReplaceToolbarKeyColour(strip, kFace);
        QCOMPARE(keyed.format(), QImage::Format_RGB888);
        QCOMPARE(keyed.pixelColor(30, 7), expected);
        QCOMPARE(keyed.pixelColor(0, 0), QColor(Qt::white));
    }

    void stripIsCutIntoThirteenButtons_data()
    {
        QTest::addColumn<int>("nBitmap");
        QTest::newRow("normal") << IDB_TOOLBAR_NORMAL;
        QTest::newRow("disabled") << IDB_TOOLBAR_DISABLED;
        QTest::newRow("hot") << IDB_TOOLBAR_HOT;
    }

    void stripIsCutIntoThirteenButtons()
    {
        QFETCH(int, nBitmap);
        const QList<QPixmap> images = LoadToolbarImageList(nBitmap, kFace);
        QCOMPARE(images.size(), 13);
        for (const QPixmap& image : images) {
            QCOMPARE(image.size(), QSize(24, 24));
            QCOMPARE(image.toImage().pixelColor(0, 0), kFace);
        }
    }

    // Twice the size for a ratio from 1.5 on, each image covering 24 x 24.
    void stripAtAPixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixels");
        // The ratio selects one of two sizes and doesn't scale freely: 1.25 still gives 24 pixels,
        // and 3 gives 48, not 72.
        QTest::newRow("1") << 1.0 << 24;
        QTest::newRow("1.25") << 1.25 << 24;
        QTest::newRow("1.5") << 1.5 << 48;
        QTest::newRow("2") << 2.0 << 48;
        QTest::newRow("3") << 3.0 << 48;
    }
    void stripAtAPixelRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        const QList<QPixmap> images = LoadToolbarImageList(IDB_TOOLBAR_NORMAL, kFace, ratio);
        QCOMPARE(images.size(), 13);
        for (const QPixmap& image : images) {
            QCOMPARE(image.size(), QSize(pixels, pixels));
            // Qt divides the pixel size by the image's own ratio. For 1.5 the 48 pixels must
            // therefore be marked with ratio 2, since 48 / 1.5 would give 32.
            QCOMPARE(image.deviceIndependentSize(), QSizeF(24, 24));
            QCOMPARE(image.toImage().pixelColor(0, 0), kFace);
        }
    }

    void missingBitmapGivesAnEmptyList() { QVERIFY(LoadToolbarImageList(157, kFace).isEmpty()); }
};

QTEST_MAIN(TestToolbarImages)
#include "tst_toolbar_images.moc"
