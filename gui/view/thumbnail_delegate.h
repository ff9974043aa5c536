#pragma once

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

#include "core/thumbnails/thumbnail_cache.h"

// The cache's size that suits thumbnails of nZoom device-independent pixels
// on a screen of that pixel ratio: the large ones once they would be
// enlarged from the normal ones.
ThumbnailSize ThumbnailSizeFor(int nZoom, qreal ratio);

// Draws one picture of the light table in its cell: the thumbnail fitted into
// a square of the zoom's size, a placeholder while it is being made or when
// it cannot be, the selection and the current picture, and below it the
// picture's number and its file name, elided. Thumbnails scaled to the cell
// are kept, within a budget, so scrolling only draws.
class CThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kMinZoom = 64;
    static constexpr int kMaxZoom = 256;
    static constexpr int kDefaultZoom = 128;
    static constexpr qint64 kScaledBudget = qint64(24) << 20;

    explicit CThumbnailDelegate(QObject* parent = nullptr);

    // The side of the thumbnails' square, in device-independent pixels.
    void SetZoom(int nZoom);
    int GetZoom() const { return m_nZoom; }
    // The cell of every picture: the square, a margin and the text line.
    QSize CellSize(const QFontMetrics& metrics) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The size in pixels of the thumbnail fitted into the square.
    static QSize FittedPixels(QSize thumbnail, QSize box, qreal ratio);
    // The thumbnail scaled to that size: scaled once and kept.
    QPixmap Fitted(const QImage& thumbnail, const QString& key, QSize pixels, qreal ratio) const;
    void DrawPlaceholder(QPainter& painter, const QRect& box, bool bFailed) const;

    int m_nZoom = kDefaultZoom;
    mutable QCache<QString, QPixmap> m_scaled;
};
