/*
 * Draws the film band, separator pieces, ball and hand with QPainter into fresh images. The scaled
 * pictures share one scheme: the image is allocated nScale times larger and the painter scaled to
 * match, so coordinates stay in unscaled pixels. The ball instead derives its geometry from the
 * requested size.
 */
#include "film_art_painter.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr QSize kBandSize{274, 47};
constexpr QSize kSeparatorSize{28, 16};
// Shared by the separator's end and bar, so the two meet at equal width.
constexpr int kStemWidth = 14;

QImage Blank(QSize size, int nScale, QColor colour)
{
    QImage image(size * nScale, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Outline of a thick line with round ends; the caps reach half the width beyond both points.
QPainterPath Capsule(QPointF from, QPointF to, qreal width)
{
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

}  // namespace

QImage DrawFilmBand(int nScale)
{
    QImage band = Blank(kBandSize, nScale, Qt::black);
    QPainter painter(&band);
    painter.scale(nScale, nScale);
    // Ticks every 4 pixels, every fifth one longer, like a ruler.
    for (int x = 2, n = 0; x < kBandSize.width(); x += 4, ++n)
        painter.fillRect(x, 1, 1, n % 5 == 0 ? 4 : 2, QColor(200, 200, 200));
    // Four perforations at an even pitch, so the tiled band keeps it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // 274 / 4 = 68.5, so the left edges 15, 83.5, 152 and 220.5 round to 15, 84, 152 and 221.
    // Whole pixels keep the straight sides sharp. The last hole ends at 259, leaving 15 pixels,
    // the same as before the first.
    const qreal pitch = kBandSize.width() / 4.0;
    for (int i = 0; i < 4; ++i)
        painter.drawRoundedRect(QRectF(std::round(15 + i * pitch), 14, 38, 22), 5, 5);
    return band;
}

QImage DrawSeparatorEnd(int nScale)
{
    QImage end = Blank(kSeparatorSize, nScale, Qt::black);
    QPainter painter(&end);
    painter.scale(nScale, nScale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // White quarter ellipses at the lower corners leave the concave flanks.
    const qreal rx = (kSeparatorSize.width() - kStemWidth) / 2.0;
    // With rx 7 and ry 14 the ellipses, centred on the lower corners, reach up to y = 2. The top
    // two rows stay black across, and 28 - 2 * 7 = 14 black pixels remain at the bottom.
    const qreal ry = kSeparatorSize.height() - 2;
    const qreal bottom = kSeparatorSize.height();
    painter.drawEllipse(QPointF(0, bottom), rx, ry);
    painter.drawEllipse(QPointF(kSeparatorSize.width(), bottom), rx, ry);
    return end;
}

QImage DrawSeparatorBar(int nScale)
{
    return Blank(QSize(kStemWidth, 23), nScale, Qt::black);
}

QImage DrawBadgeBall(int size)
{
    QImage ball(size, size, QImage::Format_ARGB32);
    ball.fill(Qt::transparent);
    QPainter painter(&ball);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Inset by half a pixel, so the smoothed rim is not cut off at the image border.
    const QRectF body(0.5, 0.5, size - 1.0, size - 1.0);
    // The focal point lies up and left of the centre, which puts the light spot there: at size 32
    // it is (11.7, 10.1) against a centre of (16, 16).
    QRadialGradient shade(body.center(), body.width() / 2, body.topLeft() + QPointF(size * 0.35, size * 0.3));
    shade.setColorAt(0.0, QColor(150, 200, 255));
    shade.setColorAt(0.6, QColor(30, 90, 220));
    shade.setColorAt(1.0, QColor(10, 30, 120));
    painter.setBrush(shade);
    painter.drawEllipse(body);
    // The gloss: a soft white cap over the upper half.
    const QRectF gloss(size * 0.2, size * 0.06, size * 0.6, size * 0.4);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, 220));
    shine.setColorAt(1.0, QColor(255, 255, 255, 20));
    painter.setBrush(shine);
    painter.drawEllipse(gloss);
    return ball;
}

QImage DrawOpenHand(int nScale)
{
    QImage hand(32 * nScale, 32 * nScale, QImage::Format_ARGB32);
    hand.fill(Qt::transparent);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(6, 13, 19, 16), 5, 5);  // palm
    const qreal fingerTops[] = {4, 2, 3, 6};
    for (int i = 0; i < 4; ++i) {
        // Centres 8.5, 13.5, 18.5 and 23.5: at width 4.5 neighbours stay half a pixel apart above
        // the palm. Ending at y = 17, inside the palm, makes each finger merge with it.
        const qreal x = 8.5 + i * 5;
        outline = outline.united(Capsule(QPointF(x, fingerTops[i]), QPointF(x, 17), 4.5));
    }
    outline = outline.united(Capsule(QPointF(3, 13), QPointF(9, 23), 4.5));  // thumb
    QPainter painter(&hand);
    painter.scale(nScale, nScale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::white);
    // Drawn as one merged shape, so the pen follows the outer contour and leaves no seams where
    // fingers and palm overlap.
    painter.drawPath(outline.simplified());
    // Lines between the fingers.
    for (int i = 1; i < 4; ++i)
        painter.drawLine(QPointF(6 + i * 5, 12), QPointF(6 + i * 5, 17));
    return hand;
}
