/*
 * Builds the main window around its toolbar and status bar, and turns files dropped on it into
 * opened or new clips. The toolbar is filled with the frame's command actions first, and the same
 * command list is then walked again to give those actions their icons. Drag enter, move and drop
 * events go through one check that sorts the files, accepts or ignores the event and shows a
 * prompt in the status bar. A drop only collects the file lists; the opening and importing run
 * later from the event loop.
 */
#include "gui/app/main_frame.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QTimer>
#include <QToolBar>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "core/util/resource_loader.h"
#include "gui/app/frame_resources.h"
#include "gui/app/toolbar_images.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/status_bar.h"
#include "gui/framework/win_app.h"
#include "gui/view/dropped_files.h"
#include "gui/view/tamsel_view.h"

namespace {

// The message pane must stay first, because SetStatusText writes to pane 0.
const int s_indicators[] = {
    CStatusBar::ID_SEPARATOR,  // the message pane
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

}  // namespace

CMainFrame::CMainFrame(CWinApp& app) : CMDIFrameWnd(app)
{
    SetBaseTitle(LoadString(IDR_MAINFRAME));
    setWindowIcon(QIcon(ResourcePath(QStringLiteral("ICON"), IDR_MAINFRAME)));
    SetDefaultMenu(MainFrameMenu());
    LoadAccelTable(MainFrameAccelerators());
    CreateToolBar();
    CreateStatusBar();
    setAcceptDrops(true);
    // Comes last, when the toolbar's actions and both bars exist.
    UpdateCommandUI();
}

void CMainFrame::SetStatusText(const QString& text)
{
    m_wndStatusBar->SetPaneText(0, text);
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(this);
    // QMainWindow tells toolbars apart by object name when it saves and restores their layout, so
    // the name must stay unique and the same from run to run.
    m_wndToolBar->setObjectName(QStringLiteral("toolbar%1").arg(ID_VIEW_TOOLBAR));
    m_wndToolBar->setIconSize(QSize(kToolbarImageSize, kToolbarImageSize));
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int nID : MainFrameToolbar()) {
        // An ID of 0 in the command list stands for a separator.
        if (nID == 0)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(GetCommandAction(nID));
    }
    // Needs m_wndToolBar, whose palette gives the button face colour, so it cannot run before the
    // toolbar is made.
    SetToolbarImageLists(IDB_TOOLBAR_NORMAL, IDB_TOOLBAR_DISABLED, IDB_TOOLBAR_HOT);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    AddControlBar(ID_VIEW_TOOLBAR, m_wndToolBar);
}

void CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new CStatusBar(this);
    m_wndStatusBar->SetIndicators(s_indicators);
    setStatusBar(m_wndStatusBar);
    AddControlBar(ID_VIEW_STATUS_BAR, m_wndStatusBar);
    SetMessageText(LoadString(AFX_IDS_IDLEMESSAGE));
}

void CMainFrame::SetToolbarImageLists(int nNormalBitmap, int nDisabledBitmap, int nHotBitmap)
{
    // The button face is taken once; later changes of the palette are not followed.
    const QColor crButtonFace = m_wndToolBar->palette().color(QPalette::Button);
    m_imlNormal = LoadToolbarImageList(nNormalBitmap, crButtonFace);
    m_imlDisabled = LoadToolbarImageList(nDisabledBitmap, crButtonFace);
    m_imlHot = LoadToolbarImageList(nHotBitmap, crButtonFace);
    // The strips drawn at twice the size go into the same icons: each screen
    // takes the images that suit its pixel ratio.
    const QList<QPixmap> normal2x = LoadToolbarImageList(nNormalBitmap, crButtonFace, 2);
    const QList<QPixmap> disabled2x = LoadToolbarImageList(nDisabledBitmap, crButtonFace, 2);
    const QList<QPixmap> hot2x = LoadToolbarImageList(nHotBitmap, crButtonFace, 2);

    // Counts buttons, not list entries, since separators have no image in the strips. For a list
    // of A, 0, B, command A takes image 0 and B takes image 1. A button added to the list
    // therefore needs its image at the same place in each strip.
    qsizetype nImage = 0;
    for (int nID : MainFrameToolbar()) {
        if (nID == 0)
            continue;
        QIcon icon;
        // Without its normal image a button shows none.
        if (nImage < m_imlNormal.size()) {
            // A disabled, hot or double-size list that is shorter than the normal one just adds
            // nothing for that mode.
            const auto add = [&icon, nImage](const QList<QPixmap>& images, QIcon::Mode mode) {
                if (nImage < images.size())
                    icon.addPixmap(images[nImage], mode);
            };
            add(m_imlNormal, QIcon::Normal);
            add(m_imlDisabled, QIcon::Disabled);
            add(m_imlHot, QIcon::Active);
            add(normal2x, QIcon::Normal);
            add(disabled2x, QIcon::Disabled);
            add(hot2x, QIcon::Active);
        }
        QAction* pAction = GetCommandAction(nID);
        pAction->setIcon(icon);
        // Keeps the icon on the toolbar only, even where a menu shows the same action.
        pAction->setIconVisibleInMenu(false);
        ++nImage;
    }
}

// Leaves its verdict in the event's accepted flag, which dropEvent reads afterwards.
void CMainFrame::AcceptDrag(QDropEvent* event)
{
    DroppedFiles files = SortDroppedFiles(*event->mimeData());
    // Beside an open clip's view pictures would go to a clip the user may not see.
    if (MDIGetActive())
        files.pictureFiles.clear();
    if (files.IsEmpty()) {
        event->ignore();
        return;
    }
    // The action is set first and then accepted with accept(), because acceptProposedAction()
    // would put the proposed action back.
    event->setDropAction(DropActionFor(files, event->possibleActions()));
    event->accept();
    SetMessageText(DropPrompt(files, true));
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptDrag(event);
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptDrag(event);
}

void CMainFrame::dragLeaveEvent(QDragLeaveEvent* event)
{
    // Takes away the drop prompt that AcceptDrag left in the message pane.
    SetMessageText(LoadString(AFX_IDS_IDLEMESSAGE));
    CMDIFrameWnd::dragLeaveEvent(event);
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Checks again at the moment of the drop. This also shows the prompt once more, so the idle
    // message has to be set after it.
    AcceptDrag(event);
    if (!event->isAccepted())
        return;
    SetMessageText(LoadString(AFX_IDS_IDLEMESSAGE));
    // The MIME data is not to be used once the event is over, so the paths are sorted out here and
    // the deferred call captures its own copies.
    const DroppedFiles files = SortDroppedFiles(*event->mimeData());
    // The same rule as in AcceptDrag: pictures count only while no clip window is active.
    const QStringList pictureFiles = MDIGetActive() ? QStringList() : files.pictureFiles;
    // After the drop has ended: New, opening and importing may ask and report.
    QTimer::singleShot(0, this, [this, pictureFiles, clipFiles = files.clipFiles] {
        // Without this test, a drop of clip files alone would start New as well.
        if (!pictureFiles.isEmpty())
            AddToNewClip(pictureFiles);
        for (const QString& path : clipFiles)
            GetApp().OpenDocumentFile(path);
    });
}

void CMainFrame::AddToNewClip(const QStringList& pictureFiles)
{
    // New asks for the clip's settings first; Cancel drops the pictures.
    if (!GetApp().OpenDocumentFile(QString()) || !MDIGetActive())
        return;
    // If the active view is of another type, the cast gives null and the pictures are not added.
    if (auto* pView = qobject_cast<CTamselView*>(MDIGetActive()->GetActiveView()))
        pView->AddPictureFiles(pictureFiles);
}
