/*
 * Shows the clip's pictures as a grid of thumbnails and turns wheel, key and drag input into
 * signals or model calls. Columns, visible rows and insertion index are computed from the
 * delegate's cell size and the scroll offsets, so they have to agree with how the list view wraps
 * its items. Pictures dragged within the clip are moved in the model directly, while dropped
 * files, command keys and zoom steps leave as signals. The drag events set m_nDropIndex and
 * paintEvent draws the bar there; -1 means no bar.
 */
#include "gui/view/light_table_grid.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "core/res/resource_ids.h"
#include "gui/view/dropped_files.h"
#include "gui/view/light_table_model.h"
#include "gui/view/picture_transfer.h"
#include "gui/view/thumbnail_delegate.h"

namespace {

constexpr int kDropBarWidth = 4;
constexpr int kDragPictureSize = 96;

// The picture a drag shows under the pointer: the first thumbnail and, for
// more than one picture, how many.
QPixmap DragPicture(const QImage& thumbnail, int nCount, const QPalette& palette)
{
    QPixmap pixmap(kDragPictureSize, kDragPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (!thumbnail.isNull()) {
        // The shorter side is centred: a thumbnail of 200 x 100 becomes 96 x 48 and is drawn 24
        // pixels down.
        const QImage fitted =
            thumbnail.scaled(kDragPictureSize, kDragPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((kDragPictureSize - fitted.width()) / 2, (kDragPictureSize - fitted.height()) / 2, fitted);
    } else {
        // A null thumbnail is replaced by a grey block of 80 x 64, so the drag still has something
        // to show.
        painter.fillRect(pixmap.rect().adjusted(8, 16, -8, -16), QColor(225, 225, 225));
    }
    if (nCount > 1) {
        const QRect badge(kDragPictureSize - 34, kDragPictureSize - 24, 32, 22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.color(QPalette::Highlight));
        painter.drawRoundedRect(badge, 10, 10);
        painter.setPen(palette.color(QPalette::HighlightedText));
        painter.drawText(badge, Qt::AlignCenter, QString::number(nCount));
    }
    return pixmap;
}

}  // namespace

// The grid keeps a reference to the model, which therefore has to outlive it. The delegate is a
// child of the grid and goes with it.
CLightTableGrid::CLightTableGrid(CLightTableModel& model, QWidget* parent)
    : QListView(parent),
      m_model(model),
      m_pDelegate(new CThumbnailDelegate(this))
{
    setViewMode(QListView::IconMode);
    // Cells in rows, left to right, in the clip's order; nothing is placed
    // freely: a drag moves pictures in the clip.
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setLayoutMode(QListView::Batched);
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionRectVisible(true);
    // Has to follow setMovement: a static list view switches dragging and dropping off, and these
    // two calls switch them on again.
    setDragDropMode(QAbstractItemView::DragDrop);
    viewport()->setAcceptDrops(true);
    setDefaultDropAction(Qt::MoveAction);
    // The grid draws its own bar between pictures.
    setDropIndicatorShown(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(m_pDelegate);
    setModel(&m_model);
    // Comes after the delegate and the model are set, since it reads the cell size from the one
    // and gives the thumbnail size to the other.
    SetZoom(CThumbnailDelegate::kDefaultZoom);

    // The thumbnails follow the viewport once the events of a change are
    // through: a move of fifty pictures asks once, not fifty times.
    auto* pPrepare = new QTimer(this);
    pPrepare->setSingleShot(true);
    // An interval of 0 fires once the waiting events are handled. Starting a timer that is already
    // running restarts it, so a burst of signals ends in one call.
    pPrepare->setInterval(0);
    connect(pPrepare, &QTimer::timeout, this, &CLightTableGrid::PrepareThumbnails);
    const auto prepareSoon = [pPrepare] { pPrepare->start(); };
    connect(&m_model, &QAbstractItemModel::rowsInserted, pPrepare, prepareSoon);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, pPrepare, prepareSoon);
    connect(&m_model, &QAbstractItemModel::rowsMoved, pPrepare, prepareSoon);
    connect(&m_model, &QAbstractItemModel::layoutChanged, pPrepare, prepareSoon);
    connect(&m_model, &QAbstractItemModel::modelReset, pPrepare, prepareSoon);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, pPrepare, prepareSoon);
    connect(this, &CLightTableGrid::zoomRequested, pPrepare, prepareSoon);
}

QSize CLightTableGrid::CellSize() const
{
    return m_pDelegate->CellSize(fontMetrics());
}

int CLightTableGrid::Columns() const
{
    // Never 0, because the row arithmetic below multiplies by it. A viewport of 650 with cells 160
    // wide has 4 columns.
    return qMax(1, viewport()->width() / CellSize().width());
}

// The delegate takes the zoom first, because the grid size and the thumbnail size are both derived
// from what it then reports.
void CLightTableGrid::SetZoom(int nZoom)
{
    m_pDelegate->SetZoom(nZoom);
    setGridSize(CellSize());
    ApplyThumbnailSize();
    PrepareThumbnails();
}

int CLightTableGrid::GetZoom() const
{
    return m_pDelegate->GetZoom();
}

void CLightTableGrid::ApplyThumbnailSize()
{
    m_model.SetThumbnailSize(ThumbnailSizeFor(GetZoom(), devicePixelRatioF()));
}

QList<int> CLightTableGrid::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows << index.row();
    // The selection model gives its indexes in no promised order; callers get them in the clip's
    // order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// First and last row in sight, both inclusive; {0, -1} means none, so a loop from first to last
// does nothing. Scrolled down 300 with cells 150 high, a viewport of 400 and 4 columns, the lines
// run from 300 / 150 = 2 to 699 / 150 = 4, which are rows 8 to 19.
std::pair<int, int> CLightTableGrid::VisibleRows() const
{
    const int nCount = m_model.rowCount();
    const QSize cell = CellSize();
    if (nCount == 0 || cell.height() <= 0)
        return {0, -1};
    const int nColumns = Columns();
    const int nTop = verticalOffset();
    const int nFirstLine = nTop / cell.height();
    const int nLastLine = (nTop + viewport()->height() - 1) / cell.height();
    return {qMin(nCount - 1, nFirstLine * nColumns), qMin(nCount - 1, (nLastLine + 1) * nColumns - 1)};
}

void CLightTableGrid::PrepareThumbnails()
{
    if (!isVisible())
        return;
    const auto [first, last] = VisibleRows();
    const int nMargin = kPrepareRows * Columns();
    // Those in sight first, then those just below and just above.
    m_model.PrepareThumbnails(first, last);
    QList<std::pair<int, int>> around{{last + 1, last + nMargin}, {first - nMargin, first - 1}};
    // The value read is thrown away: the read is made for its effect in the model. With rows 8 to
    // 19 in sight and a margin of 8, rows 20 to 27 come first, then 0 to 7.
    for (const auto& [from, to] : around) {
        for (int row = qMax(0, from); row <= qMin(to, m_model.rowCount() - 1); ++row)
            m_model.index(row).data(Qt::DecorationRole);
    }
}

int CLightTableGrid::InsertionIndexAt(QPoint point) const
{
    const int nCount = m_model.rowCount();
    const QSize cell = CellSize();
    if (nCount == 0)
        return 0;
    const int nColumns = Columns();
    const int y = point.y() + verticalOffset();
    const int x = qMax(0, point.x() + horizontalOffset());
    const int nLine = qMax(0, y / cell.height());
    const int nColumn = x / cell.width();
    if (nColumn >= nColumns)
        return qMin(nCount, (nLine + 1) * nColumns);  // right of a line: after its last picture
    // The left half of a cell puts pictures before its picture, the right half after it.
    const int nIndex = nLine * nColumns + nColumn + (x % cell.width() >= cell.width() / 2 ? 1 : 0);
    // Points in the empty space after the last picture are brought back to the end of the clip.
    return qMin(nCount, nIndex);
}

void CLightTableGrid::SetDropIndex(int nIndex)
{
    if (nIndex == m_nDropIndex)
        return;
    m_nDropIndex = nIndex;
    // Repaints the whole viewport, since the old bar must vanish as well as the new one appear.
    // The check above spares this while the pointer stays within one position.
    viewport()->update();
}

// Zoom and keys

void CLightTableGrid::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QListView::wheelEvent(event);
        return;
    }
    // Touchpads and fine wheels send parts of a step: they add up.
    m_nZoomWheelDelta += event->angleDelta().y();
    // The division rounds towards zero and the rest is kept with its sign. At 120 a step, 200
    // makes one step and leaves 80, while -100 makes none and waits for more.
    const int nSteps = m_nZoomWheelDelta / QWheelEvent::DefaultDeltasPerStep;
    m_nZoomWheelDelta -= nSteps * QWheelEvent::DefaultDeltasPerStep;
    // The zoom is only asked for here; it changes when SetZoom is called.
    if (nSteps != 0)
        emit zoomRequested(GetZoom() + nSteps * kZoomStep);
    event->accept();
}

