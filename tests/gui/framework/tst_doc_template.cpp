/*
 * Follows documents and their windows from creation to closing, through a small application with
 * one template and a main frame. Each test opens documents with OpenDocumentFile, where a null
 * string means a new one, then compares the template's document and frame lists with the windows
 * in the MDI area. The recording user interface supplies the answer to the save question and keeps
 * the questions, errors and recent files for checking. QPointer variables show whether an object
 * has been destroyed. After a window is closed directly, the deferred deletes have to be run
 * before such a pointer is read.
 */
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "core/framework/document.h"
#include "core/res/resource_ids.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/win_app.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/framework/test_view.h"

// Lets the enum travel through the QTest data tables as a column type. The macro specializes a Qt
// template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(IDocumentUi::SaveAnswer)

namespace {

// A document whose new step the test lets succeed or fail.
class CTestDocument : public CDocument
{
public:
    // The flag is copied when the document is created; changing the program's flag afterwards does
    // not reach an existing document.
    CTestDocument(IDocumentUi* pUi, bool bNewSucceeds) : CDocument(pUi), m_bNewSucceeds(bNewSucceeds) {}
    // The base step runs first even when the result will be false, so a failure comes after the
    // document has already been set up.
    bool OnNewDocument() override { return CDocument::OnNewDocument() && m_bNewSucceeds; }

private:
    bool m_bNewSucceeds;
};

// An application with the one template and a shown main frame.
struct Program {
    // Members are destroyed in reverse order, so this one outlives the application and the
    // documents that were given its address.
    RecordingClipUi ui;
    CWinApp app;
    bool bNewSucceeds = true;

    Program()
    {
        CMultiDocTemplate::Classes classes;
        // The lambda holds the address of this Program, so the object must stay where it was
        // built. It reads bNewSucceeds anew for each document, which lets a test switch the
        // outcome between two calls.
        classes.createDocument = [this] { return std::make_unique<CTestDocument>(&ui, bNewSucceeds); };
        classes.createFrame = [] { return new CMDIChildWnd; };
        classes.createView = [](CDocument& document) { return new CTestView(document); };
        app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_TAMSETYPE, classes, CMenuResource{}));
        app.SetMainWnd(std::make_unique<CMDIFrameWnd>(app));
        Frame().show();
    }

    // Valid only once the constructor has set the main window, as the pointer is dereferenced
    // without a check.
    CMDIFrameWnd& Frame() { return *app.GetMainWnd(); }
    CMultiDocTemplate& Template() { return *app.GetDocTemplate(); }
    // Needs a document that still exists, since the pointer is dereferenced. The list is returned
    // by value and does not follow later closing or opening.
    QList<CMDIChildWnd*> Frames(CDocument* pDocument) { return Template().GetFrames(*pDocument); }
    // Counts the windows in the MDI area itself, independently of the template's lists, so a
    // window left behind by a failed step would show up here.
    qsizetype WindowCount() { return Frame().GetMdiArea()->subWindowList().size(); }
};

// Creates an empty file and returns its path, or an empty string if it cannot be created. The
// tests need a file that exists and opens, not one with content.
QString WriteClipFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    return path;
}

