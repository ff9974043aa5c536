/*
 * Checks the film band, separator, badge and drag cursor art from two sides: decoded directly with
 * Qt's own image readers, and fetched through the Load functions that choose an image for a screen
 * ratio. Small pixel helpers turn a row into a number, such as its count of black pixels or of
 * white runs, and the tests compare these with the expected shape. The tests keep no state between
 * them, so each can run alone. One size table feeds both the plain and the double-size bitmap
 * tests.
 */
#include <QImageReader>
#include <QTest>

#include "core/res/resource_ids.h"
#include "core/util/bitmap_resources.h"
#include "core/util/resource_loader.h"

namespace {

// Bypasses LoadBitmapResource, so it gives the art as stored, with no ratio involved. A failed
// read yields a null image of size (0, 0), which fails the size comparison.
QImage Bitmap(int id)
{
    return QImage(ResourcePath(QStringLiteral("BITMAP"), id), "BMP");
}

// Each channel may reach 39, which leaves room for smoothed edges. Alpha is ignored, so a
// transparent pixel stored as zeros also counts as black; callers dealing with transparency must
// test alpha themselves.
bool IsBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

bool IsWhite(QRgb pixel)
{
    return qRed(pixel) > 215 && qGreen(pixel) > 215 && qBlue(pixel) > 215;
}

// Runs of white pixels along a row.
int WhiteRuns(const QImage& image, int y)
{
    int runs = 0;
    bool bInRun = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool bWhite = IsWhite(image.pixel(x, y));
        // Adds one where a run begins: white, white, black, white adds 1, 0, 0, 1 and gives 2. A
        // run touching the left edge counts too, because bInRun starts false.
        runs += bWhite && !bInRun;
        bInRun = bWhite;
    }
    return runs;
}

// Counts black pixels wherever they stand in the row, so the result says nothing about their
// position or whether they adjoin.
int BlackWidth(const QImage& image, int y)
{
    int width = 0;
    for (int x = 0; x < image.width(); ++x)
        width += IsBlack(image.pixel(x, y));
    return width;
}

}  // namespace

class TestViewArt : public QObject
{
    Q_OBJECT

private slots:
    void bitmapsHaveTheirSizesInTwentyFourBits_data()
    {
        // Column names and types must match the QFETCH calls in both tests that use this table.
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        QTest::newRow("134 top band") << IDB_FILM_TOP << QSize(274, 47);
        QTest::newRow("135 bottom band") << IDB_FILM_BOTTOM << QSize(274, 47);
        QTest::newRow("136 separator top") << IDB_SEPARATOR_TOP << QSize(28, 16);
        QTest::newRow("137 separator bottom") << IDB_SEPARATOR_BOTTOM << QSize(28, 16);
        QTest::newRow("138 separator bar") << IDB_SEPARATOR_BAR << QSize(14, 23);
    }
    void bitmapsHaveTheirSizesInTwentyFourBits()
    {
        QFETCH(int, id);
        QFETCH(QSize, size);
        const QByteArray bytes = LoadResourceBytes(QStringLiteral("BITMAP"), id);
        QVERIFY(bytes.startsWith("BM"));
        // Byte 28 is the low byte of the bit count: 14 bytes of file header, then 14 into the info
        // header.
        QCOMPARE(quint8(bytes[28]), quint8(24));  // bits per pixel
        QCOMPARE(Bitmap(id).size(), size);
        QCOMPARE(LoadBitmapResource(id).size(), size);
    }

    void bandIsBlackFilmWithFourPerforationsAndTicksAlongOneEdge()
    {
        const QImage top = Bitmap(IDB_FILM_TOP);
        const QImage bottom = Bitmap(IDB_FILM_BOTTOM);
        // A vertical flip must match exactly, so the checks below on the top band hold for the
        // bottom one as well.
        QCOMPARE(bottom, top.mirrored(false, true));
        // Across the middle: four white holes in black.
        QCOMPARE(WhiteRuns(top, 23), 4);
        QVERIFY(IsBlack(top.pixel(0, 23)));
        QVERIFY(IsBlack(top.pixel(273, 23)));
        // Ticks near the upper edge, none near the lower one.
        int ticks = 0;
        for (int x = 0; x < top.width(); ++x)
            ticks += !IsBlack(top.pixel(x, 2));
        // This counts pixels, not separate marks: a tick three pixels wide adds three.
        QVERIFY(ticks > 40);
        QCOMPARE(BlackWidth(top, 45), 274);
    }

