/*
 * Drives the application object inside the test process: a test builds a CTamselApp, starts it
 * with InitInstance or Run, sends menu commands to the main frame, then checks documents, window
 * titles, recent files and files on disk. A command that opens a modal dialog doesn't return until
 * the dialog closes, so the test queues handlers on a ModalAnswers before the call. They run in
 * queue order while the command is still inside its dialog, and leave what they read in locals of
 * the test. Clips come from WriteClip, which saves through the document class without an
 * application. The process's current directory is shared state and is put back after each test.
 */
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/app/about_dlg.h"
#include "gui/app/main_frame.h"
#include "gui/app/tamsel_app.h"
#include "gui/framework/cmd_target.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/recent_file_list.h"
#include "gui/settings/clip_settings_dlg.h"
#include "gui/view/tamsel_view.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/app/modal_answers.h"

namespace {

// Without a name the defaults of CCommandLineInfo stay, and the start then acts like New, with its
// settings dialog. A name needs both fields set: the command that says to open, and the file to
// open.
CCommandLineInfo CommandLine(const QString& fileName = QString())
{
    CCommandLineInfo info;
    if (!fileName.isEmpty()) {
        info.nShellCommand = CCommandLineInfo::Shell::FileOpen;
        info.strFileName = fileName;
    }
    return info;
}

// Constructs the program but doesn't start it. The gap before InitInstance or Run is where a test
// queues its dialog answers.
std::unique_ptr<CTamselApp> MakeApp(const CCommandLineInfo& info = CommandLine())
{
    return std::make_unique<CTamselApp>(info, CreateTamselView);
}

// Neither the pointer nor the type is checked, so call this once the main window exists. That is
// already so while the settings dialog of the start is open, and still so after a failed start.
CMainFrame& Frame(const CTamselApp& app)
{
    return static_cast<CMainFrame&>(*app.GetMainWnd());
}

QList<CDocument*> Documents(const CTamselApp& app)
{
    return app.GetDocTemplate()->GetDocuments();
}

// Null when no child window is active. Tests that dereference the result directly rely on a clip
// having just been opened.
CDocument* ActiveDocument(const CTamselApp& app)
{
    CMDIChildWnd* pFrame = Frame(app).MDIGetActive();
    return pFrame ? pFrame->GetActiveDocument() : nullptr;
}

// Saves a clip of the given width into the folder; its path.
QString WriteClip(const QString& folder, const QString& name, qint32 nWidth)
{
    // The document gets its own UI object here, so saving needs no running application.
    RecordingClipUi ui;
    CTamselDoc clip(&ui);
    // Starts from the default parameters and changes the width alone, which gives a test a value
    // to recognise after loading.
    ClipParameters parameters = clip.GetParameters();
    parameters.width = nWidth;
    clip.SetParameters(parameters);
    const QString path = QDir(folder).filePath(name);
    // A failed save yields an empty path, which callers can test with isEmpty.
    return clip.DoSave(path) ? path : QString();
}

// Picks the file in the Open dialog.
ModalAnswers::Handler ChooseFile(const QString& path)
{
    // The path is captured by value because the handler runs long after this function has
    // returned.
    return [path](QWidget* pModal) {
        auto* pDialog = qobject_cast<QFileDialog*>(pModal);
        // A failing QVERIFY returns from the handler alone. The test function that issued the
        // command carries on, though the test is already marked as failed.
        QVERIFY(pDialog);
        pDialog->selectFile(path);
        static_cast<QDialog*>(pDialog)->accept();  // the file dialog's own is protected
    };
}

// Reads a message box's text (and title, when asked) and closes it.
ModalAnswers::Handler ReadMessage(QString& text, QString* pTitle = nullptr)
{
    // The text is captured by reference, so the caller's string must still exist when the box
    // appears. The title pointer is copied and may be null.
    return [&text, pTitle](QWidget* pModal) {
        auto* pBox = qobject_cast<QMessageBox*>(pModal);
        QVERIFY(pBox);
        text = pBox->text();
        if (pTitle)
            *pTitle = pBox->windowTitle();
        pBox->accept();
    };
}

// Fills the Clip settings dialog and confirms it.
ModalAnswers::Handler ConfirmSettings(const QString& workDir, const QString& clipName)
{
    return [workDir, clipName](QWidget* pModal) {
        auto* pDialog = qobject_cast<CClipSettingsDlg*>(pModal);
        QVERIFY(pDialog);
        // The fields are reached by control id, and the casts are not checked: both ids must
        // belong to line edits.
        qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_WORK_DIR))->setText(workDir);
        qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_CLIP_NAME))->setText(clipName);
        pDialog->accept();
    };
}

