/*
 * Checks the conversion from dialog units to pixels and the base units that scale it. A horizontal
 * unit is a quarter of the base width, a vertical one an eighth of the base height. The table
 * fixes exact results, neighboursMeet compares the edges of adjoining rectangles, and the last
 * test measures a real font at two sizes.
 */
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include "gui/framework/dialog_units.h"

class TestDialogUnits : public QObject
{
    Q_OBJECT

private slots:
    void mapDialogRect_data()
    {
        QTest::addColumn<QRect>("dialogUnits");
        QTest::addColumn<QSize>("baseUnits");
        QTest::addColumn<QRect>("pixels");
        // 6 x 13 are the base units of the classic 8-point dialog font.
        QTest::newRow("whole template") << QRect(0, 0, 269, 196) << QSize(6, 13) << QRect(0, 0, 404, 319);
        // The top is 7 * 13 / 8 = 11.375, so 11; the bottom is 19 * 13 / 8 = 30.875, so 31; the
        // height is their difference, 20.
        QTest::newRow("edit") << QRect(74, 7, 188, 12) << QSize(6, 13) << QRect(111, 11, 282, 20);
        // 226.5 and 301.5 round up; 284.375 and 307.125 round down.
        QTest::newRow("halves round up") << QRect(151, 175, 50, 14) << QSize(6, 13) << QRect(227, 284, 75, 23);
        QTest::newRow("larger font") << QRect(137, 80, 36, 12) << QSize(7, 16) << QRect(240, 160, 63, 24);
        // The left edge is -4.5, so -5, and the right edge is -1.5, so -2, which leaves a width of
        // 3.
        QTest::newRow("negative halves round away from zero")
            << QRect(-3, -5, 2, 2) << QSize(6, 13) << QRect(-5, -8, 3, 3);
        QTest::newRow("empty") << QRect(10, 10, 0, 0) << QSize(6, 13) << QRect(15, 16, 0, 0);
    }
    void mapDialogRect()
    {
        QFETCH(QRect, dialogUnits);
        QFETCH(QSize, baseUnits);
        QTEST(MapDialogRect(dialogUnits, baseUnits), "pixels");
    }

    // Neighbours that touch in dialog units touch in pixels: every edge is
    // rounded once, never a width added to a rounded position.
    void neighboursMeet()
    {
        const QSize base(7, 15);
        // The shared edges lie at x unit 20, 20 * 7 / 4 = 35 pixels, and at y unit 14, 14 * 15 / 8
        // = 26.25, so 26.
        const QRect left = MapDialogRect(QRect(3, 5, 17, 9), base);
        const QRect right = MapDialogRect(QRect(20, 14, 9, 9), base);
        QCOMPARE(left.x() + left.width(), right.x());
        QCOMPARE(left.y() + left.height(), right.y());
    }

    void baseUnitsFollowTheFont()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        const QSize small = GetDialogBaseUnits(font);
        const QFontMetrics metrics(font);
        QCOMPARE(small.height(), metrics.height());
        const double average =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        QVERIFY2(std::abs(small.width() - average) <= 0.5, qPrintable(QString::number(average)));

        font.setPixelSize(24);
        const QSize large = GetDialogBaseUnits(font);
        // The two widths are rounded separately: an average of 7.4 gives 7, its double 14.8 gives
        // 15, one more than twice 7.
        QVERIFY(large.width() >= 2 * small.width() - 1 && large.width() <= 2 * small.width() + 1);
        QVERIFY(large.height() >= 2 * small.height() - 2 && large.height() <= 2 * small.height() + 2);
    }
};

QTEST_MAIN(TestDialogUnits)
#include "tst_dialog_units.moc"
