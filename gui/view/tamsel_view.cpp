/*
 * Turns menu commands, mouse drags and wheel turns into calls on the clip document, then schedules
 * a repaint so the view shows the document's new state. The view holds no current index of its
 * own: handlers and update rules ask the document each time. MapCommands ties command IDs to
 * handlers and rules, and the context menu greys its items by those same rules. Dialogs go through
 * the ITamselViewUi given at construction, so the handlers don't depend on particular windows.
 */
#include "gui/view/tamsel_view.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QWheelEvent>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "core/util/bitmap_resources.h"
#include "gui/framework/cmd_target.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/win_app.h"
#include "gui/view/drag_step.h"
#include "gui/view/light_table_window.h"
#include "gui/view/picture_import.h"
#include "gui/view/print_page.h"
#include "gui/view/qt_view_ui.h"
#include "gui/view/view_menu.h"
#include "gui/view/view_ui.h"

// Static, so views share one reference point. mouseMoveEvent moves it when a drag takes a step,
// not when the button goes down.
QPoint CTamselView::s_ptDragRef;

namespace {

constexpr QSize kBadgeIconSize{32, 32};

// The status-bar prompt of a command: its string up to the tooltip.
QString CommandPrompt(int nID)
{
    // "Add a picture\nAdd" gives "Add a picture"; a string without a newline comes back whole.
    return LoadString(nID).section(u'\n', 0, 0);
}

}  // namespace

// The cache starts with a budget of 0 because the frame size is not known yet; DrawFilmStrip sets
// the real budget at each paint. The document and ui are kept by reference and must outlive the
// view.
CTamselView::CTamselView(CTamselDoc& document, ITamselViewUi& ui, QWidget* parent)
    : CView(document, parent),
      m_crBackground(255, 255, 255),
      m_ui(ui),
      m_pictureCache(0)
{
    LoadArt(devicePixelRatioF());
    // Every paint covers the whole client area: nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Moves without a button end a drag.
    setMouseTracking(true);
    // The right button's press opens the context menu here, not in a parent.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(true);
    MapCommands();
}

void CTamselView::LoadArt(qreal devicePixelRatio)
{
    // Remembered so that OnDraw can compare it with the current ratio and load the art again when
    // they differ.
    m_artRatio = devicePixelRatio;
    m_bmpTopBand = LoadBitmapResource(IDB_FILM_TOP, devicePixelRatio);
    m_bmpBottomBand = LoadBitmapResource(IDB_FILM_BOTTOM, devicePixelRatio);
    m_bmpSepTop = LoadBitmapResource(IDB_SEPARATOR_TOP, devicePixelRatio);
    m_bmpSepBottom = LoadBitmapResource(IDB_SEPARATOR_BOTTOM, devicePixelRatio);
    m_bmpSepBar = LoadBitmapResource(IDB_SEPARATOR_BAR, devicePixelRatio);
    // The layout is measured in the screen's device-independent pixels.
    m_sizeBand = m_bmpTopBand.deviceIndependentSize().toSize();
    // An image 128 pixels wide with a ratio of 2 measures 64 here, so the layout keeps its
    // proportions on sharper screens.
    m_sizeSep = m_bmpSepBottom.deviceIndependentSize().toSize();
    m_hBadgeIcon = LoadIconResource(IDI_NUMBER_BADGE, kBadgeIconSize, devicePixelRatio);
    m_hDragCursor = LoadCursorResource(IDC_DRAG_CURSOR, devicePixelRatio);
}

CTamselView::~CTamselView() = default;

CTamselDoc& CTamselView::GetDocument() const
{
    // The cast is unchecked. It holds because the constructor accepts a CTamselDoc and nothing
    // else.
    return static_cast<CTamselDoc&>(*CView::GetDocument());
}

void CTamselView::MapCommands()
{
    const auto hasImages = [this](CCmdUI& cmdUI) { OnUpdateHasImages(cmdUI); };
    const auto notLast = [this](CCmdUI& cmdUI) { OnUpdateNotLast(cmdUI); };
    const auto notFirst = [this](CCmdUI& cmdUI) { OnUpdateNotFirst(cmdUI); };
    MapCommand(
        ID_PLAY_CLIP, [this] { OnPlayClip(); }, hasImages);
    MapCommand(
        ID_NEXT_IMAGE, [this] { OnNextImage(); }, notLast);
    MapCommand(
        ID_FIRST_IMAGE, [this] { OnFirstImage(); }, notFirst);
    MapCommand(
        ID_PREV_IMAGE, [this] { OnPrevImage(); }, notFirst);
    MapCommand(
        ID_LAST_IMAGE, [this] { OnLastImage(); }, notLast);
    MapCommand(ID_ADD_IMAGE, [this] { OnAddImage(); });
    MapCommand(
        ID_REMOVE_IMAGE, [this] { OnRemoveImage(); }, hasImages);
    // Insert shares the rule of First and Previous: it is offered when the current index is above
    // 0, so not at the first picture or in an empty clip.
    MapCommand(
        ID_INSERT_IMAGE, [this] { OnInsertImage(); }, notFirst);
    MapCommand(ID_FILE_SAVE, [this] { OnSaveClip(); });
    MapCommand(ID_FILE_PRINT, [this] { OnFilePrint(); });
    MapCommand(ID_VIEW_LIGHT_TABLE, [this] { ShowLightTable(*this); });
    // Taken so that Shift+F6 does nothing in a clip window.
    MapCommand(ID_PREV_PANE, [] {});
    MapEditCommands();
    MapPictureCommands();
}

