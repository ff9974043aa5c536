/*
 * Works out, without drawing anything, the colour that one point of the show area should have
 * after a number of steps of an effect. LayersAfter turns the effect, the step count and the
 * area's size into a placement for both pictures. ExpectedAt then finds the new picture or the
 * background under the point and lays the old picture over it, mapping the point back through that
 * picture's movement. Nothing is kept between calls.
 */
#include "tests/playback/effect_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QRectF>

#include "tests/playback/playback_package.h"

namespace {

// The defaults describe a picture at rest, so an effect sets only what it changes. The window is
// the exception: a default QRectF contains no point, so LayersAfter must open it first.
struct OldPictureState {
    QPointF shift;
    double turnDegrees = 0;  // clockwise on screen
    double scalePercent = 100;
    double alphaPercent = 100;
    bool visible = true;
    QRectF window;  // where it may show; the whole plane when there is no window
};

struct Layers {
    OldPictureState old;
    QPointF newShift;
};

QRectF CentredRect(double width, double height, double areaWidth, double areaHeight)
{
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

Layers LayersAfter(int effect, int stepsRun, double w, double h, double speed)
{
    // The speed must not be 0, since n is a divisor below. With w = 160, speed 1 and 5 steps run,
    // n is 20, dx is 40 and fade is 75.
    const double n = 20 * speed;
    const double j = stepsRun;
    const double dx = j * w / n;
    const double dy = j * h / n;
    const double fade = 100 - j * 100 / n;
    const bool beforeLastStep = stepsRun <= n;  // hidden from step N (the N+1st run) on
    const QRectF area(0, 0, w, h);
    Layers layers;
    OldPictureState& old = layers.old;
    old.window = QRectF(-1e6, -1e6, 2e6, 2e6);
    auto fades = [&] {
        old.alphaPercent = fade;
        old.visible = beforeLastStep;
    };
    switch (effect) {
        case 0:
        case 19:
            old.shift = {-dx, 0};
            break;
        case 1:
        case 20:
            old.shift = {dx, 0};
            break;
        case 2:
        case 21:
            old.shift = {0, -dy};
            break;
        case 3:
        case 22:
            old.shift = {0, dy};
            break;
        case 4:
            old.window = area.translated(-dx, 0);
            break;
        case 5:
            old.window = area.translated(dx, 0);
            break;
        case 6:
            old.window = area.translated(0, dy);
            break;
        case 7:
            old.window = area.translated(0, -dy);
            break;
        case 8:
            // This window closes before the transition ends: at speed 2 its width reaches 0 after
            // 34 of the 40 steps. The clamp matters from then on, because a QRectF of negative
            // width still contains points and the window would open again.
            old.window = CentredRect(std::max(0.0, w - j * w / (17 * speed)), h, w, h);
            break;
        case 9:
            old.window = CentredRect(w, std::max(0.0, h - dy), w, h);
            break;
        case 10:
            old.visible = beforeLastStep;
            break;
        case 11:
            fades();
            break;
        case 12:
            old.turnDegrees = j * 360 / n;
            fades();
            break;
        case 13:
            old.turnDegrees = j * 360 / n;
            old.scalePercent = std::max(0.0, fade);
            break;
        case 14:
            old.turnDegrees = j * 360 / n;
            old.scalePercent = 100 + j * 100 / n;
            fades();
            break;
        case 15:
            // The new picture travels one area width behind the old one. With w = 160, 5 steps
            // give shifts of -40 and 120; after 21 steps dx is 168, and the clamp holds them at
            // -160 and 0.
            old.shift = {-std::min(dx, w), 0};
            layers.newShift = old.shift + QPointF(w, 0);
            break;
        case 16:
            old.shift = {std::min(dx, w), 0};
            layers.newShift = old.shift - QPointF(w, 0);
            break;
        case 17:
            old.shift = {0, std::min(dy, h)};
            layers.newShift = old.shift - QPointF(0, h);
            break;
        case 18:
            old.shift = {0, -std::min(dy, h)};
            layers.newShift = old.shift + QPointF(0, h);
            break;
        case 23:
            old.window = area.translated(-dx, dy);
            break;
        case 24:
            old.window = area.translated(dx, dy);
            break;
        case 25:
            old.window = area.translated(dx, -dy);
            break;
        case 26:
            old.window = area.translated(-dx, -dy);
            break;
        case 27:
            old.window = CentredRect(std::max(0.0, w - dx), std::max(0.0, h - dy), w, h);
            break;
        default:
            break;
    }
    // These four take their movement from cases 0 to 3 and add the fade to it.
    if (effect >= 19 && effect <= 22)
        fades();
    return layers;
}

QColor Mix(const QColor& top, const QColor& below, double topShare)
{
    const double share = std::clamp(topShare, 0.0, 1.0);
    auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a * share + b * (1 - share))); };
    return QColor(channel(top.red(), below.red()), channel(top.green(), below.green()),
                  channel(top.blue(), below.blue()));
}

}  // namespace

QColor TransitionScene::ExpectedAt(int effect, int stepsRun, QPointF point) const
{
    const Layers layers = LayersAfter(effect, stepsRun, width, height, speed);
    const QRectF area(0, 0, width, height);

    const QPointF onNew = point - layers.newShift;
    const QColor below = area.contains(onNew) ? newPicture->At(onNew.x() / width, onNew.y() / height) : background;

    const OldPictureState& old = layers.old;
    // A scale of 0 must leave here, because the mapping below divides by it; case 13 gets there at
    // step n while still visible.
    if (!old.visible || old.alphaPercent <= 0 || old.scalePercent <= 0 || !old.window.contains(point))
        return below;
    // Back from the screen into the old picture: undo the shift, the scale and
    // the turn, all about the centre of the area.
    const QPointF centre = area.center();
    const QPointF p = (point - centre - old.shift) / (old.scalePercent / 100);
    const double radians = old.turnDegrees * std::numbers::pi / 180;
    // The inverse of a clockwise turn with y pointing down: at 90 degrees a point 10 right of the
    // centre maps to 10 above it, so the picture's top shows on the right.
    const QPointF unturned(p.x() * std::cos(radians) + p.y() * std::sin(radians),
                           -p.x() * std::sin(radians) + p.y() * std::cos(radians));
    const QPointF onOld = unturned + centre;
    if (!area.contains(onOld))
        return below;
    return Mix(oldPicture->At(onOld.x() / width, onOld.y() / height), below, old.alphaPercent / 100);
}
