/*
 * Drives the program's main window with real clip documents and scripted dialogs, and checks its
 * menus, toolbar, shortcuts, drag and drop, clip windows and titles. A Program builds the
 * application, the clip template and the frame; a test then makes clips, runs commands by ID or
 * sends key, mouse and drag events, and reads the result back from the frame. Settings requests
 * and errors land in the recording ui object, where tests count them. Command states are refreshed
 * when the event loop idles, so a test that does not run the loop calls UpdateCommandUI before it
 * depends on them.
 */
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "core/clip/clip_settings.h"
#include "core/clip/tamsel_doc.h"
#include "core/framework/document.h"
#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "gui/app/child_frame.h"
#include "gui/app/clip_template.h"
#include "gui/app/frame_resources.h"
#include "gui/app/main_frame.h"
#include "gui/app/toolbar_images.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/recent_file_list.h"
#include "gui/framework/status_bar.h"
#include "gui/framework/win_app.h"
#include "gui/view/light_table_grid.h"
#include "gui/view/light_table_view.h"
#include "gui/view/tamsel_view.h"
#include "tests/common/clip_files.h"
#include "tests/common/drag_and_drop.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/gui/framework/test_view.h"
#include "tests/gui/view/scripted_view_ui.h"

namespace {

// The program's main frame with the clip template (by default with a view that
// takes no commands) and an Open handler; New creates clips in a temporary folder.
using ViewFactory = std::function<CView*(CDocument&)>;

// With this view, a command that is enabled owes its state to the application, the frame or the
// document, which lets a test tell those apart from the view's own commands.
ViewFactory TestViewFactory()
{
    return [](CDocument& document) { return new CTestView(document); };
}

// The order of the members matters: app is destroyed first, while the ui object and the folder
// that its documents work with still exist. The constructor registers the template before it makes
// the frame and shows the frame last.
struct Program {
    QTemporaryDir workDir;
    RecordingClipUi ui;
    CWinApp app;

    explicit Program(ViewFactory createView = TestViewFactory())
    {
        // Names the settings store that init clears. The two names must stay equal, or recent
        // files of one test would turn up in the next.
        app.SetSettingsOrganization(QStringLiteral("Quorvane"));
        app.LoadStdProfileSettings(4);
        // An empty handler is enough for Open to count as available, and no file dialog can come
        // up during a test.
        app.MapCommand(ID_FILE_OPEN, [] {});
        app.AddDocTemplate(CreateClipTemplate(ui, std::move(createView)));
        app.SetMainWnd(std::make_unique<CMainFrame>(app));
        // Answers a request for clip settings: the values are changed in place and true means
        // accepted. Tests replace it to cancel or to change other values. The lambda holds this,
        // so a Program has to stay where it was built.
        ui.settingsDialog = [this](ClipSettings& values) {
            values.workDir = workDir.path();
            return true;
        };
        Frame().resize(800, 600);
        Frame().show();
    }

    CMainFrame& Frame() { return static_cast<CMainFrame&>(*app.GetMainWnd()); }
    // Runs New as a command, the way the menu does, and gives the active clip window, or null if
    // there is none. The refresh in between brings menus and titles into line with the new window
    // before a test looks at them.
    CMDIChildWnd* NewClip()
    {
        Frame().ExecuteCommand(ID_FILE_NEW);
        Frame().UpdateCommandUI();
        return Frame().MDIGetActive();
    }
};

// A menu's items as "item|item|-|Submenu{item|item}", separators as "-",
// hidden items left out.
QString MenuItemStructure(const QMenu& menu)
{
    QStringList items;
    for (QAction* pItem : menu.actions()) {
        if (!pItem->isVisible())
            continue;
        // Calls itself for a submenu and puts the result in braces, so a menu Sort with the items
        // Name and Date becomes Sort{Name|Date}.
        if (pItem->menu())
            items << pItem->text() + u'{' + MenuItemStructure(*pItem->menu()) + u'}';
        else
            items << (pItem->isSeparator() ? QStringLiteral("-") : pItem->text());
    }
    return items.join(u'|');
}

// A menu bar as "Popup: item|item|-|item".
QStringList MenuStructure(const QMenuBar& menuBar)
{
    QStringList popups;
    // Relies on each title in the bar having a popup menu, as the pointer is used unchecked.
    for (QAction* pPopup : menuBar.actions())
        popups << pPopup->text() + QStringLiteral(": ") + MenuItemStructure(*pPopup->menu());
    return popups;
}

// The commands of a menu and its submenus, in order.
void AddMenuItems(const QMenu& menu, QList<QAction*>& items)
{
    // Goes down into a submenu before the next item, so the list runs in reading order. Submenu
    // titles run no command and are left out, which is why the expected list has the three sort
    // commands straight after Move Right.
    for (QAction* pItem : menu.actions()) {
        if (pItem->menu())
            AddMenuItems(*pItem->menu(), items);
        else if (pItem->isVisible() && !pItem->isSeparator())
            items << pItem;
    }
}

QList<QAction*> MenuItems(const QMenuBar& menuBar)
{
    QList<QAction*> items;
    for (QAction* pPopup : menuBar.actions())
        AddMenuItems(*pPopup->menu(), items);
    return items;
}

// Runs the event loop as the program does, waiting for events, so that it
// idles (QTest::qWait polls and never does).
void RunEventLoop(int ms)
{
    // The timer is started before exec, so the loop is sure to end. Between events exec blocks,
    // and before it blocks the dispatcher sends aboutToBlock, the signal that idleFrameSetsNoTitle
    // counts.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A window's title as its title bar shows it, with Qt's modified mark.
QString ShownTitle(const QWidget& window)
{
    // In a Qt window title a single [*] marks the place of the modified sign, and a literal [*] is
    // written twice. The double form is tested first, or it would be read as two places. For a
    // modified window, a[*][*].xml[*] gives a[*].xml*.
    const QString mark = QStringLiteral("[*]");
    const QString title = window.windowTitle();
    QString shown;
    for (qsizetype i = 0; i < title.size();) {
        // Near the end of the title mid returns fewer characters, which match neither form, so the
        // steps of 6 and 3 cannot run past the end.
        if (title.mid(i, 6) == mark + mark) {
            shown += mark;
            i += 6;
        } else if (title.mid(i, 3) == mark) {
            shown += window.isWindowModified() ? QStringLiteral("*") : QString();
            i += 3;
        } else {
            shown += title[i++];
        }
    }
    return shown;
}

// The toolbar's 13 commands from left to right, without separators. The order is also an index:
// entry i belongs to picture i of the image lists, so a command moved here must move in the strips
// too.
const QList<int> kToolbarCommands = {
    ID_FILE_NEW,    ID_FILE_OPEN,  ID_FILE_SAVE, ID_CLIP_SETTINGS, ID_ADD_IMAGE,  ID_INSERT_IMAGE,    ID_REMOVE_IMAGE,
    ID_FIRST_IMAGE, ID_PREV_IMAGE, ID_PLAY_CLIP, ID_NEXT_IMAGE,    ID_LAST_IMAGE, ID_VIEW_LIGHT_TABLE};

}  // namespace

// QTest calls init before every test function and every data row, so a recent file added in one
// Program is gone before the next one is built.
class TestMainFrame : public QObject
{
    Q_OBJECT

private slots:
    // The recent-file list lives in the settings, which outlive a Program.
    void init() { QSettings(QStringLiteral("Quorvane"), QStringLiteral("VELLIX")).clear(); }

