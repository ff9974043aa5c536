/*
 * Drives a clip view through key presses, routed commands, a scripted context menu, the clipboard
 * and simulated drops, then reads the document back. The checks cover picture names and order, the
 * current index, the modified state and the texts of Undo and Redo. Tests that touch files use a
 * clip whose pictures also exist on disk, so that copy, paste and redo have something to read.
 * Dialog answers go into the shared scripted UI before a command runs, and recorded dialogs, menu
 * items and errors are read from it afterwards. That UI and the clipboard are reset before every
 * test and data row.
 */
#include <algorithm>
#include <array>

#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "core/res/resource_ids.h"
#include "gui/framework/cmd_target.h"
#include "tests/common/clip_files.h"
#include "tests/common/drag_and_drop.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/view/scripted_view_ui.h"
#include "tests/gui/view/view_fixture.h"

namespace {

// A clip of n pictures p0.jpg.. whose copies lie in its work directory, the
// picture at c current, as after an open.
struct ClipWithCopies {
    // The order of these members matters: doc takes the address of clipUi, so clipUi must be built
    // first and outlive it, and the directory is removed only after the document is gone.
    QTemporaryDir dir;
    RecordingClipUi clipUi;
    CTamselDoc doc{&clipUi};

    // n may be at most 5, the number of colours in kPictureColours. Pass -1 as c to leave the
    // current picture alone, as an empty clip needs.
    ClipWithCopies(int n, int c)
    {
        doc.SetWorkDir(dir.path());
        for (int i = 0; i < n; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i);
            // File and bitmap share name, size and colour. QTEST_ASSERT ends the run on failure,
            // where QVERIFY would merely leave the constructor and let the test go on with a
            // half-built clip.
            QTEST_ASSERT(WriteJpeg(dir.filePath(name), 20, 10, QColor(kPictureColours[i])));
            doc.AddImage(ClipImage{Solid(QSize(20, 10), kPictureColours[i]), name});
        }
        if (c >= 0)
            doc.SetCurrentImage(c);
        // Building the clip must not count as editing: without this, Undo would begin with the
        // added pictures, and the tests that expect a greyed Undo or an unmodified document would
        // fail.
        doc.GetHistory().clear();
        QTEST_ASSERT(!doc.IsModified());
    }
};

// Gives the menu text that the view's update rule sets, or an empty string when the rule sets
// none.
QString CommandText(const CTamselView& view, int nID)
{
    CCmdUI cmdUI(nID);
    view.UpdateCmdUI(cmdUI);
    return cmdUI.GetText().value_or(QString());
}

// Runs the command as a menu item does: only while it is enabled.
void Run(CTamselView& view, int nID)
{
    // The view is the only target on the route, so no main window can answer a command in its
    // place.
    const std::array<CCmdTarget*, 1> route{&view};
    RouteCommand(route, nID);
}

}  // namespace

// Every view made here refers to m_viewUi, which as a member outlives the views local to the
// tests.
class TestViewEditing : public QObject
{
    Q_OBJECT

private:
    ScriptedViewUi m_viewUi;

private slots:
    void init()
    {
        // Qt Test calls init before each data row too, so counts such as nFileDialogs and errors
        // start afresh and a row can't see the answers scripted for the one before.
        m_viewUi = ScriptedViewUi();
        // The clipboard is shared by the whole process. A picture left there by an earlier test
        // would enable Paste where it is expected to be greyed.
        QGuiApplication::clipboard()->clear();
    }

    // Keys of the film