void CTamselView::OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    GetDocument().UpdateStatusText();
    // Another editor may have saved the clip meanwhile; the question comes
    // once the activation is done, and not at all if the clip has gone.
    if (bActivate)
        QMetaObject::invokeMethod(
            &GetDocument(), [pDoc = &GetDocument()] { pDoc->CheckDiskChange(); }, Qt::QueuedConnection);
}

// Commands

void CTamselView::OnPlayClip()
{
    GetDocument().PlayClip();
}

void CTamselView::OnNextImage()
{
    GetDocument().NextImage();
    Repaint();
}

void CTamselView::OnFirstImage()
{
    // Checked here as well as in the update rule, so a direct call on an empty clip does no more
    // than repaint.
    if (HasImages())
        GetDocument().FirstImage();
    Repaint();
}

void CTamselView::OnPrevImage()
{
    GetDocument().PrevImage();
    Repaint();
}

void CTamselView::OnLastImage()
{
    if (HasImages())
        GetDocument().LastImage();
    Repaint();
}

void CTamselView::OnAddImage()
{
    ChooseAndImportImages(-1);
}

void CTamselView::OnRemoveImage()
{
    GetDocument().RemoveImage(GetDocument().GetCurrentImage());
    Repaint();
}

void CTamselView::OnInsertImage()
{
    ChooseAndImportImages(GetDocument().GetCurrentImage());
}

void CTamselView::OnSaveClip()
{
    GetDocument().SaveModified();
}

void CTamselView::OnFilePrint()
{
    QPrinter& printer = GetPrinter();
    // Cancelling the dialog ends quietly, without the error box.
    if (!OnPreparePrinting(printer))
        return;
    // The flag is set inside the callback, so a job that fails to start never sets it. While it is
    // set, drawing takes the current picture at full size, uses a cache made for the page and
    // leaves the document's display size alone. It must be cleared before the next screen paint.
    const auto printDraw = [this](QPainter& painter) {
        m_bPrinting = true;
        OnDraw(painter);
        m_bPrinting = false;
    };
    if (!PrintPage(printer, printDraw))
        m_ui.ShowError(this, LoadString(IDS_APP_TITLE), QStringLiteral("Could not start print job."));
}

bool CTamselView::OnPreparePrinting(QPrinter& printer)
{
    return m_ui.RunPrintDialog(printer, this);
}

CMDIFrameWnd* CTamselView::GetMainFrame() const
{
    // The view may sit several widgets below the main window, so the search climbs the whole
    // parent chain.
    for (QWidget* pWidget = parentWidget(); pWidget; pWidget = pWidget->parentWidget()) {
        if (auto* pFrame = qobject_cast<CMDIFrameWnd*>(pWidget))
            return pFrame;
    }
    return nullptr;
}

QPrinter& CTamselView::GetPrinter()
{
    // The application's printer keeps what Print Setup chose.
    if (CMDIFrameWnd* pFrame = GetMainFrame())
        return pFrame->GetApp().GetPrinter();
    // Made on first use and kept with the view, so later print jobs reuse the same printer object
    // and its settings.
    if (!m_pOwnPrinter)
        m_pOwnPrinter = std::make_unique<QPrinter>();
    return *m_pOwnPrinter;
}

// Update rules: n pictures, c the current index

bool CTamselView::HasImages() const
{
    return GetDocument().GetImageCount() > 0;
}

bool CTamselView::IsNotLast() const
{
    const int c = GetDocument().GetCurrentImage();
    // With 3 pictures, index 1 passes and index 2 does not. The test for c >= 0 matters with no
    // current picture: at c = -1 and one picture, -1 < 0 would otherwise pass.
    return c >= 0 && c < GetDocument().GetImageCount() - 1;
}

bool CTamselView::IsNotFirst() const
{
    return GetDocument().GetCurrentImage() > 0;
}

void CTamselView::OnUpdateHasImages(CCmdUI& cmdUI) const
{
    cmdUI.Enable(HasImages());
}

