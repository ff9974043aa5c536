/*
 * Checks the arithmetic that places the pieces of a film strip, without opening a window. The
 * tests state the rectangles and points a client size must give, mostly as distances from the
 * client's edges, and compare them with what LayoutFilmStrip and PrevStripSource return. kMetrics
 * is the usual set of bitmap sizes; one test passes other sizes to show which numbers depend on
 * them. Slots ending in _data supply the rows that their namesakes fetch.
 */
#include <QTest>

#include "gui/view/film_strip_geometry.h"

namespace {

// The sizes of the committed bitmaps 134, 137 and 138.
const FilmMetrics kMetrics{QSize(274, 47), QSize(28, 16), 14};

// Left, top, right, bottom with right and bottom exclusive, as the layout is stated.
QRect Ltrb(int left, int top, int right, int bottom)
{
    // QRect takes a width and a height, so the exclusive edges are turned into differences: 82 to
    // 96 is 14 wide.
    return QRect(left, top, right - left, bottom - top);
}

QList<QPoint> Points(const std::vector<QPoint>& points)
{
    // QCOMPARE has an overload for QList that names the first differing index, hence the copy.
    return QList<QPoint>(points.begin(), points.end());
}

}  // namespace

class TestFilmStripGeometry : public QObject
{
    Q_OBJECT

private slots:
    void piecesFollowTheClientSize_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("640 x 480") << QSize(640, 480);
        QTest::newRow("smallest clip window") << QSize(290, 170);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        // The frame leaves 101 + 73 pixels of the width and 57 + 53 of the height, so 474 x 410
        // gives 300 x 300.
        QTest::newRow("frame of 300 x 300") << QSize(474, 410);
    }
    void piecesFollowTheClientSize()
    {
        QFETCH(QSize, client);
        const int w = client.width();
        const int h = client.height();
        const FilmStripLayout layout = LayoutFilmStrip(client, kMetrics);

        QCOMPARE(layout.leftSepTop, QPoint(75, 47));
        QCOMPARE(layout.leftSepBottom, QPoint(75, h - 47 - 16));
        // The bar starts at 47 + 16 - 1 = 62, and the frame keeps 5 pixels away from it: 96 + 5 =
        // 101 across, 62 - 5 = 57 down.
        QCOMPARE(layout.leftBar, Ltrb(82, 62, 96, h - 48));
        QCOMPARE(layout.rightSepTop, QPoint(w - 75, 47));
        QCOMPARE(layout.rightSepBottom, QPoint(w - 75, h - 63));
        QCOMPARE(layout.rightBar, Ltrb(w - 68, 62, w - 54, h - 48));
        QCOMPARE(layout.frame, Ltrb(101, 57, w - 73, h - 53));
        QCOMPARE(layout.badge, Ltrb(86, h - 53, 118, h - 21));
        QCOMPARE(layout.prevStrip, Ltrb(0, 57, 75, h - 53));
        // The strip keeps its width of 75 and so runs 30 pixels past the client's right edge.
        QCOMPARE(layout.nextStrip, Ltrb(w - 45, 57, w + 30, h - 53));
    }

    void bandsAreTiledWhileTheyStartInside_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("narrower than a band") << 200 << QList<int>{0};
        QTest::newRow("one band exactly") << 274 << QList<int>{0};
        QTest::newRow("one pixel more") << 275 << QList<int>{0, 274};
        QTest::newRow("640") << 640 << QList<int>{0, 274, 548};
        // A fourth band would start at 3 * 274 = 822, the first pixel outside, so it is left out.
        QTest::newRow("822 = three bands") << 822 << QList<int>{0, 274, 548};
    }
    void bandsAreTiledWhileTheyStartInside()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, starts);
        const FilmStripLayout layout = LayoutFilmStrip(QSize(width, 300), kMetrics);
        QList<QPoint> top;
        QList<QPoint> bottom;
        for (int x : starts) {
            top << QPoint(x, 0);
            bottom << QPoint(x, 300 - 47);
        }
        QCOMPARE(Points(layout.topBands), top);
        QCOMPARE(Points(layout.bottomBands), bottom);
    }

    void layoutTakesItsSizesFromTheBitmaps()
    {
        // Other bitmaps move everything that is counted from them.
        const FilmMetrics metrics{QSize(100, 30), QSize(20, 10), 10};
        const FilmStripLayout layout = LayoutFilmStrip(QSize(400, 300), metrics);
        QCOMPARE(Points(layout.topBands), (QList<QPoint>{{0, 0}, {100, 0}, {200, 0}, {300, 0}}));
        QCOMPARE(layout.leftSepBottom, QPoint(75, 300 - 30 - 10));
        // The same sums as with kMetrics: top 30 + 10 - 1 = 39, bottom 300 - 30 - 1 = 269.
        QCOMPARE(layout.leftBar, Ltrb(80, 39, 90, 269));
        QCOMPARE(layout.rightBar, Ltrb(330, 39, 340, 269));
        QCOMPARE(layout.frame, Ltrb(95, 34, 325, 264));
        QCOMPARE(layout.nextStrip, Ltrb(345, 34, 420, 264));
    }

    void tooSmallAClientGivesEmptyRectangles()
    {
        const FilmStripLayout layout = LayoutFilmStrip(QSize(150, 100), kMetrics);
        // Unclamped, the frame would run from 101 to 77. isEmpty() also holds for negative sizes,
        // so the last check asks for zero or more.
        QVERIFY(layout.frame.isEmpty());
        QVERIFY(layout.leftBar.isEmpty());
        QVERIFY(layout.prevStrip.isEmpty());
        QVERIFY(layout.frame.width() >= 0 && layout.frame.height() >= 0);
    }

    void missingBandBitmapTilesNothing()
    {
        const FilmStripLayout layout = LayoutFilmStrip(QSize(640, 480), FilmMetrics{});
        QVERIFY(layout.topBands.empty());
        QVERIFY(layout.bottomBands.empty());
    }

    void previousStripStartsSeventyFiveLeftOfTheClipWidth_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<QRect>("source");
        // The left edge is the width less 75, but not below 0: 130 gives 55, while 75 and 0 both
        // give 0.
        QTest::newRow("default width 130") << QSize(200, 100) << 130 << QRect(55, 0, 200, 100);
        QTest::newRow("width 76") << QSize(50, 40) << 76 << QRect(1, 0, 50, 40);
        QTest::newRow("width 75") << QSize(50, 40) << 75 << QRect(0, 0, 50, 40);
        QTest::newRow("width 0") << QSize(50, 40) << 0 << QRect(0, 0, 50, 40);
        // 400 - 75 = 325 lies beyond a picture 100 wide; the result is not cut to the picture.
        QTest::newRow("wider than the picture") << QSize(100, 80) << 400 << QRect(325, 0, 100, 80);
    }
    void previousStripStartsSeventyFiveLeftOfTheClipWidth()
    {
        QFETCH(QSize, picture);
        QFETCH(int, imageWidth);
        QFETCH(QRect, source);
        QCOMPARE(PrevStripSource(picture, imageWidth), source);
    }
};

QTEST_APPLESS_MAIN(TestFilmStripGeometry)
#include "tst_film_strip_geometry.moc"
