/*
 * Paints the toolbar strip in two passes. The first draws the button pictures side by side,
 * smoothed, in full colour on a transparent image, with DrawButton choosing the painter for each
 * cell. The second takes each pixel's colour through Restyle for the look and then through OnKey,
 * which replaces transparency with the key colour. The Draw helpers work in the 24 x 24 units of
 * one cell and set their own pens and brushes, so they may run in any order. Scaling, moving and
 * clipping are left to DrawButtonStrip.
 */
#include "button_painter.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace {

// OnKey blends against a literal 192 for each channel, so a change here must be made there too.
constexpr QRgb kKey = 0xFFC0C0C0;

const QColor kOutline(28, 40, 72);

// Corners lie on half units because a pen of width 1 is centred on its line: at x = 19.5 it covers
// exactly the pixel from 19 to 20 and stays sharp under antialiasing.
void DrawPage(QPainter& p)
{
    QPainterPath page;
    page.moveTo(5, 2.5);
    page.lineTo(14.5, 2.5);
    page.lineTo(19.5, 7.5);
    page.lineTo(19.5, 21.5);
    page.lineTo(5, 21.5);
    page.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(page);
    // The path is left open. The brush fills it as if closed, but the pen skips the slanted edge,
    // which the page outline has already drawn.
    QPainterPath fold;
    fold.moveTo(14.5, 2.5);
    fold.lineTo(14.5, 7.5);
    fold.lineTo(19.5, 7.5);
    p.setBrush(QColor(170, 200, 240));
    p.drawPath(fold);
    p.setPen(QPen(QColor(250, 200, 20), 1.6));
    p.drawLine(QPointF(7.5, 16), QPointF(11.5, 16));
    p.drawLine(QPointF(9.5, 14), QPointF(9.5, 18));
}

void DrawFolder(QPainter& p)
{
    p.setPen(QPen(QColor(110, 70, 10), 1));
    p.setBrush(QColor(215, 160, 40));
    QPainterPath back;
    back.moveTo(2.5, 6.5);
    back.lineTo(8.5, 6.5);
    back.lineTo(10.5, 8.5);
    back.lineTo(18.5, 8.5);
    back.lineTo(18.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    p.drawPath(back);
    // The front goes over the back and hides its lower part, so it must be drawn second.
    p.setBrush(QColor(255, 215, 80));
    QPainterPath front;
    front.moveTo(2.5, 19.5);
    front.lineTo(6.5, 11.5);
    front.lineTo(22.5, 11.5);
    front.lineTo(18.5, 19.5);
    front.closeSubpath();
    p.drawPath(front);
    p.setPen(QPen(QColor(30, 150, 40), 1.8));
    p.drawLine(QPointF(15, 9), QPointF(15, 3));
    p.drawLine(QPointF(12.5, 5.5), QPointF(15, 3));
    p.drawLine(QPointF(17.5, 5.5), QPointF(15, 3));
}

void DrawDisk(QPainter& p)
{
    QPainterPath body;
    body.moveTo(3.5, 3.5);
    body.lineTo(18.5, 3.5);
    body.lineTo(20.5, 5.5);
    body.lineTo(20.5, 20.5);
    body.lineTo(3.5, 20.5);
    body.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(40, 90, 210));
    p.drawPath(body);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(6.5, 3.5, 11, 7));
    p.setBrush(QColor(175, 185, 200));
    p.drawRect(QRectF(7.5, 14.5, 9, 6));
    // The slot is painted in the body colour over the grey plate to look like an opening, so it
    // has to come after the plate.
    p.setBrush(QColor(40, 90, 210));
    p.drawRect(QRectF(9.5, 15.5, 2, 4));
}

void DrawGear(QPainter& p)
{
    QPainterPath gear;
    const QPointF centre(12, 12);
    constexpr int nTeeth = 8;
    for (int i = 0; i < nTeeth * 4; ++i) {
        // The half step centres the first tooth on the x axis: a step is 11.25 degrees, so points
        // 0 and 1 lie at -5.625 and +5.625.
        const double angle = (i - 0.5) * 2 * M_PI / (nTeeth * 4);
        const double radius = (i % 4 < 2) ? 10.0 : 7.2;
        const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(centre, 3.2, 3.2);
    // The inner circle lies within both outlines, so the odd-even rule leaves it unfilled and the
    // hole stays transparent.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(QColor(90, 40, 0), 1));
    p.setBrush(QColor(240, 135, 25));
    p.drawPath(gear);
}

// A small landscape picture: sky, sun and a green hill.
void DrawPicture(QPainter& p, const QRectF& rect)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(120, 190, 250));
    p.drawRect(rect);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 0));
    // The radius does not follow the rectangle. In a light table cell 7.5 high the centre is 2.4
    // below the top, so a sun of 2.2 just fits.
    p.drawEllipse(QPointF(rect.left() + rect.width() * 0.3, rect.top() + rect.height() * 0.32), 2.2, 2.2);
    QPainterPath hill;
    // The inset of 0.5 starts the hill where the inner half of the border line ends.
    hill.moveTo(rect.left() + 0.5, rect.bottom() - 0.5);
    // The curve rises half way to its control point: in a rectangle 13 high from y = 3.5 the
    // control is at 6.75 and the base at 16, so the hilltop is at 11.375.
    hill.quadTo(rect.center().x() + 2, rect.top() + rect.height() * 0.25, rect.right() - 0.5, rect.bottom() - 0.5);
    hill.closeSubpath();
    p.setBrush(QColor(40, 170, 60));
    p.drawPath(hill);
}

