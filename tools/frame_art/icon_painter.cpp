/*
 * Draws the two icons from shared parts: a black film strip, rows of white holes and a small
 * landscape. Positions pass through Scaled, so one set of 32 x 32 coordinates serves the different
 * sizes. The helpers set a brush but no pen, so the caller must switch the pen off first.
 */
#include "icon_painter.h"

#include <QPainter>
#include <QPolygon>

namespace {

// Sizes are given for 32 x 32 and scaled to the icon's size.
QRect Scaled(int nSize, int x, int y, int w, int h)
{
    const auto s = [nSize](int v) { return v * nSize / 32; };
    // Division rounds down, so a length of 1 at size 16 would vanish without the minimum of one
    // pixel.
    return QRect(s(x), s(y), qMax(s(w), 1), qMax(s(h), 1));
}

void DrawPerforations(QPainter& p, int nSize, int y)
{
    p.setBrush(Qt::white);
    // Gives holes at 4, 11, 18 and 25, the last ending at 28.
    for (int x = 4; x < 28; x += 7)
        p.drawRect(Scaled(nSize, x, y, 3, 2));
}

void DrawLandscape(QPainter& p, int nSize, const QRect& frame)
{
    p.setBrush(QColor(0, 255, 255));
    p.drawRect(frame);
    p.setBrush(QColor(255, 255, 0));
    // Size 32 gives a sun of 4 pixels, size 16 one of 2.
    const int sun = qMax(nSize / 8, 2);
    p.drawEllipse(QRect(frame.left() + 1, frame.top() + 1, sun, sun));
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygon({QPoint(frame.left() + frame.width() / 4, frame.bottom()),
                            QPoint(frame.left() + frame.width() * 2 / 3, frame.top() + frame.height() / 3),
                            QPoint(frame.right(), frame.bottom())}));
}

}  // namespace

QImage DrawApplicationIcon(int nSize)
{
    QImage icon(nSize, nSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(Scaled(nSize, 1, 3, 30, 26));
    DrawPerforations(p, nSize, 4);
    DrawPerforations(p, nSize, 26);
    DrawLandscape(p, nSize, Scaled(nSize, 4, 8, 24, 16));
    return icon;
}

QImage DrawClipIcon(int nSize)
{
    QImage icon(nSize, nSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(Qt::white);
    // An outlined rectangle covers one pixel more each way than its size, so without the
    // adjustment the bottom line would fall outside the image.
    p.drawRect(Scaled(nSize, 4, 0, 24, 32).adjusted(0, 0, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(Scaled(nSize, 0, 8, 32, 18));
    DrawPerforations(p, nSize, 9);
    DrawPerforations(p, nSize, 23);
    DrawLandscape(p, nSize, Scaled(nSize, 4, 12, 24, 10));
    return icon;
}
