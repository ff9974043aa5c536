/*
 * Paints one cell of the light table and tells the view how large cells are. The zoom fixes both:
 * CellSize adds margins and the text line to it, and paint lays out the same square and text line
 * inside the cell it is given. A thumbnail is read from the model by role, fitted to device
 * pixels, and scaled through a small cache when its size does not match. A null thumbnail leads to
 * the placeholder, with the thumbnail state choosing its look. Changing the zoom empties the cache
 * and announces a new cell size.
 */
#include "gui/view/thumbnail_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include "gui/view/light_table_model.h"

namespace {

// CellSize and paint both build on these two values, so the square and the text stay inside the
// cell when they change.
constexpr int kMargin = 8;   // around the square, inside the cell
constexpr int kTextGap = 4;  // between the square and the text line

}  // namespace

ThumbnailSize ThumbnailSizeFor(int nZoom, qreal ratio)
{
    // The product is the square's side in device pixels: a zoom of 128 at ratio 1.5 needs 192. A
    // side equal to the normal size still takes the normal thumbnail.
    return nZoom * ratio > ThumbnailPixels(ThumbnailSize::Normal) ? ThumbnailSize::Large : ThumbnailSize::Normal;
}

// The cache counts in KiB, so the budget of 24 MiB becomes a limit of 24576; Fitted charges its
// entries in the same unit.
CThumbnailDelegate::CThumbnailDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      m_scaled(int(kScaledBudget >> 10))
{}

void CThumbnailDelegate::SetZoom(int nZoom)
{
    // Clamped before the comparison, so asking again for a zoom beyond the range costs no new
    // layout.
    nZoom = qBound(kMinZoom, nZoom, kMaxZoom);
    if (nZoom == m_nZoom)
        return;
    m_nZoom = nZoom;
    // Keys carry the pixel size, so old entries would not be drawn wrongly, but they would use up
    // the budget.
    m_scaled.clear();
    emit sizeHintChanged(QModelIndex());
}

QSize CThumbnailDelegate::CellSize(const QFontMetrics& metrics) const
{
    // A zoom of 128 gives a cell 144 wide and 148 plus the font's height high.
    return QSize(m_nZoom + 2 * kMargin, m_nZoom + 2 * kMargin + kTextGap + metrics.height());
}

QSize CThumbnailDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return CellSize(option.fontMetrics);
}

QSize CThumbnailDelegate::FittedPixels(QSize thumbnail, QSize box, qreal ratio)
{
    // Small thumbnails are enlarged too. A very flat one of 1000 x 2 in a box of 128 would get
    // height 0, so each side is held at 1 or more.
    return thumbnail.scaled(box * ratio, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QPixmap CThumbnailDelegate::Fitted(const QImage& thumbnail, const QString& key, QSize pixels, qreal ratio) const
{
    const QString cacheKey = key + u'@' + QString::number(pixels.width()) + u'x' + QString::number(pixels.height());
    if (const QPixmap* pFitted = m_scaled.object(cacheKey))
        return *pFitted;
    QPixmap fitted = QPixmap::fromImage(
        pixels == thumbnail.size() ? thumbnail
                                   : thumbnail.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Makes drawPixmap take the pixmap at its logical size; without it a screen of ratio 2 would
    // show it twice as large.
    fitted.setDevicePixelRatio(ratio);
    // The cost is four bytes a pixel in KiB: 128 x 96 counts as 48. Tiny pixmaps count as 1, so
    // none is free.
    m_scaled.insert(cacheKey, new QPixmap(fitted),
                    int(qMax<qint64>(1, qint64(pixels.width()) * pixels.height() * 4 >> 10)));
    // The local copy is returned because the cache owns the inserted one and may delete it at
    // once.
    return fitted;
}

void CThumbnailDelegate::DrawPlaceholder(QPainter& painter, const QRect& box, bool bFailed) const
{
    // A box of 128 loses 16 at each side and 21 above and below, leaving a frame of 96 x 86.
    const QRect frame = box.adjusted(box.width() / 8, box.height() / 6, -box.width() / 8, -box.height() / 6);
    painter.setPen(QPen(QColor(150, 150, 150), 1, bFailed ? Qt::SolidLine : Qt::DashLine));
    painter.setBrush(QColor(225, 225, 225));
    painter.drawRect(frame);
    if (!bFailed)
        return;
    // A picture that cannot be shown: a red cross; its tooltip says why.
    painter.setPen(QPen(QColor(200, 40, 40), qMax(2, box.width() / 40)));
    const QRect cross = QRect(0, 0, frame.height() / 2, frame.height() / 2);
    const QRect centred = cross.translated(frame.center() - cross.center());
    painter.drawLine(centred.topLeft(), centred.bottomRight());
    painter.drawLine(centred.topRight(), centred.bottomLeft());
}

void CThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect cell = option.rect;
    const QPalette& palette = option.palette;
    const bool bSelected = option.state & QStyle::State_Selected;
    painter->save();
    if (bSelected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette.color(QPalette::Highlight));
        painter->drawRoundedRect(cell.adjusted(2, 2, -2, -2), 6, 6);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(palette.color(QPalette::Highlight).darker(150), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(cell.adjusted(2, 2, -2, -2), 6, 6);
    }

    const QRect box(cell.left() + kMargin, cell.top() + kMargin, m_nZoom, m_nZoom);
    const QImage thumbnail = index.data(Qt::DecorationRole).value<QImage>();
    const auto state = CLightTableModel::ThumbnailState(index.data(CLightTableModel::ThumbnailStateRole).toInt());
    if (!thumbnail.isNull()) {
        const qreal ratio = painter->device()->devicePixelRatioF();
        const QSize pixels = FittedPixels(thumbnail.size(), box.size(), ratio);
        // Back to logical units for centring: 256 x 192 in a box of 128 at ratio 1.5 is 192 x 144
        // pixels, shown as 128 x 96 with 16 free above.
        const QSize shown = (QSizeF(pixels) / ratio).toSize();
        const QPoint topLeft(box.left() + (box.width() - shown.width()) / 2,
                             box.top() + (box.height() - shown.height()) / 2);
        // A thumbnail that fits as it is is drawn as it is, not kept twice.
        if (pixels == thumbnail.size())
            painter->drawImage(QRect(topLeft, shown), thumbnail);
        else
            painter->drawPixmap(
                topLeft, Fitted(thumbnail, index.data(CLightTableModel::CopyPathRole).toString(), pixels, ratio));
    } else {
        DrawPlaceholder(*painter, box, state == CLightTableModel::ThumbnailState::Failed);
    }

    // The number, then the name as far as it fits.
    const QRect textLine(cell.left() + kMargin, box.bottom() + 1 + kTextGap, cell.width() - 2 * kMargin,
                         option.fontMetrics.height());
    const QColor text = palette.color(bSelected ? QPalette::HighlightedText : QPalette::Text);
    QFont bold = option.font;
    bold.setBold(true);
    const QString number = index.data(CLightTableModel::NumberRole).toString();
    // Measured in bold, as it is drawn; the regular font's width could let the name run into the
    // number.
    const int nNumberWidth = QFontMetrics(bold).horizontalAdvance(number) + option.fontMetrics.averageCharWidth();
    painter->setPen(text);
    painter->setFont(bold);
    painter->drawText(textLine, Qt::AlignLeft | Qt::AlignVCenter, number);
    painter->setFont(option.font);
    const QRect nameRect = textLine.adjusted(nNumberWidth, 0, 0, 0);
    const QString name =
        option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, nameRect.width());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();
}