// The disc spans 12 to 23 and its outline reaches 23.5, just inside the cell of 24. The sign is a
// plus or a diagonal cross.
void DrawBadge(QPainter& p, const QColor& colour, bool bPlus)
{
    p.setPen(QPen(colour.darker(180), 1));
    p.setBrush(colour);
    p.drawEllipse(QPointF(17.5, 17.5), 5.5, 5.5);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    if (bPlus) {
        p.drawLine(QPointF(17.5, 14.5), QPointF(17.5, 20.5));
        p.drawLine(QPointF(14.5, 17.5), QPointF(20.5, 17.5));
    } else {
        p.drawLine(QPointF(15.5, 15.5), QPointF(19.5, 19.5));
        p.drawLine(QPointF(19.5, 15.5), QPointF(15.5, 19.5));
    }
}

void DrawInsert(QPainter& p)
{
    // Two film frames with a green arrow pointing into the gap between them.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(120, 190, 250));
    p.drawRect(QRectF(1.5, 9.5, 7, 11));
    p.drawRect(QRectF(15.5, 9.5, 7, 11));
    QPainterPath arrow;
    // The arrow head runs from 7 to 17 and overlaps both frames by 1.5, so it is drawn after them.
    arrow.moveTo(10, 2.5);
    arrow.lineTo(14, 2.5);
    arrow.lineTo(14, 10.5);
    arrow.lineTo(17, 10.5);
    arrow.lineTo(12, 19.5);
    arrow.lineTo(7, 10.5);
    arrow.lineTo(10, 10.5);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(10, 90, 20), 1));
    p.setBrush(QColor(40, 190, 60));
    p.drawPath(arrow);
}

// The sides are given as left < right whichever way it points; the flag decides which of them
// becomes the tip.
QPainterPath Triangle(double left, double right, bool bPointsRight)
{
    QPainterPath triangle;
    const double tip = bPointsRight ? right : left;
    const double base = bPointsRight ? left : right;
    triangle.moveTo(base, 5);
    triangle.lineTo(tip, 12);
    triangle.lineTo(base, 19);
    triangle.closeSubpath();
    return triangle;
}

// With bToEnd a bar stands one unit beyond the tip. The two directions mirror each other about x =
// 12: the bar at 16.5 to 19.5 becomes 4.5 to 7.5.
void DrawStep(QPainter& p, bool bRight, bool bToEnd)
{
    const QColor blue(25, 95, 225);
    p.setPen(QPen(blue.darker(180), 1));
    p.setBrush(blue);
    if (bToEnd) {
        p.drawPath(Triangle(bRight ? 5.5 : 8.5, bRight ? 15.5 : 18.5, bRight));
        p.drawRect(bRight ? QRectF(16.5, 5, 3, 14) : QRectF(4.5, 5, 3, 14));
    } else {
        p.drawPath(Triangle(7, 17, bRight));
    }
}

