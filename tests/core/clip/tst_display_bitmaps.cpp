/*
 * Checks which decoded pictures a clip document keeps in memory and at what size it decodes them.
 * FillFromCopies writes JPEG files of one plain colour each and adds them by name with a null
 * QImage, so their pixels can come only from the files. The tests then set a display size, move
 * the current picture and compare bitmap sizes, the colour at the centre and the number of bitmaps
 * held. Without a display size, pictures are decoded in full and none is kept.
 */
#include <cstdlib>

#include <QTemporaryDir>
#include <QTest>

#include "core/clip/display_bitmaps.h"
#include "core/clip/tamsel_doc.h"
#include "tests/common/clip_files.h"

namespace {

// Both sides divide by 8, so each JPEG scale of n/8 gives exactly n times 80 x 60 pixels.
constexpr QSize kPictureSize{640, 480};

// 37 and 360 share no factor, so the hues repeat only after 360 pictures. Neighbours lie 37
// degrees apart, which exposes a bitmap taken from the wrong index.
QColor ColourOf(int i)
{
    return QColor::fromHsv((i * 37) % 360, 255, 255);
}

// n pictures of 640 x 480, each in its colour, as JPEG copies in the work directory.
void FillFromCopies(CTamselDoc& doc, const QTemporaryDir& work, int n)
{
    // Set before the pictures are added, because each one is looked up in the directory that was
    // current when it was added.
    doc.SetWorkDir(work.path() + u'/');
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("p%1.jpg").arg(i);
        QVERIFY(WriteJpeg(work.filePath(name), kPictureSize.width(), kPictureSize.height(), ColourOf(i)));
        doc.AddImage(ClipImage{QImage(), name});
    }
}

// JPEG is lossy, hence the tolerance of 16 per channel. Among 30 pictures the closest hues are
// those of 0 and 29, at 0 and 353 degrees; they differ by about 30 in blue, so they still count as
// different.
bool IsColourOf(const QImage& bitmap, int i)
{
    const QColor seen = bitmap.pixelColor(bitmap.width() / 2, bitmap.height() / 2);
    const QColor wanted = ColourOf(i);
    return std::abs(seen.red() - wanted.red()) < 16 && std::abs(seen.green() - wanted.green()) < 16
           && std::abs(seen.blue() - wanted.blue()) < 16;
}

}  // namespace

class TestDisplayBitmaps : public QObject
{
    Q_OBJECT

private slots:
    void onlyPicturesNearTheCurrentOneAreHeld()
    {
        QTemporaryDir work;
        CTamselDoc doc;
        FillFromCopies(doc, work, 30);
        QCOMPARE(doc.GetHeldBitmapCount(), 0);  // nothing shows the clip yet
        doc.FirstImage();
        doc.SetDisplaySize(QSize(150, 100));
        for (int c = 0; c < doc.GetImageCount(); ++c) {
            QVERIFY(doc.SetCurrentImage(c));
            for (int i = c - 1; i <= c + 1; ++i) {
                // The window runs over both ends of the list: it starts at -1 for the first
                // picture and ends at 30 for the last.
                if (i < 0 || i >= doc.GetImageCount())
                    continue;
                const QImage bitmap = doc.GetImageBitmap(i);
                // The smallest DCT scale that covers the frame: 2/8.
                QCOMPARE(bitmap.size(), QSize(160, 120));
                QVERIFY2(IsColourOf(bitmap, i), qPrintable(QString::number(i)));
                QVERIFY(doc.IsImageBitmapHeld(i));
                // The reported size stays that of the file, although the bitmap is only 160 x 120.
                QCOMPARE(doc.GetImageSize(i), kPictureSize);  // the strips are measured in it
            }
            QVERIFY(doc.GetHeldBitmapCount() <= CDisplayBitmaps::kMaxHeld);
            for (int i = 0; i < doc.GetImageCount(); ++i) {
                // Bitmaps behind the current picture may linger until they are displaced, but at
                // most two ahead may be held: at c = 10, none beyond 12.
                if (doc.IsImageBitmapHeld(i))
                    QVERIFY2(i >= c - CDisplayBitmaps::kMaxHeld && i <= c + 2,
                             qPrintable(QStringLiteral("%1 held at %2").arg(i).arg(c)));
            }
        }
        // Stepping back finds the pictures again.
        doc.FirstImage();
        QVERIFY(IsColourOf(doc.GetImageBitmap(0), 0));
        QVERIFY(doc.GetHeldBitmapCount() <= CDisplayBitmaps::kMaxHeld);
    }