    // A row describes the menus twice: as text, which fixes wording, order and separators, and as
    // command IDs, which tie the items to the actions behind them.
    void menuFollowsTheActiveClipWindow_data()
    {
        QTest::addColumn<bool>("bClipOpen");
        QTest::addColumn<QStringList>("expectedMenus");
        QTest::addColumn<QList<int>>("expectedCommands");

        QTest::newRow("menu 128 without a clip")
            << false
            << QStringList{"&File: &New\tCtrl+N|&Open...\tCtrl+O|-|P&rint Setup...|-|Recent File|-|E&xit",
                           "&View: &Toolbar|&Status Bar", "&Help: Help|-|&About Tamsel..."}
            << QList<int>{ID_FILE_NEW,     ID_FILE_OPEN,       ID_FILE_PRINT_SETUP, ID_FILE_MRU_FIRST, ID_APP_EXIT,
                          ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_APP_HELP,         ID_APP_ABOUT};
        QTest::newRow("menu 129 with a clip window")
            << true
            << QStringList{"&File: &New\tCtrl+N|&Open...\tCtrl+O|&Close|&Save\tCtrl+S|-|Recent File|-|E&xit",
                           "&Edit: &Undo\tCtrl+Z|&Redo\tCtrl+Y|-|Cu&t\tCtrl+X|&Copy\tCtrl+C|&Paste\tCtrl+V|-|"
                           "Move &Left\tCtrl+Shift+Left|Move &Right\tCtrl+Shift+Right|-|"
                           "S&ort Pictures{By &Date Taken|By &Name|By &File Date}",
                           "&Clip: &Play Clip\tF5|Clip &Settings...\tCtrl+Shift+S|-|&Add Image...|"
                           "&Insert Image...\tIns|&Remove Image\tDel|-|&First Image\tHome|Pre&vious Image\tLeft|"
                           "&Next Image\tRight|&Last Image\tEnd",
                           "&Picture: P&roperties...\tAlt+Enter",
                           "&View: &Toolbar|&Status Bar|Show HTML code|-|&Light Table\tCtrl+L",
                           "&Window: &New Window|&Cascade|&Tile|&Arrange Icons",
                           "&Help: Help|-|&About VELLIX..."}
            << QList<int>{ID_FILE_NEW,         ID_FILE_OPEN,          ID_FILE_CLOSE,     ID_FILE_SAVE,
                          ID_FILE_MRU_FIRST,   ID_APP_EXIT,           ID_EDIT_UNDO,      ID_EDIT_REDO,
                          ID_EDIT_CUT,         ID_EDIT_COPY,          ID_EDIT_PASTE,     ID_MOVE_IMAGE_LEFT,
                          ID_MOVE_IMAGE_RIGHT, ID_SORT_BY_DATE_TAKEN, ID_SORT_BY_NAME,   ID_SORT_BY_FILE_DATE,
                          ID_PLAY_CLIP,        ID_CLIP_SETTINGS,      ID_ADD_IMAGE,      ID_INSERT_IMAGE,
                          ID_REMOVE_IMAGE,     ID_FIRST_IMAGE,        ID_PREV_IMAGE,     ID_NEXT_IMAGE,
                          ID_LAST_IMAGE,       ID_PICTURE_PROPERTIES, ID_VIEW_TOOLBAR,   ID_VIEW_STATUS_BAR,
                          ID_SHOW_HTML_CODE,   ID_VIEW_LIGHT_TABLE,   ID_WINDOW_NEW,     ID_WINDOW_CASCADE,
                          ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE,     ID_APP_HELP,       ID_APP_ABOUT};
    }

    void menuFollowsTheActiveClipWindow()
    {
        QFETCH(bool, bClipOpen);
        QFETCH(QStringList, expectedMenus);
        QFETCH(QList<int>, expectedCommands);

        Program program;
        if (bClipOpen)
            QVERIFY(program.NewClip());
        // Needed for the row without a clip, where NewClip has not refreshed the menus.
        program.Frame().UpdateCommandUI();
        QCOMPARE(MenuStructure(*program.Frame().menuBar()), expectedMenus);
        // Action pointers are compared, so an item with the right text but a second action of its
        // own for the command would fail.
        QList<QAction*> expectedActions;
        for (int nID : expectedCommands)
            expectedActions << program.Frame().GetCommandAction(nID);
        QCOMPARE(MenuItems(*program.Frame().menuBar()), expectedActions);
        // The recent-file placeholder is greyed while the list is empty.
        QVERIFY(!program.Frame().GetCommandAction(ID_FILE_MRU_FIRST)->isEnabled());
    }

    void closingTheLastClipWindowBringsBackMenu128()
    {
        Program program;
        CMDIChildWnd* pFrame = program.NewClip();
        QVERIFY(program.Frame().ExecuteCommand(ID_FILE_CLOSE));
        QVERIFY(program.Frame().GetMdiArea()->subWindowList().isEmpty());
        program.Frame().UpdateCommandUI();
        // After Close the window has left the area, so pFrame is compared with null but not
        // dereferenced.
        QVERIFY(pFrame == nullptr || program.Frame().MDIGetActive() == nullptr);
        // File, View and Help. With a clip window the bar has seven popups.
        QCOMPARE(program.Frame().menuBar()->actions().size(), 3);
        // The same command has a different text in each of the two menus, so its text tells which
        // menu is in force.
        QCOMPARE(program.Frame().GetCommandAction(ID_APP_ABOUT)->text(), QStringLiteral("&About Tamsel..."));
    }

    void recentFilesFillThePlaceholder()
    {
        Program program;
        // The entry added last is listed first: b.xml takes the ID of the placeholder and number
        // 1, and a.xml moves to ID_FILE_MRU_FIRST + 1.
        program.app.AddToRecentFileList(QStringLiteral("/clips/a.xml"));
        program.app.AddToRecentFileList(QStringLiteral("/clips/b.xml"));
        program.Frame().UpdateCommandUI();
        QCOMPARE(MenuStructure(*program.Frame().menuBar()).first(),
                 QStringLiteral("&File: &New\tCtrl+N|&Open...\tCtrl+O|-|P&rint Setup...|-|&1 /clips/b.xml|"
                                "&2 /clips/a.xml|-|E&xit"));
        QVERIFY(program.Frame().GetCommandAction(ID_FILE_MRU_FIRST + 1)->isEnabled());
        QCOMPARE(program.Frame().GetCommandAction(ID_FILE_MRU_FIRST)->statusTip(),
                 QStringLiteral("Open this document"));
    }

    void recentFileThatCannotBeOpenedLeavesTheList()
    {
        Program program;
        program.app.AddToRecentFileList(program.workDir.filePath(QStringLiteral("gone.xml")));
        program.Frame().UpdateCommandUI();
        // No such file was created, so the opening fails. The command itself still counts as run
        // and returns true; the failure shows as one error and an emptied list.
        QVERIFY(program.Frame().ExecuteCommand(ID_FILE_MRU_FIRST));
        QCOMPARE(program.ui.errors.size(), size_t(1));
        QVERIFY(program.app.GetRecentFileList()->GetEntries().isEmpty());
    }

    void toolbarButtonsInOrderWithTooltips()
    {
        Program program;
        const QList<QAction*> items = program.Frame().GetToolBar()->actions();
        QStringList shown;
        // Separators stay in the list, so the grouping of the buttons is checked along with their
        // order.
        for (QAction* pAction : items)
            shown << (pAction->isSeparator() ? QStringLiteral("-") : pAction->toolTip());
        QCOMPARE(shown, (QStringList{"New", "Open", "Save", "-", "Clip settings", "-", "Add image", "Insert image",
                                     "Remove image", "-", "First image", "Prev image", "Play clip", "Next image",
                                     "Last image", "-", "Light Table"}));
        QCOMPARE(program.Frame().GetCommandAction(ID_ADD_IMAGE)->statusTip(),
                 QStringLiteral("Add new image to end list"));
        QCOMPARE(program.Frame().GetToolBar()->iconSize(), QSize(24, 24));
    }

