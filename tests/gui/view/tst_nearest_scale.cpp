/*
 * Pins down nearest-neighbour scaling pixel by pixel, then the cache that keeps stretched copies.
 * Small pictures with known colours are scaled, and each result pixel is compared with the source
 * pixel that lies under its centre. The cache is judged from outside: an equal cacheKey() means a
 * stored copy was handed back, and an equal memory address means an old buffer was used again.
 * Several cache tests therefore depend on which images are still held when the next request comes.
 */
#include <QTest>

#include "gui/view/nearest_scale.h"
#include "gui/view/scaled_picture_cache.h"

// QTest::addColumn and QFETCH need the enum as a metatype. The macro has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(QImage::Format)

namespace {

// Every pixel a colour of its own: red counts the column, green the row.
QImage Numbered(int width, int height, QImage::Format format)
{
    // Painted in 32 bits and converted at the end, because setPixel() on a palette image takes a
    // colour index instead of a colour. qRgb keeps the low eight bits of each part, so the colours
    // repeat after 128 columns or rows: column 128 gives 1280, which is red 0 again.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 10, 0));
    }
    return image.convertToFormat(format);
}

}  // namespace

// The tests share no state: each one builds its own pictures and, where needed, its own cache with
// a budget chosen for the case.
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
        // 24-bit pictures come out as 32-bit; the other two formats are kept.
        QCOMPARE(scaled.format(), format == QImage::Format_RGB888 ? QImage::Format_RGB32 : format);
        // Column x takes the picture column at (x + 0.5) * 4 / 6, rounded down: 0.33, 1, 1.67,
        // 2.33, 3 and 3.67 give 0, 1, 1, 2, 3, 3. A centre exactly on a border, as at 1 and 3,
        // belongs to the pixel that starts there.
        const int columns[] = {0, 1, 1, 2, 3, 3};
        const int rows[] = {0, 0, 0, 1, 1, 1};
        // Wrapping both sides in QColor drops the alpha, so only the colours are compared.
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x)
                QCOMPARE(QColor(scaled.pixel(x, y)), QColor(picture.pixel(columns[x], rows[y])));
        }
    }

    void shrinkingDropsPixelsInsteadOfAveraging()
    {
        // Even columns are black and odd ones white. Halving the width puts each centre exactly on
        // a border, where the right-hand pixel wins, and that one is odd.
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
        // Part and result have the same size, so this is a plain cut: result pixel (0, 0) is
        // picture pixel (4, 6).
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
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        picture.setPixel(1, 0, qRgb(255, 255, 255));
        picture = picture.convertToFormat(format);
        // Two columns become four with centres at 0.25, 0.75, 1.25 and 1.75, so each colour fills
        // two columns. Both result rows come from the only picture row.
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
        // Starts inside the 4 x 4 picture but reaches column and row 5. Such a part is refused as
        // a whole, not clipped to what exists.
        QTest::newRow("part outside") << QRect(2, 2, 4, 4) << QSize(5, 5);
    }
    void impossibleRequestsGiveNothing()
    {
        QFETCH(QRect, source);
        QFETCH(QSize, size);
        QVERIFY(ScaleNearest(Numbered(4, 4, QImage::Format_RGB32), source, size).isNull());
    }

    void fromACopyAsFromThePicture()
    {
        // Cutting from a copy stretched at an even ratio picks the same pixels
        // as going back to the picture.
        const QImage picture = Numbered(24, 12, QImage::Format_RGB32);
        // Twice the width and three times the height: each picture pixel becomes a block of 2 x 3
        // equal pixels, so a centre carried over to the copy still falls in the block of the right
        // pixel.
        const QImage copy = ScaleNearest(picture, picture.rect(), QSize(48, 36));
        // A copy may have another format than its picture; grey stays grey, while 24-bit and black
        // and white become 32-bit.
        QCOMPARE(ScaledFormat(QImage::Format_RGB888), QImage::Format_RGB32);
        QCOMPARE(ScaledFormat(QImage::Format_Mono), QImage::Format_RGB32);
        QCOMPARE(ScaledFormat(QImage::Format_Grayscale8), QImage::Format_Grayscale8);
        const QRect part(6, 0, 18, 12);
        QCOMPARE(ScaleNearestFrom(copy, picture.rect(), part, QSize(5, 7)), ScaleNearest(picture, part, QSize(5, 7)));
        // A copy of a part of the picture is addressed in the picture's pixels.
        const QRect half(12, 0, 12, 12);
        // The copy starts at picture column 12 and doubles both directions, so the part at (14, 2)
        // below is found at (4, 4) in it, 12 x 12 pixels large.
        const QImage halfCopy = ScaleNearest(picture, half, QSize(24, 24));
        QCOMPARE(ScaleNearestFrom(halfCopy, half, QRect(14, 2, 6, 6), QSize(3, 3)),
                 ScaleNearest(picture, QRect(14, 2, 6, 6), QSize(3, 3)));
        // Column 10 lies left of where the copy begins, so the copy cannot serve the request and
        // the result is null.
        QVERIFY(ScaleNearestFrom(halfCopy, half, QRect(10, 2, 6, 6), QSize(3, 3)).isNull());
    }

    void cacheGivesTheSameStretchUntilTheRequestChanges()
    {
        const QImage picture = Numbered(20, 10, QImage::Format_RGB32);
        // One mebibyte, far more than the few small copies made here, so nothing is dropped for
        // lack of room.
        CScaledPictureCache cache(1 << 20);
        const QImage first = cache.Get(picture, picture.rect(), QSize(7, 3));
        QCOMPARE(first, ScaleNearest(picture, picture.rect(), QSize(7, 3)));
        // The same request: the very same image, not a new stretch.
        QCOMPARE(cache.Get(picture, picture.rect(), QSize(7, 3)).cacheKey(), first.cacheKey());
        // Another size, part or picture is stretched anew.
        QVERIFY(cache.Get(picture, picture.rect(), QSize(8, 3)).cacheKey() != first.cacheKey());
        QVERIFY(cache.Get(picture, QRect(1, 0, 19, 10), QSize(7, 3)).cacheKey() != first.cacheKey());
        // The assignment shares the pixels; setPixel() then detaches them and gives the image a
        // new key, by which the cache can tell it from the old one.
        QImage changed = picture;
        // The first result centre lies at 0.5 * 20 / 7 = 1.43 across and 0.5 * 10 / 3 = 1.67 down,
        // which is pixel (1, 1).
        changed.setPixel(1, 1, qRgb(1, 2, 3));  // under the centre of the first result pixel
        const QImage fromChanged = cache.Get(changed, changed.rect(), QSize(7, 3));
        QVERIFY(fromChanged.cacheKey() != first.cacheKey());
        QCOMPARE(fromChanged.pixel(0, 0), qRgb(1, 2, 3));
    }

    void smallerRequestsAreCutFromAFinerCopy()
    {
        QImage picture = Numbered(400, 200, QImage::Format_RGB32);
        CScaledPictureCache cache(1 << 20);
        const QImage frame = cache.Get(picture, picture.rect(), QSize(200, 100));
        // Paint over the picture without telling the cache (its key stays): a
        // strip that comes from the cached copy still shows the old pixels.
        const qint64 nKey = picture.cacheKey();
        // Writing through constBits() leaves the key alone, whereas bits() would change it and
        // make the cache treat this as a new picture.
        uchar* bits = const_cast<uchar*>(picture.constBits());
        std::fill(bits, bits + picture.sizeInBytes(), uchar(0));
        QCOMPARE(picture.cacheKey(), nKey);
        // The strip needs a tenth of the picture's width and half its height. The cached frame has
        // half of both, so it is fine enough to cut from.
        const QImage strip = cache.Get(picture, QRect(100, 0, 300, 200), QSize(30, 100));
        QCOMPARE(strip, ScaleNearestFrom(frame, QRect(0, 0, 400, 200), QRect(100, 0, 300, 200), QSize(30, 100)));
        QVERIFY(strip.pixel(0, 0) != qRgb(0, 0, 0));
        // A request finer than any copy goes back to the picture.
        QCOMPARE(cache.Get(picture, QRect(0, 0, 100, 100), QSize(200, 200)).pixel(10, 10), qRgb(0, 0, 0));
    }

    void copiesUsedLongestAgoGoFirst()
    {
        // The three pictures look alike but have different keys, and the cache keeps a copy for
        // each.
        const QImage first = Numbered(20, 10, QImage::Format_RGB32);
        const QImage second = Numbered(20, 10, QImage::Format_RGB32);
        const QImage third = Numbered(20, 10, QImage::Format_RGB32);
        const QSize size(50, 50);  // 10000 bytes a copy
        // Room for two copies of 10000 bytes; the third makes 30000 and forces one out.
        CScaledPictureCache cache(25000);
        // Only the key is kept, since it is enough to recognise the copy later.
        const qint64 nFirst = cache.Get(first, first.rect(), size).cacheKey();
        const qint64 nSecond = cache.Get(second, second.rect(), size).cacheKey();
        QCOMPARE(cache.Get(first, first.rect(), size).cacheKey(), nFirst);  // first is the newest now
        cache.Get(third, third.rect(), size);
        QCOMPARE(cache.GetCachedBytes(), qsizetype(20000));
        QCOMPARE(cache.Get(first, first.rect(), size).cacheKey(), nFirst);
        // Comes last because it stretches second again, which changes what the cache holds.
        QVERIFY(cache.Get(second, second.rect(), size).cacheKey() != nSecond);
    }

    void memoryOfAnEvictedCopyServesTheNextOne()
    {
        const QImage first = Numbered(20, 10, QImage::Format_RGB32);
        const QImage second = Numbered(20, 10, QImage::Format_RGB32);
        const QImage third = Numbered(20, 10, QImage::Format_RGB32);
        const QSize size(50, 50);
        // Room for one copy of 10000 bytes, so each new picture pushes out the one before.
        CScaledPictureCache cache(15000);
        // Just the address is kept. The returned image dies at the end of the statement and leaves
        // the cache as the only holder; storing it in a variable would prevent the reuse checked
        // below.
        const uchar* firstMemory = cache.Get(first, first.rect(), size).constBits();
        // first goes; nobody holds its copy any more, so second is drawn into it.
        const QImage secondCopy = cache.Get(second, second.rect(), size);
        QCOMPARE(secondCopy.constBits(), firstMemory);
        QCOMPARE(secondCopy, ScaleNearest(second, second.rect(), size));
        // A copy still held elsewhere is never drawn over.
        const QImage thirdCopy = cache.Get(third, third.rect(), size);
        QVERIFY(thirdCopy.constBits() != secondCopy.constBits());
        // Although the cache has dropped it by now, the image held here keeps its pixels.
        QCOMPARE(secondCopy, ScaleNearest(second, second.rect(), size));
        QCOMPARE(thirdCopy, ScaleNearest(third, third.rect(), size));
    }

    void copyLargerThanTheBudgetIsStillGiven()
    {
        const QImage picture = Numbered(20, 10, QImage::Format_RGB32);
        // The copy takes 40 * 40 * 4 = 6400 bytes against a budget of 100. The second request
        // still gets the same key, so the newest copy stays even when it alone exceeds the budget.
        CScaledPictureCache cache(100);
        const QImage scaled = cache.Get(picture, picture.rect(), QSize(40, 40));
        QCOMPARE(scaled.size(), QSize(40, 40));
        QCOMPARE(cache.Get(picture, picture.rect(), QSize(40, 40)).cacheKey(), scaled.cacheKey());
    }
};

// QImage works without an application object, so none is created.
QTEST_APPLESS_MAIN(TestNearestScale)
#include "tst_nearest_scale.moc"
