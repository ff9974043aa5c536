/*
 * Paints the small picture that stands for a transition effect: a strip of film whose frame shows
 * the effect partway from a day scene to a dusk scene, with a caption below. DrawEffectIcon lays
 * down the film, clips to the frame, lets DrawTransition choose a painter by effect number, then
 * lifts the clip for the caption. The effect painters share the frame and progress constants and
 * are built from the same scenes, edges and arrows. Helpers that change the painter's pen, brush,
 * clip or transform save and restore it, except the two scene painters, which rely on DrawScene
 * for that.
 */
#include "effect_icon_painter.h"

#include <cmath>
#include <numbers>

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "core/clip/effect_catalogue.h"

namespace {

// How far each transition has got in its picture: far enough that both
// pictures are plainly visible.
constexpr double kProgress = 0.45;

// Ends at x = 118 and y = 95, one pixel above the caption. Offsets and arrow lengths below are
// fitted to this size.
const QRectF kFrame(6, 11, 112, 84);  // the picture area inside the film
const QRectF kCaption(2, 96, 120, 16);
const QColor kFilm(0x15, 0x15, 0x15);
const QColor kOutline(0x10, 0x10, 0x10);
const QColor kWindowEdge(0xff, 0xe0, 0x20);

enum class Scene { Old, New };

// Turns fractions of a rectangle into a point, with y running down, so that a scene can be drawn
// at any size. In kFrame, (0.5, 0.5) is (62, 53).
QPointF At(const QRectF& r, double x, double y)
{
    return {r.left() + x * r.width(), r.top() + y * r.height()};
}

// The old picture: a sunny day over green hills.
void DrawDayScene(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x4f, 0xa3, 0xe6));
    sky.setColorAt(1, QColor(0xd8, 0xef, 0xff));
    p.fillRect(r, sky);
    p.setBrush(QColor(0xff, 0xd2, 0x28));
    // Both radii come from the width, which keeps the sun round in a frame that is not square:
    // 12.32 in kFrame.
    p.drawEllipse(At(r, 0.74, 0.3), 0.11 * r.width(), 0.11 * r.width());

    QPainterPath backHill(At(r, 0, 0.72));
    backHill.quadTo(At(r, 0.3, 0.4), At(r, 0.6, 0.7));
    backHill.quadTo(At(r, 0.8, 0.56), At(r, 1, 0.68));
    backHill.lineTo(At(r, 1, 1));
    backHill.lineTo(At(r, 0, 1));
    p.setBrush(QColor(0x2f, 0x85, 0x34));
    p.drawPath(backHill);

    // Drawn after the back hill so that it covers its foot. The lines to the bottom corners close
    // the shape for filling.
    QPainterPath frontHill(At(r, 0, 0.88));
    frontHill.quadTo(At(r, 0.45, 0.64), At(r, 1, 0.9));
    frontHill.lineTo(At(r, 1, 1));
    frontHill.lineTo(At(r, 0, 1));
    p.setBrush(QColor(0x7c, 0xcc, 0x4e));
    p.drawPath(frontHill);
}

// The new picture: a dusk sky with a crescent moon over dark mountains.
void DrawDuskScene(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x2a, 0x1b, 0x5e));
    sky.setColorAt(0.65, QColor(0xc8, 0x4a, 0x6a));
    sky.setColorAt(1, QColor(0xf5, 0xa0, 0x40));
    p.fillRect(r, sky);

    const double moonRadius = 0.1 * r.width();
    QPainterPath moon;
    moon.addEllipse(At(r, 0.26, 0.27), moonRadius, moonRadius);
    QPainterPath shadow;
    // A disc of the same size, moved right and up, is cut out of the moon and leaves a crescent
    // lit at the lower left. In kFrame the radius is 11.2 and the shift 5.04 and 2.24.
    shadow.addEllipse(At(r, 0.26, 0.27) + QPointF(0.45 * moonRadius, -0.2 * moonRadius), moonRadius, moonRadius);
    p.setBrush(QColor(0xfb, 0xf3, 0xc4));
    p.drawPath(moon.subtracted(shadow));

    const QPolygonF mountains({At(r, 0, 1), At(r, 0, 0.7), At(r, 0.28, 0.4), At(r, 0.52, 0.72), At(r, 0.74, 0.48),
                               At(r, 1, 0.78), At(r, 1, 1)});
    p.setBrush(QColor(0x4b, 0x1f, 0x45));
    p.drawPolygon(mountains);
    p.fillRect(QRectF(At(r, 0, 0.9), At(r, 1, 1)), QColor(0x24, 0x0e, 0x2a));
}