    void toolbarEnabledStates_data()
    {
        QTest::addColumn<bool>("bClipView");
        QTest::addColumn<int>("nPictures");
        QTest::addColumn<int>("nCurrent");
        QTest::addColumn<QList<int>>("expectedEnabled");

        // The lists build on one another: without a clip New and Open are on, an empty clip adds
        // four commands, and pictures add Remove and Play. What a row adds beyond that depends on
        // the position of the current picture.
        const QList<int> noClip{ID_FILE_NEW, ID_FILE_OPEN};
        const QList<int> emptyClip =
            noClip + QList<int>{ID_FILE_SAVE, ID_CLIP_SETTINGS, ID_ADD_IMAGE, ID_VIEW_LIGHT_TABLE};
        const QList<int> withPictures = emptyClip + QList<int>{ID_REMOVE_IMAGE, ID_PLAY_CLIP};
        // nPictures -1: no clip window at all.
        QTest::newRow("no clip") << true << -1 << -1 << noClip;
        // A view that takes no commands leaves the document's Clip settings.
        QTest::newRow("empty clip, view taking nothing") << false << 0 << -1 << (noClip + QList<int>{ID_CLIP_SETTINGS});
        QTest::newRow("empty clip") << true << 0 << -1 << emptyClip;
        QTest::newRow("first of two pictures")
            << true << 2 << 0 << (withPictures + QList<int>{ID_NEXT_IMAGE, ID_LAST_IMAGE});
        // Insert, First and Prev come on when a picture lies before the current one. Next and Last
        // need one after it, so they are off at index 1 of 2.
        QTest::newRow("last of two pictures")
            << true << 2 << 1 << (withPictures + QList<int>{ID_INSERT_IMAGE, ID_FIRST_IMAGE, ID_PREV_IMAGE});
        // The middle picture has neighbours on both sides, so all 13 buttons are on.
        QTest::newRow("second of three pictures")
            << true << 3 << 1 << QList<int>(kToolbarCommands.begin(), kToolbarCommands.end());
    }

    void toolbarEnabledStates()
    {
        QFETCH(bool, bClipView);
        QFETCH(int, nPictures);
        QFETCH(int, nCurrent);
        QFETCH(QList<int>, expectedEnabled);

        Program program(bClipView ? CreateTamselView : TestViewFactory());
        if (nPictures >= 0) {
            CMDIChildWnd* pFrame = program.NewClip();
            QVERIFY(pFrame);
            auto& document = static_cast<CTamselDoc&>(*pFrame->GetActiveDocument());
            for (int i = 0; i < nPictures; ++i) {
                QImage picture(16, 12, QImage::Format_RGB32);
                picture.fill(Qt::darkCyan);
                document.AddImage({picture, QStringLiteral("picture%1.jpg").arg(i)});
            }
            // Without pictures there is no index to set. Otherwise the current picture is set by
            // hand, so the row does not depend on where AddImage left it.
            if (nPictures > 0)
                QVERIFY(document.SetCurrentImage(nCurrent));
        }
        program.Frame().UpdateCommandUI();
        // The state is read from the button and not from its action, so a button that does not
        // follow its action is caught. The expected list is exhaustive: a button it leaves out
        // must be disabled, and the tooltip names the button in a failure message.
        for (int nID : kToolbarCommands) {
            QAction* pAction = program.Frame().GetCommandAction(nID);
            auto* pButton = qobject_cast<QToolButton*>(program.Frame().GetToolBar()->widgetForAction(pAction));
            QVERIFY(pButton);
            QVERIFY2(pButton->isEnabled() == expectedEnabled.contains(nID), qPrintable(pAction->toolTip()));
        }
    }

    void buttonsShowTheThreeImageLists()
    {
        Program program;
        // The strips take on the colour they are loaded with as their background, so the expected
        // pictures need the toolbar's real button colour to match the icons.
        const QColor face = program.Frame().GetToolBar()->palette().color(QPalette::Button);
        const QList<QPixmap> normal = LoadToolbarImageList(IDB_TOOLBAR_NORMAL, face);
        const QList<QPixmap> disabled = LoadToolbarImageList(IDB_TOOLBAR_DISABLED, face);
        const QList<QPixmap> hot = LoadToolbarImageList(IDB_TOOLBAR_HOT, face);
        QCOMPARE(normal.size(), 13);
        for (int i = 0; i < kToolbarCommands.size(); ++i) {
            const QIcon icon = program.Frame().GetCommandAction(kToolbarCommands[i])->icon();
            const QSize size(24, 24);
            // The pixel ratio is given as 1.0 so that the scale of the screen running the test
            // cannot choose other pictures.
            QCOMPARE(icon.pixmap(size, 1.0, QIcon::Normal).toImage(), normal[i].toImage());
            QCOMPARE(icon.pixmap(size, 1.0, QIcon::Disabled).toImage(), disabled[i].toImage());
            QCOMPARE(icon.pixmap(size, 1.0, QIcon::Active).toImage(), hot[i].toImage());
            // The strip's grey background shows as the button face.
            QCOMPARE(QColor(normal[i].toImage().pixel(0, 0)), face);
        }
        // The action is shared by the button and the menu item, so its icon has to be kept out of
        // the menu explicitly.
        QVERIFY(!program.Frame().GetCommandAction(ID_FILE_NEW)->isIconVisibleInMenu());
    }

