// The program with a clip open while vellix-cli adds a picture to it: the
// change is said when the clip's window is activated and on Save, and the
// default answers lose no picture.

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "core/xml/slide_xml_reader.h"
#include "gui/app/main_frame.h"
#include "gui/app/tamsel_app.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/view/tamsel_view.h"
#include "tests/common/clip_files.h"
#include "tests/gui/app/modal_answers.h"

namespace {

// Reads the picture names from the file on disk, not from an open document, so it shows what was
// really saved. A missing file gives an empty list, which then fails the caller's comparison.
QStringList PicturesIn(const QString& clipPath)
{
    return QFile::exists(clipPath) ? ParseSlideXml(ReadBytes(clipPath)).ImageSources() : QStringList();
}

// A clip "show.xml" of one picture, with sources for two more.
class Folder
{
public:
    Folder()
    {
        // QVERIFY would only return from this constructor and let the test go on with half a
        // folder; QTEST_ASSERT stops the run.
        for (const char* name : {"base.jpg", "gui.jpg", "cli.png"})
            QTEST_ASSERT(WriteJpeg(m_dir.filePath(QLatin1String(name)), 8, 6, Qt::darkYellow));
        // One document is saved under two names, so show.xml and other.xml start with the same
        // single picture. gui.jpg and cli.png lie in the folder but belong to neither clip yet.
        CTamselDoc clip;
        clip.AddImage(ClipImage{QImage(), QStringLiteral("base.jpg"), QSize(8, 6)});
        QTEST_ASSERT(clip.DoSave(ClipPath()));
        QTEST_ASSERT(clip.DoSave(OtherPath()));
    }
    QString ClipPath() const { return m_dir.filePath(QStringLiteral("show.xml")); }
    QString OtherPath() const { return m_dir.filePath(QStringLiteral("other.xml")); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    // Removes the folder with all its files when it is destroyed. The tests declare Folder before
    // the application, so the files outlive the open documents.
    QTemporaryDir m_dir;
};

// Runs "add" in a separate process, so the open program sees the change only through the file.
// Returns -1 when the tool does not start or does not finish within 60 seconds.
int RunCliAdd(const QString& clip, const QString& picture)
{
    QProcess cli;
    cli.start(QStringLiteral(VELLIX_CLI_PATH), {QStringLiteral("add"), clip, picture});
    return cli.waitForFinished(60000) ? cli.exitCode() : -1;
}

// Finds the child window by the document it shows, compared by pointer. Returns null when no
// window shows it.
CMDIChildWnd* FrameOf(CMainFrame& frame, const CDocument* pDocument)
{
    for (CMDIChildWnd* pChild : frame.findChildren<CMDIChildWnd*>()) {
        if (pChild->GetActiveDocument() == pDocument)
            return pChild;
    }
    return nullptr;
}

// Reads the question about the changed file and answers it with its
// default button, or with Cancel when asked to.
ModalAnswers::Handler AnswerDiskChange(QString& text, QString& defaultButton, const QString& button = QString())
{
    // The texts are captured by reference and written when the box appears, so the caller's
    // strings must outlive the handler. The button name is copied, because the parameter is gone
    // by then.
    return [&text, &defaultButton, button](QWidget* pModal) {
        auto* pBox = qobject_cast<QMessageBox*>(pModal);
        QVERIFY(pBox);
        text = pBox->text();
        defaultButton = pBox->defaultButton()->text();
        // Any text that is not empty selects Cancel; the name itself is not looked up.
        QAbstractButton* pAnswer = button.isEmpty() ? pBox->defaultButton() : pBox->button(QMessageBox::Cancel);
        QVERIFY(pAnswer);
        pAnswer->click();
    };
}

}  // namespace

class TestDiskChangePrompt : public QObject
{
    Q_OBJECT

private slots:
    void externalAddIsReportedAndKept()
    {
        Folder folder;
        CTamselApp app(CCommandLineInfo{CCommandLineInfo::Shell::FileOpen, folder.ClipPath()}, CreateTamselView);
        QVERIFY(app.InitInstance());
        auto& frame = static_cast<CMainFrame&>(*app.GetMainWnd());
        auto* pClip = qobject_cast<CTamselDoc*>(frame.MDIGetActive()->GetActiveDocument());
        QVERIFY(pClip);
        // The picture is added in memory only. From here the document holds base and gui, while
        // the file still holds base alone.
        pClip->AddImage(ClipImage{QImage(), QStringLiteral("gui.jpg"), QSize(8, 6)});
        // Opening a second clip moves the focus away, so returning to the first one below is a
        // real change of window.
        QVERIFY(app.OpenDocumentFile(folder.OtherPath()));

        QCOMPARE(RunCliAdd(folder.ClipPath(), folder.FilePath(QStringLiteral("cli.png"))), 0);
        // The tool took cli.png into the clip as cli.jpg. File and document now each have a
        // picture the other lacks.
        QCOMPARE(PicturesIn(folder.ClipPath()), (QStringList{"base.jpg", "cli.jpg"}));

        // Back in the clip's window: the change is said at once.
        QString activationText;
        QString activationDefault;
        {
            ModalAnswers answers;
            // Cancel settles nothing: the document keeps its changes and the file keeps its own,
            // so Save has to ask again.
            answers.Then(AnswerDiskChange(activationText, activationDefault, QStringLiteral("Cancel")));
            frame.MDIActivate(FrameOf(frame, pClip));
            // The question may come up after MDIActivate has returned, so the check polls while
            // events are processed.
            QTRY_COMPARE(answers.seen.size(), 1);
            QCOMPARE(answers.nUnexpected, 0);
        }
        QVERIFY2(activationText.contains(folder.ClipPath()) && activationText.contains(QStringLiteral("changed")),
                 qPrintable(activationText));
        QCOMPARE(activationDefault, QStringLiteral("Save as a &copy…"));

        // Save: the question comes again; its default keeps both.
        QString saveText;
        QString saveDefault;
        ModalAnswers answers;
        // Save brings up three windows, answered in this order: a box answered with Yes, the
        // question about the changed file, and the file dialog for the copy. The count of 3 below
        // fails if one is left out.
        answers.Then([](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            QVERIFY(pBox);
            pBox->button(QMessageBox::Yes)->click();
        });
        answers.Then(AnswerDiskChange(saveText, saveDefault));
        QString proposed;
        answers.Then([&proposed](QWidget* pModal) {
            auto* pDialog = qobject_cast<QFileDialog*>(pModal);
            QVERIFY(pDialog);
            // value(0) gives an empty string when nothing is selected, so the comparison fails
            // instead of reading past the list.
            proposed = pDialog->selectedFiles().value(0);
            // accept() is protected in QFileDialog but public in QDialog, so the call goes through
            // the base class.
            static_cast<QDialog*>(pDialog)->accept();
        });
        QVERIFY(frame.ExecuteCommand(ID_FILE_SAVE));
        QCOMPARE(answers.nUnexpected, 0);
        QCOMPARE(answers.seen.size(), 3);
        QCOMPARE(saveDefault, QStringLiteral("Save as a &copy…"));
        const QString copy = folder.FilePath(QStringLiteral("show (copy).xml"));
        QCOMPARE(proposed, copy);

        // No picture is lost: the program's is in the copy, vellix-cli's in the clip.
        QCOMPARE(PicturesIn(folder.ClipPath()), (QStringList{"base.jpg", "cli.jpg"}));
        QCOMPARE(PicturesIn(copy), (QStringList{"base.jpg", "gui.jpg"}));
        // After saving the copy, the document belongs to show (copy).xml and counts as unmodified;
        // a later Save goes to the copy and not to the clip the tool changed.
        QCOMPARE(pClip->GetPathName(), copy);
        QVERIFY(!pClip->IsModified());
        QVERIFY(QFile::exists(folder.FilePath(QStringLiteral("cli.jpg"))));
    }

