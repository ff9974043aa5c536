// The copies a folder holds: only what VELLIX made is ever removed, and only
// when no clip file, no open clip and no running editor needs it.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "core/publish/copies_in_use.h"
#include "core/publish/copy_manifest.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

namespace {

class QuietObserver : public IImportObserver
{
public:
    void ShowError(const QString&, const QString& text) override { errors << text; }
    bool FileDone(int, int) override { return true; }
    QStringList errors;
};

// The id of a process that has ended.
qint64 EndedProcess()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ended.waitForFinished();
    return ended.processId();
}

// Records a copy as a process of that id on this computer left it.
void RecordAs(const QString& folder, const QString& name, qint64 pid)
{
    QFile manifest(QDir(folder).filePath(kCopyManifestName));
    QTEST_ASSERT(manifest.open(QIODevice::Append));
    manifest.write(name.toUtf8() + '\t' + QByteArray::number(pid) + '\t' + QSysInfo::machineHostName().toUtf8() + '\t'
                   + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + '\n');
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString MakeSource(const QString& folder, const QString& name, QColor colour)
{
    const QString path = QDir(folder).filePath(name);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QTEST_ASSERT(image.save(path, "PNG"));
    return path;
}

}  // namespace

class TestCopyManifest : public QObject
{
    Q_OBJECT

private slots:
    // What a clean-up takes and what it leaves, in one folder.
    void onlyUnneededCopiesOfOursGo()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const qint64 ended = EndedProcess();
        QProcess running;
        running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(running.waitForStarted());
        for (const char* name : {"named.jpg", "orphan.jpg", "claimed.jpg", "held.jpg", "foreign.jpg", "mine.jpg"})
            QVERIFY(WriteJpeg(QDir(folder).filePath(QString::fromLatin1(name)), 4, 4, Qt::red));
        CTamselDoc clip;
        clip.AddImage(ClipImage{QImage(), QStringLiteral("named.jpg"), QSize(4, 4)});
        QVERIFY(clip.DoSave(QDir(folder).filePath(QStringLiteral("show.xml"))));
        RecordAs(folder, QStringLiteral("named.jpg"), ended);    // a clip file names it
        RecordAs(folder, QStringLiteral("orphan.jpg"), ended);   // a killed import's
        RecordAs(folder, QStringLiteral("claimed.jpg"), ended);  // an editor that still runs relies on it...
        RecordAs(folder, QStringLiteral("claimed.jpg"), running.processId());
        RecordAs(folder, QStringLiteral("held.jpg"), ended);  // an open clip of this process shows it
        RecordAs(folder, QStringLiteral("gone.jpg"), ended);  // recorded, but no longer there
        ClaimCopies(folder, {QStringLiteral("mine.jpg")});    // this process made it, nothing holds it
        // "foreign.jpg" is no copy of ours: never recorded.
        CopiesInUse::Hold(QDir(folder).filePath(QStringLiteral("held.jpg")));

