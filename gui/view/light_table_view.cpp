/*
 * Puts the grid above a zoom slider and maps the commands that edit the clip. Edits are made on
 * the document, whose change signal first brings the model in step and then runs OnUpdate, which
 * carries the document's current picture to the grid. A new current cell in the grid goes the
 * other way through OnGridCurrentChanged, and a flag keeps the two from answering each other.
 * Remove, cut, copy and move work on the selected rows or, without a selection, on the current
 * picture, and those that change the clip do so inside one named edit group.
 */
#include "gui/view/light_table_view.h"

#include <numeric>

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSlider>
#include <QTimer>

#include "core/clip/picture_block_move.h"
#include "core/clip/tamsel_doc.h"
#include "core/framework/document.h"
#include "core/res/resource_ids.h"
#include "gui/framework/cmd_target.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/win_app.h"
#include "gui/view/light_table_grid.h"
#include "gui/view/light_table_model.h"
#include "gui/view/light_table_window.h"
#include "gui/view/picture_import.h"
#include "gui/view/picture_transfer.h"
#include "gui/view/qt_view_ui.h"
#include "gui/view/thumbnail_delegate.h"
#include "gui/view/view_ui.h"

namespace {

// Three pictures with "Move" and "Left" give "Move 3 Pictures Left", a single one gives "Move
// Picture Left".
QString PicturesText(const QString& verb, qsizetype nCount, const QString& tail = QString())
{
    const QString text =
        nCount == 1 ? QStringLiteral("%1 Picture").arg(verb) : QStringLiteral("%1 %2 Pictures").arg(verb).arg(nCount);
    return tail.isEmpty() ? text : text + u' ' + tail;
}

}  // namespace

// The grid is built from a reference to the model, so m_pModel has to stay declared before m_pGrid
// in the class: members are initialised in the order of their declaration.
CLightTableView::CLightTableView(CTamselDoc& document, ITamselViewUi& ui, CThumbnailCache cache, QWidget* parent)
    : CView(document, parent),
      m_ui(ui),
      m_pModel(new CLightTableModel(document, std::move(cache), this)),
      m_pGrid(new CLightTableGrid(*m_pModel, this)),
      m_pZoomSlider(new QSlider(Qt::Horizontal, this))
{
    m_pZoomSlider->setObjectName(QStringLiteral("zoom"));
    m_pZoomSlider->setRange(CThumbnailDelegate::kMinZoom, CThumbnailDelegate::kMaxZoom);
    m_pZoomSlider->setSingleStep(CLightTableGrid::kZoomStep);
    m_pZoomSlider->setPageStep(2 * CLightTableGrid::kZoomStep);
    // Set before valueChanged is connected, so that building the view does not call SetZoom.
    m_pZoomSlider->setValue(m_pGrid->GetZoom());
    m_pZoomSlider->setFixedWidth(200);
    m_pZoomSlider->setToolTip(QStringLiteral("Size of the pictures (Ctrl and the mouse wheel)"));
    // The slider takes no focus, so that the keys stay with the grid, which is also the focus
    // proxy below.
    m_pZoomSlider->setFocusPolicy(Qt::NoFocus);

    auto* pBar = new QHBoxLayout;
    pBar->setContentsMargins(6, 2, 6, 2);
    pBar->addStretch();
    pBar->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    pBar->addWidget(m_pZoomSlider);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(pBar);
    setFocusProxy(m_pGrid);
    // The view hears of a change after its model, which is in step by then.
    disconnect(&document, &CDocument::contentChanged, this, nullptr);
    // Qt calls slots in the order they were connected. The model connected in its constructor, so
    // a connection made here comes after it.
    connect(&document, &CDocument::contentChanged, this, [this](const QObject* pSender) { OnUpdate(pSender); });

    connect(m_pZoomSlider, &QSlider::valueChanged, this, &CLightTableView::SetZoom);
    connect(m_pGrid, &CLightTableGrid::zoomRequested, this, &CLightTableView::SetZoom);
    connect(m_pGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CLightTableView::OnGridCurrentChanged);
    connect(m_pGrid, &CLightTableGrid::commandKey, this, &CLightTableView::RunCommand);
    // Not activated(): some desktops activate items with a single click.
    connect(m_pGrid, &QAbstractItemView::doubleClicked, this, [this] { ShowFilmView(*this); });
    // After the drop has ended: the source waits for its end, and the import
    // may ask and report.
    connect(m_pGrid, &CLightTableGrid::picturesDropped, this,
            [this](const QStringList& paths, const CarriedTextsByPath& texts, int insertBefore) {
                // The lists are captured by value, as the signal's references need not last until
                // the timer fires. With this as context the call is dropped when the view is
                // destroyed first.
                QTimer::singleShot(0, this, [this, paths, texts, insertBefore] {
                    ImportFiles(paths, insertBefore, QStringLiteral("Drop"), texts);
                });
            });
    connect(m_pGrid, &CLightTableGrid::clipsDropped, this,
            [this](const QStringList& paths) { QTimer::singleShot(0, this, [this, paths] { OpenClipFiles(paths); }); });

    // Asking the clipboard's owner at every update of the menus would cost a
    // round trip to the display server each time.
    m_bClipboardHasPicture = ClipboardHasPicture();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { m_bClipboardHasPicture = ClipboardHasPicture(); });

    MapCommands();
    SyncCurrentFromDocument();
}

