// An import fills each picture's caption from the file's own description and
// lets its copy keep the date taken and the file date; broken metadata is no
// error, and the metadata can be left unread. Each copy carries its thumbnail.
// Texts carried from another clip come before the file's own.

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/picture_text_rules.h"
#include "core/clip/tamsel_doc.h"
#include "core/imaging/photo_metadata.h"
#include "core/import/image_import.h"
#include "tests/common/photo_fixtures.h"

namespace {

class SilentObserver : public IImportObserver
{
public:
    void ShowError(const QString& caption, const QString& text) override { errors << caption + u':' + text; }
    bool FileDone(int, int) override { return true; }
    QStringList errors;
};

const QDateTime kOldFileDate(QDate(2015, 3, 1), QTime(9, 15, 30), Qt::UTC);

// The sources of the import, each with the caption it should give.
struct Source {
    QString name;
    QString caption;
};

}  // namespace

class TestImportMetadata : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_sources;
    QStringList m_paths;
    QStringList m_captions;

private slots:
    void initTestCase()
    {
        const auto add = [this](const QString& name, const QString& caption) {
            m_paths << m_sources.filePath(name);
            m_captions << caption;
        };
        add(QStringLiteral("xmp.jpg"), QStringLiteral("Only XMP"));
        QVERIFY(WritePhoto(m_paths.last(), {.xmpDescription = QStringLiteral("Only XMP")}));
        add(QStringLiteral("iptc.jpg"), QStringLiteral("Only IPTC"));
        QVERIFY(WritePhoto(m_paths.last(), {.iptcCaption = "Only IPTC"}));
        add(QStringLiteral("exif.jpg"), QStringLiteral("Only EXIF"));
        QVERIFY(WritePhoto(m_paths.last(), {.exifDescription = "Only EXIF", .dateTaken = "2020:02:02 10:00:00"}));
        add(QStringLiteral("all.jpg"), QStringLiteral("XMP wins"));
        QVERIFY(WritePhoto(
            m_paths.last(),
            {.xmpDescription = QStringLiteral("XMP wins"), .iptcCaption = "IPTC", .exifDescription = "EXIF"}));
        add(QStringLiteral("boilerplate.jpg"), QString());
        QVERIFY(WritePhoto(m_paths.last(), {.exifDescription = "OLYMPUS DIGITAL CAMERA"}));
        add(QStringLiteral("broken.jpg"), QString());
        QVERIFY(WritePhotoWithSegments(m_paths.last(), BrokenExifSegment() + BrokenXmpSegment() + BrokenIptcSegment()));
        add(QStringLiteral("control.jpg"), QStringLiteral("bell here"));
        QVERIFY(WritePhoto(m_paths.last(), {.exifDescription = "bell\ahere"}));
        add(QStringLiteral("plain.png"), QString());
        QImage plain(5, 5, QImage::Format_RGB32);
        plain.fill(Qt::gray);
        QVERIFY(plain.save(m_paths.last()));
        for (const QString& path : m_paths) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(kOldFileDate, QFileDevice::FileModificationTime));
        }
    }

    void captionsFromTheFiles_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("one worker") << 1;
        QTest::newRow("two workers") << 2;
    }

    void captionsFromTheFiles()
    {
        QFETCH(int, workers);
        QTemporaryDir work;
        CTamselDoc doc;
        doc.SetWorkDir(work.path());
        SilentObserver observer;
        QCOMPARE(ImportImages(doc, m_paths, -1, observer, workers), int(m_paths.size()));
        // The broken one comes in too, without a caption and without a word.
        QVERIFY2(observer.errors.isEmpty(), qPrintable(observer.errors.join(u'\n')));
        for (int i = 0; i < m_paths.size(); ++i)
            QCOMPARE(doc.GetImageCaption(i), m_captions[i]);

        // The copies keep the date taken and the originals' file date.
        QCOMPARE(ReadDateTaken(work.filePath(QStringLiteral("exif.jpg"))),
                 QDateTime(QDate(2020, 2, 2), QTime(10, 0), Qt::UTC));
        QVERIFY(!ReadDateTaken(work.filePath(QStringLiteral("xmp.jpg"))).isValid());
        // Beside the date, the thumbnail.
        QVERIFY(!ReadExifThumbnail(ReadBytes(work.filePath(QStringLiteral("exif.jpg")))).jpeg.isEmpty());
        for (const QString& name : doc.GetImageFileNames())
            QCOMPARE(QFileInfo(work.filePath(name)).lastModified().toUTC(), kOldFileDate);
    }

    // Each copy carries a thumbnail of the large size in its EXIF, upright as
    // the picture is shown (the original's orientation applied) and never
    // larger than the picture, in the copy's own proportions.
    void copiesCarryTheirThumbnailUpright_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("storedSize");
        QTest::addColumn<int>("orientation");  // 0: a PNG, which has none
        QTest::addColumn<QSize>("thumbnailSize");
        QTest::newRow("landscape PNG") << "wide.png" << QSize(600, 400) << 0 << QSize(256, 171);
        QTest::newRow("JPEG as stored") << "plain.jpg" << QSize(600, 400) << 1 << QSize(256, 171);
        QTest::newRow("JPEG turned a quarter") << "turned.jpg" << QSize(600, 400) << 6 << QSize(171, 256);
        QTest::newRow("smaller than a thumbnail") << "small.png" << QSize(100, 60) << 0 << QSize(100, 60);
    }

    void copiesCarryTheirThumbnailUpright()
    {
        QFETCH(QString, name);
        QFETCH(QSize, storedSize);
        QFETCH(int, orientation);
        QFETCH(QSize, thumbnailSize);
        QTemporaryDir dir;
        // Red above, blue below, as stored.
        QImage stored(storedSize, QImage::Format_RGB32);
        stored.fill(Qt::blue);
        for (int y = 0; y < storedSize.height() / 2; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(stored.scanLine(y)), storedSize.width(), qRgb(255, 0, 0));
        const QString source = dir.filePath(name);
        if (orientation == 0) {
            QVERIFY(stored.save(source, "PNG"));
        } else {
            QVERIFY(stored.save(source, "JPG", 95));
            QByteArray jpeg = ReadBytes(source);
            QVERIFY(SetExifOrientation(jpeg, orientation));
            QVERIFY(WriteBytes(source, jpeg));
        }
        QTemporaryDir work;
        CTamselDoc doc;
        doc.SetWorkDir(work.path());
        SilentObserver observer;
        QCOMPARE(ImportImages(doc, {source}, -1, observer), 1);
        const QByteArray copy = ReadBytes(doc.GetImageCopyPath(0));
        const ExifThumbnail found = ReadExifThumbnail(copy);
        QCOMPARE(found.orientation, 1);
        const QImage thumbnail = QImage::fromData(found.jpeg, "JPG");
        QCOMPARE(thumbnail.size(), thumbnailSize);
        // Where the red half shows: on top, or at the right once turned.
        const QPoint red = orientation == 6 ? QPoint(thumbnailSize.width() * 7 / 8, thumbnailSize.height() / 2)
                                            : QPoint(thumbnailSize.width() / 2, thumbnailSize.height() / 8);
        const QPoint blue = orientation == 6 ? QPoint(thumbnailSize.width() / 8, thumbnailSize.height() / 2)
                                             : QPoint(thumbnailSize.width() / 2, thumbnailSize.height() * 7 / 8);
        QVERIFY(qRed(thumbnail.pixel(red)) > 200 && qBlue(thumbnail.pixel(red)) < 60);
        QVERIFY(qBlue(thumbnail.pixel(blue)) > 200 && qRed(thumbnail.pixel(blue)) < 60);
    }

    // Texts carried from another clip take the place of the file's own
    // description, kept as the clip's rules keep them; a file without any
    // keeps its description.
    void carriedTextsTakeThePlaceOfTheDescription_data()
    {
        // Caption and link, as carried and as kept.
        QTest::addColumn<QStringList>("carried");
        QTest::addColumn<QStringList>("kept");
        const QString link = QStringLiteral("https://example.org/p?q=1");
        QTest::newRow("caption and link") << QStringList{"From the clip", link} << QStringList{"From the clip", link};
        QTest::newRow("none: none, not the description") << QStringList{"", ""} << QStringList{"", ""};
        QTest::newRow("line breaks as the clip keeps them")
            << QStringList{"one\r\ntwo\rthree", ""} << QStringList{"one\ntwo\nthree", ""};
        QTest::newRow("a control character made a blank")
            << QStringList{"bell\ahere", ""} << QStringList{"bell here", ""};
        QTest::newRow("too long: cut") << QStringList{QString(kMaxCaptionLength + 5, u'x'), ""}
                                       << QStringList{QString(kMaxCaptionLength, u'x'), ""};
        QTest::newRow("a link the clip cannot keep: left out")
            << QStringList{"Kept", "https://example.org/%zz"} << QStringList{"Kept", ""};
    }

    void carriedTextsTakeThePlaceOfTheDescription()
    {
        QFETCH(QStringList, carried);
        QFETCH(QStringList, kept);
        QTemporaryDir work;
        CTamselDoc doc;
        doc.SetWorkDir(work.path());
        SilentObserver observer;
        // The first file carries the texts, the second none.
        const CarriedTextsByPath texts{
            {QFileInfo(m_paths[0]).absoluteFilePath(), CarriedTexts{carried[0], carried[1]}}};
        QCOMPARE(ImportImages(doc, {m_paths[0], m_paths[1]}, -1, observer, 1, PhotoMetadataUse::Read, texts), 2);
        QCOMPARE(doc.GetImageCaption(0), kept[0]);
        QCOMPARE(doc.GetImageLinkUrl(0), kept[1]);
        QCOMPARE(doc.GetImageCaption(1), m_captions[1]);
        QCOMPARE(doc.GetImageLinkUrl(1), QString());
        QVERIFY(observer.errors.isEmpty());
    }

    void metadataLeftUnread()
    {
        QTemporaryDir work;
        CTamselDoc doc;
        doc.SetWorkDir(work.path());
        SilentObserver observer;
        QCOMPARE(ImportImages(doc, m_paths, -1, observer, 0, PhotoMetadataUse::Skip), int(m_paths.size()));
        QVERIFY(observer.errors.isEmpty());
        for (int i = 0; i < doc.GetImageCount(); ++i)
            QCOMPARE(doc.GetImageCaption(i), QString());
        QVERIFY(!ReadDateTaken(work.filePath(QStringLiteral("exif.jpg"))).isValid());
    }
};

QTEST_GUILESS_MAIN(TestImportMetadata)
#include "tst_import_metadata.moc"