    void separatorEndNarrowsFromFullWidthToTheStem()
    {
        const QImage end = Bitmap(IDB_SEPARATOR_TOP);
        QCOMPARE(Bitmap(IDB_SEPARATOR_BOTTOM), end.mirrored(false, true));
        QCOMPARE(BlackWidth(end, 0), 28);
        QCOMPARE(BlackWidth(end, 15), 14);
        // The stem stands in the middle, under the bar's 14 pixels.
        QVERIFY(IsBlack(end.pixel(7, 15)) && IsBlack(end.pixel(20, 15)));
        // A centred stem leaves (28 - 14) / 2 = 7 columns on each side, so it covers columns 7 to
        // 20.
        QVERIFY(!IsBlack(end.pixel(6, 15)) && !IsBlack(end.pixel(21, 15)));
        // Concave flanks: the black narrows faster towards the top than a straight line would.
        for (int y = 1; y < 15; ++y) {
            QVERIFY(BlackWidth(end, y) <= BlackWidth(end, y - 1));
            // The line runs from 28 at row 0 to 14 at row 15. At row 8 it gives about 20.5, so the
            // loop allows up to 21 black pixels there, while the stricter check after it allows
            // 18.
            const double straight = 28 - 14.0 * y / 15;
            QVERIFY2(BlackWidth(end, y) <= straight + 1, qPrintable(QString::number(y)));
        }
        QVERIFY(BlackWidth(end, 8) < 28 - 14.0 * 8 / 15 - 2);
    }

    void barIsSolidBlack()
    {
        const QImage bar = Bitmap(IDB_SEPARATOR_BAR);
        for (int y = 0; y < bar.height(); ++y)
            QCOMPARE(BlackWidth(bar, y), 14);
    }

