#pragma once

#include <QColor>
#include <QPointF>

struct QuadrantPicture;

// What a transition should show, restated from the effect table on its own so
// that screenshots of the player can be checked against it: the old picture on
// top of the new one, each moved, turned, scaled, faded or windowed as the
// effect's step says after it has run a given number of times.
struct TransitionScene {
    double width = 0;   // W, the show area
    double height = 0;  // H
    double speed = 1;   // seconds; N = 20 × speed
    const QuadrantPicture* oldPicture = nullptr;
    const QuadrantPicture* newPicture = nullptr;
    QColor background;  // what shows where neither picture is

    QColor ExpectedAt(int effect, int stepsRun, QPointF point) const;
};