    // The bitmap must cover the frame in both directions, at a scale from 1/8 to 8/8. An exact fit
    // is enough: 400 x 300 gives 5/8. For 100 x 470 the width would need only 2/8, but 7/8 is just
    // 420 high, so the full size is used. Larger frames never enlarge the picture.
    void decodedToTheSmallestScaleThatCoversTheFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("bitmap");
        QTest::newRow("tiny frame") << QSize(10, 10) << QSize(80, 60);
        QTest::newRow("quarter") << QSize(150, 100) << QSize(160, 120);
        QTest::newRow("five eighths") << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("height decides") << QSize(100, 470) << QSize(640, 480);
        QTest::newRow("larger than the picture") << QSize(2000, 1500) << QSize(640, 480);
    }
    void decodedToTheSmallestScaleThatCoversTheFrame()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, bitmap);
        QTemporaryDir work;
        CTamselDoc doc;
        FillFromCopies(doc, work, 2);
        doc.SetDisplaySize(frame);
        QCOMPARE(doc.GetImageBitmap(1).size(), bitmap);
        // A larger frame later is served from a new decode, not the small one.
        doc.SetDisplaySize(QSize(630, 470));
        // 7/8 would be 560 x 420, too small for 630 x 470, so only the full size will do.
        QCOMPARE(doc.GetImageBitmap(1).size(), kPictureSize);
    }

    void withoutADisplayNothingIsHeld()
    {
        QTemporaryDir work;
        CTamselDoc doc;
        FillFromCopies(doc, work, 4);
        for (int i = 0; i < doc.GetImageCount(); ++i) {
            QCOMPARE(doc.GetImageBitmap(i).size(), kPictureSize);
            QVERIFY(IsColourOf(doc.GetImageBitmap(i), i));
        }
        QCOMPARE(doc.GetHeldBitmapCount(), 0);
    }

    // The full-size decode must neither join the held bitmaps nor replace the small one, so the
    // count and the display size are compared before and after.
    void printingGetsTheFullSizeAndKeepsNothing()
    {
        QTemporaryDir work;
        CTamselDoc doc;
        FillFromCopies(doc, work, 5);
        doc.SetDisplaySize(QSize(150, 100));
        QVERIFY(doc.SetCurrentImage(2));
        QCOMPARE(doc.GetImageBitmap(2).size(), QSize(160, 120));
        const int held = doc.GetHeldBitmapCount();
        const QImage page = doc.GetFullSizeBitmap(2);
        QCOMPARE(page.size(), kPictureSize);
        QVERIFY(IsColourOf(page, 2));
        QCOMPARE(doc.GetHeldBitmapCount(), held);
        QCOMPARE(doc.GetImageBitmap(2).size(), QSize(160, 120));
    }

    void handedInBitmapIsHeldUntilItsPictureGoes()
    {
        QTemporaryDir work;
        CTamselDoc doc;
        doc.SetWorkDir(work.path() + u'/');
        QImage bitmap(12, 9, QImage::Format_RGB888);
        bitmap.fill(Qt::red);
        // No such file exists in the work directory, so this bitmap is the only source of the
        // pixels and cannot be decoded again.
        doc.AddImage(ClipImage{bitmap, QStringLiteral("only-in-memory.jpg")});
        QCOMPARE(doc.GetImageSize(0), QSize(12, 9));
        // Equal cache keys mean the same shared pixel data, not a copy. Painting on the local
        // bitmap after adding it would detach it and change its key.
        QCOMPARE(doc.GetImageBitmap(0).cacheKey(), bitmap.cacheKey());
        QVERIFY(doc.RemoveImage(0));
        QCOMPARE(doc.GetHeldBitmapCount(), 0);
    }

    // Changing the work directory moves no file: the copies written before
    // still show, print and come back on undo from where they are; pictures
    // added afterwards live in the new directory.
    void copiesStayReadableAfterTheWorkDirectoryChanges()
    {
        QTemporaryDir before;
        QTemporaryDir after;
        CTamselDoc doc;
        FillFromCopies(doc, before, 3);
        doc.SetDisplaySize(QSize(150, 100));
        QVERIFY(doc.SetCurrentImage(1));
        doc.SetWorkDir(after.path());
        QVERIFY(WriteJpeg(after.filePath(QStringLiteral("new.jpg")), kPictureSize.width(), kPictureSize.height(),
                          ColourOf(3)));
        // Becomes index 3 and has the colour of 3, so the loop below can check pictures from both
        // directories by index alone.
        doc.AddImage(ClipImage{QImage(), QStringLiteral("new.jpg")});

        for (int i = 0; i < doc.GetImageCount(); ++i) {
            QVERIFY(doc.SetCurrentImage(i));
            QVERIFY2(IsColourOf(doc.GetImageBitmap(i), i), qPrintable(QString::number(i)));
        }
        QVERIFY(IsColourOf(doc.GetFullSizeBitmap(0), 0));
        // Undo has to restore the picture together with its old directory, since the work
        // directory is now another one.
        QVERIFY(doc.RemoveImage(0));
        doc.GetHistory().undo();
        QCOMPARE(doc.GetImageFileName(0), QStringLiteral("p0.jpg"));
        QVERIFY(doc.SetCurrentImage(0));
        QVERIFY(IsColourOf(doc.GetImageBitmap(0), 0));

        // Back in the first directory, every copy is still found where it is.
        doc.SetWorkDir(before.path());
        // One picture from each directory: 0 lies in the current one again, 3 in the other.
        for (int i : {0, 3}) {
            QVERIFY(doc.SetCurrentImage(i));
            QVERIFY2(IsColourOf(doc.GetImageBitmap(i), i), qPrintable(QString::number(i)));
        }
    }

    void unreadableCopyGivesNoBitmap()
    {
        QTemporaryDir work;
        CTamselDoc doc;
        FillFromCopies(doc, work, 3);
        // Overwritten before a display size is set, so no earlier decode can hide the damage. The
        // neighbours must still decode.
        QVERIFY(WriteBytes(work.filePath(QStringLiteral("p1.jpg")), "damaged"));
        doc.SetDisplaySize(QSize(150, 100));
        QVERIFY(doc.SetCurrentImage(1));
        QVERIFY(doc.GetImageBitmap(1).isNull());
        QVERIFY(!doc.GetImageBitmap(0).isNull());
        QVERIFY(!doc.GetImageBitmap(2).isNull());
    }
};

QTEST_MAIN(TestDisplayBitmaps)
#include "tst_display_bitmaps.moc"
