// The film strip: drawn off screen in one piece and copied to the window (or
// the printer's page) in one block, so that stepping never flickers.

#include <algorithm>

#include <QPainter>
#include <QTimer>

#include "core/clip/tamsel_doc.h"
#include "gui/view/film_strip_geometry.h"
#include "gui/view/tamsel_view.h"

namespace {

const QColor kNumberColour(255, 0, 0);
constexpr int kCaptionPixelSize = 12;
constexpr int kCaptionPadding = 4;
constexpr qsizetype kCachedFrames = 5;
constexpr qsizetype kMinCacheBytes = 16 * 1024 * 1024;
constexpr int kNeighbourRetryMs = 15;

// The part source of the picture stretched into target. Where source runs
// past the picture's edge, the film's black shows.
void DrawStretched(QPainter& painter, const QRect& target, const QImage& picture, const QRect& source,
                   CScaledPictureCache& cache)
{
    if (target.isEmpty() || source.isEmpty())
        return;
    const QRect visible = source & picture.rect();
    if (visible != source)
        painter.fillRect(target, Qt::black);
    if (visible.isEmpty())
        return;
    const auto scaleX = [&](int x) {
        return target.x() + int(qint64(x - source.x()) * target.width() / source.width());
    };
    const auto scaleY = [&](int y) {
        return target.y() + int(qint64(y - source.y()) * target.height() / source.height());
    };
    const QRect part(
        QPoint(scaleX(visible.left()), scaleY(visible.top())),
        QPoint(scaleX(visible.left() + visible.width()) - 1, scaleY(visible.top() + visible.height()) - 1));
    if (part.isEmpty())
        return;
    painter.drawImage(part.topLeft(), cache.Get(picture, visible, part.size()));
}

// The previous picture's strip source, given in the picture's own pixels, on
// a bitmap that may hold the picture reduced.
QRect PrevStripSourceOnBitmap(QSize bitmap, QSize picture, int nImageWidth)
{
    if (picture.isEmpty() || picture == bitmap)
        return PrevStripSource(bitmap, nImageWidth);
    const int left = int(qint64(PrevStripSource(picture, nImageWidth).left()) * bitmap.width() / picture.width());
    return QRect(QPoint(left, 0), bitmap);
}

}  // namespace

void CTamselView::OnDraw(QPainter& painter)
{
    painter.save();
    // A screen of a higher pixel ratio (or a move to one) gets art and a back
    // buffer of its own resolution, so the film stays sharp.
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_artRatio)
        LoadArt(ratio);
    const QSize client = size();
    if (m_backBuffer.deviceIndependentSize().toSize() != client || m_backBuffer.devicePixelRatio() != ratio) {
        m_backBuffer = QImage(client * ratio, QImage::Format_RGB32);
        m_backBuffer.setDevicePixelRatio(ratio);
    }
    if (!m_backBuffer.isNull()) {
        QPainter memDC(&m_backBuffer);
        memDC.fillRect(m_backBuffer.rect(), m_crBackground);
        const FilmStripLayout layout = LayoutFilmStrip(client, {m_sizeBand, m_sizeSep, SeparatorBarWidth()});
        // IDB_FILM_TOP's size serves both bands.
        for (const QPoint& at : layout.topBands)
            memDC.drawImage(at, m_bmpTopBand);
        for (const QPoint& at : layout.bottomBands)
            memDC.drawImage(at, m_bmpBottomBand);
        if (m_bPrinting) {
            // The page gets the picture from its full size; the copy goes with the page.
            CScaledPictureCache pageCache(0);
            DrawFilmStrip(memDC, pageCache);
        } else {
            DrawFilmStrip(memDC, m_pictureCache);
        }
        memDC.end();
        painter.drawImage(QPoint(0, 0), m_backBuffer);
    }
    painter.restore();
}

void CTamselView::DrawFilmStrip(QPainter& painter, CScaledPictureCache& cache)
{
    CTamselDoc& doc = GetDocument();
    const FilmStripLayout layout = LayoutFilmStrip(size(), {m_sizeBand, m_sizeSep, SeparatorBarWidth()});

    painter.drawImage(layout.leftSepTop, m_bmpSepTop);
    painter.drawImage(layout.leftSepBottom, m_bmpSepBottom);
    painter.fillRect(layout.leftBar, Qt::black);
    painter.drawImage(layout.rightSepTop, m_bmpSepTop);
    painter.drawImage(layout.rightSepBottom, m_bmpSepBottom);
    painter.fillRect(layout.rightBar, Qt::black);

    // Room for the three pictures shown, stretched to the frame, the one that
    // left at the last step and their strips: five frames' worth.
    const qsizetype frameBytes = qsizetype(layout.frame.width()) * layout.frame.height() * 4;
    m_pictureCache.SetBudget(std::max(kMinCacheBytes, kCachedFrames * frameBytes));
    if (!m_bPrinting)
        doc.SetDisplaySize(layout.frame.size());

    const int c = doc.GetCurrentImage();
    const QImage current = c < 0 ? QImage() : m_bPrinting ? doc.GetFullSizeBitmap(c) : doc.GetImageBitmap(c);
    if (!current.isNull()) {
        DrawStretched(painter, layout.frame, current, current.rect(), cache);
        DrawImageNumber(painter, c + 1, layout.badge);
    } else if (!layout.frame.isEmpty()) {
        painter.fillRect(layout.frame, Qt::black);
    }
    if (const QString caption = doc.GetImageCaption(c); !caption.isEmpty())
        DrawCaption(painter, caption, layout.caption);

    // The neighbours are stretched to the frame's size too: their strips are
    // cut from those copies, and a step finds its new picture ready.
    // A neighbour still being decoded is left out of this paint, so that a
    // step shows its picture at once; the strip follows a moment later.
    const auto readyNeighbour = [&](int index) {
        if (m_bPrinting || doc.IsImageBitmapReady(index))
            return doc.GetImageBitmap(index);
        QTimer::singleShot(kNeighbourRetryMs, this, [this] { update(); });
        return QImage();
    };
    const QImage previous = readyNeighbour(c - 1);
    const QImage next = readyNeighbour(c + 1);
    for (const QImage& neighbour : {previous, next}) {
        if (!neighbour.isNull() && !layout.frame.isEmpty())
            cache.Get(neighbour, neighbour.rect(), layout.frame.size());
    }
    if (!previous.isNull())
        DrawStretched(painter, layout.prevStrip, previous,
                      PrevStripSourceOnBitmap(previous.size(), doc.GetImageSize(c - 1), doc.GetParameters().width),
                      cache);
    // The window clips what runs past its right edge.
    if (!next.isNull())
        DrawStretched(painter, layout.nextStrip, next, next.rect(), cache);
}

void CTamselView::DrawImageNumber(QPainter& painter, int nNumber, const QRect& badge)
{
    painter.save();
    painter.drawImage(badge.topLeft(), m_hBadgeIcon);
    painter.setPen(kNumberColour);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, QString::asprintf("%d", nNumber));
    painter.restore();
}

void CTamselView::DrawCaption(QPainter& painter, const QString& caption, const QRect& box)
{
    if (box.isEmpty())
        return;
    painter.save();
    painter.fillRect(box, Qt::black);
    QFont font = painter.font();
    font.setPixelSize(kCaptionPixelSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect textBox = box.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
    const QString line = QString(caption).replace(u'\n', u' ');
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(line, Qt::ElideRight, textBox.width()));
    painter.restore();
}
