// Sort Pictures: the orders by date and by name, and the clip's sort as one
// step of its history, by the dates its copies keep.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/picture_order.h"
#include "core/clip/tamsel_doc.h"
#include "core/imaging/photo_metadata.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// Noon UTC keeps neighbouring days exactly 24 hours apart in any time zone. The day must be 1 to
// 31; callers treat 0 as "no date" and do not pass it on.
QDateTime Day(int day)
{
    return QDateTime(QDate(2024, 5, day), QTime(12, 0), Qt::UTC);
}

// The picture's copy in the folder, stamped with its date taken when given.
bool WriteCopy(const QString& path, const QDateTime& taken)
{
    if (!WriteJpeg(path, 6, 4, Qt::darkRed))
        return false;
    QByteArray jpeg = ReadBytes(path);
    // Without a valid date the plain JPEG is already the result. Otherwise the stamp changes the
    // bytes in memory, and they must be written back over the file.
    return !taken.isValid() || (StampDateTaken(jpeg, taken) && WriteBytes(path, jpeg));
}

bool SetFileDate(const QString& path, const QDateTime& date)
{
    QFile file(path);
    // Opening for reading and writing leaves the content alone, and setFileTime needs an open
    // file. Any later write would set the date anew, so this comes after WriteCopy.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(date, QFileDevice::FileModificationTime);
}

}  // namespace

class TestPictureOrder : public QObject
{
    Q_OBJECT

private slots:
    void orderByDate_data()
    {
        QTest::addColumn<QList<int>>("days");  // 0: no date
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("sorted already") << QList<int>{1, 2, 3} << QList<int>{0, 1, 2};
        QTest::newRow("reversed") << QList<int>{3, 2, 1} << QList<int>{2, 1, 0};
        // The two pictures of day 1, at 1 and 3, come first in their old order, then those of day
        // 2, at 0 and 2.
        QTest::newRow("ties keep their order") << QList<int>{2, 1, 2, 1} << QList<int>{1, 3, 0, 2};
        // Day 1 at index 3 and day 3 at index 1 lead; the undated 0, 2 and 4 follow as they stood.
        QTest::newRow("no dates keep their order at the end") << QList<int>{0, 3, 0, 1, 0} << QList<int>{3, 1, 0, 2, 4};
        QTest::newRow("no dates at all") << QList<int>{0, 0, 0} << QList<int>{0, 1, 2};
        QTest::newRow("empty") << QList<int>{} << QList<int>{};
    }

    void orderByDate()
    {
        QFETCH(QList<int>, days);
        QFETCH(QList<int>, order);
        std::vector<QDateTime> dates;
        for (const int day : days)
            dates.push_back(day ? Day(day) : QDateTime());
        // The result lists old indices by new place: {2, 0, 1} would put the third picture first.
        const std::vector<int> sorted = OrderByDate(dates);
        QCOMPARE(QList<int>(sorted.begin(), sorted.end()), order);
    }

