/*
 * Imports two pictures into a temporary folder, gives the clip fixed parameters, saves it and
 * compares the folder's files with the reference folder. The subfolder of web copies is checked by
 * its entry names alone, and before the comparison, so this check also runs when the reference is
 * being rewritten. A rewriting run ends as skipped, never as passed.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

// A fixed clip, saved, must publish exactly the committed package: every file
// name and every byte. Any change of what a save writes shows here first.
// To accept an intended change, run the test with VELLIX_UPDATE_GOLDEN set:
// it then rewrites the committed files, and the diff shows what changed.

namespace {

// The macro must expand to a string literal, because it is joined with the rest of the path at
// compile time.
const QString kGoldenDir = QStringLiteral(VELLIX_TEST_DATA "/published-package");
const QString kClipName = QStringLiteral("Golden show.xml");

class SilentObserver : public IImportObserver
{
public:
    void ShowError(const QString& caption, const QString& text) override { errors << caption + u':' + text; }
    bool FileDone(int, int) override { return true; }
    QStringList errors;
};

// Lists only the plain files directly in the folder, sorted by name, so two folders can be
// compared as lists. Subfolders such as the one with the web copies do not appear.
QStringList FilesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class TestPublishedPackage : public QObject
{
    Q_OBJECT

private slots:
    void fixedClipPublishesTheCommittedPackage()
    {
        QTemporaryDir dir;
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        doc.SetWorkDir(dir.path() + u'/');
        const QString pictures = QStringLiteral(VELLIX_TEST_DATA "/imaging/");
        SilentObserver observer;
        const int added = ImportImages(doc,
                                       {pictures + QStringLiteral("bmp-rle4-four-quadrants.bmp"),
                                        pictures + QStringLiteral("png-with-jpeg-extension.jpg")},
                                       -1, observer, 1);
        // The collected texts go into the failure message, so a failed import says why before the
        // bare count below is compared.
        QVERIFY2(observer.errors.isEmpty(), qPrintable(observer.errors.join(u'\n')));
        QCOMPARE(added, 2);
        ClipParameters parameters;
        parameters.width = 320;
        parameters.height = 240;
        parameters.effect = 5;
        parameters.pauseTime = 3;
        parameters.speed = 1;
        // The ampersand in the link is a character XML cannot hold as it is, so the reference
        // files also pin how it is escaped.
        parameters.linkUrl = QStringLiteral("https://example.com/show?a=1&b=2");
        doc.SetParameters(parameters);
        QVERIFY(doc.DoSave(dir.filePath(kClipName)));
        QVERIFY(ui.errors.empty());

        // The web copies' bytes are libwebp's: only their names are fixed here.
        QCOMPARE(QDir(dir.filePath(kClipName + QStringLiteral(".web")))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral(".vellix-web-copies"),
                              QStringLiteral("bmp-rle4-four-quadrants.jpg.320x240.jpg"),
                              QStringLiteral("bmp-rle4-four-quadrants.jpg.640x480.jpg"),
                              QStringLiteral("png-with-jpeg-extension.jpg.320x240.jpg"),
                              QStringLiteral("png-with-jpeg-extension.jpg.640x480.jpg")}));
        const QStringList published = FilesIn(dir.path());
        if (qEnvironmentVariableIsSet("VELLIX_UPDATE_GOLDEN")) {
            // Emptying the folder first drops reference files that a save no longer writes;
            // overwriting alone would leave them and the name comparison would then fail.
            QDir(kGoldenDir).removeRecursively();
            QVERIFY(QDir().mkpath(kGoldenDir));
            for (const QString& name : published)
                QVERIFY(WriteBytes(kGoldenDir + u'/' + name, ReadBytes(dir.filePath(name))));
            QSKIP("golden package rewritten");
        }
        // Equal name lists come first: a missing or extra file fails here, and the loop can then
        // walk one list and find each name in both folders.
        QCOMPARE(published, FilesIn(kGoldenDir));
        for (const QString& name : published) {
            const QByteArray bytes = ReadBytes(dir.filePath(name));
            QVERIFY2(bytes == ReadBytes(kGoldenDir + u'/' + name), qPrintable(name + QStringLiteral(" differs")));
        }
    }
};

QTEST_GUILESS_MAIN(TestPublishedPackage)
#include "tst_published_package.moc"