CLightTableView::~CLightTableView() = default;

CTamselDoc& CLightTableView::GetDocument() const
{
    // The cast holds because the constructor accepts nothing but a CTamselDoc.
    return static_cast<CTamselDoc&>(*CView::GetDocument());
}

void CLightTableView::MapCommands()
{
    CTamselDoc& doc = GetDocument();
    const auto hasImages = [this](CCmdUI& cmdUI) { cmdUI.Enable(HasImages()); };
    const auto hasTargets = [this](CCmdUI& cmdUI) { OnUpdateHasTargets(cmdUI); };
    const auto notFirst = [&doc](CCmdUI& cmdUI) { cmdUI.Enable(doc.GetCurrentImage() > 0); };
    // The test for >= 0 is needed: without a current picture the index is negative and would pass
    // the second comparison in any clip that has pictures.
    const auto notLast = [&doc](CCmdUI& cmdUI) {
        cmdUI.Enable(doc.GetCurrentImage() >= 0 && doc.GetCurrentImage() < doc.GetImageCount() - 1);
    };
    MapCommand(ID_FILE_SAVE, [&doc] { doc.SaveModified(); });
    MapCommand(
        ID_PLAY_CLIP, [&doc] { doc.PlayClip(); }, hasImages);
    MapCommand(
        ID_FIRST_IMAGE, [&doc] { doc.FirstImage(); }, notFirst);
    MapCommand(
        ID_PREV_IMAGE, [&doc] { doc.PrevImage(); }, notFirst);
    MapCommand(
        ID_NEXT_IMAGE, [&doc] { doc.NextImage(); }, notLast);
    MapCommand(
        ID_LAST_IMAGE, [&doc] { doc.LastImage(); }, notLast);
    MapCommand(ID_ADD_IMAGE, [this, &doc] { ChooseAndImport(doc.GetImageCount(), QStringLiteral("Add")); });
    // Without a current picture qMax turns the negative index into 0, the start of the clip.
    MapCommand(ID_INSERT_IMAGE,
               [this, &doc] { ChooseAndImport(qMax(0, doc.GetCurrentImage()), QStringLiteral("Insert")); });
    MapCommand(
        ID_REMOVE_IMAGE, [this] { OnRemoveImages(); }, hasTargets);
    MapCommand(
        ID_EDIT_UNDO, [&doc] { doc.GetHistory().undo(); },
        [&doc](CCmdUI& cmdUI) {
            cmdUI.Enable(doc.GetHistory().canUndo());
            // The text is replaced only when a step exists to name; otherwise the item is disabled
            // and keeps the text it has.
            if (doc.GetHistory().canUndo())
                cmdUI.SetText(QStringLiteral("&Undo %1\tCtrl+Z").arg(doc.GetHistory().undoText()));
        });
    MapCommand(
        ID_EDIT_REDO, [&doc] { doc.GetHistory().redo(); },
        [&doc](CCmdUI& cmdUI) {
            cmdUI.Enable(doc.GetHistory().canRedo());
            if (doc.GetHistory().canRedo())
                cmdUI.SetText(QStringLiteral("&Redo %1\tCtrl+Y").arg(doc.GetHistory().redoText()));
        });
    MapCommand(
        ID_EDIT_COPY, [this] { OnEditCopy(); }, hasTargets);
    MapCommand(
        ID_EDIT_CUT, [this] { OnEditCut(); }, hasTargets);
    MapCommand(
        ID_EDIT_PASTE, [this] { OnEditPaste(); }, [this](CCmdUI& cmdUI) { cmdUI.Enable(m_bClipboardHasPicture); });
    MapCommand(
        ID_MOVE_IMAGE_LEFT, [this] { OnMoveImages(-1); }, [this](CCmdUI& cmdUI) { OnUpdateMove(cmdUI, -1); });
    MapCommand(
        ID_MOVE_IMAGE_RIGHT, [this] { OnMoveImages(+1); }, [this](CCmdUI& cmdUI) { OnUpdateMove(cmdUI, +1); });
    // In the light table the command leads back to the film.
    MapCommand(
        ID_VIEW_LIGHT_TABLE, [this] { ShowFilmView(*this); }, [](CCmdUI& cmdUI) { cmdUI.SetCheck(true); });
    // Taken so that Shift+F6 does nothing in a clip window.
    MapCommand(ID_PREV_PANE, [] {});
}