// The program started without a file, the settings dialog of its New cancelled.
std::unique_ptr<CTamselApp> StartEmpty()
{
    auto pApp = MakeApp();
    ModalAnswers answers;
    // Closing a QDialog rejects it, so this counts as Cancel.
    answers.Then([](QWidget* pModal) { pModal->close(); });
    // The list must match exactly: a start that shows no dialog, a different one or a second one
    // gives null. Callers therefore check the pointer before using it. The local ModalAnswers ends
    // with this function, and tests create their own for the dialogs that follow.
    if (!pApp->InitInstance() || answers.seen != QStringList{QStringLiteral("Clip settings")})
        return nullptr;
    return pApp;
}

QStringList MenuTitles(const QMenuBar& menuBar)
{
    // The texts keep their mnemonic ampersands, so a comparison has to spell them, as in "&File".
    QStringList titles;
    for (QAction* pPopup : menuBar.actions())
        titles << pPopup->text();
    return titles;
}

}  // namespace

// Qt Test calls the private slots in order of declaration. A slot with a partner ending in _data
// runs once per row of that table, with init and cleanup around each row, and cleanup also runs
// after a failed check.
class TestTamselApp : public QObject
{
    Q_OBJECT

private:
    // Taken before a test can move the current directory.
    QString m_strStartDir;

private slots:
    void init() { m_strStartDir = QDir::currentPath(); }
    // Open and save move the current directory; each test starts from the same one.
    void cleanup() { QDir::setCurrent(m_strStartDir); }

    void startWithoutFileShowsTheSettingsDialogBeforeTheMainWindow()
    {
        auto pApp = MakeApp();
        // Starts as true so that the later check fails if the handler never ran.
        bool bMainWindowShown = true;
        ModalAnswers answers;
        // The handler runs inside InitInstance, so it sees the main window in the state it has
        // while the dialog is up. Afterwards it would be too late to look.
        answers.Then([&](QWidget* pModal) {
            QVERIFY(qobject_cast<CClipSettingsDlg*>(pModal));
            bMainWindowShown = Frame(*pApp).isVisible();
            qobject_cast<QDialog*>(pModal)->reject();
        });
        // Cancelling the dialog is not a failed start: InitInstance still returns true.
        QVERIFY(pApp->InitInstance());
        QCOMPARE(answers.seen, QStringList{QStringLiteral("Clip settings")});
        QVERIFY(!bMainWindowShown);

        // Cancel leaves the empty main window with menu 128.
        QVERIFY(Frame(*pApp).isVisible());
        QVERIFY(Documents(*pApp).isEmpty());
        Frame(*pApp).UpdateCommandUI();
        QCOMPARE(MenuTitles(*Frame(*pApp).menuBar()), (QStringList{"&File", "&View", "&Help"}));
        QCOMPARE(Frame(*pApp).GetCommandAction(ID_APP_ABOUT)->text(), QStringLiteral("&About Tamsel..."));
        QCOMPARE(Frame(*pApp).windowTitle(), QStringLiteral("VELLIX"));
    }

    void startWithoutFileAndOkPublishesTheNewClip()
    {
        QTemporaryDir dir;
        auto pApp = MakeApp();
        ModalAnswers answers;
        answers.Then(ConfirmSettings(dir.path(), QStringLiteral("summer")));
        QVERIFY(pApp->InitInstance());
        // No dialog came up beyond the one that was queued.
        QCOMPARE(answers.nUnexpected, 0);

        QCOMPARE(Documents(*pApp).size(), 1);
        // The dialog was given "summer", and the path ends in "summer.xml": the extension is added
        // on the way.
        QCOMPARE(ActiveDocument(*pApp)->GetPathName(), QDir(dir.path()).filePath("summer.xml"));
        QVERIFY(Frame(*pApp).windowTitle().startsWith(QStringLiteral("VELLIX - ")));
        QVERIFY(Frame(*pApp).windowTitle().contains(QStringLiteral("summer.xml")));
        // OK writes the files at once, without a separate save. The page's name appends .html to
        // the whole file name, while xml.swf doesn't contain the clip's name at all.
        for (const char* name : {"summer.xml", "summer.xml.html", "xml.swf"})
            QVERIFY2(QFileInfo::exists(QDir(dir.path()).filePath(name)), name);
    }