void DrawPlay(QPainter& p)
{
    p.setPen(QPen(QColor(10, 100, 20), 1));
    p.setBrush(QColor(45, 185, 60));
    p.drawEllipse(QPointF(12, 12), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    QPainterPath triangle;
    triangle.moveTo(9.5, 7);
    triangle.lineTo(17.5, 12);
    triangle.lineTo(9.5, 17);
    triangle.closeSubpath();
    p.drawPath(triangle);
}

// The light table: four small pictures in a grid.
void DrawLightTable(QPainter& p)
{
    // Steps of 11 and 9.5 against cells of 9.5 x 7.5 leave gaps of 1.5 and 2, and the last cell
    // ends at 22 x 20.5.
    for (int nRow = 0; nRow < 2; ++nRow) {
        for (int nColumn = 0; nColumn < 2; ++nColumn)
            DrawPicture(p, QRectF(1.5 + nColumn * 11, 3.5 + nRow * 9.5, 9.5, 7.5));
    }
}

// The number is the cell's place in the strip, so the cases must keep the toolbar's order. Another
// number draws nothing, and its cell ends up in the key colour.
void DrawButton(QPainter& p, int nButton)
{
    switch (nButton) {
        case 0:
            DrawPage(p);
            break;
        case 1:
            DrawFolder(p);
            break;
        case 2:
            DrawDisk(p);
            break;
        case 3:
            DrawGear(p);
            break;
        case 4:
            DrawPicture(p, QRectF(1.5, 3.5, 16, 13));
            DrawBadge(p, QColor(40, 175, 55), true);
            break;
        case 5:
            DrawInsert(p);
            break;
        case 6:
            DrawPicture(p, QRectF(1.5, 3.5, 16, 13));
            DrawBadge(p, QColor(215, 35, 35), false);
            break;
        case 7:
            DrawStep(p, false, true);
            break;
        case 8:
            DrawStep(p, false, false);
            break;
        case 9:
            DrawPlay(p);
            break;
        case 10:
            DrawStep(p, true, false);
            break;
        case 11:
            DrawStep(p, true, true);
            break;
        case 12:
            DrawLightTable(p);
            break;
        default:
            break;
    }
}

// The weights add up to 1000, so the result stays within 0 to 255 and a grey keeps its own value.
int Luminance(QRgb rgb)
{
    return (qRed(rgb) * 299 + qGreen(rgb) * 587 + qBlue(rgb) * 114) / 1000;
}

// The colour of a picture's pixel in the look.
QRgb Restyle(QRgb rgb, ButtonLook look)
{
    const int luminance = Luminance(rgb);
    switch (look) {
        case ButtonLook::Hot:
            return rgb;
        case ButtonLook::Disabled: {
            // Squeezes the range to 110 to 224, so black turns mid-grey and contrast drops.
            // Luminance 183 gives 110 + 82 = 192, the key colour itself, which OnKey then moves
            // aside.
            const int grey = 110 + luminance * 45 / 100;
            return qRgb(grey, grey, grey);
        }
        case ButtonLook::Normal: {
            // A third of the colour, the rest a slate blue-grey of the same lightness.
            const auto mix = [](int colour, int slate) { return std::clamp((colour + 2 * slate) / 3, 0, 255); };
            // The clamp matters for bright blues. White has luminance 255 and slate 218, 242, 289,
            // which mix to 230, 246 and 277, the last cut to 255.
            return qRgb(mix(qRed(rgb), luminance * 80 / 100 + 14), mix(qGreen(rgb), luminance * 88 / 100 + 18),
                        mix(qBlue(rgb), luminance + 34));
        }
    }
    return rgb;
}

// Lays the picture (with its own alpha) on the key colour.
QRgb OnKey(QRgb rgb)
{
    const int alpha = qAlpha(rgb);
    // Must return before the check at the end, which would otherwise turn the blended background,
    // 192 in each channel, into 191.
    if (alpha == 0)
        return kKey;
    // Adding 127 rounds to the nearest value: 255 at alpha 128 gives 57151 / 255 = 224, where the
    // exact result is 223.6.
    const auto blend = [alpha](int colour, int key) { return (colour * alpha + key * (255 - alpha) + 127) / 255; };
    const QRgb result = qRgb(blend(qRed(rgb), 192), blend(qGreen(rgb), 192), blend(qBlue(rgb), 192));
    // A picture's pixel must never turn into the key (it would vanish).
    return result == kKey ? qRgb(191, 191, 191) : result;
}

}  // namespace

QImage DrawButtonStrip(ButtonLook look, int nScale)
{
    QImage pictures(kButtonCount * kButtonSize * nScale, kButtonSize * nScale, QImage::Format_ARGB32);
    pictures.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter p(&pictures);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling comes before the translation, so cell offsets stay in units of 24: at scale 2,
        // button 3 starts at pixel 144.
        p.scale(nScale, nScale);
        for (int nButton = 0; nButton < kButtonCount; ++nButton) {
            // Without save and restore the translations would add up and the clips would intersect
            // from one button to the next.
            p.save();
            p.translate(nButton * kButtonSize, 0);
            p.setClipRect(0, 0, kButtonSize, kButtonSize);
            DrawButton(p, nButton);
            p.restore();
        }
    }
    QImage strip(pictures.size(), QImage::Format_RGB888);
    for (int y = 0; y < pictures.height(); ++y) {
        for (int x = 0; x < pictures.width(); ++x) {
            const QRgb pixel = pictures.pixel(x, y);
            // Restyle gives opaque colours for two of the looks, so the alpha is taken from the
            // drawn pixel again when laying it on the key.
            const QRgb styled = Restyle(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)), look);
            strip.setPixel(x, y, OnKey(qRgba(qRed(styled), qGreen(styled), qBlue(styled), qAlpha(pixel))));
        }
    }
    return strip;
}