// A key from the grid passes the same check as a menu item, so Delete does nothing while there is
// no picture to remove.
void CLightTableView::RunCommand(int nID)
{
    if (!HasHandler(nID))
        return;
    CCmdUI cmdUI(nID);
    UpdateCmdUI(cmdUI);
    if (cmdUI.IsEnabled())
        Execute(nID);
}

void CLightTableView::OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    GetDocument().UpdateStatusText();
}

// The grid's own value decides, since it may limit the one asked for. Setting the slider calls
// this again through valueChanged; that round finds both alike and ends.
void CLightTableView::SetZoom(int nZoom)
{
    m_pGrid->SetZoom(nZoom);
    if (m_pZoomSlider->value() != m_pGrid->GetZoom())
        m_pZoomSlider->setValue(m_pGrid->GetZoom());
}

int CLightTableView::GetZoom() const
{
    return m_pGrid->GetZoom();
}

// The current picture, shared with the other views

void CLightTableView::OnUpdate(const QObject* pSender)
{
    // The grid's current cell is brought in line before the base class handles the update.
    SyncCurrentFromDocument();
    CView::OnUpdate(pSender);
}

// Nothing happens when the grid already stands on the document's picture, so an edit that leaves
// the current picture alone does not reduce a selection of several rows to one.
void CLightTableView::SyncCurrentFromDocument()
{
    const int c = GetDocument().GetCurrentImage();
    const QModelIndex current = m_pGrid->currentIndex();
    if (c < 0 || c >= m_pModel->rowCount() || (current.isValid() && current.row() == c))
        return;
    // setCurrentIndex() emits currentChanged before it returns; the flag stops
    // OnGridCurrentChanged from sending the row back to the document.
    m_bSyncingCurrent = true;
    const QModelIndex index = m_pModel->index(c);
    m_pGrid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_pGrid->scrollTo(index);
    m_bSyncingCurrent = false;
}

void CLightTableView::OnGridCurrentChanged()
{
    const QModelIndex current = m_pGrid->currentIndex();
    // Equal rows end the exchange here, so the document is told only of a current picture it does
    // not have yet.
    if (m_bSyncingCurrent || !current.isValid() || current.row() == GetDocument().GetCurrentImage())
        return;
    GetDocument().SetCurrentImage(current.row());
}

// Editing

bool CLightTableView::HasImages() const
{
    return GetDocument().GetImageCount() > 0;
}

// The rows are in ascending order, on which the callers rely: they take first() and last() as the
// outermost pictures and walk backwards to change from the end.
QList<int> CLightTableView::GetTargetRows() const
{
    QList<int> rows = m_pGrid->SelectedRows();
    const int c = GetDocument().GetCurrentImage();
    if (rows.isEmpty() && c >= 0)
        rows << c;
    return rows;
}

void CLightTableView::OnUpdateHasTargets(CCmdUI& cmdUI) const
{
    cmdUI.Enable(!GetTargetRows().isEmpty());
}

void CLightTableView::OnUpdateMove(CCmdUI& cmdUI, int nOffset) const
{
    const QList<int> rows = GetTargetRows();
    // The outermost picture decides for all. With 5 pictures and rows 0 and 2 chosen, Left is off
    // because row 0 cannot go further, while Right is on because 2 is below 4.
    cmdUI.Enable(!rows.isEmpty() && (nOffset < 0 ? rows.first() > 0 : rows.last() < GetDocument().GetImageCount() - 1));
}

void CLightTableView::OnRemoveImages()
{
    // Taken once before the first removal, since the grid's selection changes as pictures go.
    const QList<int> rows = GetTargetRows();
    CTamselDoc& doc = GetDocument();
    doc.BeginEditGroup();
    // From the last row to the first, so that the numbers still to come stay valid: with rows 1
    // and 3, removing 1 first would turn 3 into 2.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        doc.RemoveImage(*it);
    doc.EndEditGroup(PicturesText(QStringLiteral("Remove"), rows.size()));
}

void CLightTableView::OnEditCopy()
{
    // The copies themselves, for file managers and for pasting at full
    // quality with their captions; one picture also as the picture itself,
    // for other programs.
    QGuiApplication::clipboard()->setMimeData(NewPicturesMimeData(GetDocument(), GetTargetRows(), true));
}

