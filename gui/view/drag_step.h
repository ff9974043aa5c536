#pragma once

// The step a drag with the left button makes when the mouse is at x and the
// last step happened at nRefX: more than 50 pixels left of it moves to the
// next picture, more than 50 pixels right of it to the previous one.
enum class DragStep { None, Next, Prev };

inline constexpr int kDragStepDistance = 50;

constexpr DragStep DragStepAt(int nRefX, int x)
{
    if (nRefX > x + kDragStepDistance)
        return DragStep::Next;
    if (nRefX < x - kDragStepDistance)
        return DragStep::Prev;
    return DragStep::None;
}