        const UnpublishedCopies listed = RemoveUnpublishedCopies(folder, true);
        QVERIFY(listed.skipped.isEmpty());
        QCOMPARE(listed.removed, (QStringList{QDir(folder).filePath(QStringLiteral("mine.jpg")),
                                              QDir(folder).filePath(QStringLiteral("orphan.jpg"))}));
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("orphan.jpg"))));  // a dry run only lists

        const UnpublishedCopies removed = RemoveUnpublishedCopies(folder);
        QCOMPARE(removed.removed, listed.removed);
        QCOMPARE(Files(folder), (QStringList{"claimed.jpg", "foreign.jpg", "held.jpg", "named.jpg", "show.xml",
                                             "show.xml.html", "show.xml.web.html", "xml.swf"}));
        const QByteArray manifest = ReadBytes(QDir(folder).filePath(kCopyManifestName));
        QVERIFY(!manifest.contains("gone.jpg") && !manifest.contains("orphan.jpg") && manifest.contains("held.jpg"));

        // Released and claimed by nobody alive, they go.
        CopiesInUse::Release(QDir(folder).filePath(QStringLiteral("held.jpg")));
        running.kill();
        running.waitForFinished();
        RemoveUnpublishedCopies(folder);
        QCOMPARE(Files(folder), (QStringList{"foreign.jpg", "named.jpg", "show.xml", "show.xml.html",
                                             "show.xml.web.html", "xml.swf"}));
    }

    // A file that may be a clip file and cannot be read might name any of
    // the copies: nothing goes then, and the clean-up says why.
    void unreadableClipFileStopsTheCleanUp()
    {
        QTemporaryDir dir;
        QVERIFY(WriteJpeg(dir.filePath(QStringLiteral("orphan.jpg")), 4, 4, Qt::red));
        RecordAs(dir.path(), QStringLiteral("orphan.jpg"), EndedProcess());
        QVERIFY(
            WriteBytes(dir.filePath(QStringLiteral("damaged.xml")), Utf16LeWithBom(QStringLiteral("<slideshow><ima"))));
        const UnpublishedCopies result = RemoveUnpublishedCopies(dir.path());
        QVERIFY2(result.skipped.contains(QStringLiteral("damaged.xml")), qPrintable(result.skipped));
        QVERIFY(result.removed.isEmpty());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("orphan.jpg"))));
        // A clip file under another name still names its pictures.
        QVERIFY(
            QFile::rename(dir.filePath(QStringLiteral("damaged.xml")), dir.filePath(QStringLiteral("damaged.txt"))));
        QVERIFY(RemoveUnpublishedCopies(dir.path()).skipped.contains(QStringLiteral("damaged.txt")));
        {
            CTamselDoc named;
            named.AddImage(ClipImage{QImage(), QStringLiteral("orphan.jpg"), QSize(4, 4)});
            QVERIFY(named.DoSave(dir.filePath(QStringLiteral("show.clip"))));
        }
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("damaged.txt"))));
        QVERIFY(RemoveUnpublishedCopies(dir.path()).removed.isEmpty());
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("show.clip"))));
        // Some other XML of the folder is no clip file and names nothing.
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("damaged.xml")), "<feed><entry/></feed>"));
        QCOMPARE(RemoveUnpublishedCopies(dir.path()).removed, QStringList{dir.filePath(QStringLiteral("orphan.jpg"))});
    }

    // Add and remove in a clip, save and close: the removed picture's copy
    // goes with the window (an undo could bring it back until then); the
    // copy another clip of the folder names stays, as does every file
    // VELLIX did not make.
    void removedPicturesGoWithSaveAndClose()
    {
        QTemporaryDir sources;
        QTemporaryDir dir;
        const QStringList pictures{MakeSource(sources.path(), QStringLiteral("keep.png"), Qt::red),
                                   MakeSource(sources.path(), QStringLiteral("drop.png"), Qt::green),
                                   MakeSource(sources.path(), QStringLiteral("shared.png"), Qt::blue)};
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("notes.txt")), "the user's"));
        QVERIFY(WriteJpeg(dir.filePath(QStringLiteral("user.jpg")), 4, 4, Qt::gray));
        const QString path = dir.filePath(QStringLiteral("show.xml"));
        RecordingClipUi ui;
        auto pDoc = std::make_unique<CTamselDoc>(&ui);
        pDoc->SetWorkDir(dir.path());
        QuietObserver observer;
        QCOMPARE(ImportImages(*pDoc, pictures, -1, observer, 1), 3);
        QVERIFY(pDoc->DoSave(path));
        {
            // Another clip of the folder names "shared.jpg" too.
            CTamselDoc other;
            other.AddImage(ClipImage{QImage(), QStringLiteral("shared.jpg"), QSize(8, 8)});
            QVERIFY(other.DoSave(dir.filePath(QStringLiteral("other.xml"))));
        }
        pDoc->RemoveImage(2);
        pDoc->RemoveImage(1);
        QVERIFY(pDoc->DoFileSave());
        // Saved but open: an undo brings the pictures back.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("drop.jpg"))));
        pDoc->GetHistory().undo();
        QCOMPARE(pDoc->GetImageFileNames(), (QStringList{"keep.jpg", "drop.jpg"}));
        QVERIFY(ui.errors.empty());
        pDoc->GetHistory().redo();
        QVERIFY(pDoc->DoFileSave());
        pDoc->OnCloseDocument();
        pDoc.reset();
        QCOMPARE(Files(dir.path()),
                 (QStringList{"keep.jpg", "notes.txt", "other.xml", "other.xml.html", "other.xml.web.html",
                              "shared.jpg", "show.xml", "show.xml.html", "show.xml.web.html", "user.jpg", "xml.swf"}));
    }

    // A killed import leaves copies recorded by a process that has ended:
    // the next edit of a clip in the folder removes them, and its import
    // then takes the plain names again.
    void orphansOfAKilledImportGoWithTheNextEdit()
    {
        QTemporaryDir sources;
        QTemporaryDir dir;
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("beach_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            QVERIFY(WriteJpeg(dir.filePath(i == 0 ? QStringLiteral("beach.jpg") : name), 4, 4, Qt::red));
            RecordAs(dir.path(), i == 0 ? QStringLiteral("beach.jpg") : name, EndedProcess());
        }
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QVERIFY(doc.DoSave(dir.filePath(QStringLiteral("show.xml"))));
        QCOMPARE(Files(dir.path()).filter(QStringLiteral(".jpg")), QStringList());
        QuietObserver observer;
        QCOMPARE(
            ImportImages(doc, {MakeSource(sources.path(), QStringLiteral("beach.png"), Qt::blue)}, -1, observer, 1), 1);
        QCOMPARE(doc.GetImageFileNames(), QStringList{QStringLiteral("beach.jpg")});
    }
};

QTEST_GUILESS_MAIN(TestCopyManifest)
#include "tst_copy_manifest.moc"
