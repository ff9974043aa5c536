/*
 * Checks nearest-pixel stretching and the cache that keeps its results. The stretch tests build
 * small pictures of known colours, call ScaleNearest and compare the result with source pixels
 * worked out by hand. A method ending in _data fills a table, and Qt Test runs the method it is
 * named after once for each row. The cache tests tell a kept image from a new stretch by
 * QImage::cacheKey, since equal pixels would not show the difference. There the order of the Get
 * and Trim calls is itself under test.
 */
#include <QTest>

#include "view/nearest_scale.h"
#include "view/scaled_picture_cache.h"

// Lets the format travel through the meta-type system as a column of the test tables. It has to
// stand at global scope, ahead of the addColumn and QFETCH calls that use the type.
Q_DECLARE_METATYPE(QImage::Format)

namespace {

// Every pixel a colour of its own: red counts the column, green the row.
QImage Numbered(int width, int height, QImage::Format format)
{
    // Painted as RGB32, where setPixel takes a colour, and converted only at the end. Steps of 10
    // stay within a channel's 255 for up to 26 columns or rows.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 10, 0));
    }
    return image.convertToFormat(format);
}

}  // namespace

class TestNearestScale : public QObject
{
    Q_OBJECT

private slots:
    void eachPixelTakesThePixelUnderItsCentre_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("32-bit") << QImage::Format_RGB32;
        QTest::newRow("24-bit") << QImage::Format_RGB888;
        QTest::newRow("32-bit with alpha") << QImage::Format_ARGB32;
    }
    void eachPixelTakesThePixelUnderItsCentre()
    {
        QFETCH(QImage::Format, format);
        const QImage picture = Numbered(4, 2, format);
        // 4 x 2 stretched to 6 x 6: result centres at 1/3, 1, 5/3, ... picture pixels.
        const QImage scaled = ScaleNearest(picture, picture.rect(), QSize(6, 6));
        QCOMPARE(scaled.format(), format);
        // A centre that falls on the border of two pixels takes the right-hand one: x = 1 gives
        // 1.5 * 4 / 6 = 1, column 1. For the rows, y = 2 gives 2.5 * 2 / 6 = 5/6, row 0, and y = 3
        // gives 7/6, row 1.
        const int columns[] = {0, 1, 1, 2, 3, 3};
        const int rows[] = {0, 0, 0, 1, 1, 1};
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x)
                QCOMPARE(QColor(scaled.pixel(x, y)), QColor(picture.pixel(columns[x], rows[y])));
        }
    }

    void shrinkingDropsPixelsInsteadOfAveraging()
    {
        // Even columns are black and odd ones white, so sampling at left edges (0, 2, 4, 6) would
        // show up as all black.
        QImage stripes(8, 1, QImage::Format_RGB32);
        for (int x = 0; x < 8; ++x)
            stripes.setPixel(x, 0, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        const QImage scaled = ScaleNearest(stripes, stripes.rect(), QSize(4, 1));
        // Centres at 1, 3, 5, 7: all white, never the grey of an average.
        for (int x = 0; x < 4; ++x)
            QCOMPARE(scaled.pixel(x, 0), qRgb(255, 255, 255));
    }

    void partOfThePicture()
    {
        const QImage picture = Numbered(10, 10, QImage::Format_RGB32);
        // Part and result have the same size, which leaves only the offset to test: result pixel
        // (1, 2) must be picture pixel (5, 8), red 50 and green 80.
        const QImage scaled = ScaleNearest(picture, QRect(4, 6, 2, 3), QSize(2, 3));
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 2; ++x)
                QCOMPARE(scaled.pixel(x, y), picture.pixel(4 + x, 6 + y));
        }
    }

    void greyAndPalettePicturesKeepTheirColours_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("grey 8-bit") << QImage::Format_Grayscale8;
        QTest::newRow("256 colours") << QImage::Format_Indexed8;
        QTest::newRow("black and white") << QImage::Format_Mono;
    }
    void greyAndPalettePicturesKeepTheirColours()
    {
        QFETCH(QImage::Format, format);
        // Painted before the conversion because setPixel on a palette image takes an index, not a
        // colour. Black and white survive in all three formats.
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        picture.setPixel(1, 0, qRgb(255, 255, 255));
        picture = picture.convertToFormat(format);
        const QImage scaled = ScaleNearest(picture, picture.rect(), QSize(4, 2));
        QVERIFY(!scaled.isNull());
        for (int y = 0; y < 2; ++y) {
            QCOMPARE(scaled.pixel(0, y), qRgb(0, 0, 0));
            QCOMPARE(scaled.pixel(1, y), qRgb(0, 0, 0));
            QCOMPARE(scaled.pixel(2, y), qRgb(255, 255, 255));
            QCOMPARE(scaled.pixel(3, y), qRgb(255, 255, 255));
        }
    }

    void impossibleRequestsGiveNothing_data()
    {
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QSize>("size");
        QTest::newRow("empty size") << QRect(0, 0, 4, 4) << QSize(0, 5);
        QTest::newRow("empty part") << QRect(1, 1, 0, 2) << QSize(5, 5);
        // The part covers 2 to 5 while the picture ends at 3, so a partial overlap must be refused
        // too, not cut to fit.
        QTest::newRow("part outside") << QRect(2, 2, 4, 4) << QSize(5, 5);
    }
    void impossibleRequestsGiveNothing()
    {
        QFETCH(QRect, source);
        QFETCH(QSize, size);
        QVERIFY(ScaleNearest(Numbered(4, 4, QImage::Format_RGB32), source, size).isNull());
    }

    void cacheGivesTheSameStretchUntilTheRequestChanges()
    {
        const QImage picture = Numbered(20, 10, QImage::Format_RGB32);
        CScaledPictureCache cache;
        const QImage first = cache.Get(picture, picture.rect(), QSize(7, 3));
        QCOMPARE(first, ScaleNearest(picture, picture.rect(), QSize(7, 3)));
        cache.Trim();
        // Same request after a paint: the very same image, not a new stretch.
        QCOMPARE(cache.Get(picture, picture.rect(), QSize(7, 3)).cacheKey(), first.cacheKey());
        // Another size, part or picture is stretched anew.
        QVERIFY(cache.Get(picture, picture.rect(), QSize(8, 3)).cacheKey() != first.cacheKey());
        QVERIFY(cache.Get(picture, QRect(1, 0, 19, 10), QSize(7, 3)).cacheKey() != first.cacheKey());
        QImage changed = picture;
        changed.setPixel(1, 0, qRgb(1, 2, 3));  // under the centre of the first result pixel
        const QImage fromChanged = cache.Get(changed, changed.rect(), QSize(7, 3));
        QVERIFY(fromChanged.cacheKey() != first.cacheKey());
        QCOMPARE(fromChanged.pixel(0, 0), qRgb(1, 2, 3));
    }

    void trimForgetsWhatTheLastPaintDidNotUse()
    {
        const QImage picture = Numbered(20, 10, QImage::Format_RGB32);
        CScaledPictureCache cache;
        const qint64 nKey = cache.Get(picture, picture.rect(), QSize(5, 5)).cacheKey();
        // This call keeps the image, which was asked for just before. The next one finds no
        // request since this one and must drop it.
        cache.Trim();
        cache.Trim();  // a paint that did not ask for it
        QVERIFY(cache.Get(picture, picture.rect(), QSize(5, 5)).cacheKey() != nKey);
    }
};

QTEST_APPLESS_MAIN(TestNearestScale)
#include "tst_nearest_scale.moc"