    void orderByName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("order");
        // By value 2, 9, 10, 100. Compared as plain text, IMG_10 would come before IMG_2 and
        // IMG_9.
        QTest::newRow("numbers by value")
            << QStringList{"IMG_10.jpg", "IMG_9.jpg", "IMG_100.jpg", "IMG_2.jpg"} << QList<int>{3, 1, 0, 2};
        // By character code both capitals would lead, putting Banana before apricot.
        QTest::newRow("letter case aside")
            << QStringList{"beach.jpg", "Apple.jpg", "apricot.jpg", "Banana.jpg"} << QList<int>{1, 2, 3, 0};
        QTest::newRow("copies' counters")
            << QStringList{"sea_0002.jpg", "sea.jpg", "sea_0001.jpg"} << QList<int>{1, 2, 0};
    }

    void orderByName()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, order);
        const std::vector<int> sorted = OrderByName(names);
        QCOMPARE(QList<int>(sorted.begin(), sorted.end()), order);
    }

    // Sorting a clip is one step; the current picture stays current, also
    // through undo and redo; pictures without a date go last in their order.
    void clipSortIsOneStep_data()
    {
        // The key travels as an int and is cast back to the enum where it is used.
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("sorted");
        // Taken on days 1, 2, 3 and 4, then p0, which has no date.
        QTest::newRow("date taken") << int(CTamselDoc::PictureSortKey::DateTaken)
                                    << QStringList{"p3.jpg", "p1.jpg", "p2.jpg", "p4.jpg", "p0.jpg"};
        QTest::newRow("name") << int(CTamselDoc::PictureSortKey::Name)
                              << QStringList{"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"};
        // File days 1 to 5 in this order. Of the three rows only this one moves p1, from index 1
        // to 3, so it alone shows the current index following its picture.
        QTest::newRow("file date") << int(CTamselDoc::PictureSortKey::FileDate)
                                   << QStringList{"p4.jpg", "p2.jpg", "p0.jpg", "p1.jpg", "p3.jpg"};
    }

    void clipSortIsOneStep()
    {
        QFETCH(int, key);
        QFETCH(QStringList, sorted);
        QTemporaryDir dir;
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        // The pictures are added by bare name with no bitmap, so their dates can only be found
        // through the work folder.
        doc.SetWorkDir(dir.path());
        // Names out of order; dates taken 4, 2, none, 1, 3; file dates 3, 4, 2, 5, 1.
        const QStringList names{"p4.jpg", "p1.jpg", "p0.jpg", "p3.jpg", "p2.jpg"};
        const int taken[] = {4, 2, 0, 1, 3};
        const int fileDays[] = {1, 4, 3, 5, 2};
        for (int i = 0; i < 5; ++i) {
            const QString path = dir.filePath(names[i]);
            QVERIFY(WriteCopy(path, taken[i] ? Day(taken[i]) : QDateTime()));
            // The date is set after the copy is written, since writing changes it.
            QVERIFY(SetFileDate(path, Day(fileDays[i])));
            doc.AddImage(ClipImage{QImage(), names[i], QSize(), QStringLiteral("caption of %1").arg(names[i])});
        }
        doc.SetCurrentImage(1);  // p1
        // The five adds are steps too; without clearing them the count of 1 below would not hold.
        doc.GetHistory().clear();
        doc.SetModifiedFlag(false);

        QVERIFY(doc.SortImages(CTamselDoc::PictureSortKey(key)));
        QCOMPARE(doc.GetImageFileNames(), sorted);
        QCOMPARE(doc.GetImageFileName(doc.GetCurrentImage()), QStringLiteral("p1.jpg"));
        // The texts go with their pictures.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(doc.GetImageCaption(i), QStringLiteral("caption of %1").arg(sorted[i]));
        QCOMPARE(doc.GetHistory().count(), 1);
        QVERIFY(doc.IsModified());
        QVERIFY(doc.GetHistory().undoText().startsWith(QStringLiteral("Sort Pictures by ")));

        // Sorted already: nothing to do, no step.
        QVERIFY(!doc.SortImages(CTamselDoc::PictureSortKey(key)));
        QCOMPARE(doc.GetHistory().count(), 1);

        // Undo goes back to the state last marked unmodified, so the flag clears along with the
        // order.
        doc.GetHistory().undo();
        QCOMPARE(doc.GetImageFileNames(), names);
        QCOMPARE(doc.GetCurrentImage(), 1);
        QVERIFY(!doc.IsModified());
        doc.GetHistory().redo();
        QCOMPARE(doc.GetImageFileNames(), sorted);
        QCOMPARE(doc.GetImageFileName(doc.GetCurrentImage()), QStringLiteral("p1.jpg"));
    }

    void emptyOrSingleClipHasNothingToSort()
    {
        // A document works without a user interface as well.
        CTamselDoc doc;
        QVERIFY(!doc.SortImages(CTamselDoc::PictureSortKey::Name));
        doc.AddImage(ClipImage{QImage(), QStringLiteral("only.jpg")});
        QVERIFY(!doc.SortImages(CTamselDoc::PictureSortKey::DateTaken));
        QCOMPARE(doc.GetHistory().count(), 1);  // the add alone
    }
};

// A core application is enough here: QImage and files need no display.
QTEST_GUILESS_MAIN(TestPictureOrder)
#include "tst_picture_order.moc"