void DrawScene(QPainter& p, const QRectF& r, Scene scene, double opacity = 1.0)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The opacity applies to each shape, not to the scene as a whole. At 0.5 the picture beneath
    // counts for half where only sky is drawn, but for a quarter where one hill lies over the sky.
    p.setOpacity(opacity);
    if (scene == Scene::Old)
        DrawDayScene(p, r);
    else
        DrawDuskScene(p, r);
    p.restore();
}

void DrawEdge(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

// The rectangle through which the old picture is still seen.
void DrawWindowEdge(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(kWindowEdge, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

void DrawArrow(QPainter& p, QPointF from, QPointF to, double shaft = 5, double head = 13)
{
    // The arrow is one seven-point polygon, so that its outline has no seam between shaft and
    // head. The head belongs to the length, and the tip lies exactly at the end point.
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    // Without this check, equal end points would lead to a division by zero.
    if (length <= 0)
        return;
    const QPointF along = delta / length;
    const QPointF across(-along.y(), along.x());
    // The head is 0.8 times as long as it is wide: 10.4 for the default 13. An arrow from 0 to 34
    // has its shaft up to 23.6. Keep arrows longer than the head, or the shaft would run
    // backwards.
    const QPointF headBase = to - along * (head * 0.8);
    const QPolygonF arrow({from + across * (shaft / 2), headBase + across * (shaft / 2), headBase + across * (head / 2),
                           to, headBase - across * (head / 2), headBase - across * (shaft / 2),
                           from - across * (shaft / 2)});
    p.save();
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    p.restore();
}

void DrawArrowThrough(QPainter& p, QPointF centre, QPointF direction, double length)
{
    // The direction must have length 1 for the arrow to come out at the given length.
    DrawArrow(p, centre - direction * (length / 2), centre + direction * (length / 2));
}

// A clockwise arrow around the centre, for the turning effects.
void DrawTurnArrow(QPainter& p, QPointF centre, double radius)
{
    auto pointAt = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        // The sine is negated because y runs down, which makes angles grow anticlockwise as they
        // do in arcTo.
        return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
    };
    constexpr double kStart = 150;
    // From 150 degrees, at the upper left, clockwise over the top to -80, just right of the lowest
    // point.
    constexpr double kSpan = -230;
    QPainterPath arc(pointAt(kStart));
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), kStart, kSpan);
    QPainterPathStroker stroker;
    stroker.setWidth(5);
    stroker.setCapStyle(Qt::FlatCap);
    p.save();
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::white);
    // The stroke is turned into a shape so that it gets the same white filling and dark outline as
    // the arrows.
    p.drawPath(stroker.createStroke(arc));
    p.restore();
    // The head is a short arrow across the end of the arc, from -68 to -102 degrees. At radius 26
    // that chord is about 15 long, enough for the head, and its shaft is as wide as the band.
    DrawArrow(p, pointAt(kStart + kSpan + 12), pointAt(kStart + kSpan - 22));
}

QPointF Offset(QPointF direction, double amount)
{
    // Horizontal and vertical shares scale with the width and the height: 0.45 to the left is
    // -50.4, and 0.45 down is 37.8.
    return {direction.x() * amount * kFrame.width(), direction.y() * amount * kFrame.height()};
}

// 0-3 and 19-22: the old picture moves away over the new one, fading or not.
void DrawSlide(QPainter& p, QPointF direction, double opacity)
{
    DrawScene(p, kFrame, Scene::New);
    const QRectF old = kFrame.translated(Offset(direction, kProgress));
    DrawScene(p, old, Scene::Old, opacity);
    DrawEdge(p, old);
    // Centred on the part still inside the frame, not on the whole moved picture. Moving left,
    // that part runs from 6 to 67.6, and the arrow from 53.8 to 19.8.
    DrawArrowThrough(p, (old & kFrame).center(), direction, 34);
}

// 4-7 and 23-26: the old picture stays put and is seen through a moving window.
void DrawWipe(QPainter& p, QPointF direction)
{
    DrawScene(p, kFrame, Scene::New);
    const QRectF window = kFrame.translated(Offset(direction, kProgress)) & kFrame;
    p.save();
    // This replaces the frame's clip instead of narrowing it, so the window has to be cut to the
    // frame first. The restore brings the frame's clip back for the edge and the arrow.
    p.setClipRect(window);
    DrawScene(p, kFrame, Scene::Old);
    p.restore();
    DrawWindowEdge(p, window);
    // A diagonal window is reduced both ways, to 61.6 x 46.2, and gets a slightly shorter arrow.
    const double length = direction.x() != 0 && direction.y() != 0 ? 30 : 34;
    const double norm = std::hypot(direction.x(), direction.y());
    // Diagonal directions such as (-1, 1) are longer than 1 and are scaled down for the arrow
    // only; the window moves the full progress along both axes.
    DrawArrowThrough(p, window.center(), direction / norm, length);
}

