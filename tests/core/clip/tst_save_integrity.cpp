// A save commits all or nothing: every name is checked before a byte is
// written, the web copies go in before the page that shows them, the clip
// file is renamed last, and what a killed save leaves is removed by the next
// one.

#include <climits>
#include <csignal>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/publish/clip_package.h"
#include "core/publish/web_copies.h"
#include "core/publish/web_page.h"
#include "core/util/file_io.h"
#include "core/xml/slide_xml_reader.h"
#include "tests/common/clip_files.h"
#include "tests/common/published_pictures.h"
#include "tests/common/recording_clip_ui.h"

namespace {

constexpr int kNameMax = 255;
const char* const kKillArgument = "--save-killed-at-rename";

// Every file of the folder with its content.
std::map<QString, QByteArray> Snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        files[name] = ReadBytes(folder + u'/' + name);
    return files;
}

QStringList Temporaries(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".vellix-tmp-*")}, QDir::Files | QDir::Hidden);
}

bool Open(CTamselDoc& doc, const QString& path)
{
    if (!doc.OnOpenDocument(path))
        return false;
    doc.SetPathName(path, false);
    return true;
}

// A clip of one picture, saved, with a second picture's copy beside it.
bool MakeSavedClip(const QString& folder)
{
    for (const QString& name : {QStringLiteral("base.jpg"), QStringLiteral("added.jpg")}) {
        if (!WriteJpeg(folder + u'/' + name, 8, 6, Qt::green))
            return false;
    }
    CTamselDoc doc;
    doc.AddImage(ClipImage{QImage(), QStringLiteral("base.jpg"), QSize(8, 6)});
    return doc.DoSave(folder + QStringLiteral("/show.xml"));
}

// Opens the clip, adds a picture, changes the width and saves: new web
// copies for both pictures, the old ones removed, the whole package.
bool ChangeAndSave(const QString& clipPath)
{
    CTamselDoc doc;
    if (!Open(doc, clipPath))
        return false;
    doc.AddImage(ClipImage{QImage(), QStringLiteral("added.jpg"), QSize(8, 6)});
    ClipParameters parameters = doc.GetParameters();
    parameters.width = 55;
    doc.SetParameters(parameters);
    return doc.DoFileSave();
}

// The child's part: ChangeAndSave, ended as a kill ends it just before the
// given rename.
int SaveKilledAtRename(const QString& clipPath, int renameIndex)
{
    int renames = 0;
    SetRenameHookForTests([&renames, renameIndex](const QString&) {
        if (renames++ == renameIndex)
            ::_exit(9);
    });
    ChangeAndSave(clipPath);
    return 3;  // not killed: the hook was never reached
}

// What ChangeAndSave renames, in order, saving uninterrupted.
QStringList RenamesOfTheChange()
{
    QTemporaryDir dir;
    QStringList renamed;
    if (!MakeSavedClip(dir.path()))
        return {};
    SetRenameHookForTests([&renamed, &dir](const QString& path) { renamed << path.mid(dir.path().size() + 1); });
    const bool bSaved = ChangeAndSave(dir.filePath(QStringLiteral("show.xml")));
    SetRenameHookForTests({});
    return bSaved ? renamed : QStringList();
}

// Every picture the web page names is there, as a file of the folder.
QStringList MissingPictures(const QString& folder)
{
    QStringList missing;
    for (const QString& file : WebPagePictureFiles(folder + QStringLiteral("/show.xml.web.html"))) {
        if (!QFileInfo(folder + u'/' + file).isFile())
            missing << file;
    }
    return missing;
}

}  // namespace

class TestSaveIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!BuildClipPackage({}, "x.xml", {}).files.empty(), "the build carries the player"); }

    // Clip names whose longest published name (web page, player page, lock,
    // clip file) is at or one byte over what a file name may have: one that
    // does not fit is refused before anything is written, naming it.
    void namesAtAndOverTheLimit_data()
    {
        QTest::addColumn<QString>("clipName");
        QTest::addColumn<QString>("refusedSuffix");  // empty: saved
        const auto nameOfBytes = [](int bytes, const QString& suffix) {
            return QString(bytes - int(suffix.toUtf8().size()), u'n') + suffix;
        };
        // The web page ".web.html" is the longest: it fits exactly.
        QTest::newRow("web page at the limit") << nameOfBytes(kNameMax - 9, ".xml") << QString();
        QTest::newRow("web page one over") << nameOfBytes(kNameMax - 8, ".xml") << QStringLiteral(".web.html");
        // The lock ".lock" and the player page ".html" are one byte over
        // together; the lock is checked first.
        QTest::newRow("player page and lock one over") << nameOfBytes(kNameMax - 4, ".xml") << QStringLiteral(".lock");
        QTest::newRow("clip file at the limit") << nameOfBytes(kNameMax, ".xml") << QStringLiteral(".lock");
        QTest::newRow("clip file one over") << nameOfBytes(kNameMax + 1, ".xml") << QStringLiteral(".lock");
        // Bytes count, not characters: two bytes each.
        QTest::newRow("two-byte characters one over")
            << QString((kNameMax - 13) / 2, QChar(0xE9)) + QStringLiteral("n.xml") << QStringLiteral(".web.html");
    }
    void namesAtAndOverTheLimit()
    {
        QFETCH(QString, clipName);
        QFETCH(QString, refusedSuffix);
        QTemporaryDir dir;
        QVERIFY(WriteJpeg(dir.filePath(QStringLiteral("p.jpg")), 8, 6, Qt::red));
        const std::map<QString, QByteArray> before = Snapshot(dir.path());
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        doc.AddImage(ClipImage{QImage(), QStringLiteral("p.jpg"), QSize(8, 6)});
        const QString path = dir.filePath(clipName);
        const bool bSaved = doc.DoSave(path);
        if (refusedSuffix.isEmpty()) {
            QVERIFY2(bSaved, ui.errors.empty() ? "" : qPrintable(ui.errors.front().strText));
            QVERIFY(QFile::exists(path + QStringLiteral(".web.html")));
            return;
        }
        QVERIFY(!bSaved);
        QCOMPARE(Snapshot(dir.path()), before);
        QCOMPARE(ui.errors.size(), size_t(1));
        const QString text = ui.errors.front().strText;
        QVERIFY2(text.contains(clipName + refusedSuffix) || text.contains(QFileInfo(path).fileName() + refusedSuffix),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("at most 255")), qPrintable(text));
    }

    void pathOverTheSystemsLimitIsNamed()
    {
        const QString path =
            QStringLiteral("/tmp/") + QStringLiteral("folder/").repeated(600) + QStringLiteral("x.xml");
        const QString reason = FileNameFitReason(path);
        QVERIFY2(reason.contains(path) && reason.contains(QString::number(PATH_MAX - 1)), qPrintable(reason));
        QCOMPARE(FileNameFitReason(QStringLiteral("/tmp/x.xml")), QString());
    }

    // A save killed just before each of its renames (web copies and their
    // record first, the clip file's last): the package still opens, as it
    // was or as saved, its web page names only files that are there, and
    // the next save removes what the killed one left: temporaries, and web
    // copies no page uses.
    void saveKilledAtEachRename_data()
    {
        QTest::addColumn<int>("renameIndex");
        QTest::addColumn<bool>("bClipFileSaved");
        const QStringList renames = RenamesOfTheChange();
        const int clipFileRename = int(renames.indexOf(QStringLiteral("show.xml")));
        QVERIFY(clipFileRename > 4);
        for (int i = 0; i < int(renames.size()); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i).arg(renames[i]))) << i << (i > clipFileRename);
    }
    void saveKilledAtEachRename()
    {
        QFETCH(int, renameIndex);
        QFETCH(bool, bClipFileSaved);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.xml"));
        const QString webFolder = path + QStringLiteral(".web");
        QVERIFY(MakeSavedClip(dir.path()));
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral(".vellix-tmp-notOurs")), "a file of the user"));

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kKillArgument), QString::number(renameIndex), path});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 9);
        QCOMPARE(MissingPictures(dir.path()), QStringList());

        RecordingClipUi ui;
        CTamselDoc reopened(&ui);
        QVERIFY(Open(reopened, path));
        QVERIFY(ui.errors.empty());
        // The clip file is renamed after every file its pages need.
        if (bClipFileSaved) {
            QCOMPARE(reopened.GetImageFileNames(), (QStringList{"base.jpg", "added.jpg"}));
            QCOMPARE(reopened.GetParameters().width, 55);
        } else {
            QCOMPARE(reopened.GetImageFileNames(), QStringList{QStringLiteral("base.jpg")});
            reopened.AddImage(ClipImage{QImage(), QStringLiteral("added.jpg"), QSize(8, 6)});
        }
        ClipParameters parameters = reopened.GetParameters();
        parameters.width = 130;
        reopened.SetParameters(parameters);
        QVERIFY(reopened.DoFileSave());
        QVERIFY2(ui.errors.empty(), ui.errors.empty() ? "" : qPrintable(ui.errors.front().strText));
        QCOMPARE(Temporaries(dir.path()), QStringList{QStringLiteral(".vellix-tmp-notOurs")});
        QCOMPARE(ParseSlideXml(ReadBytes(path)).ImageSources(), (QStringList{"base.jpg", "added.jpg"}));
        // The web folder holds what the page shows, each at its size, and
        // its record: nothing the killed save made for the other width.
        QCOMPARE(MissingPictures(dir.path()), QStringList());
        QStringList expected{kWebCopiesRecordName};
        for (const QString& file : WebPagePictureFiles(path + kWebPageSuffix)) {
            QVERIFY2(file.startsWith(QStringLiteral("show.xml.web/")), qPrintable(file));
            expected << file.mid(13);
            const bool bDouble = file.contains(QStringLiteral(".260x200."));
            QCOMPARE(QImage(dir.filePath(file)).size(), bDouble ? QSize(260, 200) : QSize(130, 100));
        }
        QCOMPARE(expected.size(), 5);
        expected.sort();
        QStringList listed = QDir(webFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        listed.sort();
        QCOMPARE(listed, expected);
    }

    // A temporary whose writer is still at work holds its lock: it stays.
    void temporaryOfAWriterAtWorkStays()
    {
        QTemporaryDir dir;
        const QString busy = dir.filePath(QStringLiteral(".vellix-tmp-busy01"));
        const QString left = dir.filePath(QStringLiteral(".vellix-tmp-left01"));
        QVERIFY(WriteBytes(busy, "x") && WriteBytes(left, "y"));
        QFile held(busy);
        QVERIFY(held.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(held.handle(), LOCK_EX), 0);
        QCOMPARE(RemoveLeftoverTemporaries(dir.path()), QStringList{left});
        QVERIFY(QFile::exists(busy));
    }

    // A link the clip file cannot hold never makes every save fail without
    // a word: a clip file carrying one is refused when it is opened, with the
    // reason, and a save that meets one names it and where to change it.
    void linkTheFileCannotHold()
    {
        ClipParameters parameters;
        parameters.linkUrl = QStringLiteral("a%zz");
        const ClipPackage package = BuildClipPackage(parameters, QStringLiteral("show.xml"), {});
        QVERIFY(package.error && package.files.empty());
        const QString text = DescribeSaveError(*package.error).text;
        QVERIFY2(text.contains(QStringLiteral("a%zz")) && text.contains(QStringLiteral("Clip settings")),
                 qPrintable(text));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.xml"));
        const QByteArray bytes = Utf16LeWithBom(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><slideshow><movie_width>130</movie_width>"
                           "<movie_height>100</movie_height><fx_type>11</fx_type><pause_time>2</pause_time>"
                           "<speed>2</speed><url>a%zz</url><images/></slideshow>"));
        QVERIFY(WriteBytes(path, bytes));
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QVERIFY(!doc.OnOpenDocument(path));
        QCOMPARE(ui.errors.size(), size_t(1));
        QVERIFY2(ui.errors.front().strText.contains(path), qPrintable(ui.errors.front().strText));
        QCOMPARE(ReadBytes(path), bytes);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], kKillArgument) == 0) {
        QCoreApplication app(argc, argv);
        return SaveKilledAtRename(QString::fromLocal8Bit(argv[3]), std::atoi(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestSaveIntegrity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_save_integrity.moc"