// Windows closed by the user go at the next turn of the event loop.
void RunDeferredDeletes()
{
    // The tests run no event loop of their own, so objects waiting in deleteLater would stay
    // alive. The null receiver together with the event type handles these deletions for all
    // objects and leaves other events queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TestDocTemplate : public QObject
{
    Q_OBJECT

private slots:
    void newMakesDocumentFrameAndView()
    {
        Program program;
        CDocument* pDocument = program.app.OpenDocumentFile(QString());
        QVERIFY(pDocument);
        const auto frames = program.Frames(pDocument);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames[0]->GetActiveDocument(), pDocument);
        QVERIFY(frames[0]->GetActiveView());
        QCOMPARE(frames[0]->GetActiveView()->GetDocument(), pDocument);
        QVERIFY(frames[0]->isVisible());
        QCOMPARE(program.Frame().MDIGetActive(), frames[0]);
        // Default titles: the template's document name and a running number.
        QCOMPARE(pDocument->GetTitle(), QStringLiteral("Tamse1"));
        // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced,
        // so it belongs to the expected text.
        QCOMPARE(frames[0]->windowTitle(), QStringLiteral("Tamse1[*]"));

        CDocument* pSecond = program.app.OpenDocumentFile(QString());
        QVERIFY(pSecond && pSecond != pDocument);
        QCOMPARE(pSecond->GetTitle(), QStringLiteral("Tamse2"));
        QCOMPARE(program.Template().GetDocuments().size(), 2);
    }

    void failedNewLeavesNothing()
    {
        Program program;
        program.bNewSucceeds = false;
        QVERIFY(!program.app.OpenDocumentFile(QString()));
        QVERIFY(program.Template().GetDocuments().isEmpty());
        // The template's list and the MDI area are checked separately, since either could keep a
        // remnant of the failed attempt.
        QCOMPARE(program.WindowCount(), 0);

        // The failed attempt used up no number.
        program.bNewSucceeds = true;
        QCOMPARE(program.app.OpenDocumentFile(QString())->GetTitle(), QStringLiteral("Tamse1"));
    }

    void failedOpenIsReportedAndLeavesNothing()
    {
        Program program;
        QTemporaryDir dir;
        // The folder is freshly made and empty, so the name is certain not to exist.
        QVERIFY(!program.app.OpenDocumentFile(dir.filePath(QStringLiteral("missing.xml"))));
        QCOMPARE(program.ui.errors.size(), size_t(1));
        QVERIFY(program.Template().GetDocuments().isEmpty());
        QCOMPARE(program.WindowCount(), 0);
    }

    void openTakesTheFileNameAndEntersTheRecentList()
    {
        Program program;
        QTemporaryDir dir;
        const QString path = WriteClipFile(dir, QStringLiteral("show.xml"));
        CDocument* pDocument = program.app.OpenDocumentFile(path);
        QVERIFY(pDocument);
        QCOMPARE(pDocument->GetPathName(), path);
        QCOMPARE(pDocument->GetTitle(), QStringLiteral("show.xml"));
        QCOMPARE(program.ui.recentFiles, QStringList{path});
    }

    void openingAnOpenDocumentActivatesIt()
    {
        Program program;
        QTemporaryDir dir;
        const QString first = WriteClipFile(dir, QStringLiteral("a.xml"));
        CDocument* pFirst = program.app.OpenDocumentFile(first);
        QVERIFY(program.app.OpenDocumentFile(WriteClipFile(dir, QStringLiteral("b.xml"))));
        // Makes sure the second file's window is in front; otherwise the last check would pass
        // without any activation.
        QVERIFY(program.Frame().MDIGetActive() != program.Frames(pFirst).first());

        // The extra "/./" spells the same file differently, so the match has to be made on the
        // file meant and not on the text of the path.
        QCOMPARE(program.app.OpenDocumentFile(dir.path() + QStringLiteral("/./a.xml")), pFirst);
        QCOMPARE(program.Template().GetDocuments().size(), 2);
        QCOMPARE(program.Frame().MDIGetActive(), program.Frames(pFirst).first());
    }

    void newWindowShowsTheSameDocumentAgain()
    {
        Program program;
        CDocument* pDocument = program.app.OpenDocumentFile(QString());
        QVERIFY(program.Frame().ExecuteCommand(ID_WINDOW_NEW));
        const auto frames = program.Frames(pDocument);
        QCOMPARE(frames.size(), 2);
        QVERIFY(frames[0]->GetActiveView() != frames[1]->GetActiveView());
        QCOMPARE(frames[1]->GetActiveView()->GetDocument(), pDocument);
        QCOMPARE(program.Frame().MDIGetActive(), frames[1]);
        // The numbers after the colon appear once a document has more than one window, and the
        // first window is renamed along with the second.
        QCOMPARE(frames[0]->windowTitle(), QStringLiteral("Tamse1:1[*]"));
        QCOMPARE(frames[1]->windowTitle(), QStringLiteral("Tamse1:2[*]"));
    }

    void framesFollowTitleAndModifiedFlag()
    {
        Program program;
        CDocument* pDocument = program.app.OpenDocumentFile(QString());
        CMDIChildWnd* pFrame = program.Frames(pDocument).first();
        pDocument->SetTitle(QStringLiteral("odd[*]name.xml"));
        pDocument->SetModifiedFlag();
        // Qt reads a doubled [*] as a literal one, so the mark inside the name is doubled and only
        // the last one remains a placeholder. Without the doubling Qt would put the modified mark
        // in the middle of the name.
        QCOMPARE(pFrame->windowTitle(), QStringLiteral("odd[*][*]name.xml[*]"));
        QVERIFY(pFrame->isWindowModified());
    }

    void closingTheLastFrameDestroysTheDocument()
    {
        Program program;
        QPointer<CDocument> pDocument = program.app.OpenDocumentFile(QString());
        program.Frame().ExecuteCommand(ID_WINDOW_NEW);
        // A copy of the list as it was with two windows. After the first one is closed its pointer
        // here is stale, which is why the frames are fetched again below.
        const auto frames = program.Frames(pDocument);
        QPointer<CView> pFirstView = frames[0]->GetActiveView();

        QVERIFY(frames[0]->close());
        RunDeferredDeletes();
        QVERIFY(pDocument);
        QVERIFY(!pFirstView);
        QCOMPARE(program.Frames(pDocument).size(), 1);
        // With one window left the number is dropped again, so "Tamse1:2" goes back to "Tamse1".
        QCOMPARE(program.Frames(pDocument).first()->windowTitle(), QStringLiteral("Tamse1[*]"));

        QVERIFY(program.Frames(pDocument).first()->close());
        RunDeferredDeletes();
        QVERIFY(!pDocument);
        QVERIFY(program.Template().GetDocuments().isEmpty());
        // The document was never modified, so closing even its last window asks nothing.
        QVERIFY(program.ui.askedToSave.isEmpty());
    }

    void lastFrameOfModifiedDocumentAsksFirst_data()
    {
        QTest::addColumn<IDocumentUi::SaveAnswer>("answer");
        QTest::addColumn<bool>("bClosed");
        QTest::addColumn<bool>("bSaved");

        QTest::newRow("Yes saves and closes") << IDocumentUi::SaveAnswer::Yes << true << true;
        QTest::newRow("No closes without saving") << IDocumentUi::SaveAnswer::No << true << false;
        QTest::newRow("Cancel keeps it open") << IDocumentUi::SaveAnswer::Cancel << false << false;
    }

    void lastFrameOfModifiedDocumentAsksFirst()
    {
        QFETCH(IDocumentUi::SaveAnswer, answer);
        QFETCH(bool, bClosed);
        QFETCH(bool, bSaved);

        Program program;
        QTemporaryDir dir;
        const QString path = WriteClipFile(dir, QStringLiteral("show.xml"));
        QPointer<CDocument> pDocument = program.app.OpenDocumentFile(path);
        // With the file gone from disk, its existence at the end can only come from a save.
        // Opening has to come first, as a missing file cannot be opened.
        QFile::remove(path);
        program.Frame().ExecuteCommand(ID_WINDOW_NEW);
        pDocument->SetModifiedFlag();
        program.ui.saveAnswer = answer;

        // Not the last frame: nothing to ask.
        QVERIFY(program.Frames(pDocument).first()->close());
        RunDeferredDeletes();
        QVERIFY(program.ui.askedToSave.isEmpty());

        // close() returns false when the window refuses, so with Cancel the frame, the document
        // and its modified state are expected to stay.
        QCOMPARE(program.Frames(pDocument).first()->close(), bClosed);
        RunDeferredDeletes();
        QCOMPARE(program.ui.askedToSave, QStringList{QStringLiteral("show.xml")});
        QCOMPARE(pDocument.isNull(), bClosed);
        QCOMPARE(QFile::exists(path), bSaved);
    }

    void closeCommandAsksOnceAndClosesEveryFrame()
    {
        Program program;
        QPointer<CDocument> pDocument = program.app.OpenDocumentFile(QString());
        program.Frame().ExecuteCommand(ID_WINDOW_NEW);
        pDocument->SetModifiedFlag();
        program.ui.saveAnswer = IDocumentUi::SaveAnswer::Cancel;

        // The return value says that the command found a handler, not that the document was
        // closed: it is true here although the answer was Cancel.
        QVERIFY(program.Frame().ExecuteCommand(ID_FILE_CLOSE));
        QVERIFY(pDocument);
        QCOMPARE(program.WindowCount(), 2);

        program.ui.saveAnswer = IDocumentUi::SaveAnswer::No;
        QVERIFY(program.Frame().ExecuteCommand(ID_FILE_CLOSE));
        // No deferred deletes are run before this check, so the close command has to destroy the
        // document before it returns.
        QVERIFY(!pDocument);
        QCOMPARE(program.WindowCount(), 0);
        // One question for each of the two commands, although two windows were open each time.
        // Asking per window would give more entries.
        QCOMPARE(program.ui.askedToSave, (QStringList{QStringLiteral("Tamse1"), QStringLiteral("Tamse1")}));
    }

    void exitAsksAboutEveryModifiedDocument_data()
    {
        QTest::addColumn<IDocumentUi::SaveAnswer>("answer");
        QTest::addColumn<QStringList>("expectedQuestions");
        QTest::addColumn<bool>("bExits");

        // Only the first and the third document are modified, so Tamse2 must not appear among the
        // questions.
        QTest::newRow("No to each") << IDocumentUi::SaveAnswer::No
                                    << QStringList{QStringLiteral("Tamse1"), QStringLiteral("Tamse3")} << true;
        QTest::newRow("Cancel stops at the first")
            << IDocumentUi::SaveAnswer::Cancel << QStringList{QStringLiteral("Tamse1")} << false;
    }

    void exitAsksAboutEveryModifiedDocument()
    {
        QFETCH(IDocumentUi::SaveAnswer, answer);
        QFETCH(QStringList, expectedQuestions);
        QFETCH(bool, bExits);

        Program program;
        // The pointers become null by themselves when a document is destroyed, so they can be read
        // after the exit.
        QList<QPointer<CDocument>> documents;
        for (int i = 0; i < 3; ++i)
            documents << program.app.OpenDocumentFile(QString());
        documents[0]->SetModifiedFlag();
        documents[2]->SetModifiedFlag();
        program.ui.saveAnswer = answer;

        QVERIFY(program.Frame().ExecuteCommand(ID_APP_EXIT));
        QCOMPARE(program.ui.askedToSave, expectedQuestions);
        QCOMPARE(program.Frame().isVisible(), !bExits);
        // Either all three documents go or all three stay: after Cancel even the unmodified one
        // must not have been closed.
        for (const QPointer<CDocument>& pDocument : documents)
            QCOMPARE(pDocument.isNull(), bExits);
    }
};

QTEST_MAIN(TestDocTemplate)
#include "tst_doc_template.moc"
