/*
 * Exercises the link between clip documents and the application's windows: status text, recent
 * files, the settings dialog hook, the external opener, and the error and save boxes. Most tests
 * build a Program, which wires a CWinApp, a CAppClipUi and a main frame together, and then call
 * the ui directly or send commands through the frame. The settings dialog is replaced by a lambda
 * that edits the values in place and returns whether they were accepted. Message boxes are built
 * and inspected but not run, so no test waits for a user.
 */
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/clip_settings.h"
#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/app/app_clip_ui.h"
#include "gui/app/clip_template.h"
#include "gui/app/main_frame.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/recent_file_list.h"
#include "gui/framework/status_bar.h"
#include "gui/framework/win_app.h"
#include "tests/common/clip_files.h"
#include "tests/gui/framework/test_view.h"

// Lets the enum serve as a test data column for addColumn and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(IDocumentUi::SaveAnswer)

namespace {

// The ui refers to app, so app must be declared first: members are built in order and destroyed in
// reverse, and the reference stays valid for the whole life of ui.
struct Program {
    CWinApp app;
    CAppClipUi ui{app};

    Program()
    {
        app.SetSettingsOrganization(QStringLiteral("Quorvane"));
        app.LoadStdProfileSettings(4);
        // The clip template gets a plain test view instead of the real one, so these tests depend
        // on the document and frame but not on how a clip is drawn.
        app.AddDocTemplate(CreateClipTemplate(ui, [](CDocument& document) { return new CTestView(document); }));
        app.SetMainWnd(std::make_unique<CMainFrame>(app));
        app.GetMainWnd()->show();
    }

    // The cast holds because the constructor installs a CMainFrame as main window; a test that
    // replaced the main window would break it.
    CMainFrame& Frame() { return static_cast<CMainFrame&>(*app.GetMainWnd()); }
};

}  // namespace

class TestAppClipUi : public QObject
{
    Q_OBJECT

private slots:
    void statusTextGoesToTheMainFrame()
    {
        Program program;
        program.ui.SetStatusText(QStringLiteral("Empty clip."));
        QCOMPARE(program.Frame().GetStatusBar()->GetPaneText(0), QStringLiteral("Empty clip."));
    }

    // An application without a main window has no status bar to write to. The call must return
    // normally and must not create a window as a side effect.
    void statusTextWithoutMainFrameIsDropped()
    {
        CWinApp app;
        CAppClipUi ui(app);
        ui.SetStatusText(QStringLiteral("Empty clip."));
        QVERIFY(!app.GetMainWnd());
    }

    void pathsGoToTheRecentFileList()
    {
        Program program;
        program.ui.AddToRecentFileList(QStringLiteral("/clips/show.xml"));
        QCOMPARE(program.app.GetRecentFileList()->GetEntries(), QStringList{QStringLiteral("/clips/show.xml")});
    }

    void settingsDialogCountsAsCancelledUntilGiven()
    {
        Program program;
        ClipSettings values;
        values.clipName = QStringLiteral("show");
        // Without a hook the dialog counts as cancelled: the result is false and the caller's
        // values stay as they were.
        QVERIFY(!program.ui.RunClipSettingsDialog(values));
        QCOMPARE(values.clipName, QStringLiteral("show"));

        QString seen;
        // The hook receives the caller's own values, so it sees "show" and its change to "other"
        // is visible to the caller after the call.
        program.ui.SetClipSettingsDialog([&seen](ClipSettings& dialogValues) {
            seen = dialogValues.clipName;
            dialogValues.clipName = QStringLiteral("other");
            return true;
        });
        QVERIFY(program.ui.RunClipSettingsDialog(values));
        QCOMPARE(seen, QStringLiteral("show"));
        QCOMPARE(values.clipName, QStringLiteral("other"));
    }