    // A screen of a device pixel ratio of 2 gets the strips drawn at twice the
    // size, not the plain ones enlarged.
    void buttonsAtAPixelRatioOfTwoShowTheDoubleSizeStrips()
    {
        Program program;
        const QColor face = program.Frame().GetToolBar()->palette().color(QPalette::Button);
        // Pairs each strip with the icon mode in which it has to appear.
        const struct {
            int nBitmap;
            QIcon::Mode mode;
        } looks[] = {{IDB_TOOLBAR_NORMAL, QIcon::Normal},
                     {IDB_TOOLBAR_DISABLED, QIcon::Disabled},
                     {IDB_TOOLBAR_HOT, QIcon::Active}};
        for (const auto& look : looks) {
            const QList<QPixmap> plain = LoadToolbarImageList(look.nBitmap, face);
            const QList<QPixmap> doubled = LoadToolbarImageList(look.nBitmap, face, 2);
            QCOMPARE(doubled.size(), 13);
            for (int i = 0; i < kToolbarCommands.size(); ++i) {
                const QIcon icon = program.Frame().GetCommandAction(kToolbarCommands[i])->icon();
                // At a ratio of 2 the 24 by 24 icon holds 48 by 48 pixels, yet its
                // device-independent size stays 24 by 24.
                const QPixmap shown = icon.pixmap(QSize(24, 24), 2.0, look.mode);
                QCOMPARE(shown.deviceIndependentSize(), QSizeF(24, 24));
                // Images of different pixel formats do not compare equal, so both sides are
                // brought to the same one first.
                QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB888),
                         doubled[i].toImage().convertToFormat(QImage::Format_RGB888));
                // This is what the icon would look like if the plain picture were merely enlarged.
                // Equality here would mean that the double-size strip had not been used.
                const QImage enlarged = plain[i].toImage().scaled(48, 48).convertToFormat(QImage::Format_RGB888);
                QVERIFY(shown.toImage().convertToFormat(QImage::Format_RGB888) != enlarged);
            }
        }
    }

    void acceleratorsRunTheirCommands_data()
    {
        QTest::addColumn<int>("nID");
        QTest::addColumn<QList<QKeySequence>>("keys");

        QTest::newRow("New") << ID_FILE_NEW << QList<QKeySequence>{QKeySequence("Ctrl+N")};
        QTest::newRow("Open") << ID_FILE_OPEN << QList<QKeySequence>{QKeySequence("Ctrl+O")};
        QTest::newRow("Save") << ID_FILE_SAVE << QList<QKeySequence>{QKeySequence("Ctrl+S")};
        // Print, like the two pane commands below, is in neither menu, so its key depends on an
        // action that exists without a menu item.
        QTest::newRow("Print") << ID_FILE_PRINT << QList<QKeySequence>{QKeySequence("Ctrl+P")};
        QTest::newRow("Undo") << ID_EDIT_UNDO
                              << QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")};
        // The keys are compared in order: Ctrl+Shift+Z has to come before Ctrl+Y, although the
        // menu text shows Ctrl+Y.
        QTest::newRow("Redo") << ID_EDIT_REDO
                              << QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")};
        QTest::newRow("Move Left") << ID_MOVE_IMAGE_LEFT << QList<QKeySequence>{QKeySequence("Ctrl+Shift+Left")};
        QTest::newRow("Move Right") << ID_MOVE_IMAGE_RIGHT << QList<QKeySequence>{QKeySequence("Ctrl+Shift+Right")};
        QTest::newRow("Cut") << ID_EDIT_CUT << QList<QKeySequence>{QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")};
        QTest::newRow("Copy") << ID_EDIT_COPY << QList<QKeySequence>{QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")};
        QTest::newRow("Paste") << ID_EDIT_PASTE
                               << QList<QKeySequence>{QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")};
        QTest::newRow("Play clip") << ID_PLAY_CLIP << QList<QKeySequence>{QKeySequence("F5")};
        QTest::newRow("Clip settings") << ID_CLIP_SETTINGS << QList<QKeySequence>{QKeySequence("Ctrl+Shift+S")};
        QTest::newRow("Next pane") << ID_NEXT_PANE << QList<QKeySequence>{QKeySequence("F6")};
        QTest::newRow("Previous pane") << ID_PREV_PANE << QList<QKeySequence>{QKeySequence("Shift+F6")};
    }

    // Compares the keys bound to the command's action and presses none of them; the two tests that
    // follow send real keys.
    void acceleratorsRunTheirCommands()
    {
        QFETCH(int, nID);
        QFETCH(QList<QKeySequence>, keys);
        Program program;
        QCOMPARE(program.Frame().GetCommandAction(nID)->shortcuts(), keys);
    }

    void shortcutGoesThroughTheRoute()
    {
        Program program;
        // A shortcut of a window works while that window is active, so the key must not be sent
        // before activation.
        QVERIFY(QTest::qWaitForWindowActive(&program.Frame()));
        QVERIFY(program.Frame().MDIGetActive() == nullptr);
        // What the event loop does whenever it is about to wait for input.
        program.Frame().UpdateCommandUI();
        QTest::keyClick(&program.Frame(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(program.Frame().MDIGetActive());
        // One request for settings means that the key ran New from start to end, and ran it once.
        QCOMPARE(program.ui.shownSettings.size(), size_t(1));
    }

    void keysOfTheFilmAndTheEditMenuGoThroughTheRoute()
    {
        Program program(CreateTamselView);
        CMDIChildWnd* pFrame = program.NewClip();
        QVERIFY(pFrame);
        auto& document = static_cast<CTamselDoc&>(*pFrame->GetActiveDocument());
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i);
            // The picture is written into the clip's folder under the name the document gets, so
            // each name has a file behind it. The numbers in the names make the order readable in
            // the comparisons below.
            QVERIFY(WriteJpeg(program.workDir.filePath(name), 8, 6, Qt::darkGreen));
            QImage bitmap(8, 6, QImage::Format_RGB32);
            bitmap.fill(Qt::darkGreen);
            document.AddImage({bitmap, name});
        }
        // Saving marks the state that later checks measure against: undoing back to this point has
        // to clear the modified flag again.
        QVERIFY(document.DoFileSave());
        QVERIFY(!document.IsModified());
        QVERIFY(QTest::qWaitForWindowActive(&program.Frame()));
        QWidget* pView = pFrame->GetActiveView();
        pView->setFocus();
        // Emptied so that the image found after Ctrl+C can only come from that copy.
        QGuiApplication::clipboard()->clear();

        // Each key as the user types it, the commands' states brought up to
        // date in between as the event loop does.
        const auto type = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            // On a slow machine a paste shows its progress dialog, and the
            // offscreen platform does not give the activation back when it
            // closes, as a desktop does.
            if (!program.Frame().isActiveWindow()) {
                program.Frame().activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&program.Frame()));
            }
            pView->setFocus();
            // Qt does not run the shortcut of a disabled action. Without a refresh before each
            // key, Undo after the first change or Paste after the first copy could still be
            // disabled from before.
            program.Frame().UpdateCommandUI();
            QTest::keyClick(pView, key, modifiers);
        };
        type(Qt::Key_Home);
        QCOMPARE(document.GetCurrentImage(), 0);
        type(Qt::Key_Right);
        QCOMPARE(document.GetCurrentImage(), 1);
        // Moves p1 from place 1 to place 2. The picture stays the current one, so the current
        // index moves with it.
        type(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(document.GetImageFileNames(), (QStringList{"p0.jpg", "p2.jpg", "p1.jpg"}));
        QCOMPARE(document.GetCurrentImage(), 2);
        QVERIFY(document.IsModified());
        type(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.GetImageFileNames(), (QStringList{"p0.jpg", "p1.jpg", "p2.jpg"}));
        QVERIFY(!document.IsModified());

        type(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        // Removes p1, which shows that undoing the move left it current.
        type(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(document.GetImageFileNames(), (QStringList{"p0.jpg", "p2.jpg"}));
        program.Frame().UpdateCommandUI();
        QCOMPARE(program.Frame().GetCommandAction(ID_EDIT_UNDO)->text(), QStringLiteral("&Undo Cut Picture\tCtrl+Z"));
        // The picture goes in at place 1, ahead of p2, under the new name p1_0001.jpg and not the
        // one it was cut under.
        type(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(document.GetImageFileNames(), (QStringList{"p0.jpg", "p1_0001.jpg", "p2.jpg"}));
        // The first undo takes back the paste and the second the cut, which leads to the saved
        // state again. The redo that follows repeats the cut alone and leaves two pictures.
        type(Qt::Key_Z, Qt::ControlModifier);
        type(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document.GetImageFileNames(), (QStringList{"p0.jpg", "p1.jpg", "p2.jpg"}));
        QVERIFY(!document.IsModified());
        type(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(document.GetImageCount(), 2);

        type(Qt::Key_End);
        // End made p2 current, so p2 is deleted. A new change also drops the paste that was still
        // waiting to be redone: Ctrl+Shift+Z leaves the count at 1, and Alt+Backspace then brings
        // p2 back.
        type(Qt::Key_Delete);
        QCOMPARE(document.GetImageFileNames(), QStringList{"p0.jpg"});
        type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // nothing left to redo
        QCOMPARE(document.GetImageCount(), 1);
        type(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(document.GetImageFileNames(), (QStringList{"p0.jpg", "p2.jpg"}));
        QVERIFY(program.ui.errors.empty());
    }

    void droppedClipFileOpensOnTheEmptyMainWindow()
    {
        Program program;
        CMDIChildWnd* pFrame = program.NewClip();
        // The clip is made and closed just to have a valid clip file on disk. The path is copied
        // out first, as pFrame cannot be used after Close.
        const QString path = pFrame->GetActiveDocument()->GetPathName();
        QVERIFY(QFile::exists(path));
        QVERIFY(program.Frame().ExecuteCommand(ID_FILE_CLOSE));
        QVERIFY(!program.Frame().MDIGetActive());

        // Hanging over the window, the status bar says what the drop does.
        QMimeData data;
        data.setUrls(FileUrls({path}));
        // Copy and Link are both offered, so choosing Link is the frame's own decision. The event
        // is sent by hand to read the status text while the drag is still over the window.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&program.Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::LinkAction);
        QCOMPARE(program.Frame().GetMessageText(),
                 QStringLiteral("Drop to open the clip %1.").arg(QFileInfo(path).fileName()));
        // Leaving without a drop has to put the idle text back.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&program.Frame(), &leave);
        QCOMPARE(program.Frame().GetMessageText(), QStringLiteral("Ready"));

        const DropResult result = DragAndDrop(program.Frame(), FileUrls({path}));
        QCOMPARE(result.action, Qt::LinkAction);
        // The clip may open after the drop has returned, so the window is waited for.
        QTRY_VERIFY(program.Frame().MDIGetActive());
        QCOMPARE(program.Frame().MDIGetActive()->GetActiveDocument()->GetPathName(), path);
    }

    void droppedPicturesOnTheEmptyMainWindowMakeANewClip()
    {
        Program program(CreateTamselView);
        // A folder apart from the clip's own, so the dropped file has to be brought in from
        // elsewhere.
        QTemporaryDir sources;
        const QString picture = sources.filePath(QStringLiteral("sea.png"));
        QVERIFY(WriteJpeg(picture, 4, 4, Qt::blue));
        const DropResult result = DragAndDrop(program.Frame(), FileUrls({picture}));
        QCOMPARE(result.action, Qt::CopyAction);
        QTRY_VERIFY(program.Frame().MDIGetActive());
        QCOMPARE(program.ui.shownSettings.size(), size_t(1));
        auto* pDocument = static_cast<CTamselDoc*>(program.Frame().MDIGetActive()->GetActiveDocument());
        // The clip lists the dropped sea.png under a JPEG name. The pictures may arrive later than
        // the window, so this is waited for as well.
        QTRY_COMPARE(pDocument->GetImageFileNames(), QStringList{"sea.jpg"});
        QVERIFY(pDocument->IsModified());

        // With a clip open, pictures go only to the view they are dropped on.
        QVERIFY(!DragAndDrop(program.Frame(), FileUrls({picture})).bEnterAccepted);
        // Gives work put off by the drop a chance to run; otherwise the unchanged counts below
        // would prove little.
        QCoreApplication::processEvents();
        QCOMPARE(pDocument->GetImageCount(), 1);
        QCOMPARE(program.Frame().GetMdiArea()->subWindowList().size(), 1);
    }

    void droppedPicturesAreLeftWhenTheNewClipIsCancelled()
    {
        Program program(CreateTamselView);
        // Returning false cancels the settings. The drop is accepted all the same, because the
        // window takes the files before the settings are asked for.
        program.ui.settingsDialog = [](ClipSettings&) { return false; };
        const QString picture = program.workDir.filePath(QStringLiteral("sea.png"));
        QVERIFY(WriteJpeg(picture, 4, 4, Qt::blue));
        QVERIFY(DragAndDrop(program.Frame(), FileUrls({picture})).bEnterAccepted);
        // Waiting for the request first makes sure that the missing window below comes from the
        // cancel and not from a test that looked too early.
        QTRY_COMPARE(program.ui.shownSettings.size(), size_t(1));
        QCoreApplication::processEvents();
        QVERIFY(!program.Frame().MDIGetActive());
        QVERIFY(program.ui.errors.empty());
    }

    void droppedClipFileOnAClipOpensIt()
    {
        Program program(CreateTamselView);
        // The first clip supplies the file to drop, and the second one is the target that stays
        // open.
        CMDIChildWnd* pOther = program.NewClip();
        const QString path = pOther->GetActiveDocument()->GetPathName();
        QVERIFY(program.Frame().ExecuteCommand(ID_FILE_CLOSE));
        CMDIChildWnd* pFrame = program.NewClip();
        const QString picture = program.workDir.filePath(QStringLiteral("sea.png"));
        QVERIFY(WriteJpeg(picture, 4, 4, Qt::blue));

        // Pictures and a clip at once: the pictures go into this clip, the clip opens.
        const DropResult result = DragAndDrop(*pFrame->GetActiveView(), FileUrls({path, picture}));
        // A drop with a picture in it reports Copy, where a clip file alone on the main window
        // gave Link.
        QCOMPARE(result.action, Qt::CopyAction);
        QTRY_COMPARE(program.Frame().GetMdiArea()->subWindowList().size(), 2);
        // The opened clip becomes the active window, so the dropped picture is looked for through
        // pFrame.
        QCOMPARE(program.Frame().MDIGetActive()->GetActiveDocument()->GetPathName(), path);
        QCOMPARE(static_cast<CTamselDoc*>(pFrame->GetActiveDocument())->GetImageFileNames(), QStringList{"sea.jpg"});
    }

    void clipWindowsOpenMaximisedInFront()
    {
        Program program;
        CMDIChildWnd* pFirst = program.NewClip();
        QVERIFY(qobject_cast<CChildFrame*>(pFirst));
        QVERIFY(pFirst->isMaximized());
        QCOMPARE(pFirst->geometry(), program.Frame().GetMdiArea()->viewport()->rect());

        CMDIChildWnd* pSecond = program.NewClip();
        QVERIFY(pSecond != pFirst);
        QVERIFY(pSecond->isMaximized());
        QCOMPARE(program.Frame().MDIGetActive(), pSecond);

        // New Window opens maximised as well.
        QVERIFY(program.Frame().ExecuteCommand(ID_WINDOW_NEW));
        QVERIFY(program.Frame().MDIGetActive() != pSecond);
        QVERIFY(program.Frame().MDIGetActive()->isMaximized());
    }

    // Light Table opens a second window of the clip with the grid, maximised
    // like New Window; the command there leads back to the film, and each
    // time to the window already open.
    void lightTableIsASecondWindowOfTheClip()
    {
        Program program(CreateTamselView);
        CMDIChildWnd* pFilm = program.NewClip();
        QVERIFY(pFilm);
        CDocument* pDocument = pFilm->GetActiveDocument();
        QVERIFY(!program.Frame().GetCommandAction(ID_VIEW_LIGHT_TABLE)->isChecked());

        QVERIFY(program.Frame().ExecuteCommand(ID_VIEW_LIGHT_TABLE));
        CMDIChildWnd* pTable = program.Frame().MDIGetActive();
        QVERIFY(pTable != pFilm);
        QVERIFY(qobject_cast<CLightTableView*>(pTable->GetActiveView()));
        QCOMPARE(pTable->GetActiveDocument(), pDocument);
        QVERIFY(pTable->isMaximized());
        QVERIFY(program.Frame().GetCommandAction(ID_VIEW_LIGHT_TABLE)->isChecked());
        // The focus belongs on the grid inside the view and not on the view itself, so that the
        // grid gets the keys at once.
        QCOMPARE(program.Frame().focusWidget(), &static_cast<CLightTableView*>(pTable->GetActiveView())->GetGrid());

        // The pointer comparisons at each step, with two frames counted at the end, show that
        // switching back and forth reuses the two windows.
        QVERIFY(program.Frame().ExecuteCommand(ID_VIEW_LIGHT_TABLE));
        QCOMPARE(program.Frame().MDIGetActive(), pFilm);
        QVERIFY(program.Frame().ExecuteCommand(ID_VIEW_LIGHT_TABLE));
        QCOMPARE(program.Frame().MDIGetActive(), pTable);
        QCOMPARE(program.app.GetDocTemplate()->GetFrames(*pDocument).size(), 2);

        // Without a film window of the clip, one is made.
        delete pFilm;
        // The table window keeps the document open after the film window is deleted. From there
        // the command finds no film window to go back to, so it has to make a new one, and the
        // count returns to two.
        QCOMPARE(program.app.GetDocTemplate()->GetDocuments().size(), 1);
        QVERIFY(program.Frame().ExecuteCommand(ID_VIEW_LIGHT_TABLE));
        CMDIChildWnd* pNewFilm = program.Frame().MDIGetActive();
        QVERIFY(qobject_cast<CTamselView*>(pNewFilm->GetActiveView()));
        QCOMPARE(pNewFilm->GetActiveDocument(), pDocument);
        QCOMPARE(program.app.GetDocTemplate()->GetFrames(*pDocument).size(), 2);
    }

    // The frame brings its menu, buttons and title up to date whenever the
    // event loop idles; at rest nothing may reach the window system, whose
    // answer to every title or flag set would wake the loop again.
    void idleFrameSetsNoTitle_data()
    {
        QTest::addColumn<int>("clips");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("no clip") << 0 << false;
        QTest::newRow("one clip, maximised") << 1 << true;
        QTest::newRow("one clip, unmaximised") << 1 << false;
        QTest::newRow("two clips, unmaximised") << 2 << false;
        QTest::newRow("two clips, maximised") << 2 << true;
    }
    void idleFrameSetsNoTitle()
    {
        QFETCH(int, clips);
        QFETCH(bool, maximised);
        Program program;
        for (int i = 0; i < clips; ++i) {
            CMDIChildWnd* pFrame = program.NewClip();
            // Clip windows open maximised, so the maximised rows need no call of their own.
            if (!maximised)
                pFrame->showNormal();
        }
        // The first idle updates, a few a second at most, bring the title up
        // to date with the windows above.
        const auto runLoop = RunEventLoop;

        // Counts title and modified-flag changes. The filter returns false, which lets the events
        // through, so watching does not alter how the frame behaves.
        struct TitleSetCounter : QObject {
            int sets = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange)
                    ++sets;
                return false;
            }
        } counter;
        program.Frame().installEventFilter(&counter);
        // On a busy machine the last change may take a while to reach the
        // title: wait until a whole update period passes with no set.
        for (int i = 0; i < 50; ++i) {
            // A round without a set ends the wait early. With 50 rounds of 300 ms the wait lasts
            // about 15 seconds at most, and if the last round still saw a set, the check after the
            // loop fails.
            counter.sets = 0;
            runLoop(300);
            if (counter.sets == 0)
                break;
        }
        QCOMPARE(counter.sets, 0);
        // A timer wakes the loop as the window system's events would.
        QTimer wake;
        // A wake every 2 ms allows roughly 100 idles in the 200 ms below. Asking for more than 10
        // leaves room for a slow machine and still proves that the loop idled again and again.
        wake.start(2);
        int idles = 0;
        const auto connection = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                        this, [&idles] { ++idles; });
        // The counter still stands at 0 from the quiet round, so a single set during this run
        // shows up in the last check.
        runLoop(200);
        // The connected lambda writes to a local variable, while its context object, the test
        // class, outlives this function. The connection has to be cut before the variable goes
        // away.
        disconnect(connection);
        QVERIFY2(idles > 10, "the event loop idled");
        QCOMPARE(counter.sets, 0);
    }

    void clipWindowCannotBeSmallerThan300By200()
    {
        Program program;
        CMDIChildWnd* pFrame = program.NewClip();
        // A maximised window takes its size from the area, so it is restored before sizes are
        // tried.
        pFrame->showNormal();
        QVERIFY(!pFrame->isMaximized());
        // Both directions lie below the minimum and are raised to 300 and 200. The later 420 by
        // 330 lies above it and is taken as asked.
        pFrame->resize(100, 50);
        QCOMPARE(pFrame->size(), QSize(300, 200));
        pFrame->resize(420, 330);
        QCOMPARE(pFrame->size(), QSize(420, 330));
    }

    void arrangeIconsRowsMinimisedWindowsAlongTheBottom()
    {
        Program program;
        QList<CMDIChildWnd*> frames;
        for (int i = 0; i < 3; ++i)
            frames << program.NewClip();
        // Clip windows open maximised; restore them all before minimising two.
        for (CMDIChildWnd* pFrame : frames)
            pFrame->showNormal();
        frames[0]->showMinimized();
        frames[2]->showMinimized();
        // Scattered places, away from the bottom edge, so a neat row afterwards must be the
        // command's work.
        frames[0]->move(200, 30);
        frames[2]->move(40, 100);
        const QRect normal = frames[1]->geometry();

        QVERIFY(program.Frame().ExecuteCommand(ID_WINDOW_ARRANGE));
        const QRect area = program.Frame().GetMdiArea()->viewport()->rect();
        // The row starts in the bottom left corner and runs to the right in window order.
        // QRect::right() is the last pixel inside the window, so the next one starts at right() +
        // 1.
        QCOMPARE(frames[0]->geometry().bottomLeft(), area.bottomLeft());
        QCOMPARE(frames[2]->geometry().bottomLeft(), QPoint(frames[0]->geometry().right() + 1, area.bottom()));
        // A window that is not minimised stays where it is.
        QCOMPARE(frames[1]->geometry(), normal);
    }

    void windowMenuListsTheOpenClipWindows()
    {
        Program program;
        CMDIChildWnd* pFirst = program.NewClip();
        CMDIChildWnd* pSecond = program.NewClip();
        // Marks the first clip as modified, so the asterisk has to appear in its entry and not in
        // the second.
        pFirst->GetActiveDocument()->SetModifiedFlag();
        // Index 5 holds with a clip window open: File, Edit, Clip, Picture, View, Window.
        QMenu* pWindowMenu = program.Frame().menuBar()->actions().at(5)->menu();
        QCOMPARE(pWindowMenu->title(), QStringLiteral("&Window"));

        // The window entries are made when the menu is about to show, so emitting the signal fills
        // it without opening it.
        emit pWindowMenu->aboutToShow();
        const QList<QAction*> items = pWindowMenu->actions();
        // Four fixed commands, one separator and one entry for each of the two windows, 7 in all.
        QCOMPARE(items.size(), 4 + 1 + 2);
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5]->text(), QStringLiteral("&1 %1*").arg(pFirst->GetActiveDocument()->GetTitle()));
        QCOMPARE(items[6]->text(), QStringLiteral("&2 %1").arg(pSecond->GetActiveDocument()->GetTitle()));
        QVERIFY(!items[5]->isChecked());
        // The clip made last is the active one, and the check mark follows the active window.
        QVERIFY(items[6]->isChecked());
        QCOMPARE(items[5]->statusTip(), QStringLiteral("Activate this window"));

        items[5]->trigger();
        QCOMPARE(program.Frame().MDIGetActive(), pFirst);
        // Showing it again lists the windows afresh, not twice.
        emit pWindowMenu->aboutToShow();
        QCOMPARE(pWindowMenu->actions().size(), 7);
    }

    void viewMenuTogglesToolbarAndStatusBar_data()
    {
        QTest::addColumn<int>("nID");
        QTest::newRow("Toolbar") << ID_VIEW_TOOLBAR;
        QTest::newRow("Status Bar") << ID_VIEW_STATUS_BAR;
    }

    void viewMenuTogglesToolbarAndStatusBar()
    {
        QFETCH(int, nID);
        Program program;
        QWidget* pBar = nID == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(program.Frame().GetToolBar())
                                               : program.Frame().GetStatusBar();
        QAction* pAction = program.Frame().GetCommandAction(nID);
        program.Frame().UpdateCommandUI();
        QVERIFY(pBar->isVisible());
        QVERIFY(pAction->isChecked());

        // No refresh is made between the trigger and the checks, so the bar and the check mark
        // have to change together at once, both when hiding and when showing.
        pAction->trigger();
        QVERIFY(!pBar->isVisible());
        QVERIFY(!pAction->isChecked());
        pAction->trigger();
        QVERIFY(pBar->isVisible());
        QVERIFY(pAction->isChecked());
    }

    void toolbarDocksOnEverySide()
    {
        Program program;
        QToolBar* pToolBar = program.Frame().GetToolBar();
        QCOMPARE(program.Frame().toolBarArea(pToolBar), Qt::TopToolBarArea);
        // Checks the properties that permit docking and floating; no drag is simulated.
        QVERIFY(pToolBar->isMovable());
        QVERIFY(pToolBar->isFloatable());
        QCOMPARE(pToolBar->allowedAreas(), Qt::AllToolBarAreas);
    }

    void statusTextSetAndCleared()
    {
        Program program;
        CStatusBar* pBar = program.Frame().GetStatusBar();
        QCOMPARE(pBar->GetPaneText(0), QStringLiteral("Ready"));
        program.Frame().SetStatusText(QStringLiteral("Current image in clip - 2 from 3."));
        QCOMPARE(pBar->GetPaneText(0), QStringLiteral("Current image in clip - 2 from 3."));
        // An empty text empties the pane and does not bring Ready back.
        program.Frame().SetStatusText(QString());
        QCOMPARE(pBar->GetPaneText(0), QString());
    }

    void promptsWhileHoveringThenReady()
    {
        Program program;
        QVERIFY(QTest::qWaitForWindowExposed(&program.Frame()));
        // A text other than Ready, so that the later Ready shows what the frame sets when a prompt
        // ends: the idle text, not the one shown before.
        program.Frame().SetStatusText(QStringLiteral("Empty clip."));
        QWidget* pButton = program.Frame().GetToolBar()->widgetForAction(program.Frame().GetCommandAction(ID_FILE_NEW));
        QTest::mouseMove(pButton);
        QTRY_COMPARE(program.Frame().GetMessageText(), QStringLiteral("Create a new document"));
        QTest::mouseMove(program.Frame().GetMdiArea());
        QTRY_COMPARE(program.Frame().GetMessageText(), QStringLiteral("Ready"));

        // The items of an open menu prompt the same way.
        QMenu* pFileMenu = program.Frame().menuBar()->actions().at(0)->menu();
        // Unlike exec, popup returns at once, so the test can go on and move the mouse over the
        // open menu.
        pFileMenu->popup(program.Frame().mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(pFileMenu));
        QAction* pExit = program.Frame().GetCommandAction(ID_APP_EXIT);
        // actionGeometry is in the menu's own coordinates, which are the ones mouseMove takes for
        // this widget.
        QTest::mouseMove(pFileMenu, pFileMenu->actionGeometry(pExit).center());
        QTRY_COMPARE(program.Frame().GetMessageText(),
                     QStringLiteral("Quit the application; prompts to save documents"));
        pFileMenu->close();
        QTRY_COMPARE(program.Frame().GetMessageText(), QStringLiteral("Ready"));
    }

    void lockIndicatorsShownWhereTheStateIsKnown()
    {
        Program program;
        CStatusBar* pBar = program.Frame().GetStatusBar();
        // The panes are found by ID. The message pane is at index 0 and the three indicators
        // follow at 1 to 3.
        const int caps = pBar->CommandToIndex(ID_INDICATOR_CAPS);
        const int num = pBar->CommandToIndex(ID_INDICATOR_NUM);
        const int scrl = pBar->CommandToIndex(ID_INDICATOR_SCRL);
        QCOMPARE((QList<int>{pBar->CommandToIndex(CStatusBar::ID_SEPARATOR), caps, num, scrl}),
                 (QList<int>{0, 1, 2, 3}));

        // The offscreen platform cannot tell: no indicator takes room.
        QVERIFY(!pBar->IsPaneShown(caps) && !pBar->IsPaneShown(num) && !pBar->IsPaneShown(scrl));

        // The source answers true for on, false for off and no value for unknown. Unknown hides
        // the pane, while off keeps it shown but empty. Here Caps Lock is on, Num Lock is off and
        // Scroll Lock is unknown.
        pBar->SetIndicatorSource([](int nID) -> std::optional<bool> {
            if (nID == ID_INDICATOR_SCRL)
                return std::nullopt;
            return nID == ID_INDICATOR_CAPS;
        });
        QVERIFY(pBar->IsPaneShown(caps) && pBar->IsPaneShown(num) && !pBar->IsPaneShown(scrl));
        QCOMPARE(pBar->GetPaneText(caps), QStringLiteral("CAP"));
        QCOMPARE(pBar->GetPaneText(num), QString());
    }

    // One form of title in every state: no doubled names, no empty parts, no
    // stray modified mark.
    void titlesInEveryState_data()
    {
        QTest::addColumn<QString>("clipTitle");  // empty with no clip
        QTest::addColumn<int>("windows");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("mainTitle");
        QTest::addColumn<QStringList>("childTitles");
        QTest::newRow("no clip") << QString() << 0 << false << false << "VELLIX" << QStringList{};
        QTest::newRow("untitled") << "Untitled1.xml" << 1 << false << false << "VELLIX - Untitled1.xml"
                                  << QStringList{"Untitled1.xml"};
        QTest::newRow("saved") << "Summer 2026.xml" << 1 << false << false << "VELLIX - Summer 2026.xml"
                               << QStringList{"Summer 2026.xml"};
        QTest::newRow("modified") << "Big.xml" << 1 << false << true << "VELLIX - Big.xml*" << QStringList{"Big.xml*"};
        QTest::newRow("maximised") << "Summer 2026.xml" << 1 << true << false << "VELLIX - [Summer 2026.xml]"
                                   << QStringList{"Summer 2026.xml"};
        QTest::newRow("maximised, modified")
            << "Big.xml" << 1 << true << true << "VELLIX - [Big.xml*]" << QStringList{"Big.xml*"};
        // The number after the colon appears once a clip has more than one window. The second
        // window was made last and is active, so the main title carries :2.
        QTest::newRow("two windows of one clip")
            << "Big.xml" << 2 << false << false << "VELLIX - Big.xml:2" << QStringList{"Big.xml:1", "Big.xml:2"};
        // The modified flag belongs to the document, so both windows show the asterisk; in the
        // main title it stands inside the brackets of a maximised window.
        QTest::newRow("two windows, maximised, modified")
            << "Big.xml" << 2 << true << true << "VELLIX - [Big.xml:2*]" << QStringList{"Big.xml:1*", "Big.xml:2*"};
        QTest::newRow("empty title") << "" << 1 << false << false << "VELLIX - Untitled" << QStringList{"Untitled"};
        QTest::newRow("empty title, maximised, modified")
            << "" << 1 << true << true << "VELLIX - [Untitled*]" << QStringList{"Untitled*"};
        // The name holds a literal [*], which Qt could take for the place of the modified mark,
        // and %1, which a formatted title could take for a placeholder. Both have to come out
        // unchanged, with one asterisk at the end.
        QTest::newRow("marks in the name")
            << "a[*]%1.xml" << 1 << false << true << "VELLIX - a[*]%1.xml*" << QStringList{"a[*]%1.xml*"};
    }
    void titlesInEveryState()
    {
        QFETCH(QString, clipTitle);
        QFETCH(int, windows);
        QFETCH(bool, maximised);
        QFETCH(bool, modified);
        QFETCH(QString, mainTitle);
        QFETCH(QStringList, childTitles);
        Program program;
        if (windows > 0) {
            CMDIChildWnd* pFrame = program.NewClip();
            QVERIFY(pFrame);
            // Starts at 1 because NewClip has already made the first window.
            for (int i = 1; i < windows; ++i)
                QVERIFY(program.Frame().ExecuteCommand(ID_WINDOW_NEW));
            for (QMdiSubWindow* pWindow : program.Frame().GetMdiArea()->subWindowList()) {
                if (!maximised)
                    pWindow->showNormal();
            }
            CDocument* pDocument = pFrame->GetActiveDocument();
            // The title and flag are set after the windows exist, so all of them have to follow a
            // later change and not merely start out right.
            pDocument->SetTitle(clipTitle);
            pDocument->SetModifiedFlag(modified);
        }
        // As the event loop brings everything up to date.
        RunEventLoop(300);
        QCOMPARE(ShownTitle(program.Frame()), mainTitle);
        QStringList shownChildTitles;
        // By default subWindowList runs in order of creation, which is the order of childTitles.
        for (QMdiSubWindow* pWindow : program.Frame().GetMdiArea()->subWindowList())
            shownChildTitles << ShownTitle(*pWindow);
        QCOMPARE(shownChildTitles, childTitles);
    }

    // The Clip menu holds the toolbar's clip commands for the keyboard, and
    // after every dialog the film view has the keys again.
    void clipCommandsFromTheKeyboard()
    {
        // Declared before program so that it outlives the views, which are handed a reference to
        // it.
        ScriptedViewUi viewUi;
        Program program(
            [&viewUi](CDocument& document) { return new CTamselView(static_cast<CTamselDoc&>(document), viewUi); });
        QVERIFY(QTest::qWaitForWindowActive(&program.Frame()));
        // The first clip's settings came before its window was there.
        CMDIChildWnd* pFrame = program.NewClip();
        QVERIFY(pFrame);
        QWidget* pView = pFrame->GetActiveView();
        auto& document = static_cast<CTamselDoc&>(*pFrame->GetActiveDocument());
        QCOMPARE(program.Frame().focusWidget(), pView);

        // A dialog takes the focus away while it is open.
        QLineEdit elsewhere(&program.Frame());
        // Takes the focus in place of a real dialog, since the scripted ones are plain function
        // calls. The line edit is a local child of the frame; declared after program, it is
        // destroyed first and leaves the frame before that is deleted.
        const auto takeFocus = [&elsewhere] { elsewhere.setFocus(); };
        for (const char* name : {"sea.jpg", "sky.jpg"})
            QVERIFY(WriteJpeg(program.workDir.filePath(QString::fromLatin1(name)), 8, 6, Qt::blue));
        viewUi.filesToOpen = {program.workDir.filePath(QStringLiteral("sea.jpg")),
                              program.workDir.filePath(QStringLiteral("sky.jpg"))};
        takeFocus();
        QVERIFY(program.Frame().ExecuteCommand(ID_ADD_IMAGE));
        QCOMPARE(document.GetImageCount(), 2);
        QCOMPARE(program.Frame().focusWidget(), pView);

        // Ctrl+Shift+S through the real shortcut routing runs the settings.
        program.ui.settingsDialog = [&](ClipSettings& values) {
            takeFocus();
            values.parameters.width = 400;
            return true;
        };
        program.Frame().UpdateCommandUI();
        QTest::keyClick(pView, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // One request came from New and one from this key press.
        QCOMPARE(program.ui.shownSettings.size(), size_t(2));
        QCOMPARE(document.GetParameters().width, 400);
        // The arrow key that follows goes to whatever widget has the focus, so the view must have
        // it back by now.
        QCOMPARE(program.Frame().focusWidget(), pView);
        // The arrow keys step at once, with no click on the film first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(document.GetCurrentImage(), 0);

        // F5 plays the clip.
        program.Frame().UpdateCommandUI();
        QTest::keyClick(pView, Qt::Key_F5);
        // The list must hold exactly this one path, so a second opening would fail too.
        QCOMPARE(program.ui.openedWithShell, QStringList{document.GetPreviewPath()});
        QCOMPARE(program.Frame().focusWidget(), pView);
    }

    // A file that is no clip opens no window, and every open window keeps
    // its place, size and state.
    void refusedOpenLeavesEveryWindowAsItWas_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("maximised") << true;
        QTest::newRow("side by side") << false;
    }
    void refusedOpenLeavesEveryWindowAsItWas()
    {
        QFETCH(bool, maximised);
        Program program;
        // A braced list is evaluated from left to right, so frames[0] is the clip made first and
        // frames[1] the later, active one.
        const QList<CMDIChildWnd*> frames{program.NewClip(), program.NewClip()};
        if (!maximised) {
            frames[0]->showNormal();
            // The two windows get different places and sizes, so a window that moved, grew or
            // changed places with the other would show up in the comparison.
            frames[0]->setGeometry(10, 10, 320, 240);
            frames[1]->showNormal();
            frames[1]->setGeometry(340, 20, 330, 250);
        }
        // Lets pending window events run, so the placements are taken at rest. The same wait after
        // the refused file gives late changes time to appear.
        QTest::qWait(20);
        // Each window's place and size, and its state.
        const auto placements = [&frames] {
            // Texts make a failure readable, with lines that begin like 10,10 320x240.
            QStringList list;
            for (CMDIChildWnd* pFrame : frames) {
                const QRect r = pFrame->geometry();
                list << QStringLiteral("%1,%2 %3x%4 state %5")
                            .arg(QString::number(r.x()), QString::number(r.y()), QString::number(r.width()),
                                 QString::number(r.height()), QString::number(int(pFrame->windowState())));
            }
            return list;
        };
        const QStringList before = placements();
        const QString notAClip = program.workDir.filePath(QStringLiteral("notes.xml"));
        // Well-formed XML, so the refusal has to come from what the file holds and not from a
        // syntax error.
        QVERIFY(WriteBytes(notAClip, "<?xml version=\"1.0\"?>\n<svg><rect/></svg>\n"));

        QVERIFY(!program.app.OpenDocumentFile(notAClip));
        QCOMPARE(program.ui.errors.size(), size_t(1));
        QTest::qWait(20);
        QCOMPARE(program.Frame().GetMdiArea()->subWindowList().size(), 2);
        QCOMPARE(placements(), before);
        // The active window is checked as well, since a window opened for the file and removed
        // again could have changed it while leaving the count at two.
        QCOMPARE(program.Frame().MDIGetActive(), frames[1]);
    }

    void titleAndIcon()
    {
        Program program;
        QCOMPARE(program.Frame().windowTitle(), QStringLiteral("VELLIX"));
        QVERIFY(!program.Frame().windowIcon().isNull());
        CMDIChildWnd* pFrame = program.NewClip();
        // The clip window shows icon 129, the main window icon 128.
        const auto iconImage = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16), 1.0).toImage(); };
        // QIcon has no comparison of its own, so icons are compared as images of one fixed size.
        const QImage clipIcon = iconImage(QIcon(ResourcePath(QStringLiteral("ICON"), IDR_TAMSETYPE)));
        // Two null images compare equal, so a missing icon file could pass the next check if this
        // one did not come first.
        QVERIFY(!clipIcon.isNull());
        QCOMPARE(iconImage(pFrame->windowIcon()), clipIcon);
        QCOMPARE(iconImage(program.Frame().windowIcon()),
                 iconImage(QIcon(ResourcePath(QStringLiteral("ICON"), IDR_MAINFRAME))));
        // Without this, one picture used for both windows would pass if the two icon files were
        // the same.
        QVERIFY(clipIcon != iconImage(program.Frame().windowIcon()));
        const QString clipTitle = pFrame->GetActiveDocument()->GetTitle();
        QVERIFY(program.Frame().windowTitle().contains(clipTitle));
        // A maximised clip puts its name in brackets in the main title, so the window is restored
        // before the exact text is compared. That text is the raw title, with Qt's [*] still in
        // it.
        pFrame->showNormal();
        program.Frame().UpdateCommandUI();
        QCOMPARE(program.Frame().windowTitle(), QStringLiteral("VELLIX - %1[*]").arg(clipTitle));
    }
};

QTEST_MAIN(TestMainFrame)
#include "tst_main_frame.moc"