void CTamselView::OnUpdateNotLast(CCmdUI& cmdUI) const
{
    cmdUI.Enable(IsNotLast());
}

void CTamselView::OnUpdateNotFirst(CCmdUI& cmdUI) const
{
    cmdUI.Enable(IsNotFirst());
}

// Asks the command's update rule by running it on a temporary CCmdUI and reading back the result,
// so greying has a single source.
bool CTamselView::IsEnabled(int nID) const
{
    CCmdUI cmdUI(nID);
    UpdateCmdUI(cmdUI);
    return cmdUI.IsEnabled();
}

void CTamselView::RunCommand(int nID)
{
    if (HasHandler(nID) && IsEnabled(nID))
        Execute(nID);
}

void CTamselView::ChooseAndImportImages(int nIndex)
{
    // An empty list means the dialog was cancelled; the clip is left untouched and no import
    // starts.
    const QStringList paths = m_ui.GetOpenImageFiles(this);
    if (paths.isEmpty())
        return;
    ImportFiles(paths, nIndex, nIndex == -1 ? QStringLiteral("Add") : QStringLiteral("Insert"));
}

void CTamselView::ImportFiles(const QStringList& paths, int nIndex, const QString& verb,
                              const CarriedTextsByPath& texts)
{
    ImportPictureFiles(GetDocument(), paths, nIndex, verb, *this, m_ui, texts);
    Repaint();
}

// Mouse and wheel

void CTamselView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setCursor(m_hDragCursor);
        CView::mousePressEvent(event);
    } else if (event->button() == Qt::RightButton) {
        CView::mousePressEvent(event);
        OnContextMenu(event->position().toPoint());
    } else {
        CView::mousePressEvent(event);
    }
}

void CTamselView::mouseMoveEvent(QMouseEvent* event)
{
    // A button released outside the view may never be reported here, so the held buttons are read
    // from each move instead of being remembered from the press.
    if (!(event->buttons() & Qt::LeftButton)) {
        m_bDragging = false;
        unsetCursor();
        CView::mouseMoveEvent(event);
        return;
    }
    m_bDragging = true;
    // The drag cursor stays while the button is held.
    setCursor(m_hDragCursor);
    const QPoint point = event->position().toPoint();
    // The reference moves to the pointer when a step is taken and stays put on None. Small moves
    // therefore add up across events until they amount to a step, and one event steps by at most
    // one picture.
    switch (DragStepAt(s_ptDragRef.x(), point.x())) {
        case DragStep::Next:
            GetDocument().NextImage();
            s_ptDragRef = point;
            Repaint();
            break;
        case DragStep::Prev:
            GetDocument().PrevImage();
            s_ptDragRef = point;
            Repaint();
            break;
        case DragStep::None:
            break;
    }
    CView::mouseMoveEvent(event);
}

void CTamselView::wheelEvent(QWheelEvent* event)
{
    // The sign alone counts: a delta of 120 and one of 240 both step once. A purely sideways turn
    // has y = 0 and steps nowhere, but is still accepted, so it does not go on to the parent.
    const int nDelta = event->angleDelta().y();
    if (nDelta > 0) {
        GetDocument().NextImage();
        Repaint();
    } else if (nDelta < 0) {
        GetDocument().PrevImage();
        Repaint();
    }
    event->accept();
}

void CTamselView::OnContextMenu(QPoint point)
{
    const CMenuPopup& popup = ViewPopupMenu().front();
    // Cleared before the menu opens, because the menu runs its own event loop and the view may
    // miss the moves that would end the drag.
    m_bDragging = false;
    const QPoint screenPoint = mapToGlobal(point);

    // The menu lives on the stack and owns its actions, so the chosen action must be read before
    // this method returns.
    QMenu menu(popup.strTitle, this);
    for (const CMenuItem& item : popup.items) {
        // An ID of 0 marks a separator, which carries no text, data or rule.
        if (item.nID == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* pAction = menu.addAction(item.strText);
        // The command ID travels in the action's data; this is how the choice is turned back into
        // a command below. A dismissed menu gives a null action and runs nothing.
        pAction->setData(item.nID);
        pAction->setStatusTip(CommandPrompt(item.nID));
        // Greyed by the same rules as the toolbar and the menus.
        pAction->setEnabled(IsEnabled(item.nID));
    }
    // The view takes the chosen command itself.
    if (QAction* pChosen = m_ui.TrackPopupMenu(menu, screenPoint); pChosen && pChosen->isEnabled())
        Execute(pChosen->data().toInt());
}

CView* CreateTamselView(CDocument& document)
{
    // The document must really be a CTamselDoc, as the cast does not check. The view is made
    // without a parent, so the caller has to place or delete it; the shared dialogs object is
    // static and outlasts ordinary views.
    return new CTamselView(static_cast<CTamselDoc&>(document), QtViewUi());
}
