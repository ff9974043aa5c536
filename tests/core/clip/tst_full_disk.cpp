/*
 * Drives a save and an import through every stage of running out of space. initTestCase() mounts
 * the small file system, FillUp() uses up all its space, and each test then repeats its operation,
 * giving back one page after every failure until it succeeds. After each failure the folder is
 * compared with a snapshot and the one reported message must name the lack of space. The open
 * filler file is shared between the helpers through m_nFiller, so FillUp() must come before
 * FreeOnePage(), and cleanup() closes it after each test.
 */
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "tests/common/clip_files.h"
#include "tests/common/published_pictures.h"
#include "tests/common/recording_clip_ui.h"

// Saving and importing on a file system that is full, or nearly: each attempt
// either writes everything in full or fails with the reason and leaves every
// file as it was. The file system is a small tmpfs mounted for the test.

namespace {

// The step in which the filler is written and cut back. The file system holds 2097152 bytes, which
// is 512 such steps.
constexpr qint64 kPage = 4096;
constexpr qint64 kFileSystemBytes = qint64(2) << 20;
// Snapshot() leaves this name out: the filler appears only after the expected state is recorded
// and shrinks with each attempt, so it would spoil every comparison.
const QString kFiller = QStringLiteral("filler");
const QString kNoSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));

class RecordingObserver : public IImportObserver
{
public:
    void ShowError(const QString&, const QString& text) override { texts << text; }
    bool FileDone(int, int) override { return true; }
    QStringList texts;
};

// Every file of the folder with its content.
std::map<QString, QByteArray> Snapshot(const QString& folder)
{
    // Lists one level only: a subfolder counts as an entry, but the names inside it are not
    // listed. The web copies in show.xml.web are looked at through MissingPictures() instead.
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name != kFiller)
            files[name] = ReadBytes(folder + u'/' + name);
    }
    return files;
}