    // A clip without changes of its own: the default answer shows the file
    // as the other editor left it.
    void unchangedClipReloadsByDefault()
    {
        Folder folder;
        CTamselApp app(CCommandLineInfo{CCommandLineInfo::Shell::FileOpen, folder.ClipPath()}, CreateTamselView);
        QVERIFY(app.InitInstance());
        auto& frame = static_cast<CMainFrame&>(*app.GetMainWnd());
        auto* pClip = qobject_cast<CTamselDoc*>(frame.MDIGetActive()->GetActiveDocument());
        // No picture is added in the program this time, so a reload has nothing to lose. That is
        // what makes Reload the default here instead of the copy.
        QVERIFY(app.OpenDocumentFile(folder.OtherPath()));
        QCOMPARE(RunCliAdd(folder.ClipPath(), folder.FilePath(QStringLiteral("cli.png"))), 0);

        QString text;
        QString defaultButton;
        ModalAnswers answers;
        answers.Then(AnswerDiskChange(text, defaultButton));
        frame.MDIActivate(FrameOf(frame, pClip));
        QTRY_COMPARE(answers.seen.size(), 1);
        QCOMPARE(defaultButton, QStringLiteral("&Reload"));
        // The document itself is asked, not the file: the picture added by the tool must have
        // arrived in memory.
        QCOMPARE(pClip->GetImageFileNames(), (QStringList{"base.jpg", "cli.jpg"}));
        QVERIFY(!pClip->IsModified());
    }
};

QTEST_MAIN(TestDiskChangePrompt)
#include "tst_disk_change_prompt.moc"