    // New runs the settings step; with the default hook that is Cancel, which
    // leaves no clip behind.
    void newWithoutDialogCreatesNoClip()
    {
        Program program;
        // ExecuteCommand returns true because the command was handled, even though the cancelled
        // settings step produced neither a document nor a window.
        QVERIFY(program.Frame().ExecuteCommand(ID_FILE_NEW));
        QVERIFY(program.app.GetDocTemplate()->GetDocuments().isEmpty());
        QVERIFY(!program.Frame().MDIGetActive());
    }

    void clipSettingsCommandRunsTheDialogOnTheActiveClip()
    {
        Program program;
        QTemporaryDir dir;
        // Numbers the runs of the dialog, so each run gives its own name: New is run 1 and yields
        // clip1.xml, Clip Settings is run 2 and yields clip2.xml.
        int nShown = 0;
        program.ui.SetClipSettingsDialog([&](ClipSettings& values) {
            ++nShown;
            values.workDir = dir.path();
            values.clipName = QStringLiteral("clip%1").arg(nShown);
            values.parameters.width = 320;
            return true;
        });
        QVERIFY(program.Frame().ExecuteCommand(ID_FILE_NEW));
        auto* pDocument = qobject_cast<CTamselDoc*>(program.Frame().MDIGetActive()->GetActiveDocument());
        QVERIFY(pDocument);
        QCOMPARE(pDocument->GetTitle(), QStringLiteral("clip1.xml"));

        QVERIFY(program.Frame().ExecuteCommand(ID_CLIP_SETTINGS));
        QCOMPARE(nShown, 2);
        QCOMPARE(pDocument->GetClipName(), QStringLiteral("clip2.xml"));
        // The new name so far exists only in memory, which is why the document is modified and the
        // recent-file list still starts with clip1.xml until the save below.
        QVERIFY(pDocument->IsModified());
        // The renamed clip enters the recent-file list once it is written.
        QCOMPARE(program.app.GetRecentFileList()->GetEntries().first(), QDir(dir.path()).filePath("clip1.xml"));
        QVERIFY(pDocument->DoFileSave());
        QCOMPARE(program.app.GetRecentFileList()->GetEntries().first(), QDir(dir.path()).filePath("clip2.xml"));
    }