    void badgeIconIsABlueBallAtThreeSizes()
    {
        QImageReader reader(ResourcePath(QStringLiteral("ICON"), IDI_NUMBER_BADGE), "ICO");
        // Filled in file order, so the comparison below also fails if images are reordered, added
        // or dropped.
        QList<QSize> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            sizes << image.size();
            const int mid = image.width() / 2;
            // Transparent corners, opaque blue middle.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            const QRgb centre = image.pixel(mid, mid);
            QCOMPARE(qAlpha(centre), 255);
            QVERIFY(qBlue(centre) > qRed(centre) + 80);
        }
        // 64 and 48 for screens of twice the pixel ratio.
        QCOMPARE(sizes, (QList<QSize>{{32, 32}, {24, 24}, {16, 16}, {64, 64}, {48, 48}}));
        QCOMPARE(LoadIconResource(IDI_NUMBER_BADGE, QSize(32, 32)).size(), QSize(32, 32));
        // No image of 20 by 20 exists, and the result is null rather than a scaled neighbour.
        QVERIFY(LoadIconResource(IDI_NUMBER_BADGE, QSize(20, 20)).isNull());
        const QImage doubled = LoadIconResource(IDI_NUMBER_BADGE, QSize(32, 32), 2);
        QCOMPARE(doubled.size(), QSize(64, 64));
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        // At 1.25 the plain image is returned and marked with ratio 1, not stretched to 40 pixels.
        const QImage plain = LoadIconResource(IDI_NUMBER_BADGE, QSize(32, 32), 1.25);
        QCOMPARE(plain.size(), QSize(32, 32));
        QCOMPARE(plain.devicePixelRatio(), 1.0);
    }

    void dragCursorIsAnOpenHandWithItsHotSpot()
    {
        const QByteArray bytes = LoadResourceBytes(QStringLiteral("CURSOR"), IDC_DRAG_CURSOR);
        // The explicit length is needed because the literal begins with a zero byte, which would
        // otherwise end it at once.
        QCOMPARE(bytes.left(4), QByteArray("\0\0\2\0", 4));  // a cursor file
        const QCursor cursor = LoadCursorResource(IDC_DRAG_CURSOR);
        QCOMPARE(cursor.hotSpot(), QPoint(8, 8));
        const QImage hand = cursor.pixmap().toImage();
        QCOMPARE(hand.size(), QSize(32, 32));
        // The hot spot lies on the hand, the corners are clear, and the hand is
        // white inside a black outline.
        QCOMPARE(qAlpha(hand.pixel(8, 8)), 255);
        QCOMPARE(qAlpha(hand.pixel(0, 31)), 0);
        QCOMPARE(qAlpha(hand.pixel(31, 0)), 0);
        int white = 0;
        int black = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = hand.pixel(x, y);
                white += qAlpha(pixel) == 255 && IsWhite(pixel);
                // The alpha test keeps the clear background out of the count, while the looser
                // limit lets partly covered outline pixels in.
                black += qAlpha(pixel) > 128 && IsBlack(pixel);
            }
        }
        QVERIFY(white > 150);
        QVERIFY(black > 50);
    }

    // Each bitmap is drawn again at twice the size: the same picture, with
    // detail of its own rather than doubled pixels, picked from a ratio of 1.5.
    void doubleSizeBitmapsAreTheSameArtFinerDrawn_data() { bitmapsHaveTheirSizesInTwentyFourBits_data(); }
    void doubleSizeBitmapsAreTheSameArtFinerDrawn()
    {
        QFETCH(int, id);
        QFETCH(QSize, size);
        const QByteArray bytes = LoadResourceBytes(QStringLiteral("BITMAP"), id);
        const QImage plain = LoadBitmapResource(id, 1.25);
        QCOMPARE(plain.size(), size);
        QCOMPARE(plain.devicePixelRatio(), 1.0);
        // Dropping alpha makes the block comparison below depend on colour alone.
        const QImage doubled = LoadBitmapResource(id, 2).convertToFormat(QImage::Format_RGB888);
        QCOMPARE(doubled.size(), size * 2);
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        QCOMPARE(doubled.deviceIndependentSize(), QSizeF(size));
        QCOMPARE(LoadBitmapResource(id, 1.5).size(), size * 2);

        // Halved again it looks like the plain one, pixel for pixel, within
        // what smoothing at the edges changes.
        qint64 difference = 0;
        int finer = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Plain pixel (3, 5) corresponds to columns 6 and 7 of rows 10 and 11.
                const QRgb block[] = {doubled.pixel(2 * x, 2 * y), doubled.pixel(2 * x + 1, 2 * y),
                                      doubled.pixel(2 * x, 2 * y + 1), doubled.pixel(2 * x + 1, 2 * y + 1)};
                int grey = 0;
                for (QRgb pixel : block)
                    grey += qGray(pixel);
                difference += qAbs(grey / 4 - qGray(plain.pixel(x, y)));
                // Plain pixel doubling would make all four equal in every block and leave this at
                // zero.
                finer += !(block[0] == block[1] && block[0] == block[2] && block[0] == block[3]);
            }
        }
        // Averaging over the area makes one limit fit all sizes, on a grey scale of 0 to 255.
        const double meanDifference = double(difference) / (size.width() * size.height());
        QVERIFY2(meanDifference < 12, qPrintable(QString::number(meanDifference)));
        // Only the solid bar has no finer detail.
        QCOMPARE(finer > 0, id != IDB_SEPARATOR_BAR);
    }

    void doubleSizeCursorKeepsItsHotSpot()
    {
        const QCursor cursor = LoadCursorResource(IDC_DRAG_CURSOR, 2);
        // The hot spot stays in device-independent units, so at ratio 2 it falls on pixel (16, 16)
        // of the pixmap, tested below.
        QCOMPARE(cursor.hotSpot(), QPoint(8, 8));
        const QPixmap hand = cursor.pixmap();
        QCOMPARE(hand.size(), QSize(64, 64));
        QCOMPARE(hand.devicePixelRatio(), 2.0);
        QCOMPARE(qAlpha(hand.toImage().pixel(16, 16)), 255);
        QCOMPARE(LoadCursorResource(IDC_DRAG_CURSOR, 1).pixmap().size(), QSize(32, 32));
    }

    void missingCursorFallsBackToTheArrow()
    {
        QCOMPARE(LoadCursorResource(9999).shape(), Qt::ArrowCursor);
        QVERIFY(LoadBitmapResource(9999).isNull());
    }
};

// Supplies the application object that QPixmap and QCursor need before the tests run.
QTEST_MAIN(TestViewArt)
#include "tst_view_art.moc"