void CLightTableView::OnEditCut()
{
    const QList<int> rows = GetTargetRows();
    // The copy comes before the removals, while the target rows still name the pictures to be cut.
    OnEditCopy();
    CTamselDoc& doc = GetDocument();
    doc.BeginEditGroup();
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        doc.RemoveImage(*it);
    doc.EndEditGroup(PicturesText(QStringLiteral("Cut"), rows.size()));
}

void CLightTableView::OnEditPaste()
{
    // Before the current picture, as in the film; into an empty clip at the end.
    PasteClipboardPictures(*this, m_ui, [this](const QStringList& paths, const CarriedTextsByPath& texts) {
        // Without a current picture the index is negative, and ImportFiles raises it to 0, which
        // in an empty clip is also the end.
        ImportFiles(paths, GetDocument().GetCurrentImage(), QStringLiteral("Paste"), texts);
    });
}

void CLightTableView::OnMoveImages(int nOffset)
{
    const QList<int> rows = GetTargetRows();
    CTamselDoc& doc = GetDocument();
    doc.BeginEditGroup();
    // Each picture one place, the nearest to where they go first, so that a
    // run of selected pictures keeps together.
    if (nOffset < 0) {
        // With A B C D and rows 2 and 3, C goes to 1 and then D to 2, giving A C D B. The other
        // way round D would be moved twice and C left behind. Row 0 must not be among them;
        // OnUpdateMove disables the command then.
        for (int row : rows)
            doc.MoveImage(row, row - 1);
    } else {
        // The mirror case: rows 0 and 1 move as 1 to 2, then 0 to 1.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            doc.MoveImage(*it, *it + 1);
    }
    doc.EndEditGroup(PicturesText(QStringLiteral("Move"), rows.size(), nOffset < 0 ? "Left" : "Right"));
}

void CLightTableView::ImportFiles(const QStringList& paths, int insertBefore, const QString& verb,
                                  const CarriedTextsByPath& texts)
{
    CTamselDoc& doc = GetDocument();
    const int nBefore = doc.GetImageCount();
    // Dropped files are imported after the drop has ended, when the clip may have changed, so the
    // place is fitted to the present count.
    insertBefore = qBound(0, insertBefore, nBefore);
    // Added at the end and moved into place in the same step, so that they
    // keep the order they came in.
    doc.BeginEditGroup();
    const int nAdded = ImportPictureFiles(doc, paths, -1, verb, *this, m_ui, texts);
    // A negative result counts as nothing added; without qMax it would turn into a huge size.
    std::vector<int> added(size_t(qMax(0, nAdded)));
    // With 10 pictures before and 3 added, the new rows are 10, 11 and 12. Moved before 4, they
    // stand at 4, 5 and 6.
    std::iota(added.begin(), added.end(), nBefore);
    if (insertBefore < nBefore)
        MovePictures(doc, added, insertBefore, QString());
    doc.EndEditGroup(PicturesText(verb, nAdded));
    // The return comes after EndEditGroup, so the group is closed even when no picture was added.
    if (nAdded <= 0)
        return;
    // The new pictures are the selection, the first of them current.
    doc.SetCurrentImage(insertBefore);
    // Selected after the current picture is set, because SyncCurrentFromDocument selects that row
    // alone. The range includes its last row: 3 pictures at 4 reach to 4 + 3 - 1 = 6.
    const QItemSelection selection(m_pModel->index(insertBefore), m_pModel->index(insertBefore + nAdded - 1));
    m_pGrid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CLightTableView::ChooseAndImport(int insertBefore, const QString& verb)
{
    // An empty list means that no file was chosen, and the clip stays as it is.
    const QStringList paths = m_ui.GetOpenImageFiles(this);
    if (!paths.isEmpty())
        ImportFiles(paths, insertBefore, verb);
}

void CLightTableView::OpenClipFiles(const QStringList& paths)
{
    // Walks up the parents to the nearest MDI frame, whose application opens the files one by one.
    // Without such a frame nothing is opened.
    for (QWidget* pWidget = parentWidget(); pWidget; pWidget = pWidget->parentWidget()) {
        if (auto* pFrame = qobject_cast<CMDIFrameWnd*>(pWidget)) {
            for (const QString& path : paths)
                pFrame->GetApp().OpenDocumentFile(path);
            return;
        }
    }
}

// The cast is not checked at run time, so the document has to be a CTamselDoc. The view is created
// without a parent, and the caller must take care of its lifetime.
CView* CreateLightTableView(CDocument& document)
{
    return new CLightTableView(static_cast<CTamselDoc&>(document), QtViewUi());
}
