/*
 * Checks that the clip's changes can be undone and redone, and that the modified flag follows the
 * saved state. SavedClip sets up a saved clip of three pictures with an empty history, and its Run
 * turns a short text step into a call on the document. The table-driven test plays a chain of such
 * steps and compares the outcome; the other tests go to the document directly for pictures
 * reloaded from their copies, refused moves, grouped changes, the settings dialog, and opened or
 * new clips.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/clip_settings.h"
#include "core/clip/tamsel_doc.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// Handed out in turn, so p0 is red, p1 green and p2 blue. A later test relies on p1 being green,
// so the order counts.
const QColor kColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};

// A saved clip "show.xml" of p0, p1, p2 with p1 current, whose pictures have
// their JPEG copies in the work directory, as after an open.
struct SavedClip {
    QTemporaryDir dir;
    RecordingClipUi ui;
    // The document holds a pointer to ui, so ui has to be declared before it: it is then made
    // first and destroyed last.
    CTamselDoc doc{&ui};
    int nNextColour = 0;

    SavedClip()
    {
        // The pictures carry bare file names, so the document needs the folder into which MakeCopy
        // writes them.
        doc.SetWorkDir(dir.path());
        for (int i = 0; i < 3; ++i)
            doc.AddImage(MakeCopy(QStringLiteral("p%1").arg(i)));
        // The middle picture is current, so that changes on either side of it can show how the
        // index follows.
        doc.SetCurrentImage(1);
        doc.SetPathName(dir.filePath(QStringLiteral("show.xml")), false);
        // QVERIFY would only leave the constructor and let the test go on with a half-made clip;
        // QTEST_ASSERT ends the program.
        QTEST_ASSERT(doc.DoFileSave());
        // Cleared after the save, so that the undo steps of a scenario reach only the scenario's
        // own changes and stop at the saved clip.
        doc.GetHistory().clear();
        QTEST_ASSERT(!doc.IsModified());
    }

    // A picture as an import leaves it: its copy written, its bitmap made.
    ClipImage MakeCopy(const QString& name)
    {
        const QString fileName = name + QStringLiteral(".jpg");
        const QColor colour = kColours[nNextColour++ % 5];
        QTEST_ASSERT(WriteJpeg(dir.filePath(fileName), 8, 6, colour));
        // The bitmap has the exact colour, while the file went through lossy JPEG, so a picture
        // loaded from its copy may differ a little.
        QImage bitmap(8, 6, QImage::Format_RGB888);
        bitmap.fill(colour);
        return ClipImage{bitmap, fileName};
    }

    QStringList Names() const
    {
        QStringList names = doc.GetImageFileNames();
        // Takes off ".jpg", so "p0.jpg" becomes "p0"; each name must have an extension of that
        // length.
        for (QString& name : names)
            name.chop(4);
        return names;
    }

    // One step of a scenario: "add:x", "insert:1:x", "remove:0", "move:0:2",
    // "width:200", "touch" (a change outside the history), "undo", "redo", "save".
    void Run(const QString& step)
    {
        // "insert:1:x" gives "insert", "1" and "x". The parts are used without counting them, so a
        // step must be written in full. A failed QVERIFY or QFAIL below leaves only Run, and the
        // caller has to notice.
        const QStringList parts = step.split(u':');
        const QString& op = parts[0];
        if (op == QLatin1String("add"))
            doc.AddImage(MakeCopy(parts[1]));
        else if (op == QLatin1String("insert"))
            QVERIFY(doc.InsertImage(parts[1].toInt(), MakeCopy(parts[2])));
        else if (op == QLatin1String("remove"))
            QVERIFY(doc.RemoveImage(parts[1].toInt()));
        else if (op == QLatin1String("move"))
            QVERIFY(doc.MoveImage(parts[1].toInt(), parts[2].toInt()));
        else if (op == QLatin1String("width")) {
            // Starts from the present parameters, so that the width is all that changes.
            ClipParameters parameters = doc.GetParameters();
            parameters.width = parts[1].toInt();
            doc.SetParameters(parameters);
        } else if (op == QLatin1String("touch"))
            doc.SetModifiedFlag();
        else if (op == QLatin1String("undo"))
            doc.GetHistory().undo();
        else if (op == QLatin1String("redo"))
            doc.GetHistory().redo();
        else if (op == QLatin1String("save"))
            QVERIFY(doc.DoFileSave());
        else
            QFAIL(qPrintable(step));
    }
};

}  // namespace

class TestClipHistory : public QObject
{
    Q_OBJECT

private slots:
    // The columns hold the state after the last step. A width of 130 is that of the clip as set
    // up, and an empty text means there is nothing to undo or redo.
    void undoAndRedoSequences_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("redoText");
        const QStringList original{"p0", "p1", "p2"};

        QTest::newRow("add undone") << "add:x undo" << original << 1 << 130 << false << ""
                                    << "Add Picture";
        // Adding moves the current index on by one, from 1 to 2, and not to the new picture at 3.
        QTest::newRow("add redone") << "add:x undo redo" << QStringList{"p0", "p1", "p2", "x"} << 2 << 130 << true
                                    << "Add Picture"
                                    << "";
        QTest::newRow("insert undone") << "insert:1:x undo" << original << 1 << 130 << false << ""
                                       << "Insert Picture";
        QTest::newRow("insert redone") << "insert:1:x undo redo" << QStringList{"p0", "x", "p1", "p2"} << 1 << 130
                                       << true << "Insert Picture"
                                       << "";
        QTest::newRow("remove undone") << "remove:1 undo" << original << 1 << 130 << false << ""
                                       << "Remove Picture";
        // The steps give p0 p1, then p1 p0 with current 0; two undos bring back all three with
        // current 1, and the redo removes p2 again. The move is still there to be redone.
        QTest::newRow("remove of the last, current moves back, redone")
            << "remove:2 move:1:0 undo undo redo" << QStringList{"p0", "p1"} << 1 << 130 << true << "Remove Picture"
            << "Move Picture";
        QTest::newRow("move undone") << "move:1:2 undo" << original << 1 << 130 << false << ""
                                     << "Move Picture";
        // The current index goes with its picture: p1 moves from 1 to 2, and so does the index.
        QTest::newRow("move of the current picture")
            << "move:1:2" << QStringList{"p0", "p2", "p1"} << 2 << 130 << true << "Move Picture"
            << "";
        // Moving p0 behind the others shifts p1 from 1 to 0, and the index follows it although p1
        // itself was not moved.
        QTest::newRow("move past the current picture")
            << "move:0:2" << QStringList{"p1", "p2", "p0"} << 0 << 130 << true << "Move Picture"
            << "";
        QTest::newRow("settings undone") << "width:200 undo" << original << 1 << 130 << false << ""
                                         << "Change Clip Settings";
        QTest::newRow("settings redone") << "width:200 undo redo" << original << 1 << 200 << true
                                         << "Change Clip Settings"
                                         << "";
        QTest::newRow("everything undone back to the saved clip")
            << "insert:1:x move:0:3 remove:2 width:200 undo undo undo undo" << original << 1 << 130 << false << ""
            << "Insert Picture";
        // The insert gives p0 x p1 p2 with x current, the move x p1 p2 p0 with current 0, and the
        // removal of index 2 takes out p2. Four redos must end there, with the new width.
        QTest::newRow("everything redone") << "insert:1:x move:0:3 remove:2 width:200 undo undo undo undo redo redo "
                                              "redo redo"
                                           << QStringList{"x", "p1", "p0"} << 0 << 200 << true << "Change Clip Settings"
                                           << "";
        // The saved state is now the one after the add, so undoing the add leads away from it and
        // sets the flag.
        QTest::newRow("saving keeps the history, undo past it modifies")
            << "add:x save undo" << original << 1 << 130 << true << ""
            << "Add Picture";
        // The save came after both changes, so the flag clears only when both are redone. Removing
        // p0 keeps the index at 2, which then points to x.
        QTest::newRow("redo back to the saved state clears the flag")
            << "add:x remove:0 save undo undo redo redo" << QStringList{"p1", "p2", "x"} << 2 << 130 << false
            << "Remove Picture"
            << "";
        // The removal discards the undone add, so the last redo has nothing to do.
        QTest::newRow("a new change after undo drops what was undone")
            << "add:x undo remove:0 redo" << QStringList{"p1", "p2"} << 1 << 130 << true << "Remove Picture"
            << "";
        // Undo brings the history back to its clean point, but the flag set by hand is not the
        // history's to clear.
        QTest::newRow("a change outside the history keeps the flag")
            << "touch add:x undo" << original << 1 << 130 << true << ""
            << "Add Picture";
    }
    void undoAndRedoSequences()
    {
        QFETCH(QString, steps);
        SavedClip clip;
        for (const QString& step : steps.split(u' ')) {
            clip.Run(step);
            // A check that fails inside Run returns only from Run, so without this the remaining
            // steps would play on a clip in an unexpected state.
            if (QTest::currentTestFailed())
                return;
        }
        QTEST(clip.Names(), "names");
        QTEST(clip.doc.GetCurrentImage(), "current");
        QTEST(clip.doc.GetParameters().width, "width");
        QTEST(clip.doc.IsModified(), "modified");
        QTEST(clip.doc.GetHistory().undoText(), "undoText");
        QTEST(clip.doc.GetHistory().redoText(), "redoText");
        // The slide XML names the pictures in the clip's order.
        QString xml = clip.doc.BuildSlideXml();
        // Each search starts where the previous name was found, so a name that stands too early in
        // the XML is missed and the test fails. The quotes in the pattern keep a name from
        // matching the end of a longer one.
        qsizetype from = 0;
        for (const QString& name : clip.Names()) {
            const qsizetype at = xml.indexOf(QStringLiteral("\"%1.jpg\"").arg(name), from);
            QVERIFY2(at >= 0, qPrintable(name));
            from = at;
        }
        QVERIFY(clip.ui.errors.empty());
    }

    void undoneRemoveBringsThePictureBackFromItsCopy()
    {
        SavedClip clip;
        QVERIFY(clip.doc.RemoveImage(1));
        // The copy stays where it was, and the clip holds no bitmap of it.
        QVERIFY(QFile::exists(clip.dir.filePath(QStringLiteral("p1.jpg"))));
        clip.doc.GetHistory().undo();
        const QImage bitmap = clip.doc.GetImageBitmap(1);
        QCOMPARE(bitmap.size(), QSize(8, 6));
        // The middle of the 8 by 6 picture. The bounds are loose because the green has been
        // through JPEG.
        const QColor centre = bitmap.pixelColor(4, 3);
        QVERIFY2(centre.green() > 200 && centre.red() < 60 && centre.blue() < 60, qPrintable(centre.name()));
        // The status text counts from one, so index 1 reads as 2.
        QCOMPARE(clip.ui.statusTexts.last(), QStringLiteral("Current image in clip - 2 from 3."));
    }

    void undoneRemoveOfAVanishedCopyIsReported()
    {
        SavedClip clip;
        QVERIFY(clip.doc.RemoveImage(0));
        // Deleted between the removal and the undo, so the undo finds no copy to load.
        QVERIFY(QFile::remove(clip.dir.filePath(QStringLiteral("p0.jpg"))));
        clip.doc.GetHistory().undo();
        // The order comes back; the picture shows as an empty frame.
        QCOMPARE(clip.Names(), (QStringList{"p0", "p1", "p2"}));
        QVERIFY(clip.doc.GetImageBitmap(0).isNull());
        QCOMPARE(clip.ui.errors.size(), size_t(1));
        QVERIFY(clip.ui.errors.front().strText.contains(clip.dir.filePath(QStringLiteral("p0.jpg"))));
    }

    // The valid indexes are 0 to 2, so 3 is just past the end. Moving a picture to its own place
    // is within the list but changes nothing, and is turned down as well.
    void moveOutsideTheListChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("newIndex");
        QTest::newRow("to itself") << 1 << 1;
        QTest::newRow("before the first") << 0 << -1;
        QTest::newRow("past the last") << 2 << 3;
        QTest::newRow("from outside") << -1 << 0;
    }
    void moveOutsideTheListChangesNothing()
    {
        QFETCH(int, index);
        QFETCH(int, newIndex);
        SavedClip clip;
        QVERIFY(!clip.doc.MoveImage(index, newIndex));
        QCOMPARE(clip.Names(), (QStringList{"p0", "p1", "p2"}));
        QVERIFY(!clip.doc.IsModified());
        QVERIFY(!clip.doc.GetHistory().canUndo());
    }

    // Only the outermost EndEditGroup makes a step, and its text names it; the inner end adds
    // nothing to the history and its text is dropped.
    void groupedChangesUndoAsOneStep()
    {
        SavedClip clip;
        clip.doc.BeginEditGroup();
        clip.doc.AddImage(clip.MakeCopy(QStringLiteral("x")));
        clip.doc.BeginEditGroup();  // a nested group belongs to the outer one
        clip.doc.AddImage(clip.MakeCopy(QStringLiteral("y")));
        clip.doc.EndEditGroup(QStringLiteral("inner"));
        QVERIFY(!clip.doc.GetHistory().canUndo());
        clip.doc.EndEditGroup(QStringLiteral("Add 2 Pictures"));
        QCOMPARE(clip.doc.GetHistory().count(), 1);
        QCOMPARE(clip.doc.GetHistory().undoText(), QStringLiteral("Add 2 Pictures"));
        clip.doc.GetHistory().undo();
        QCOMPARE(clip.Names(), (QStringList{"p0", "p1", "p2"}));
        QVERIFY(!clip.doc.IsModified());
        clip.doc.GetHistory().redo();
        QCOMPARE(clip.Names(), (QStringList{"p0", "p1", "p2", "x", "y"}));
        // Each of the two adds moved the index on by one, from 1 to 3, which is x.
        QCOMPARE(clip.doc.GetCurrentImage(), 3);

        // A group in which nothing changed is no step.
        clip.doc.BeginEditGroup();
        clip.doc.EndEditGroup(QStringLiteral("Add 0 Pictures"));
        // Still the one step from before.
        QCOMPARE(clip.doc.GetHistory().count(), 1);
    }

    void settingsDialogChangesUndoWithTheClipName()
    {
        SavedClip clip;
        clip.ui.settingsDialog = [&clip](ClipSettings& values) {
            values.workDir = clip.dir.path();
            values.clipName = QStringLiteral("renamed");
            values.parameters.width = 222;
            return true;
        };
        const QString originalPath = clip.doc.GetPathName();
        // Emptied so that the last check sees only what the dialog and the history add.
        clip.ui.recentFiles.clear();
        QVERIFY(clip.doc.EditSettings());
        // The dialog gave the name without an extension; the title carries ".xml".
        QCOMPARE(clip.doc.GetTitle(), QStringLiteral("renamed.xml"));
        QCOMPARE(clip.doc.GetHistory().undoText(), QStringLiteral("Change Clip Settings"));

        clip.doc.GetHistory().undo();
        // One undo has to take back the path, the title, the clip name and the width together,
        // since the dialog changed them in one step.
        QCOMPARE(clip.doc.GetPathName(), originalPath);
        QCOMPARE(clip.doc.GetTitle(), QStringLiteral("show.xml"));
        QCOMPARE(clip.doc.GetClipName(), QStringLiteral("show.xml"));
        QCOMPARE(clip.doc.GetParameters().width, 130);
        QVERIFY(!clip.doc.IsModified());

        clip.doc.GetHistory().redo();
        QCOMPARE(clip.doc.GetPathName(), clip.dir.filePath(QStringLiteral("renamed.xml")));
        QCOMPARE(clip.doc.GetParameters().width, 222);
        QVERIFY(clip.doc.IsModified());
        // Neither the dialog nor the history puts an unwritten path on the
        // recent-file list.
        QVERIFY(!clip.ui.recentFiles.contains(clip.dir.filePath(QStringLiteral("renamed.xml"))));
    }

    void openingStartsWithoutHistory()
    {
        // It must outlive the second document, because its temporary folder holds the file being
        // opened.
        SavedClip saved;
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QVERIFY(doc.OnOpenDocument(saved.doc.GetPathName()));
        QCOMPARE(doc.GetImageCount(), 3);
        QVERIFY(!doc.GetHistory().canUndo());
        QVERIFY(!doc.IsModified());
        QVERIFY(doc.MoveImage(0, 1));
        QVERIFY(doc.IsModified());
        // The opened state counts as saved, so undoing the only change clears the flag again.
        doc.GetHistory().undo();
        QVERIFY(!doc.IsModified());
    }

    void newClipsFirstSettingsAreNoStep()
    {
        QTemporaryDir dir;
        RecordingClipUi ui;
        // Accepts the dialog that a new clip brings up, with only the work directory filled in.
        // These first settings are the clip's starting point, so there must be nothing to undo and
        // nothing to save.
        ui.settingsDialog = [&dir](ClipSettings& values) {
            values.workDir = dir.path();
            return true;
        };
        CTamselDoc doc(&ui);
        QVERIFY(doc.OnNewDocument());
        QVERIFY(!doc.GetHistory().canUndo());
        QVERIFY(!doc.IsModified());
    }
};

QTEST_MAIN(TestClipHistory)
#include "tst_clip_history.moc"
