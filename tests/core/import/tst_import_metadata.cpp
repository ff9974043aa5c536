// An import fills each picture's caption from the file's own description and
// lets its copy keep the date taken and the file date; broken metadata is no
// error, and the metadata can be left unread.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
        for (const QString& name : doc.GetImageFileNames())
            QCOMPARE(QFileInfo(work.filePath(name)).lastModified().toUTC(), kOldFileDate);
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
