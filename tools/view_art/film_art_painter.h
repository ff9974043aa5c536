#pragma once

#include <QImage>

// The clip view's pictures, drawn to the sizes the view's layout relies on.
// nScale 2 draws each with twice the pixels each way, for screens of a device
// pixel ratio of 2; the sizes below are those of nScale 1.

// 274 x 47, 24-bit: black film band, four white perforations, fine ruler
// ticks along the upper edge. The bottom band is this one mirrored.
QImage DrawFilmBand(int nScale = 1);
// 28 x 16, 24-bit: upper end of a frame separator, black across the top and
// narrowing with concave curves to the 14-pixel stem of the bar.
QImage DrawSeparatorEnd(int nScale = 1);
// 14 x 23, 24-bit, solid black.
QImage DrawSeparatorBar(int nScale = 1);
// A glossy blue ball of the given size, transparent around it.
QImage DrawBadgeBall(int size);
// 32 x 32: an open hand, black outline on white, transparent around it; the
// tip of the index finger covers (8, 8).
QImage DrawOpenHand(int nScale = 1);