    // The path is the opener's one argument, never part of a command: quotes,
    // blanks and shell signs reach it as they are.
    void fileReachesTheOpenerAsItIs()
    {
        Program program;
        QTemporaryDir dir;
        const QString opener = QDir(dir.path()).filePath(QStringLiteral("xdg-open"));
        const QString argsFile = QDir(dir.path()).filePath(QStringLiteral("args"));
        QVERIFY(WriteBytes(opener,
                           QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1'\n").arg(argsFile).toUtf8()));
        // Without the execute permission the script would not be picked up from PATH.
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        // The temporary directory comes first, so the script is found before an installed opener
        // of the same name.
        qputenv("PATH", (dir.path() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
        // A failing check returns early from the test; the guard puts PATH back on that way out
        // too.
        const auto restorePath = qScopeGuard([&oldPath] { qputenv("PATH", oldPath); });

        const QString path = QStringLiteral("/clips/my show #2 \"$(touch x)\" 'a;b'`c`.xml.html");
        program.ui.OpenWithShell(path, QStringLiteral("Play clip"), QStringLiteral("No web browser:\n"));
        // The script runs as a process of its own, and the shell creates the file before printf
        // fills it. Waiting for a size above zero covers both the missing and the still empty
        // file.
        QTRY_VERIFY(QFileInfo(argsFile).size() > 0);
        QCOMPARE(QString::fromUtf8(ReadBytes(argsFile)), QStringLiteral("1|") + path + u'|');
    }

    // A list of hundreds of pictures still gives a box that fits the screen,
    // and nothing of the list is lost.
    void longErrorKeepsTheRestUnderItsDetails_data()
    {
        // The limit is 12 lines: 12 are shown whole without details, and 13 is the first count
        // that is cut.
        QTest::addColumn<int>("nLines");
        QTest::addColumn<bool>("details");
        QTest::newRow("one line") << 1 << false;
        QTest::newRow("as many as shown") << 12 << false;
        QTest::newRow("one more") << 13 << true;
        QTest::newRow("three hundred") << 300 << true;
    }
    void longErrorKeepsTheRestUnderItsDetails()
    {
        QFETCH(int, nLines);
        QFETCH(bool, details);
        QStringList lines;
        for (int i = 1; i <= nLines; ++i)
            lines << QStringLiteral("/pics/%1.jpg: missing").arg(i);
        const QString text = lines.join(u'\n');
        const auto pBox = CreateErrorBox(QStringLiteral("Adding image"), text);
        QCOMPARE(pBox->windowTitle(), QStringLiteral("Adding image"));
        QCOMPARE(pBox->icon(), QMessageBox::Critical);
        // The details hold the whole text, not just the remainder, so the full list can be read in
        // one place.
        QCOMPARE(pBox->detailedText(), details ? text : QString());
        if (!details) {
            QCOMPARE(pBox->text(), text);
            return;
        }
        // A cut text has 12 lines of the list plus a closing line, 13 in all. For 300 lines the
        // closing line counts 300 - 12 = 288.
        const QStringList shown = pBox->text().split(u'\n');
        QCOMPARE(shown.size(), 13);
        QCOMPARE(shown.mid(0, 12), lines.mid(0, 12));
        QCOMPARE(shown.last(), QStringLiteral("... and %1 more lines under Show Details.").arg(nLines - 12));
    }

    // The work directory outlives the program: a later run proposes it for
    // its first new clip.
    void lastWorkDirIsKeptInTheSettings()
    {
        QTemporaryDir dir;
        {
            // The inner scope destroys the first program before the second is built, so the
            // directory can reach the later one only through the stored settings.
            Program program;
            program.ui.SetLastWorkDir(dir.path());
        }
        Program later;
        QCOMPARE(later.ui.GetLastWorkDir(), dir.path());
        QString proposed;
        later.ui.SetClipSettingsDialog([&proposed](ClipSettings& values) {
            proposed = values.workDir;
            // Returning false cancels New once the proposed directory has been noted, so no clip
            // is created.
            return false;
        });
        QVERIFY(later.Frame().ExecuteCommand(ID_FILE_NEW));
        QCOMPARE(proposed, dir.path());
    }

    void saveQuestionOffersYesNoCancel()
    {
        QWidget owner;
        const auto pBox = CreateSaveChangesBox(QStringLiteral("show.xml"), &owner);
        QCOMPARE(pBox->text(), QStringLiteral("Save changes to show.xml?"));
        QCOMPARE(pBox->windowTitle(), QStringLiteral("VELLIX"));
        QCOMPARE(pBox->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(pBox->parentWidget(), &owner);
        // Escape must act as Cancel, the one answer that neither saves nor drops the changes.
        QCOMPARE(pBox->escapeButton(), pBox->button(QMessageBox::Cancel));
    }

    void saveAnswersFollowTheButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<IDocumentUi::SaveAnswer>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << IDocumentUi::SaveAnswer::Yes;
        QTest::newRow("No") << int(QMessageBox::No) << IDocumentUi::SaveAnswer::No;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << IDocumentUi::SaveAnswer::Cancel;
        // A box closed without pressing a button reports NoButton. It counts as Cancel, so closing
        // the box is not taken as leave to discard the changes.
        QTest::newRow("closed box") << int(QMessageBox::NoButton) << IDocumentUi::SaveAnswer::Cancel;
    }

    void saveAnswersFollowTheButtons()
    {
        QFETCH(int, button);
        QFETCH(IDocumentUi::SaveAnswer, answer);
        QCOMPARE(SaveAnswerFor(static_cast<QMessageBox::StandardButton>(button)), answer);
    }
};

QTEST_MAIN(TestAppClipUi)
#include "tst_app_clip_ui.moc"