// 15-18: the new picture follows the old one, joined to it.
void DrawFollow(QPainter& p, QPointF direction)
{
    const QRectF old = kFrame.translated(Offset(direction, kProgress));
    // The two offsets differ by exactly one frame, so the pictures meet without gap or overlap.
    // Moving left, the old one ends at 67.6 and the new one starts there.
    const QRectF next = kFrame.translated(Offset(direction, kProgress - 1));
    DrawScene(p, old, Scene::Old);
    DrawScene(p, next, Scene::New);
    DrawEdge(p, old);
    DrawArrowThrough(p, (old & kFrame).center(), direction, 26);
    DrawArrowThrough(p, (next & kFrame).center(), direction, 26);
}

// Arrows at the four corners, towards the centre or away from it.
void DrawCornerArrows(QPainter& p, bool inward)
{
    const QPointF c = kFrame.center();
    for (const QPointF corner : {kFrame.topLeft(), kFrame.topRight(), kFrame.bottomLeft(), kFrame.bottomRight()}) {
        // A unit vector, so the arrows are 20 long and start or end 4 from the corner whatever the
        // frame's shape. A corner never coincides with the centre, so the division is sound.
        const QPointF towardCentre = (c - corner) / std::hypot(c.x() - corner.x(), c.y() - corner.y());
        const QPointF outer = corner + towardCentre * 4;
        const QPointF inner = corner + towardCentre * 24;
        if (inward)
            DrawArrow(p, outer, inner, 4, 11);
        else
            DrawArrow(p, inner, outer, 4, 11);
    }
}

// 8, 9 and 27: the window closes about a centre line or the centre.
void DrawClosingWindow(QPainter& p, double keepWidth, double keepHeight)
{
    DrawScene(p, kFrame, Scene::New);
    QRectF window(0, 0, keepWidth * kFrame.width(), keepHeight * kFrame.height());
    window.moveCenter(kFrame.center());
    p.save();
    p.setClipRect(window);
    DrawScene(p, kFrame, Scene::Old);
    p.restore();
    DrawWindowEdge(p, window);

    const QPointF c = kFrame.center();
    if (keepHeight < 1 && keepWidth < 1) {
        DrawCornerArrows(p, true);
    } else if (keepWidth < 1) {
        // Each arrow crosses the window's edge and ends 12 inside it. With 0.55 of the width kept,
        // the window spans 31.2 to 92.8 and this arrow runs from 7 to 43.2.
        DrawArrow(p, QPointF(kFrame.left() + 1, c.y()), QPointF(window.left() + 12, c.y()));
        DrawArrow(p, QPointF(kFrame.right() - 1, c.y()), QPointF(window.right() - 12, c.y()));
    } else {
        DrawArrow(p, QPointF(c.x(), kFrame.top() + 1), QPointF(c.x(), window.top() + 10));
        DrawArrow(p, QPointF(c.x(), kFrame.bottom() - 1), QPointF(c.x(), window.bottom() - 10));
    }
}

// 10: a plain cut from one picture to the next.
void DrawCut(QPainter& p)
{
    p.fillRect(kFrame, QColor(0x38, 0x38, 0x38));
    const QRectF first(kFrame.left() + 4, kFrame.top() + 4, 52, 38);
    // The two small pictures meet corner to corner at (62, 53), the middle of the frame, which
    // leaves the lower left free for the arrow.
    const QRectF second(kFrame.right() - 56, kFrame.bottom() - 42, 52, 38);
    DrawScene(p, first, Scene::Old);
    DrawScene(p, second, Scene::New);
    DrawEdge(p, first);
    DrawEdge(p, second);
    DrawArrow(p, QPointF(first.center().x(), first.bottom() + 4), QPointF(second.left() - 3, second.center().y()));
}

// 11-14: the old picture fades, turns, shrinks or grows over the new one.
void DrawTurning(QPainter& p, double degrees, double scale, double opacity)
{
    DrawScene(p, kFrame, Scene::New);
    const QPointF c = kFrame.center();
    p.save();
    // The calls take effect on the picture in reverse order: its centre is moved to the origin,
    // scaled, turned and moved back. Without the two moves it would turn about the icon's top left
    // corner. The clip was set before and stays upright.
    p.translate(c);
    p.rotate(degrees);
    p.scale(scale, scale);
    p.translate(-c);
    DrawScene(p, kFrame, Scene::Old, opacity);
    // An unturned picture fills the frame exactly, so an edge would only trace the frame.
    if (degrees != 0)
        DrawEdge(p, kFrame);
    p.restore();
}