    void startWithClipOpensItWithoutTheDialog()
    {
        QTemporaryDir dir;
        const QString path = WriteClip(dir.path(), QStringLiteral("show.xml"), 320);
        QVERIFY(!path.isEmpty());
        auto pApp = MakeApp(CommandLine(path));
        // No handler is queued here; the object is present to record a dialog, and its list has to
        // stay empty.
        ModalAnswers answers;
        QVERIFY(pApp->InitInstance());
        QCOMPARE(answers.seen, QStringList());

        QVERIFY(Frame(*pApp).isVisible());
        auto* pClip = qobject_cast<CTamselDoc*>(ActiveDocument(*pApp));
        QVERIFY(pClip);
        QCOMPARE(pClip->GetPathName(), path);
        // 320 is the width WriteClip stored, so the parameters came from the file and not from the
        // defaults.
        QCOMPARE(pClip->GetParameters().width, 320);
        QVERIFY(Frame(*pApp).windowTitle().startsWith(QStringLiteral("VELLIX - ")));
        QVERIFY(Frame(*pApp).windowTitle().contains(QStringLiteral("show.xml")));
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of reading out of range.
        QCOMPARE(pApp->GetRecentFileList()->GetEntries().value(0), path);
    }

    void startWithClipThatCannotBeOpenedEndsWithFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");  // a part of what the message says
        // The test creates folder.xml and notes.xml for all three rows, and missing.xml for none.
        // The row's name then decides which of the cases is opened.
        QTest::newRow("missing file") << QStringLiteral("missing.xml") << QStringLiteral("missing.xml");
        QTest::newRow("a folder") << QStringLiteral("folder.xml") << QStringLiteral("not a regular file");
        QTest::newRow("no clip") << QStringLiteral("notes.xml")
                                 << QStringLiteral("The file is damaged or is no XML text.");
    }

    void startWithClipThatCannotBeOpenedEndsWithFailure()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
        QVERIFY(WriteBytes(QDir(dir.path()).filePath(QStringLiteral("notes.xml")), "this is not a clip"));
        auto pApp = MakeApp(CommandLine(QDir(dir.path()).filePath(name)));
        ModalAnswers answers;
        QString strError;
        answers.Then(ReadMessage(strError));
        // Run is called here, not InitInstance, because the exit status is under test. The queued
        // handler closes the message, without which the call would wait for a user.
        QCOMPARE(pApp->Run(), 1);

        // The reason was shown, and no window came up.
        QCOMPARE(answers.seen.size(), 1);
        QFETCH(QString, reason);
        // Just a part is compared, since the full message can contain the path of the temporary
        // folder.
        QVERIFY2(strError.contains(reason), qPrintable(strError));
        QVERIFY(!Frame(*pApp).isVisible());
        QVERIFY(Documents(*pApp).isEmpty());
    }

    // A file that is no clip is not opened: a clip window under its name would
    // replace it with the next save. A file of no bytes opens as a new clip.
    void openingAFileThatIsNoClip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");  // empty when the file opens
        QTest::newRow("XML of another kind") << "svg"
                                             << "The file is no slide XML.";
        QTest::newRow("a JPEG named .xml") << "jpeg"
                                           << "The file is damaged or is no XML text.";
        QTest::newRow("zero-length") << "empty" << QString();
    }
    void openingAFileThatIsNoClip()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("notes.xml"));
        // "jpeg" and "svg" get content of their own; the remaining kind falls through to an empty
        // string, which makes notes.xml a file of zero bytes.
        if (kind == QLatin1String("jpeg"))
            QVERIFY(WriteJpeg(path, 16, 16, Qt::red));
        else
            QVERIFY(
                WriteBytes(path, kind == QLatin1String("svg") ? "<?xml version=\"1.0\"?>\n<svg><rect/></svg>\n" : ""));
        // Kept to prove at the end that a refused file was left byte for byte as it was.
        const QByteArray bytes = ReadBytes(path);
        const QString earlier = WriteClip(dir.path(), QStringLiteral("earlier.xml"), 200);
        auto pApp = StartEmpty();
        QVERIFY(pApp);
        // Gives the recent list a known entry before the attempt. The list is then copied as it
        // stands, so the checks below don't depend on what else it holds.
        pApp->AddToRecentFileList(earlier);
        const QStringList recent = pApp->GetRecentFileList()->GetEntries();

        ModalAnswers answers;
        QString strError;
        // Queued for the row that opens as well, where it simply stays unused.
        answers.Then(ReadMessage(strError));
        CDocument* pOpened = pApp->OpenDocumentFile(path);
        if (reason.isEmpty()) {
            QVERIFY(answers.seen.isEmpty());
            auto* pClip = qobject_cast<CTamselDoc*>(pOpened);
            QVERIFY(pClip);
            QCOMPARE(ActiveDocument(*pApp), pOpened);
            QCOMPARE(pClip->GetImageCount(), 0);
            QVERIFY(!pClip->IsModified());
            // The opened path goes in front and the list is cut to four. With one earlier entry
            // the result is path, earlier; with four, the last of them drops out.
            QCOMPARE(pApp->GetRecentFileList()->GetEntries(), (QStringList({path}) + recent).mid(0, 4));
            return;
        }
        QVERIFY(!pOpened);
        QCOMPARE(answers.seen, QStringList{QStringLiteral("Loading Error")});
        QVERIFY2(strError.contains(path) && strError.contains(reason), qPrintable(strError));
        QVERIFY(Documents(*pApp).isEmpty());
        QVERIFY(!Frame(*pApp).MDIGetActive());
        QCOMPARE(pApp->GetRecentFileList()->GetEntries(), recent);
        // Nothing is left that a save or an exit could write over the file.
        QVERIFY(!Frame(*pApp).ExecuteCommand(ID_FILE_SAVE));
        QVERIFY(pApp->SaveAllModified());
        QCOMPARE(ReadBytes(path), bytes);
    }

    void openedFolderIsProposedByTheNextNewAndOpen()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("shows"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = WriteClip(folder, QStringLiteral("show.xml"), 200);
        // Makes the parent folder current, so a proposal of "shows" can't come from the current
        // directory by chance.
        QDir::setCurrent(dir.path());

        auto pApp = StartEmpty();
        QVERIFY(pApp);

        ModalAnswers answers;
        QString strProposed;
        QString strOpenFolder;
        // The three handlers match the commands below in order: the first Open picks the clip, New
        // shows the settings with the proposed folder, and the second Open shows the folder it
        // starts in. The last two cancel after reading, which leaves the first clip as it was.
        answers.Then(ChooseFile(path))
            .Then([&strProposed](QWidget* pModal) {
                auto* pDialog = qobject_cast<CClipSettingsDlg*>(pModal);
                QVERIFY(pDialog);
                strProposed = qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_WORK_DIR))->text();
                pDialog->reject();
            })
            .Then([&strOpenFolder](QWidget* pModal) {
                auto* pDialog = qobject_cast<QFileDialog*>(pModal);
                QVERIFY(pDialog);
                strOpenFolder = pDialog->directory().path();
                pDialog->reject();
            });
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_OPEN));
        QCOMPARE(ActiveDocument(*pApp)->GetPathName(), path);

        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_NEW));
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_OPEN));
        QCOMPARE(answers.nUnexpected, 0);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, where two spellings name one folder.
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        QCOMPARE(QDir(strProposed).canonicalPath(), canonicalFolder);
        QCOMPARE(QDir(strOpenFolder).canonicalPath(), canonicalFolder);
        // The folder is kept as a setting, not as the process's current directory.
        QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    }

    void openDialogOffersClipFiles()
    {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        auto pApp = StartEmpty();
        QVERIFY(pApp);

        ModalAnswers answers;
        // The properties are compared inside the handler, while the dialog is still open.
        answers.Then([&dir](QWidget* pModal) {
            auto* pDialog = qobject_cast<QFileDialog*>(pModal);
            QVERIFY(pDialog);
            QCOMPARE(pDialog->nameFilters(), QStringList{QStringLiteral("XML Files (*.xml)")});
            QCOMPARE(pDialog->defaultSuffix(), QStringLiteral("xml"));
            QCOMPARE(pDialog->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(QDir(pDialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            pDialog->reject();
        });
        // True means that the command was carried out, not that a file was opened; the user
        // cancelling makes no difference to it.
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_OPEN));
        QCOMPARE(answers.seen.size(), 1);
        // Cancel opens nothing and leaves the current directory.
        QVERIFY(Documents(*pApp).isEmpty());
        QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    }

    void openingAnOpenClipActivatesItsWindow()
    {
        QTemporaryDir dir;
        const QString first = WriteClip(dir.path(), QStringLiteral("first.xml"), 130);
        const QString second = WriteClip(dir.path(), QStringLiteral("second.xml"), 130);
        auto pApp = MakeApp(CommandLine(first));
        QVERIFY(pApp->InitInstance());
        CDocument* pFirst = ActiveDocument(*pApp);

        ModalAnswers answers;
        // The first Open takes the clip that isn't open yet, the second returns to the one from
        // the start. Without a second document the activation couldn't be told from the window
        // simply staying active.
        answers.Then(ChooseFile(second)).Then(ChooseFile(first));
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_OPEN));
        QCOMPARE(ActiveDocument(*pApp)->GetPathName(), second);
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_OPEN));
        QCOMPARE(answers.nUnexpected, 0);

        QCOMPARE(Documents(*pApp).size(), 2);
        // Compares the pointers, not the paths, so a second document loaded from the same file
        // would fail. The counts of two rule out an extra window as well.
        QCOMPARE(ActiveDocument(*pApp), pFirst);
        QCOMPARE(Frame(*pApp).GetMdiArea()->subWindowList().size(), 2);
    }

    void recentFileReopensAClosedClip()
    {
        QTemporaryDir dir;
        const QString path = WriteClip(dir.path(), QStringLiteral("show.xml"), 130);
        auto pApp = MakeApp(CommandLine(path));
        QVERIFY(pApp->InitInstance());
        // The clip is unmodified, so it closes without a question, and no answer is queued for
        // one.
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_CLOSE));
        QVERIFY(Documents(*pApp).isEmpty());
        Frame(*pApp).UpdateCommandUI();
        // The first recent entry is the clip just closed, because opening it at the start put it
        // in front.
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_MRU_FIRST));
        QCOMPARE(ActiveDocument(*pApp)->GetPathName(), path);
    }

    // A clip that vellix-cli is editing opens with a warning; a free one, or
    // one already open, opens without.
    void openingAClipAnotherProcessEditsWarns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("locked");
        // Three ways to open times two lock states gives six rows.
        for (const char* how : {"start", "open", "recent"}) {
            QTest::addRow("%s, locked", how) << QString::fromLatin1(how) << true;
            QTest::addRow("%s, free", how) << QString::fromLatin1(how) << false;
        }
    }
    void openingAClipAnotherProcessEditsWarns()
    {
        QFETCH(QString, how);
        QFETCH(bool, locked);
        QTemporaryDir dir;
        const QString path = WriteClip(dir.path(), QStringLiteral("show.xml"), 130);
        QVERIFY(!path.isEmpty());
        // The test plays the other process: it holds the lock file itself, and so the warning
        // expected below carries the test's own process id and executable name. The object lives
        // to the end of the function, which keeps the lock during all the openings.
        QLockFile lock(path + QStringLiteral(".lock"));
        if (locked)
            QVERIFY(lock.tryLock(0));

        const bool bStart = how == QLatin1String("start");
        auto pApp = MakeApp(bStart ? CommandLine(path) : CommandLine());
        ModalAnswers answers;
        QString warning;
        // The answers must be queued in the order in which the dialogs appear. For "open, locked"
        // these are the settings dialog, the file dialog and the warning; for "start, locked" the
        // warning alone; for "recent, free" the settings dialog alone.
        if (!bStart)
            answers.Then([](QWidget* pModal) { pModal->close(); });  // the settings dialog of New
        if (how == QLatin1String("open"))
            answers.Then(ChooseFile(path));
        if (locked) {
            answers.Then([&warning](QWidget* pModal) {
                auto* pBox = qobject_cast<QMessageBox*>(pModal);
                QVERIFY(pBox);
                warning = pBox->text();
                pBox->accept();
            });
        }
        // For "start" the clip is opened in this call, so its warning has to be queued by now.
        QVERIFY(pApp->InitInstance());
        if (how == QLatin1String("open")) {
            QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_OPEN));
        } else if (how == QLatin1String("recent")) {
            pApp->AddToRecentFileList(path);
            Frame(*pApp).UpdateCommandUI();
            QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_MRU_FIRST));
        }

        QCOMPARE(ActiveDocument(*pApp) ? ActiveDocument(*pApp)->GetPathName() : QString(), path);
        // Compared without waiting: the warning must have been shown and closed by the time the
        // opening call returned.
        if (locked)
            QCOMPARE(warning, QStringLiteral("The clip %1 is being edited by another process (process %2, %3).\n"
                                             "Saving it here may undo that process's changes.")
                                  .arg(path)
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        else
            QCOMPARE(warning, QString());
        QCOMPARE(answers.nUnexpected, 0);
        // In a locked row the file is the test's own and has to survive. In a free row there must
        // be none, neither left over nor still held.
        QCOMPARE(QFile::exists(path + QStringLiteral(".lock")), locked);  // the program holds no lock

        // Opening it again only brings its window forward.
        pApp->OpenDocumentFile(path);
        // Leaves 50 ms of event processing for a delayed message before the count is checked
        // again.
        QTest::qWait(50);
        QCOMPARE(answers.nUnexpected, 0);
        QCOMPARE(Documents(*pApp).size(), 1);
    }

    void exitAsksAboutEveryModifiedClip_data()
    {
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<int>("nAsked");
        QTest::addColumn<bool>("bClosed");

        using Buttons = QList<QMessageBox::StandardButton>;
        // Each row lists the buttons to press. No, then Cancel means two questions and a window
        // that stays; Cancel at once means the second clip is never asked about.
        QTest::newRow("No to both") << Buttons{QMessageBox::No, QMessageBox::No} << 2 << true;
        QTest::newRow("Cancel at the first") << Buttons{QMessageBox::Cancel} << 1 << false;
        QTest::newRow("Cancel at the second") << Buttons{QMessageBox::No, QMessageBox::Cancel} << 2 << false;
    }

    void exitAsksAboutEveryModifiedClip()
    {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(int, nAsked);
        QFETCH(bool, bClosed);

        QTemporaryDir dir;
        const QString first = WriteClip(dir.path(), QStringLiteral("first.xml"), 130);
        const QString second = WriteClip(dir.path(), QStringLiteral("second.xml"), 130);
        auto pApp = MakeApp(CommandLine(first));
        QVERIFY(pApp->InitInstance());
        QVERIFY(pApp->OpenDocumentFile(second));
        // Sets the flag alone, which is enough to make the exit ask; the contents stay as saved.
        for (CDocument* pDocument : Documents(*pApp))
            pDocument->SetModifiedFlag();

        ModalAnswers boxes;
        QStringList questions;
        for (QMessageBox::StandardButton answer : answers) {
            // The answer is captured by value since the loop variable is gone when the box
            // appears. The questions go by reference into one list, which therefore keeps their
            // order.
            boxes.Then([&questions, answer](QWidget* pModal) {
                auto* pBox = qobject_cast<QMessageBox*>(pModal);
                QVERIFY(pBox);
                questions << pBox->text();
                // Clicks the real button so that the box reports it as the user's choice. The
                // button has to be present in the box, as the pointer isn't checked.
                pBox->button(answer)->click();
            });
        }
        const QByteArray savedFirst = ReadBytes(first);
        // The command counts as carried out even if Cancel stops the exit, so the outcome is read
        // from the window's visibility.
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_APP_EXIT));
        QCOMPARE(boxes.nUnexpected, 0);
        QCOMPARE(questions.size(), nAsked);
        // The clip opened first is asked about first, by file name without its folder.
        QCOMPARE(questions.first(), QStringLiteral("Save changes to first.xml?"));
        QCOMPARE(Frame(*pApp).isVisible(), !bClosed);
        // Cancel keeps every clip open; No saves nothing.
        if (!bClosed)
            QCOMPARE(Documents(*pApp).size(), 2);
        QCOMPARE(ReadBytes(first), savedFirst);
    }

    void helpOpensThePdfBesideTheExecutable_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("manual");
        // The rule is about the last dot of the file name, not of the path: viewer.tar.gz becomes
        // viewer.tar.pdf, while the dot in /opt/v2.9 is not taken for the start of an extension.
        // No manual has to exist for this, since the path beside the executable is also the answer
        // when none is found.
        QTest::newRow("no extension") << "/apps/viewer"
                                      << "/apps/viewer.pdf";
        QTest::newRow("extension replaced") << "/apps/viewer.exe"
                                            << "/apps/viewer.pdf";
        QTest::newRow("dots in the folder stay") << "/opt/v2.9/bin/vellix"
                                                 << "/opt/v2.9/bin/vellix.pdf";
        QTest::newRow("only the last extension goes") << "/apps/viewer.tar.gz"
                                                      << "/apps/viewer.tar.pdf";
    }

    void helpOpensThePdfBesideTheExecutable()
    {
        QFETCH(QString, executable);
        QFETCH(QString, manual);
        QCOMPARE(HelpFilePath(executable), manual);
    }

    // An installed tree keeps the manual under share/doc; a manual beside the
    // executable (a build tree) wins.
    void helpFindsTheInstalledManual()
    {
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/doc/vellix")));
        // The executable itself is never created; its path is all that the lookup is given.
        const QString executable = prefix.filePath(QStringLiteral("bin/vellix"));
        const QString installed = prefix.filePath(QStringLiteral("share/doc/vellix/vellix.pdf"));
        const QString beside = prefix.filePath(QStringLiteral("bin/vellix.pdf"));
        QVERIFY(WriteBytes(installed, "%PDF-"));
        // The order of the two writes matters. First the installed manual is the sole candidate,
        // then both exist and the nearer one has to win.
        QCOMPARE(HelpFilePath(executable), installed);
        QVERIFY(WriteBytes(beside, "%PDF-"));
        QCOMPARE(HelpFilePath(executable), beside);
    }

    // Help and Play clip hand their file to the desktop's opener, xdg-open,
    // and say so when it fails, with the file and the reason, also after it
    // has started (exit status 3: no program for the file).
    void openerFailuresAreReported_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("exitStatus");  // -1: no opener at all
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");  // empty: no message
        QTest::addColumn<QString>("reason");
        // The @ stands for the folder of the test executable, which is known at run time and
        // filled in by the test. The manual takes its name from that executable too.
        const QString manual = QStringLiteral("No program could be started to show the manual:\n@/tst_tamsel_app.pdf");
        const QString clip = QStringLiteral("No web browser could be started to show the clip:\n");
        QTest::newRow("Help, opened") << int(ID_APP_HELP) << 0 << QString() << QString() << QString();
        QTest::newRow("Help, no program for PDF")
            << int(ID_APP_HELP) << 3 << "VELLIX" << manual << "no program for this kind of file";
        QTest::newRow("Help, viewer failed")
            << int(ID_APP_HELP) << 4 << "VELLIX" << manual << "program for this kind of file failed";
        QTest::newRow("Help, no opener") << int(ID_APP_HELP) << -1 << "VELLIX" << manual << "is not installed";
        QTest::newRow("Play clip, opened") << int(ID_PLAY_CLIP) << 0 << QString() << QString() << QString();
        QTest::newRow("Play clip, no browser")
            << int(ID_PLAY_CLIP) << 3 << "Play clip" << clip << "no program for this kind of file";
        QTest::newRow("Play clip, no opener") << int(ID_PLAY_CLIP) << -1 << "Play clip" << clip << "is not installed";
    }
    void openerFailuresAreReported()
    {
        QFETCH(int, command);
        QFETCH(int, exitStatus);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // An opener of our own comes first on the path; it notes its arguments.
        const QString bin = QDir(dir.path()).filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        const QString argsFile = QDir(dir.path()).filePath(QStringLiteral("opener-args"));
        // With -1 the bin folder stays empty and is the whole search path, so no opener can be
        // found, even on a machine that has one.
        if (exitStatus >= 0) {
            const QString opener = QDir(bin).filePath(QStringLiteral("xdg-open"));
            // The script writes each argument on a line of its own and ends with the row's status.
            // For status 3 the last line is "exit 3". Both values go into one arg call, so a place
            // marker inside the file path would not be replaced by the second value.
            QVERIFY(WriteBytes(opener, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n")
                                           .arg(argsFile, QString::number(exitStatus))
                                           .toUtf8()));
            // Without the execute permission the script could not be started, and the row would
            // test a different failure.
            QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", exitStatus >= 0 ? (bin + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit() : bin.toLocal8Bit());
        // Restores the path on every way out, including the early return of a failed check;
        // otherwise later tests would search the temporary folder.
        const auto restorePath = qScopeGuard([&oldPath] { qputenv("PATH", oldPath); });

        QVERIFY(WriteJpeg(QDir(dir.path()).filePath(QStringLiteral("a.jpg")), 8, 6, Qt::red));
        // The space and the # are deliberate: splitting at blanks, or reading the # as the start
        // of a URL fragment, would deliver a shortened name.
        const QString path = QDir(dir.path()).filePath(QStringLiteral("my show #2.xml"));
        {
            // The inner block destroys this document before the application opens the same file.
            RecordingClipUi ui;
            CTamselDoc clip(&ui);
            clip.AddImage(ClipImage{QImage(8, 6, QImage::Format_RGB32), QStringLiteral("a.jpg")});
            QVERIFY(clip.DoSave(path));
        }
        auto pApp = StartEmpty();
        QVERIFY(pApp);
        QVERIFY(pApp->OpenDocumentFile(path));

        ModalAnswers answers;
        QString strTitle;
        QString strText;
        // Queued in all rows; where the opener succeeds it has to stay unused.
        answers.Then(ReadMessage(strText, &strTitle));
        QVERIFY(Frame(*pApp).ExecuteCommand(command));
        const QString beside = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
        // Success shows in the note that another process writes, so the test waits for it. The
        // size is checked too, because the shell creates the file before printf fills it.
        if (text.isEmpty()) {
            // The file reaches the opener whole, as its one argument.
            QTRY_VERIFY(QFileInfo::exists(argsFile) && QFileInfo(argsFile).size() > 0);
            const QString expected = command == ID_APP_HELP
                                         ? beside + QStringLiteral("/tst_tamsel_app.pdf")
                                         : static_cast<CTamselDoc*>(Documents(*pApp).first())->GetPreviewPath();
            QCOMPARE(QString::fromLocal8Bit(ReadBytes(argsFile)), expected + u'\n');
            // A failure can be reported after the opener has started, so this gives a late message
            // time to appear before none is asserted.
            QTest::qWait(100);
            QCOMPARE(answers.seen.size(), 0);
            return;
        }
        // Waits for the same reason: the exit status is known some time after the command has
        // returned.
        QTRY_COMPARE(answers.seen.size(), 1);
        QCOMPARE(strTitle, caption);
        text.replace(QStringLiteral("@"), beside);
        // The start of the message is fixed, while the clip's path after it varies with the
        // temporary folder and the reason follows from the status.
        QVERIFY2(strText.startsWith(text), qPrintable(strText));
        QVERIFY2(strText.contains(reason), qPrintable(strText));
    }

    void aboutCommandShowsTheAboutBox()
    {
        auto pApp = StartEmpty();
        QVERIFY(pApp);

        ModalAnswers answers;
        QString strVersion;
        answers.Then([&strVersion](QWidget* pModal) {
            auto* pDialog = qobject_cast<CAboutDlg*>(pModal);
            QVERIFY(pDialog);
            // Read while the dialog is open, because the label belongs to it.
            strVersion = pDialog->GetVersionLabel()->text();
            pDialog->reject();
        });
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_APP_ABOUT));
        QCOMPARE(answers.seen, QStringList{QStringLiteral("About VELLIX")});
        QCOMPARE(strVersion, QStringLiteral("VELLIX Version 2.9"));
    }

    void printSetupShowsThePageSetupDialog()
    {
        auto pApp = StartEmpty();
        QVERIFY(pApp);
        ModalAnswers answers;
        bool bPageSetup = false;
        // The flag stays false for any other dialog, and close is called whatever the type is, so
        // that the command can return and the check can fail.
        answers.Then([&bPageSetup](QWidget* pModal) {
            bPageSetup = qobject_cast<QPageSetupDialog*>(pModal) != nullptr;
            pModal->close();
        });
        QVERIFY(Frame(*pApp).ExecuteCommand(ID_FILE_PRINT_SETUP));
        QCOMPARE(answers.seen.size(), 1);
        QVERIFY(bPageSetup);
    }

    void commandsWithoutAClip()
    {
        auto pApp = StartEmpty();
        QVERIFY(pApp);
        const auto route = Frame(*pApp).GetCommandRoute();
        // Asks for the state without executing anything, which is why even Exit can be in the
        // list. These commands need no clip; the ones in the second loop stay disabled until one
        // is open.
        for (int nID : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT_SETUP, ID_APP_HELP, ID_APP_ABOUT, ID_APP_EXIT})
            QVERIFY2(QueryCommandState(route, nID).IsEnabled(), qPrintable(QString::number(nID)));
        for (int nID : {ID_FILE_SAVE, ID_CLIP_SETTINGS, ID_SHOW_HTML_CODE})
            QVERIFY2(!QueryCommandState(route, nID).IsEnabled(), qPrintable(QString::number(nID)));
    }
};

QTEST_MAIN(TestTamselApp)
#include "tst_tamsel_app.moc"