void CLightTableGrid::keyPressEvent(QKeyEvent* event)
{
    // Keys of the number pad carry their own modifier, which is ignored so that its Enter works
    // too. With Ctrl, Shift or Alt held, the keys go to the list view.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Delete:
                emit commandKey(ID_REMOVE_IMAGE);
                event->accept();
                return;
            case Qt::Key_Insert:
                emit commandKey(ID_INSERT_IMAGE);
                event->accept();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                emit commandKey(ID_VIEW_LIGHT_TABLE);
                event->accept();
                return;
            default:
                break;
        }
    }
    QListView::keyPressEvent(event);
}

// Dragging

void CLightTableGrid::startDrag(Qt::DropActions)
{
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    QMimeData* pData = m_model.mimeData(indexes);
    if (!pData)
        return;
    auto* pDrag = new QDrag(this);
    // The drag takes ownership of the data, and Qt deletes the drag object itself after exec.
    pDrag->setMimeData(pData);
    // The current picture need not be selected, for instance after Ctrl+click has deselected it;
    // the first selected one is shown then.
    const QModelIndex shown =
        currentIndex().isValid() && selectionModel()->isSelected(currentIndex()) ? currentIndex() : indexes.first();
    pDrag->setPixmap(DragPicture(shown.data(Qt::DecorationRole).value<QImage>(), int(indexes.size()), palette()));
    pDrag->setHotSpot(QPoint(kDragPictureSize / 2, kDragPictureSize / 2));
    // The drop itself moves the pictures (or another program copies the
    // files); nothing is removed here afterwards, whatever the target says.
    pDrag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

// Accepts or ignores the event and returns whether pictures would be inserted, which is when the
// bar is wanted. Files that are all clips are accepted, yet give false.
bool CLightTableGrid::AcceptDrag(QDropEvent* event)
{
    const QMimeData* pData = event->mimeData();
    if (!pData) {
        event->ignore();
        return false;
    }
    // Asked before the files, because pictures of this clip can carry files too and would
    // otherwise be imported again instead of moved.
    if (!m_model.PictureRows(*pData).isEmpty()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return true;
    }
    const DroppedFiles files = SortDroppedFiles(*pData);
    if (files.IsEmpty()) {
        event->ignore();
        return false;
    }
    event->setDropAction(DropActionFor(files, event->possibleActions()));
    event->accept();
    return !files.pictureFiles.isEmpty();
}

void CLightTableGrid::dragEnterEvent(QDragEnterEvent* event)
{
    // The base handler is not called here, so the state it would set is set by hand.
    setState(QAbstractItemView::DraggingState);
    SetDropIndex(AcceptDrag(event) ? InsertionIndexAt(event->position().toPoint()) : -1);
}

void CLightTableGrid::dragMoveEvent(QDragMoveEvent* event)
{
    // Near the edges the grid scrolls, as any item view does.
    QListView::dragMoveEvent(event);
    // Follows the base handler, which accepts or ignores the event by its own rules; the decision
    // made here has to be the last.
    SetDropIndex(AcceptDrag(event) ? InsertionIndexAt(event->position().toPoint()) : -1);
}

void CLightTableGrid::dragLeaveEvent(QDragLeaveEvent* event)
{
    SetDropIndex(-1);
    QListView::dragLeaveEvent(event);
}

void CLightTableGrid::dropEvent(QDropEvent* event)
{
    // The base handler is not called, as it would pass the data to the model itself. Its tidying
    // up, ending the drag state and the scrolling, is therefore done here.
    SetDropIndex(-1);
    setState(QAbstractItemView::NoState);
    stopAutoScroll();
    // False alone does not mean refused: a drop of clips only is let through by the second test.
    if (!AcceptDrag(event) && SortDroppedFiles(*event->mimeData()).clipFiles.isEmpty())
        return;
    const int nIndex = InsertionIndexAt(event->position().toPoint());
    const QMimeData* pData = event->mimeData();
    if (const QList<int> rows = m_model.PictureRows(*pData); !rows.isEmpty()) {
        // nIndex is counted with the moved pictures still in their old places.
        m_model.MovePictures(rows, nIndex);
        return;
    }
    const DroppedFiles files = SortDroppedFiles(*pData);
    if (!files.pictureFiles.isEmpty())
        emit picturesDropped(files.pictureFiles, CarriedTextsOf(*pData), nIndex);
    if (!files.clipFiles.isEmpty())
        emit clipsDropped(files.clipFiles);
}

// Painting and following the viewport

void CLightTableGrid::paintEvent(QPaintEvent* event)
{
    // The cells are painted first so that the bar lies on top of them.
    QListView::paintEvent(event);
    if (m_nDropIndex < 0 || m_model.rowCount() == 0)
        return;
    // The bar stands at the left edge of the picture it goes before, or at
    // the right edge of the last one.
    const bool bAtEnd = m_nDropIndex >= m_model.rowCount();
    const QRect cell = visualRect(m_model.index(bAtEnd ? m_model.rowCount() - 1 : m_nDropIndex));
    const int x = bAtEnd ? cell.right() - kDropBarWidth / 2 : cell.left() - kDropBarWidth / 2;
    QPainter painter(viewport());
    // In a first column that starts at 0, x would be -2 and half the bar cut off; qMax moves it
    // fully into view.
    painter.fillRect(QRect(qMax(0, x), cell.top() + 2, kDropBarWidth, cell.height() - 4),
                     palette().color(QPalette::Highlight));
}

void CLightTableGrid::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // A new width changes the number of columns and so the rows in sight. The thumbnail size is
    // set again as well, since it also depends on the device pixel ratio.
    ApplyThumbnailSize();
    PrepareThumbnails();
}