void DrawTransition(QPainter& p, int effect)
{
    const QPointF left(-1, 0), right(1, 0), up(0, -1), down(0, 1);
    switch (effect) {
        case 0:
            DrawSlide(p, left, 1);
            break;
        case 1:
            DrawSlide(p, right, 1);
            break;
        case 2:
            DrawSlide(p, up, 1);
            break;
        case 3:
            DrawSlide(p, down, 1);
            break;
        case 4:
            DrawWipe(p, left);
            break;
        case 5:
            DrawWipe(p, right);
            break;
        case 6:
            DrawWipe(p, down);
            break;
        case 7:
            DrawWipe(p, up);
            break;
        case 8:
            // The part kept is what the progress has not yet taken: 1 - 0.45 = 0.55 of the width.
            DrawClosingWindow(p, 1 - kProgress, 1);
            break;
        case 9:
            DrawClosingWindow(p, 1, 1 - kProgress);
            break;
        case 10:
            DrawCut(p);
            break;
        case 11:
            DrawTurning(p, 0, 1, 0.5);
            break;
        case 12:
            DrawTurning(p, 35, 1, 0.6);
            DrawTurnArrow(p, kFrame.center(), 26);
            break;
        case 13:
            DrawTurning(p, 25, 0.55, 1);
            DrawCornerArrows(p, true);
            break;
        case 14:
            // Enlarged, the old picture reaches past the frame and the clip cuts it off; at half
            // opacity the new one shows through.
            DrawTurning(p, 25, 1.45, 0.5);
            DrawCornerArrows(p, false);
            break;
        case 15:
            DrawFollow(p, left);
            break;
        case 16:
            DrawFollow(p, right);
            break;
        case 17:
            DrawFollow(p, down);
            break;
        case 18:
            DrawFollow(p, up);
            break;
        case 19:
            DrawSlide(p, left, 0.55);
            break;
        case 20:
            DrawSlide(p, right, 0.55);
            break;
        case 21:
            DrawSlide(p, up, 0.55);
            break;
        case 22:
            DrawSlide(p, down, 0.55);
            break;
        case 23:
            DrawWipe(p, left + down);
            break;
        case 24:
            DrawWipe(p, right + down);
            break;
        case 25:
            DrawWipe(p, right + up);
            break;
        case 26:
            DrawWipe(p, left + up);
            break;
        case 27:
            DrawClosingWindow(p, 1 - kProgress, 1 - kProgress);
            break;
        // A number outside 0 to 27 leaves the frame as plain film.
        default:
            break;
    }
}

// The names of the double-side wipes are too long for the film; they get a
// short caption of their own.
QString CaptionOf(int effect)
{
    switch (effect) {
        case 23:
            return QStringLiteral("2-side: bottom right");
        case 24:
            return QStringLiteral("2-side: bottom left");
        case 25:
            return QStringLiteral("2-side: top right");
        case 26:
            return QStringLiteral("2-side: top left");
        case 27:
            return QStringLiteral("2-side: center");
        default:
            return GetEffectName(effect);
    }
}

void DrawCaption(QPainter& p, const QString& caption)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Takes the largest size from 10 down to 7 at which the caption fits the 120 pixels. If none
    // does, the font is left at 7.
    for (int pixels = 10; pixels >= 7; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(caption) <= kCaption.width())
            break;
    }
    p.save();
    p.setFont(font);
    p.setPen(QColor(0xf2, 0xf2, 0xf2));
    p.drawText(kCaption, Qt::AlignCenter, caption);
    p.restore();
}

void DrawFilm(QPainter& p)
{
    // Covers the whole icon, which is needed because a new QImage starts with undefined pixels.
    p.fillRect(QRectF(0, 0, kEffectIconWidth, kEffectIconHeight), kFilm);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0xd6, 0xd6));
    // Holes are 6 wide and 10 apart; the condition leaves out one that would be cut by the right
    // edge.
    for (int x = 4; x + 6 <= kEffectIconWidth; x += 10) {
        p.drawRoundedRect(QRectF(x, 3, 6, 5), 1.2, 1.2);
        p.drawRoundedRect(QRectF(x, kEffectIconHeight - 8, 6, 5), 1.2, 1.2);
    }
    p.restore();
}

}  // namespace

QImage DrawEffectIcon(int effect)
{
    QImage icon(kEffectIconWidth, kEffectIconHeight, QImage::Format_RGB32);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    DrawFilm(p);
    p.save();
    // Keeps moved, turned and enlarged pictures off the film's border. It must be lifted before
    // the caption, which lies wholly below the frame and would otherwise vanish.
    p.setClipRect(kFrame);
    DrawTransition(p, effect);
    p.restore();
    DrawCaption(p, CaptionOf(effect));
    return icon;
}
