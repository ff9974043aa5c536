#pragma once

#include <QImage>

// The toolbar's 13 button pictures, 24 x 24 each, side by side in the order
// of the toolbar: new, open, save, settings, add, insert, remove, first, prev,
// play, next, last, light table.
inline constexpr int kButtonCount = 13;
inline constexpr int kButtonSize = 24;

enum class ButtonLook {
    Normal,    // muted blue-grey
    Disabled,  // grey scale
    Hot,       // full colour
};

// A 24-bit strip of 312 x 24 on the key colour RGB(192, 192, 192); no pixel of
// a picture has exactly the key colour. nScale 2 draws the same pictures with
// twice the pixels each way, for screens of a device pixel ratio of 2.
QImage DrawButtonStrip(ButtonLook look, int nScale = 1);
