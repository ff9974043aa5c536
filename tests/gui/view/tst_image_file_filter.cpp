#include <QTest>

#include "gui/view/image_file_filter.h"

class TestImageFileFilter : public QObject
{
    Q_OBJECT

private slots:
    void filterHasSeventeenPairsAndEndsInTwoBars()
    {
        const QString& filter = ImageFileFilter();
        QVERIFY(filter.startsWith(QStringLiteral("All Picture Files (*.*)|*.*|BMP Windows bitmap (*.bmp;*.dib;*.rle)|")));
        QVERIFY(filter.endsWith(QStringLiteral("|WMF Windows metafile (*.wmf)|*.wmf||")));
        QCOMPARE(filter.count(u'|'), 17 * 2 + 1);
        QVERIFY(filter.contains(QStringLiteral("|JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)|*.jp2;*.jpc;*.pgx|")));
    }

    void qtFiltersKeepTheTextsAndListThePatterns_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("nameFilter");
        QTest::newRow("all pictures: every file") << 0 << QStringLiteral("All Picture Files (*.*) (*)");
        QTest::newRow("several patterns")
            << 1 << QStringLiteral("BMP Windows bitmap (*.bmp;*.dib;*.rle) (*.bmp *.dib *.rle)");
        QTest::newRow("text without a space before the bracket")
            << 8 << QStringLiteral("JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx) (*.jp2 *.jpc *.pgx)");
        QTest::newRow("last") << 16 << QStringLiteral("WMF Windows metafile (*.wmf) (*.wmf)");
    }
    void qtFiltersKeepTheTextsAndListThePatterns()
    {
        QFETCH(int, index);
        QFETCH(QString, nameFilter);
        const QStringList nameFilters = QtNameFilters(ImageFileFilter());
        QCOMPARE(nameFilters.size(), 17);
        QCOMPARE(nameFilters.at(index), nameFilter);
    }
};

QTEST_APPLESS_MAIN(TestImageFileFilter)
#include "tst_image_file_filter.moc"