    void keysRunTheToolbarCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("fileDialogs");
        // A row's value must have exactly the type of its column, hence the casts of keys and
        // modifiers to int.
        const int none = Qt::NoModifier;
        // Read as: three pictures with index 1 current; after the key there are still three, index
        // 2 is current and no file dialog was opened.
        QTest::newRow("Right: next") << int(Qt::Key_Right) << none << 3 << 1 << 3 << 2 << 0;
        QTest::newRow("Page Down: next") << int(Qt::Key_PageDown) << none << 3 << 1 << 3 << 2 << 0;
        QTest::newRow("Right at the last picture") << int(Qt::Key_Right) << none << 3 << 2 << 3 << 2 << 0;
        QTest::newRow("Left: previous") << int(Qt::Key_Left) << none << 3 << 1 << 3 << 0 << 0;
        QTest::newRow("Page Up: previous") << int(Qt::Key_PageUp) << none << 3 << 1 << 3 << 0 << 0;
        QTest::newRow("Home: first") << int(Qt::Key_Home) << none << 4 << 3 << 4 << 0 << 0;
        QTest::newRow("End: last") << int(Qt::Key_End) << none << 4 << 1 << 4 << 3 << 0;
        // Keys of the number pad carry a modifier of their own, which must not stop them from
        // working as Alt does in the last row.
        QTest::newRow("keypad End: last") << int(Qt::Key_End) << int(Qt::KeypadModifier) << 4 << 1 << 4 << 3 << 0;
        // Removing index 1 of three leaves two, and index 1 then stands for the picture that
        // followed.
        QTest::newRow("Delete: remove") << int(Qt::Key_Delete) << none << 3 << 1 << 2 << 1 << 0;
        QTest::newRow("Delete on an empty clip") << int(Qt::Key_Delete) << none << 0 << -1 << 0 << -1 << 0;
        // No files are scripted for the dialog, so it is counted but the clip keeps its three
        // pictures.
        QTest::newRow("Insert: the file dialog") << int(Qt::Key_Insert) << none << 3 << 1 << 3 << 1 << 1;
        QTest::newRow("Insert at the first picture is greyed") << int(Qt::Key_Insert) << none << 3 << 0 << 3 << 0 << 0;
        QTest::newRow("Alt+Right is no step") << int(Qt::Key_Right) << int(Qt::AltModifier) << 3 << 1 << 3 << 1 << 0;
    }
    void keysRunTheToolbarCommands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, n);
        QFETCH(int, c);
        RecordingClipUi clipUi;
        CTamselDoc doc(&clipUi);
        // The pictures live in memory only; none of these keys needs a copy on disk.
        FillClip(doc, n, c);
        CTamselView view(doc, m_viewUi);
        QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTEST(doc.GetImageCount(), "count");
        QTEST(doc.GetCurrentImage(), "current");
        QTEST(m_viewUi.nFileDialogs, "fileDialogs");
    }

    // Move Left and Move Right

    void movesAtTheEndsAndInTheMiddle_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("c");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        const QStringList unchanged{"p0.jpg", "p1.jpg", "p2.jpg"};
        QTest::newRow("left at the first: greyed") << ID_MOVE_IMAGE_LEFT << 0 << false << unchanged << 0;
        // The picture swaps places with its neighbour and stays current: p1 goes from index 1 to
        // 0, and the current index goes with it.
        QTest::newRow("left in the middle")
            << ID_MOVE_IMAGE_LEFT << 1 << true << QStringList{"p1.jpg", "p0.jpg", "p2.jpg"} << 0;
        QTest::newRow("left at the last")
            << ID_MOVE_IMAGE_LEFT << 2 << true << QStringList{"p0.jpg", "p2.jpg", "p1.jpg"} << 1;
        QTest::newRow("right at the first")
            << ID_MOVE_IMAGE_RIGHT << 0 << true << QStringList{"p1.jpg", "p0.jpg", "p2.jpg"} << 1;
        QTest::newRow("right in the middle")
            << ID_MOVE_IMAGE_RIGHT << 1 << true << QStringList{"p0.jpg", "p2.jpg", "p1.jpg"} << 2;
        QTest::newRow("right at the last: greyed") << ID_MOVE_IMAGE_RIGHT << 2 << false << unchanged << 2;
    }
    void movesAtTheEndsAndInTheMiddle()
    {
        QFETCH(int, command);
        QFETCH(int, c);
        QFETCH(bool, enabled);
        QFETCH(QStringList, names);
        QFETCH(int, current);
        ClipWithCopies clip(3, c);
        CountingView view(clip.doc, m_viewUi);
        // At this size the point (320, 240) used below is the middle of the view, where the
        // current picture is drawn.
        view.resize(640, 480);
        QCOMPARE(IsEnabled(view, command), enabled);

        // The context menu greys it alike.
        m_viewUi.nChooseFromMenu = command;
        // The right press opens the menu and the scripted choice runs the command, so the move
        // itself happens here. The enabled state had to be compared before this, as the move
        // changes the current index.
        SendMouse(view, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
        const auto item =
            std::find_if(m_viewUi.menuItems.begin(), m_viewUi.menuItems.end(),
                         [command](const ScriptedViewUi::MenuItem& entry) { return entry.nID == command; });
        // A command that can't run has to stay in the menu as a greyed entry, not vanish from it.
        QVERIFY(item != m_viewUi.menuItems.end());
        QCOMPARE(item->bEnabled, enabled);

        QCOMPARE(clip.doc.GetImageFileNames(), names);
        QCOMPARE(clip.doc.GetCurrentImage(), current);
        // A move marks the document as modified, while a greyed command must leave it untouched.
        QCOMPARE(clip.doc.IsModified(), enabled);
        // The moved picture is the one shown.
        QCOMPARE(Shot(view).pixel(320, 240), kPictureColours[c] | 0xFF000000);
        // The greyed rows made no step, so they have nothing to undo.
        if (!enabled)
            return;
        QCOMPARE(CommandText(view, ID_EDIT_UNDO), QStringLiteral("&Undo Move Picture\tCtrl+Z"));
        Run(view, ID_EDIT_UNDO);
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "p1.jpg", "p2.jpg"}));
        QCOMPARE(clip.doc.GetCurrentImage(), c);
        // Undoing the only step leads back to the state the clip was built in, which counts as
        // unmodified again.
        QVERIFY(!clip.doc.IsModified());
        QCOMPARE(CommandText(view, ID_EDIT_REDO), QStringLiteral("&Redo Move Picture\tCtrl+Y"));
    }

    // Undo and Redo in the view

    void undoAndRedoAreGreyedWithoutHistory()
    {
        ClipWithCopies clip(2, 0);
        CTamselView view(clip.doc, m_viewUi);
        QVERIFY(!IsEnabled(view, ID_EDIT_UNDO));
        QVERIFY(!IsEnabled(view, ID_EDIT_REDO));
        // With nothing to undo the rule names no step.
        QCOMPARE(CommandText(view, ID_EDIT_UNDO), QString());
        Run(view, ID_REMOVE_IMAGE);
        QVERIFY(IsEnabled(view, ID_EDIT_UNDO));
        QCOMPARE(CommandText(view, ID_EDIT_UNDO), QStringLiteral("&Undo Remove Picture\tCtrl+Z"));
        Run(view, ID_EDIT_UNDO);
        QCOMPARE(clip.doc.GetImageCount(), 2);
        // The single step has moved from the undo side to the redo side, so exactly one of the two
        // commands is enabled.
        QVERIFY(!IsEnabled(view, ID_EDIT_UNDO));
        QVERIFY(IsEnabled(view, ID_EDIT_REDO));
    }

    void importIsOneStepNamedAfterItsPictures()
    {
        ClipWithCopies clip(2, 1);
        QTemporaryDir sources;
        // The sources end in .png, but the clip names its copies .jpg: A.png arrives as A.jpg.
        m_viewUi.filesToOpen = {sources.filePath(QStringLiteral("A.png")), sources.filePath(QStringLiteral("B.png"))};
        for (const QString& path : m_viewUi.filesToOpen)
            QVERIFY(WriteJpeg(path, 8, 6, Qt::cyan));
        CTamselView view(clip.doc, m_viewUi);
        Run(view, ID_ADD_IMAGE);
        QCOMPARE(clip.doc.GetImageCount(), 4);
        QCOMPARE(CommandText(view, ID_EDIT_UNDO), QStringLiteral("&Undo Add 2 Pictures\tCtrl+Z"));
        Run(view, ID_EDIT_UNDO);
        // One undo takes away both pictures, since the import was recorded as a single step.
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "p1.jpg"}));
        QVERIFY(!clip.doc.IsModified());
        // The copies stay for the redo, which reads them back.
        Run(view, ID_EDIT_REDO);
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "p1.jpg", "A.jpg", "B.jpg"}));
        // Index 3 is B.jpg, the last picture that came back.
        QVERIFY(!clip.doc.GetImageBitmap(3).isNull());
    }

    // Copy, Cut and Paste

    void copyPutsTheCurrentPictureOnTheClipboard()
    {
        ClipWithCopies clip(3, 1);
        CTamselView view(clip.doc, m_viewUi);
        // Paste starts out greyed because init emptied the clipboard; the copy below is what
        // enables it.
        QVERIFY(!IsEnabled(view, ID_EDIT_PASTE));
        Run(view, ID_EDIT_COPY);
        // The clipboard owns this object and may replace it when its contents change, so it is
        // examined before anything else is copied.
        const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
        QVERIFY(pData);
        QVERIFY(pData->hasImage());
        QCOMPARE(qvariant_cast<QImage>(pData->imageData()).pixel(5, 5), kPictureColours[1] | 0xFF000000);
        // Besides the pixels, the clipboard offers the address of the copy in the work directory,
        // which lets the paste keep the name p1.
        QCOMPARE(pData->urls(), QList<QUrl>{QUrl::fromLocalFile(clip.dir.filePath(QStringLiteral("p1.jpg")))});
        QVERIFY(!clip.doc.IsModified());
        QVERIFY(IsEnabled(view, ID_EDIT_PASTE));

        // Pasted before the current picture, from its copy, named like any import.
        QVERIFY(clip.doc.SetCurrentImage(2));
        Run(view, ID_EDIT_PASTE);
        // With index 2 current the new picture goes in at 2 and pushes p2 to 3. The name p1.jpg is
        // taken, so a number is added.
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "p1.jpg", "p1_0001.jpg", "p2.jpg"}));
        // The index stays 2 but now means the pasted picture.
        QCOMPARE(clip.doc.GetCurrentImage(), 2);
        QVERIFY(clip.doc.IsModified());
        QCOMPARE(CommandText(view, ID_EDIT_UNDO), QStringLiteral("&Undo Paste Picture\tCtrl+Z"));
        QVERIFY(m_viewUi.errors.empty());
    }

    void cutCopiesAndRemovesAsOneStep()
    {
        ClipWithCopies clip(3, 1);
        CTamselView view(clip.doc, m_viewUi);
        Run(view, ID_EDIT_CUT);
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "p2.jpg"}));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        // Copying and removing leave one step with a name of its own, not a Remove Picture step.
        QCOMPARE(CommandText(view, ID_EDIT_UNDO), QStringLiteral("&Undo Cut Picture\tCtrl+Z"));
        // Pasted back where it was.
        Run(view, ID_EDIT_PASTE);
        // After the cut p2 is current at index 1, so the paste lands between p0 and p2. It doesn't
        // take the name p1.jpg, although the clip no longer lists it: the undo below brings that
        // picture back, and the two would clash.
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "p1_0001.jpg", "p2.jpg"}));
        // The first undo takes back the paste, the second the cut.
        Run(view, ID_EDIT_UNDO);
        Run(view, ID_EDIT_UNDO);
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "p1.jpg", "p2.jpg"}));
        QVERIFY(!clip.doc.IsModified());
    }

    void pastedPictureDataIsNamedPasted()
    {
        ClipWithCopies clip(0, -1);
        CTamselView view(clip.doc, m_viewUi);
        QImage picture(12, 9, QImage::Format_ARGB32);
        picture.fill(QColor(10, 200, 30));
        // Bare pixels come without a file name to borrow, unlike a picture copied from a clip.
        QGuiApplication::clipboard()->setImage(picture);
        QVERIFY(IsEnabled(view, ID_EDIT_PASTE));
        // Into an empty clip it goes to the end; later ones before the current picture.
        Run(view, ID_EDIT_PASTE);
        Run(view, ID_EDIT_PASTE);
        // The first paste becomes index 0 and current; the second goes in before it, which puts
        // the numbered name in front.
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"Pasted_0001.jpg", "Pasted.jpg"}));
        QVERIFY(QFile::exists(clip.dir.filePath(QStringLiteral("Pasted_0001.jpg"))));
        // The odd size of 12 x 9 identifies the picture as the one from the clipboard.
        QCOMPARE(clip.doc.GetImageBitmap(0).size(), QSize(12, 9));
        QVERIFY(m_viewUi.errors.empty());
    }

    void pastedFilesFromAFileManagerAreImported()
    {
        ClipWithCopies clip(2, 1);
        QTemporaryDir sources;
        const QString holiday = sources.filePath(QStringLiteral("holiday.png"));
        QVERIFY(WriteJpeg(holiday, 8, 6, Qt::darkRed));
        // Not deleted here, because setMimeData hands the object over to the clipboard.
        auto* pData = new QMimeData;
        // A web address beside a local picture must neither block the paste nor add anything.
        pData->setUrls({QUrl::fromLocalFile(holiday), QUrl(QStringLiteral("https://example.org/a.jpg"))});
        QGuiApplication::clipboard()->setMimeData(pData);
        CTamselView view(clip.doc, m_viewUi);
        QVERIFY(IsEnabled(view, ID_EDIT_PASTE));
        Run(view, ID_EDIT_PASTE);
        QCOMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "holiday.jpg", "p1.jpg"}));
    }

    void pasteIsGreyedWithoutAPicture_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipFile");
        QTest::newRow("text") << "some words"
                              << "";
        QTest::newRow("a clip file") << ""
                                     << "show.xml";
    }
    void pasteIsGreyedWithoutAPicture()
    {
        QFETCH(QString, text);
        QFETCH(QString, clipFile);
        ClipWithCopies clip(2, 1);
        auto* pData = new QMimeData;
        if (!text.isEmpty())
            pData->setText(text);
        if (!clipFile.isEmpty()) {
            // The file really exists, so Paste is greyed because of what the file is and not
            // because it can't be found.
            QVERIFY(WriteBytes(clip.dir.filePath(clipFile), "<clip/>"));
            pData->setUrls({QUrl::fromLocalFile(clip.dir.filePath(clipFile))});
        }
        QGuiApplication::clipboard()->setMimeData(pData);
        CTamselView view(clip.doc, m_viewUi);
        QVERIFY(!IsEnabled(view, ID_EDIT_PASTE));
        // Run straight away, it says why instead of importing.
        view.Execute(ID_EDIT_PASTE);
        // Execute skips the enabled check that Run makes, so the command must refuse by itself:
        // the clip keeps its two pictures and exactly one message appears.
        QCOMPARE(clip.doc.GetImageCount(), 2);
        QCOMPARE(m_viewUi.errors.size(), size_t(1));
        QCOMPARE(m_viewUi.errors.front().strText, QStringLiteral("The clipboard holds no picture."));
    }

    // Drop

    void droppedPicturesAreAddedAsAddImageDoes()
    {
        ClipWithCopies clip(2, 0);
        QTemporaryDir sources;
        const QString sea = sources.filePath(QStringLiteral("sea.png"));
        const QString notes = sources.filePath(QStringLiteral("notes.png"));
        QVERIFY(WriteJpeg(sea, 8, 6, Qt::blue));
        // The name promises a picture but the content is plain text, so the drop is accepted and
        // the failure appears during the import.
        QVERIFY(WriteBytes(notes, "this is no picture"));
        CountingView view(clip.doc, m_viewUi);
        view.resize(640, 480);
        const DropResult result = DragAndDrop(view, FileUrls({sea, notes}));
        QVERIFY(result.bEnterAccepted);
        // A copy, so the program the files are dragged from has no reason to remove them.
        QCOMPARE(result.action, Qt::CopyAction);
        // The import runs once the drop has ended.
        QTRY_COMPARE(clip.doc.GetImageFileNames(), (QStringList{"p0.jpg", "p1.jpg", "sea.jpg"}));
        // The current index goes from 0 to 1, while sea.jpg itself is added at the end, at index
        // 2.
        QCOMPARE(clip.doc.GetCurrentImage(), 1);
        // The same message as Add image gives, once the import is over.
        QCOMPARE(m_viewUi.errors.size(), size_t(1));
        QCOMPARE(m_viewUi.errors.front().strCaption, QStringLiteral("Adding image"));
        // Only the beginning is compared, up to the path of the file at fault; what may follow is
        // left open.
        QVERIFY(m_viewUi.errors.front().strText.startsWith(
            QStringLiteral("Incorrect or unknown file format of file: \n") + notes));
        // The wait cursor must be gone by the time the message is shown.
        QVERIFY(!m_viewUi.errors.front().bWaitCursor);
        // Two files were dropped but one got in, so the step is named in the singular.
        QCOMPARE(CommandText(view, ID_EDIT_UNDO), QStringLiteral("&Undo Add Picture\tCtrl+Z"));
    }

    void dropsWithNothingToDoAreRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a web address") << "web";
        QTest::newRow("a clip file outside a main window") << "clip";
    }
    void dropsWithNothingToDoAreRefused()
    {
        QFETCH(QString, what);
        ClipWithCopies clip(1, 0);
        QList<QUrl> urls;
        // This folder contains p0.jpg, so it is refused for being a folder and not for lack of
        // pictures.
        if (what == QLatin1String("folder"))
            urls << QUrl::fromLocalFile(clip.dir.path());
        else if (what == QLatin1String("web"))
            urls << QUrl(QStringLiteral("https://example.org/sea.jpg"));
        else {
            QVERIFY(WriteBytes(clip.dir.filePath(QStringLiteral("other.xml")), "<clip/>"));
            urls << QUrl::fromLocalFile(clip.dir.filePath(QStringLiteral("other.xml")));
        }
        CTamselView view(clip.doc, m_viewUi);
        view.resize(640, 480);
        QVERIFY(!DragAndDrop(view, urls).bEnterAccepted);
        // An accepted drop imports only after it has ended, so waiting events are handled first;
        // otherwise a wrongly started import would go unnoticed by the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(clip.doc.GetImageCount(), 1);
        QVERIFY(m_viewUi.errors.empty());
    }
};

// Widgets and the clipboard need a full application object, which this macro creates before
// running the tests.
QTEST_MAIN(TestViewEditing)
#include "tst_view_editing.moc"