// The pictures a web page names that are not there beside it.
QStringList MissingPictures(const QString& pagePath)
{
    QStringList missing;
    for (const QString& file : WebPagePictureFiles(pagePath)) {
        if (!QFileInfo(QFileInfo(pagePath).absolutePath() + u'/' + file).isFile())
            missing << file;
    }
    return missing;
}

}  // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_base;
    QString m_strMount;
    // The filler's descriptor, -1 while none is open. FillUp() leaves it open because
    // FreeOnePage() cuts the file through it.
    int m_nFiller = -1;

    // Fills the file system to the last byte with the filler file.
    void FillUp()
    {
        m_nFiller = ::open(QFile::encodeName(m_strMount + u'/' + kFiller).constData(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        QVERIFY(m_nFiller >= 0);
        const QByteArray chunk(kPage, 'f');
        // A write that stores only part of the chunk still returns more than 0, so the loop goes
        // on until nothing more fits. The errno check has to follow at once, before another call
        // can overwrite the value.
        while (::write(m_nFiller, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        QCOMPARE(errno, ENOSPC);
    }

    // Gives back one more page of the file system.
    void FreeOnePage()
    {
        // Seeking to the end returns the current size, so each call takes the last page off
        // whatever is left: 1638400 bytes become 1634304.
        const off_t size = ::lseek(m_nFiller, 0, SEEK_END);
        QVERIFY(size >= kPage);
        QCOMPARE(::ftruncate(m_nFiller, size - kPage), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_base.isValid());
        m_strMount = m_base.filePath(QStringLiteral("fs"));
        QVERIFY(QDir().mkpath(m_strMount));
        const QByteArray options = "size=" + QByteArray::number(kFileSystemBytes);
        // Mounting needs a privilege that an ordinary user lacks. A skip inside initTestCase()
        // skips all the tests, so none of them runs on the normal disk by mistake.
        if (::mount("tmpfs", QFile::encodeName(m_strMount).constData(), "tmpfs", 0, options.constData()) != 0)
            QSKIP(qPrintable(QStringLiteral("a small tmpfs cannot be mounted here (%1): the test needs the right "
                                            "to mount file systems")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    }

    void init()
    {
        QVERIFY(QDir::setCurrent(m_base.path()));
        QDir mount(m_strMount);
        for (const QFileInfo& entry :
             mount.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            QVERIFY(entry.isDir() ? QDir(entry.filePath()).removeRecursively() : mount.remove(entry.fileName()));
    }

    void cleanup()
    {
        // Must happen before the next init() removes the filler: a deleted file keeps its space
        // for as long as a descriptor to it is open.
        if (m_nFiller >= 0)
            ::close(m_nFiller);
        m_nFiller = -1;
        QDir::setCurrent(m_base.path());
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(m_base.path());
        ::umount2(QFile::encodeName(m_strMount).constData(), MNT_DETACH);
    }

    void saveKeepsEveryOldFileUntilItCanWriteAll()
    {
        const QString path = m_strMount + QStringLiteral("/show.xml");
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        // Long names make a clip file of several pages, so that a write can
        // stop inside it.
        for (int i = 0; i < 20; ++i) {
            // The names have 206 or 207 characters, 4130 in all. In two-byte units that is 8260
            // bytes, above the 8192 checked below.
            const QString name = QStringLiteral("%1-%2.jpg").arg(i).arg(QString(200, u'p'));
            QVERIFY(WriteJpeg(m_strMount + u'/' + name, 6, 4, Qt::darkGreen));
            doc.AddImage(ClipImage{QImage(6, 4, QImage::Format_RGB32), name});
        }
        QVERIFY(doc.DoSave(path));
        const std::map<QString, QByteArray> before = Snapshot(m_strMount);
        QVERIFY(before.at(QStringLiteral("show.xml")).size() > 2 * kPage);

        const QString added = QStringLiteral("added.jpg");
        QVERIFY(WriteJpeg(m_strMount + u'/' + added, 6, 4, Qt::darkRed));
        doc.AddImage(ClipImage{QImage(6, 4, QImage::Format_RGB32), added});
        ClipParameters parameters = doc.GetParameters();
        parameters.width = 999;
        doc.SetParameters(parameters);
        // Taken after added.jpg is written but before the disk fills up, so it is the first save's
        // result plus that one picture: what each failed save must leave behind.
        std::map<QString, QByteArray> expected = Snapshot(m_strMount);

        FillUp();
        int failures = 0;
        // The bound only ends the loop if the save never succeeds; the IsModified() check after
        // the loop then fails the test.
        for (qint64 freed = 0; freed <= kFileSystemBytes; freed += kPage) {
            ui.errors.clear();
            if (doc.DoSave(path))
                break;
            ++failures;
            QCOMPARE(ui.errors.size(), size_t(1));
            QVERIFY2(ui.errors.front().strText.contains(kNoSpace), qPrintable(ui.errors.front().strText));
            QVERIFY(doc.IsModified());
            // Nothing changed, nothing cut short, nothing left behind, and
            // the web page names no web copy that is not there.
            QVERIFY(Snapshot(m_strMount) == expected);
            QCOMPARE(MissingPictures(path + QStringLiteral(".web.html")), QStringList());

            // A second document reads the files from disk, so the old width of 130 and the 20
            // pictures show that the earlier clip is still complete, not merely still in doc's
            // memory.
            RecordingClipUi reopenedUi;
            CTamselDoc reopened(&reopenedUi);
            QVERIFY(reopened.OnOpenDocument(path));
            QVERIFY(reopenedUi.errors.empty());
            QCOMPARE(reopened.GetParameters().width, 130);
            QCOMPARE(reopened.GetImageCount(), 20);
            FreeOnePage();
        }
        QVERIFY2(failures > 2, "the save must have met the full disk several times");
        QVERIFY(!doc.IsModified());

        RecordingClipUi reopenedUi;
        CTamselDoc reopened(&reopenedUi);
        QVERIFY(reopened.OnOpenDocument(path));
        QVERIFY(reopenedUi.errors.empty());
        QCOMPARE(reopened.GetParameters().width, 999);
        QCOMPARE(reopened.GetImageCount(), 21);
        const std::map<QString, QByteArray> after = Snapshot(m_strMount);
        QCOMPARE(after.at(QStringLiteral("xml.swf")), before.at(QStringLiteral("xml.swf")));
        QVERIFY(after.at(QStringLiteral("show.xml.html")).contains("WIDTH=\"999\""));
        // The successful save rewrites existing entries and adds none, so a leftover temporary
        // file would show up here.
        QCOMPARE(after.size(), expected.size());
        QCOMPARE(MissingPictures(path + QStringLiteral(".web.html")), QStringList());
        QVERIFY(QFile::exists(m_strMount + QStringLiteral("/show.xml.web/added.jpg.999x100.jpg")));
    }

    void importLeavesNoCopyUntilItCanWriteAll()
    {
        QTemporaryDir sourceDir;
        const QString source = sourceDir.filePath(QStringLiteral("noise.png"));
        QImage noise(120, 90, QImage::Format_RGB32);
        QRandomGenerator random(7);
        // Random pixels hardly compress, so the copy takes several pages and can run out of space
        // part way. The fixed seed gives the same picture on every run.
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate());
        }
        QVERIFY(noise.save(source));

        CTamselDoc doc;
        doc.SetWorkDir(m_strMount);
        FillUp();
        int failures = 0;
        for (qint64 freed = 0; freed <= kFileSystemBytes; freed += kPage) {
            RecordingObserver observer;
            if (ImportImages(doc, {source}, -1, observer) == 1)
                break;
            ++failures;
            QCOMPARE(observer.texts.size(), 1);
            QVERIFY2(observer.texts.front().contains(kNoSpace), qPrintable(observer.texts.front()));
            QCOMPARE(doc.GetImageCount(), 0);
            QVERIFY(Snapshot(m_strMount).empty());  // no copy, not even an empty one
            FreeOnePage();
        }
        QVERIFY2(failures > 2, "the copy must have met the full disk several times");
        QCOMPARE(doc.GetImageCount(), 1);
        // The PNG arrives as a JPEG, which does not keep exact pixels, so only the size is
        // compared.
        const QImage copy = QImage::fromData(ReadBytes(m_strMount + QStringLiteral("/noise.jpg")), "JPEG");
        QCOMPARE(copy.size(), noise.size());
    }
};

QTEST_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
