#pragma once

#include <QList>
#include <QListView>
#include <QStringList>

#include "core/import/image_import.h"

class CLightTableModel;
class CThumbnailDelegate;

// The light table's grid: a list view of cells laid out left to right in
// rows, over the clip's model and the thumbnail delegate. It selects with
// click, Ctrl/Shift-click, the rubber band and Ctrl+A; drags the selection to
// a new place with a bar that shows where it goes; takes picture files
// dropped between pictures; zooms with Ctrl and the wheel; and asks for the
// thumbnails of the rows in and near its viewport whenever that moves.
class CLightTableGrid : public QListView
{
    Q_OBJECT

public:
    // Rows of cells above and below the viewport whose thumbnails are made
    // before they scroll into sight.
    static constexpr int kPrepareRows = 2;
    // One step of the wheel with Ctrl changes the zoom by this many pixels.
    static constexpr int kZoomStep = 16;

    CLightTableGrid(CLightTableModel& model, QWidget* parent = nullptr);

    CLightTableModel& GetModel() const { return m_model; }
    CThumbnailDelegate& GetDelegate() const { return *m_pDelegate; }

    // The side of the thumbnails in device-independent pixels, 64 to 256;
    // above 128 pixels on the screen the cache's large thumbnails are used.
    void SetZoom(int nZoom);
    int GetZoom() const;

    // The selected rows, in order.
    QList<int> SelectedRows() const;
    // The rows the viewport shows, at least in part; first > last when none.
    std::pair<int, int> VisibleRows() const;
    // Before which picture a drop at the viewport's point puts pictures: the
    // row count for the end.
    int InsertionIndexAt(QPoint point) const;
    // Where the drop bar shows now; -1 while nothing is dragged over the grid.
    int GetDropIndex() const { return m_nDropIndex; }

    // Asks for the thumbnails in and near the viewport.
    void PrepareThumbnails();

signals:
    void zoomRequested(int nZoom);
    // Picture files dropped before the picture at insertBefore, with the
    // captions and links they carry from another clip.
    void picturesDropped(const QStringList& paths, const CarriedTextsByPath& texts, int insertBefore);
    // Clip files dropped on the grid, to be opened.
    void clipsDropped(const QStringList& paths);
    // A key of a picture command: Delete, Insert, Enter.
    void commandKey(int nID);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the drag brings anything to do, and with which action.
    bool AcceptDrag(QDropEvent* event);
    void SetDropIndex(int nIndex);
    QSize CellSize() const;
    int Columns() const;
    void ApplyThumbnailSize();

    CLightTableModel& m_model;
    CThumbnailDelegate* m_pDelegate;
    int m_nDropIndex = -1;
    int m_nZoomWheelDelta = 0;  // of the wheel with Ctrl, not yet a whole step
};
