/*
 * Pins down how a clip document behaves while it is edited, set up, named and stepped through.
 * Most tests give the document a recording interface that answers its dialogs and keeps the status
 * texts, errors, recent files and last work folder, then compare those records with the document's
 * own state. Tests of the picture list first bring the clip to a known, unmodified state, so that
 * a changed flag can come only from the step under test. Tests of the settings install a dialog
 * function before the call that shows it; the function edits the values in place and returns
 * whether the user accepted.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/clip_settings.h"
#include "core/clip/tamsel_doc.h"
#include "tests/common/clip_files.h"
#include "tests/common/clip_name_rule.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// The bitmap exists only in memory, and no file of that name is written. The 4 × 3 size is
// arbitrary; it only has to be a bitmap that is not null.
ClipImage Picture(const QString& name)
{
    QImage bitmap(4, 3, QImage::Format_RGB888);
    bitmap.fill(Qt::red);
    return ClipImage{bitmap, name};
}

// A clip holding pictures "p0".."p<count-1>" with the given one current.
void Fill(CTamselDoc& doc, int count, int current)
{
    // Each add moves the current picture on by one, so after the loop the last picture is current,
    // or none when the count is 0.
    for (int i = 0; i < count; ++i)
        doc.AddImage(Picture(QStringLiteral("p%1").arg(i)));
    // -1 means no current picture and fits only an empty clip, where there is nothing to select.
    if (current >= 0)
        doc.SetCurrentImage(current);
    // Stops the run when a row asks for an impossible start, such as three pictures with none
    // current.
    QTEST_ASSERT(doc.GetCurrentImage() == current);
    // Comes last because adding pictures marks the clip as modified. The status texts the adds
    // sent remain in the recorder, so tests that compare the whole list clear it themselves.
    doc.SetModifiedFlag(false);
}

}  // namespace

class TestTamselDoc : public QObject
{
    Q_OBJECT

private slots:
    void freshClipHasDefaults()
    {
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QCOMPARE(doc.GetImageCount(), 0);
        // -1 stands for "no current picture", here and after the last picture is removed.
        QCOMPARE(doc.GetCurrentImage(), -1);
        QCOMPARE(doc.GetWorkDir(), QDir::currentPath());
        QVERIFY(doc.GetClipName().startsWith(QStringLiteral("Untitled")));
        const ClipParameters& parameters = doc.GetParameters();
        // These defaults are relied on by other tests here, for instance the width of 130 after a
        // cancelled dialog.
        QCOMPARE(parameters.effect, 11);
        QCOMPARE(parameters.pauseTime, 2);
        QCOMPARE(parameters.speed, 2);
        QCOMPARE(parameters.width, 130);
        QCOMPARE(parameters.height, 100);
        QVERIFY(QUrl(parameters.linkUrl).isValid());
        QCOMPARE(QUrl(parameters.linkUrl).scheme(), QStringLiteral("http"));
        QVERIFY(!doc.IsModified());

        doc.UpdateStatusText();
        // The list holds exactly one text, so making the document sent none by itself.
        QCOMPARE(ui.statusTexts, QStringList{QStringLiteral("Empty clip.")});
    }

    void untitledNumbersAreNeverGivenBack()
    {
        // "Untitled" has eight letters, so the number starts at position 8. It is read and not
        // assumed, because documents made by earlier tests have used up numbers. This temporary
        // document is gone at the end of the statement.
        const int first = CTamselDoc().GetClipName().mid(8).toInt();
        CTamselDoc opened;  // opening a clip constructs a document too
        const CTamselDoc second;
        // The number after the first one, although the first document no longer exists: a freed
        // number is not handed out again.
        QCOMPARE(opened.GetClipName(), QStringLiteral("Untitled%1").arg(first + 1));
        QCOMPARE(second.GetClipName(), QStringLiteral("Untitled%1").arg(first + 2));
    }

    void addingMovesTheCurrentPictureByOne_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expectedCurrent");
        QTest::addColumn<QString>("expectedStatus");
        QTest::newRow("empty clip") << 0 << -1 << 0 << "Current image in clip - 1 from 1.";
        // The new picture goes to the end, at index 5, while the current index only steps from 1
        // to 2. The status text counts from one, hence "3 from 6".
        QTest::newRow("second of five") << 5 << 1 << 2 << "Current image in clip - 3 from 6.";
        // Starting from the last picture, the step of one lands on the new picture itself.
        QTest::newRow("last of three") << 3 << 2 << 3 << "Current image in clip - 4 from 4.";
    }
    void addingMovesTheCurrentPictureByOne()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        Fill(doc, count, current);
        doc.AddImage(Picture(QStringLiteral("new")));
        QFETCH(int, expectedCurrent);
        QCOMPARE(doc.GetCurrentImage(), expectedCurrent);
        QCOMPARE(doc.GetImageFileName(doc.GetImageCount() - 1), QStringLiteral("new"));
        QFETCH(QString, expectedStatus);
        // Only the last text is compared, since filling the clip has sent texts of its own.
        QCOMPARE(ui.statusTexts.last(), expectedStatus);
        QVERIFY(doc.IsModified());
    }

    void threePicturesAddedLeaveTheThirdCurrent()
    {
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        for (const char* name : {"a", "b", "c"})
            doc.AddImage(Picture(QString::fromLatin1(name)));
        QCOMPARE(doc.GetCurrentImage(), 2);
        // One text for each add, each with the count as it was at that moment.
        QCOMPARE(ui.statusTexts, QStringList({QStringLiteral("Current image in clip - 1 from 1."),
                                              QStringLiteral("Current image in clip - 2 from 2."),
                                              QStringLiteral("Current image in clip - 3 from 3.")}));
    }

    void insertImage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("inserted");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<int>("expectedCurrent");
        // The current index stays 0, but the picture at that place is now x: the index is kept,
        // not the picture.
        QTest::newRow("first place, current 0 becomes x") << 2 << 0 << 0 << true << QStringList{"x", "p0", "p1"} << 0;
        QTest::newRow("before the current picture") << 3 << 2 << 2 << true << QStringList{"p0", "p1", "x", "p2"} << 2;
        // -1 is accepted only while the clip is empty; the next row shows it refused once there
        // are pictures.
        QTest::newRow("-1 on an empty clip appends") << 0 << -1 << -1 << true << QStringList{"x"} << 0;
        QTest::newRow("-1 on a clip with pictures does nothing")
            << 2 << 1 << -1 << false << QStringList{"p0", "p1"} << 1;
        QTest::newRow("below -1 does nothing") << 2 << 1 << -2 << false << QStringList{"p0", "p1"} << 1;
        // An index equal to the count is refused, so inserting cannot append to a clip that has
        // pictures.
        QTest::newRow("at the count does nothing") << 2 << 1 << 2 << false << QStringList{"p0", "p1"} << 1;
        // Here 0 equals the count and is refused by the same rule; -1 is the way into an empty
        // clip.
        QTest::newRow("0 on an empty clip does nothing") << 0 << -1 << 0 << false << QStringList{} << -1;
    }
    void insertImage()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(bool, inserted);
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        Fill(doc, count, current);
        // Taken after the filling, so that the difference below belongs to the insert alone.
        const qsizetype statusBefore = ui.statusTexts.size();

        QFETCH(int, index);
        QCOMPARE(doc.InsertImage(index, Picture(QStringLiteral("x"))), inserted);
        QFETCH(QStringList, expectedNames);
        QCOMPARE(doc.GetImageFileNames(), expectedNames);
        QFETCH(int, expectedCurrent);
        QCOMPARE(doc.GetCurrentImage(), expectedCurrent);
        QCOMPARE(doc.IsModified(), inserted);
        // A refused insert must be silent: no status text and, as checked above, no modified flag.
        QCOMPARE(ui.statusTexts.size(), statusBefore + (inserted ? 1 : 0));
    }

    void removeImage_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<int>("expectedCurrent");
        QTest::addColumn<QString>("expectedStatus");
        // The index stays 1 and now means p2, which has moved up.
        QTest::newRow("current in the middle, the next one takes its place")
            << 3 << 1 << 1 << true << QStringList{"p0", "p2"} << 1 << "Current image in clip - 2 from 2.";
        // Index 2 no longer exists with two pictures left, so the current index falls back to 1.
        QTest::newRow("current at the highest index, the new last one is current")
            << 3 << 2 << 2 << true << QStringList{"p0", "p1"} << 1 << "Current image in clip - 2 from 2.";
        QTest::newRow("the last remaining picture") << 1 << 0 << 0 << true << QStringList{} << -1 << "Empty clip.";
        // Removing p0 leaves the index at 1, so the current picture changes from p1 to p2 although
        // p1 is still in the clip.
        QTest::newRow("before the current one keeps the index")
            << 3 << 1 << 0 << true << QStringList{"p1", "p2"} << 1 << "Current image in clip - 2 from 2.";
        // The empty status is a filler, because a refused removal is compared with an empty list.
        QTest::newRow("negative index") << 2 << 0 << -1 << false << QStringList{"p0", "p1"} << 0 << "";
        QTest::newRow("index past the end") << 2 << 0 << 2 << false << QStringList{"p0", "p1"} << 0 << "";
    }
    void removeImage()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(bool, removed);
        QFETCH(QString, expectedStatus);
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        Fill(doc, count, current);
        // The whole list is compared below, so the texts from the filling have to go first.
        ui.statusTexts.clear();

        QFETCH(int, index);
        QCOMPARE(doc.RemoveImage(index), removed);
        QFETCH(QStringList, expectedNames);
        QCOMPARE(doc.GetImageFileNames(), expectedNames);
        QFETCH(int, expectedCurrent);
        QCOMPARE(doc.GetCurrentImage(), expectedCurrent);
        QCOMPARE(doc.IsModified(), removed);
        QCOMPARE(ui.statusTexts, removed ? QStringList{expectedStatus} : QStringList{});
    }

    void removedBitmapIsReleasedByTheClip()
    {
        CTamselDoc doc;
        ClipImage image = Picture(QStringLiteral("a"));
        // QImage copies share their pixels and cache key until one of them is changed, so an equal
        // key shows that the clip holds this very image and not a deep copy.
        const qint64 key = image.hBitmap.cacheKey();
        doc.AddImage(image);
        // Drops the test's own reference; the pixels must now live on through the clip.
        image = ClipImage{};  // the clip is now the only owner
        QCOMPARE(doc.GetImageBitmap(0).cacheKey(), key);
        QVERIFY(doc.RemoveImage(0));
        // Index 0 is now past the end, and the lookup answers with a null image.
        QVERIFY(doc.GetImageBitmap(0).isNull());
    }

    void stepping_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("expectedCurrent");
        QTest::newRow("next in the middle") << "next" << 3 << 1 << true << 2;
        // Stepping does not wrap round: at the end it returns false and the index stays.
        QTest::newRow("next on the last") << "next" << 3 << 2 << false << 2;
        QTest::newRow("prev in the middle") << "prev" << 3 << 1 << true << 0;
        QTest::newRow("prev on the first") << "prev" << 3 << 0 << false << 0;
        QTest::newRow("next on an empty clip") << "next" << 0 << -1 << false << -1;
        QTest::newRow("prev on an empty clip") << "prev" << 0 << -1 << false << -1;
        QTest::newRow("first") << "first" << 3 << 2 << true << 0;
        QTest::newRow("last") << "last" << 3 << 0 << true << 2;
        // On an empty clip there is no first picture to go to, so the index stays -1.
        QTest::newRow("first on an empty clip") << "first" << 0 << -1 << false << -1;
        QTest::newRow("last on an empty clip") << "last" << 0 << -1 << false << -1;
    }
    void stepping()
    {
        QFETCH(QString, step);
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(bool, moved);
        QFETCH(int, expectedCurrent);
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        Fill(doc, count, current);
        ui.statusTexts.clear();

        // Only the next and prev branches compare a return value. For first and last, the expected
        // move shows in the current index and in the status text below.
        if (step == QLatin1String("next"))
            QCOMPARE(doc.NextImage(), moved);
        else if (step == QLatin1String("prev"))
            QCOMPARE(doc.PrevImage(), moved);
        else if (step == QLatin1String("first"))
            doc.FirstImage();
        else
            doc.LastImage();
        QCOMPARE(doc.GetCurrentImage(), expectedCurrent);
        // The index counts from 0 and the text from 1: index 2 of three pictures reads "3 from 3".
        // A step that does not move sends no text.
        const QStringList expectedStatus{
            QStringLiteral("Current image in clip - %1 from %2.").arg(expectedCurrent + 1).arg(count)};
        QCOMPARE(ui.statusTexts, moved ? expectedStatus : QStringList{});
        // Which picture is current is not part of what a save must keep, so stepping leaves the
        // clip unmodified.
        QVERIFY(!doc.IsModified());
    }

    void bitmapsAndNamesAreLookedUpExactly()
    {
        CTamselDoc doc;
        doc.AddImage(Picture(QStringLiteral("Beach.jpg")));
        doc.AddImage(ClipImage{QImage(), QStringLiteral("nobitmap.jpg")});
        QVERIFY(!doc.GetImageBitmap(0).isNull());
        // A picture without a bitmap and an index outside the clip give the same null image, so a
        // null result alone does not tell them apart.
        QVERIFY(doc.GetImageBitmap(1).isNull());
        QVERIFY(doc.GetImageBitmap(-1).isNull());
        QVERIFY(doc.GetImageBitmap(2).isNull());
        QVERIFY(doc.HasImageFile(QStringLiteral("Beach.jpg")));
        // Names must match in letter case and, as the next line shows, in full with their
        // extension.
        QVERIFY(!doc.HasImageFile(QStringLiteral("beach.jpg")));
        QVERIFY(!doc.HasImageFile(QStringLiteral("Beach")));
    }

    void settingsCancelledChangeNothing()
    {
        QTemporaryDir root;
        RecordingClipUi ui;
        // The values are changed before the dialog is cancelled, so the test fails if the document
        // takes them over without looking at the answer.
        ui.settingsDialog = [&](ClipSettings& values) {
            values.workDir = root.filePath(QStringLiteral("new"));
            values.clipName = QStringLiteral("changed");
            values.parameters.width = 7;
            return false;
        };
        CTamselDoc doc(&ui);
        const QString name = doc.GetClipName();
        QVERIFY(!doc.EditSettings());
        QCOMPARE(doc.GetClipName(), name);
        QCOMPARE(doc.GetParameters().width, 130);
        QVERIFY(!doc.IsModified());
        // The work folder may be made only after the user accepts.
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("new"))));
        QVERIFY(ui.recentFiles.isEmpty());
    }

    void settingsShowSignedNumbersBitForBit()
    {
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        ClipParameters parameters = doc.GetParameters();
        // Values outside the usual range must reach the dialog as they are, neither clamped nor
        // replaced by a default.
        parameters.pauseTime = -1;
        parameters.effect = 40;
        doc.SetParameters(parameters);
        // No dialog function is installed, and the result does not matter here: the recorder keeps
        // the values it was shown, and those are compared.
        doc.EditSettings();
        QCOMPARE(ui.shownSettings.size(), size_t(1));
        const ClipSettings& shown = ui.shownSettings.front();
        QCOMPARE(shown.parameters.pauseTime, -1);
        QCOMPARE(shown.parameters.width, 130);
        QCOMPARE(shown.parameters.height, 100);
        QCOMPARE(shown.parameters.speed, 2);
        QCOMPARE(shown.parameters.effect, 40);
        QCOMPARE(shown.clipName, doc.GetClipName());
        QCOMPARE(shown.workDir, doc.GetWorkDir());
        QCOMPARE(shown.parameters.linkUrl, doc.GetParameters().linkUrl);
    }

    // The rows come from a shared helper, which has to supply the columns "entered" and "expected"
    // fetched below.
    void clipNameRule_data() { AddClipNameRuleRows(); }
    void clipNameRule()
    {
        QFETCH(QString, entered);
        QTemporaryDir root;
        RecordingClipUi ui;
        ui.settingsDialog = [&](ClipSettings& values) {
            values.clipName = entered;
            values.workDir = root.path();
            return true;
        };
        CTamselDoc doc(&ui);
        QVERIFY(doc.EditSettings());
        QFETCH(QString, expected);
        QCOMPARE(doc.GetClipName(), expected);
        QCOMPARE(doc.GetTitle(), doc.GetClipName());
        // The clip name is the last part of the path as it stands, so any extension is already in
        // the name.
        QCOMPARE(doc.GetPathName(), root.path() + u'/' + doc.GetClipName());
    }

    void workDirectoryRule_data()
    {
        QTest::addColumn<QString>("entered");   // below a fresh folder "@/"; "" stays empty
        QTest::addColumn<QString>("lastKept");  // the work directory the user interface keeps
        QTest::addColumn<QString>("expected");  // "~" is the home folder
        QTest::newRow("no trailing separator") << "@/clips"
                                               << ""
                                               << "@/clips/";
        QTest::newRow("trailing separator") << "@/clips/"
                                            << ""
                                            << "@/clips/";
        QTest::newRow("empty means the folder worked in last") << ""
                                                               << "@/last"
                                                               << "@/last/";
        QTest::newRow("empty with no folder kept means home") << ""
                                                              << ""
                                                              << "~/";
        // A kept folder that has vanished is not made again; the home folder is used in its place.
        QTest::newRow("empty when the folder kept is gone means home") << ""
                                                                       << "@/gone"
                                                                       << "~/";
    }
    void workDirectoryRule()
    {
        QFETCH(QString, entered);
        QFETCH(QString, lastKept);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // Only "last" is made. "@/gone" stays absent for its row, and "@/clips" is left for the
        // document to make.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("last")));
        // The path is taken by value because replace changes the string in place. An empty path
        // stays empty, which is the case some rows need.
        const auto place = [&root](QString path) {
            return path.replace(u'@', root.path()).replace(u'~', QDir::homePath());
        };
        RecordingClipUi ui;
        ui.lastWorkDir = place(lastKept);
        ui.settingsDialog = [&](ClipSettings& values) {
            values.workDir = place(entered);
            values.clipName = QStringLiteral("show");
            return true;
        };
        CTamselDoc doc(&ui);
        QVERIFY(doc.EditSettings());

        const QString expectedDir = place(expected);
        QCOMPARE(doc.GetWorkDir(), expectedDir);
        // For "@/clips" this shows that accepting the settings made the folder, since the test did
        // not.
        QVERIFY(QFileInfo(expectedDir).isDir());
        // The folder already ends in a separator, and the entered name "show" has gained its
        // extension.
        QCOMPARE(doc.GetPathName(), expectedDir + QStringLiteral("show.xml"));
    }

    // A new clip makes every missing level of its work folder and is saved
    // there at once.
    void newClipMakesItsWholeWorkFolder()
    {
        QTemporaryDir root;
        // None of the three levels exists yet, so making only the last one would fail.
        const QString workDir = root.filePath(QStringLiteral("a/b/c"));
        RecordingClipUi ui;
        ui.settingsDialog = [&](ClipSettings& values) {
            values.workDir = workDir;
            values.clipName = QStringLiteral("show");
            return true;
        };
        CTamselDoc doc(&ui);
        // Accepting the dialog is enough: the file is on disk without a separate save call.
        QVERIFY(doc.OnNewDocument());

        const QString path = workDir + QStringLiteral("/show.xml");
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(ui.errors.empty());
        QCOMPARE(ui.recentFiles.last(), path);
        // The save inside the call has cleared the flag that accepted settings set.
        QVERIFY(!doc.IsModified());
    }

    // The recent-file list names only clips that were written: a new clip
    // whose first save fails, or a rename not yet saved, leaves it alone.
    void neverWrittenPathStaysOffTheRecentFiles()
    {
        QTemporaryDir root;
        // A folder cannot be made below a plain file.
        QVERIFY(WriteBytes(root.filePath(QStringLiteral("file")), "x"));
        RecordingClipUi ui;
        ui.settingsDialog = [&](ClipSettings& values) {
            values.workDir = root.filePath(QStringLiteral("file/sub"));
            values.clipName = QStringLiteral("lost");
            return true;
        };
        CTamselDoc lost(&ui);
        // The clip comes into being even though its first save failed. The failure shows as one
        // error and not in the return value.
        QVERIFY(lost.OnNewDocument());
        QCOMPARE(ui.errors.size(), size_t(1));
        QVERIFY(ui.recentFiles.isEmpty());

        ui.settingsDialog = [&](ClipSettings& values) {
            values.workDir = root.path();
            values.clipName = QStringLiteral("kept");
            return true;
        };
        CTamselDoc kept(&ui);
        QVERIFY(kept.OnNewDocument());
        QCOMPARE(ui.recentFiles, QStringList{root.filePath(QStringLiteral("kept.xml"))});
        // Only the name is changed; the work folder keeps the value the dialog was shown, so the
        // new file lands in the same folder.
        ui.settingsDialog = [&](ClipSettings& values) {
            values.clipName = QStringLiteral("renamed");
            return true;
        };
        QVERIFY(kept.EditSettings());
        // The renamed path is not listed yet, because nothing has been written under it.
        QCOMPARE(ui.recentFiles.size(), 1);
        // This save writes renamed.xml, and only now does its path enter the list.
        QVERIFY(kept.DoFileSave());
        QCOMPARE(ui.recentFiles.last(), root.filePath(QStringLiteral("renamed.xml")));
    }

    void settingsAcceptedWithoutChangeStillMarkModified()
    {
        QTemporaryDir root;
        const QString missing = root.filePath(QStringLiteral("not-yet"));
        RecordingClipUi ui;
        ui.settingsDialog = [&](ClipSettings& values) {
            values.workDir = missing;
            return true;
        };
        CTamselDoc doc(&ui);
        // The document already has this folder, so the dialog hands back what it was given. What
        // counts is that the user accepted.
        doc.SetWorkDir(missing);
        QVERIFY(doc.EditSettings());
        QVERIFY(doc.IsModified());
        // The folder is made even though its name did not change, because it was not there yet.
        QVERIFY(QFileInfo(missing).isDir());
        // Nothing is written yet, so the recent-file list waits for the save.
        QVERIFY(ui.recentFiles.isEmpty());
        QCOMPARE(doc.GetParameters().width, 130);
        QCOMPARE(doc.GetParameters().linkUrl, CTamselDoc::DefaultLinkUrl());
    }

    void settingsWriteEveryValueBack()
    {
        QTemporaryDir root;
        RecordingClipUi ui;
        ui.settingsDialog = [&](ClipSettings& values) {
            values.workDir = root.path();
            values.clipName = QStringLiteral("show");
            // The ampersand must come back as typed; escaping belongs to the file format and not
            // to the stored value.
            values.parameters.linkUrl = QStringLiteral("http://example.org/a?b=1&c=2");
            values.parameters.effect = 13;
            values.parameters.speed = 5;
            // A negative pause and a width of 1 are stored as entered, not pulled into a range.
            values.parameters.pauseTime = -1;
            values.parameters.width = 1;
            values.parameters.height = 640;
            return true;
        };
        CTamselDoc doc(&ui);
        QVERIFY(doc.EditSettings());
        const ClipParameters& parameters = doc.GetParameters();
        QCOMPARE(parameters.linkUrl, QStringLiteral("http://example.org/a?b=1&c=2"));
        QCOMPARE(parameters.effect, 13);
        QCOMPARE(parameters.speed, 5);
        QCOMPARE(parameters.pauseTime, -1);
        QCOMPARE(parameters.width, 1);
        QCOMPARE(parameters.height, 640);
    }

    void newClipCancelledDoesNotComeIntoBeing()
    {
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        // With no dialog function installed the recorder's answer counts as cancelled, so the new
        // clip is given up after the dialog was shown once.
        QVERIFY(!doc.OnNewDocument());
        QCOMPARE(ui.shownSettings.size(), size_t(1));
    }

    // A new clip proposes the work directory used last, when it is still a
    // folder; otherwise the one it was made with.
    void newClipProposesTheLastWorkDir_data()
    {
        QTest::addColumn<QString>("last");  // "@" is a folder that exists
        QTest::addColumn<bool>("proposed");
        QTest::newRow("a folder") << "@" << true;
        QTest::newRow("none yet") << "" << false;
        QTest::newRow("gone since") << "@/gone" << false;
    }
    void newClipProposesTheLastWorkDir()
    {
        QFETCH(QString, last);
        QFETCH(bool, proposed);
        QTemporaryDir dir;
        RecordingClipUi ui;
        // An empty value stays empty, and "@/gone" becomes a path below the folder that was never
        // made.
        ui.lastWorkDir = last.replace(u'@', dir.path());
        CTamselDoc doc(&ui);
        // The dialog is cancelled, but the recorder has already kept what was proposed, which is
        // all this test reads.
        QVERIFY(!doc.OnNewDocument());
        QCOMPARE(ui.shownSettings.size(), size_t(1));
        QCOMPARE(ui.shownSettings.front().workDir, proposed ? dir.path() : QDir::currentPath());
    }

    // Setting up, saving and opening a clip each make its folder the one a
    // new clip proposes.
    void workDirIsRememberedWhereTheUserWorks()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first"));
        const QString second = dir.filePath(QStringLiteral("second"));
        RecordingClipUi ui;
        ui.settingsDialog = [&first](ClipSettings& values) {
            values.workDir = first;
            values.clipName = QStringLiteral("show");
            return true;
        };
        CTamselDoc doc(&ui);
        QVERIFY(doc.EditSettings());
        // The folder is remembered without the trailing separator that the document's own work
        // directory carries.
        QCOMPARE(ui.lastWorkDir, first);

        QVERIFY(QDir().mkpath(second));
        const QString saved = second + QStringLiteral("/show.xml");
        // Saving to another folder than the one set up moves the remembered folder along with it.
        QVERIFY(doc.DoSave(saved));
        QCOMPARE(ui.lastWorkDir, second);

        ui.lastWorkDir.clear();
        // A second recorder starts without a folder from this test, so the value checked below can
        // come only from the open.
        RecordingClipUi otherUi;
        CTamselDoc other(&otherUi);
        QVERIFY(other.OnOpenDocument(saved));
        QCOMPARE(otherUi.lastWorkDir, second);

        // A file that is refused is no place the user worked in.
        const QString notes = first + QStringLiteral("/notes.xml");
        {
            // The inner block closes the file, and so flushes it, before the document reads it.
            // The folder "first" exists because accepting the settings made it.
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("<not-a-clip/>") > 0);
        }
        // The file is well-formed XML but no clip, so the open is refused and the folder
        // remembered from the last good open stays.
        QVERIFY(!other.OnOpenDocument(notes));
        QCOMPARE(otherUi.lastWorkDir, second);
    }

    void saveModifiedAsksOnlyForChangedClips_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("expectedResult");
        QTest::addColumn<bool>("expectedAsked");
        // The answer Cancel would give false if it were asked for, so the expected true also shows
        // that no question was put.
        QTest::newRow("unchanged") << false << int(IDocumentUi::SaveAnswer::Cancel) << true << false;
        // "No" lets the caller go on without saving, while Cancel in the next row stops it.
        QTest::newRow("changed, No") << true << int(IDocumentUi::SaveAnswer::No) << true << true;
        QTest::newRow("changed, Cancel") << true << int(IDocumentUi::SaveAnswer::Cancel) << false << true;
    }
    void saveModifiedAsksOnlyForChangedClips()
    {
        RecordingClipUi ui;
        QFETCH(int, answer);
        // The answer travels through the table as an int and becomes the enum again here.
        ui.saveAnswer = static_cast<IDocumentUi::SaveAnswer>(answer);
        CTamselDoc doc(&ui);
        doc.SetTitle(QStringLiteral("show.xml"));
        QFETCH(bool, modified);
        doc.SetModifiedFlag(modified);
        QFETCH(bool, expectedResult);
        QCOMPARE(doc.SaveModified(), expectedResult);
        QFETCH(bool, expectedAsked);
        QCOMPARE(!ui.askedToSave.isEmpty(), expectedAsked);
        // Neither answer touches the flag: a clip the user declined to save is still a changed
        // one.
        QCOMPARE(doc.IsModified(), modified);
    }
};

// No window system is needed, because the recorder stands in for every dialog and QImage works
// without a display.
QTEST_GUILESS_MAIN(TestTamselDoc)
#include "tst_tamsel_doc.moc"
