#pragma once

#include <QRect>
#include <QSize>

class QFont;

// Dialogs are laid out in dialog units: a horizontal unit is a quarter of the
// dialog font's average character width, a vertical unit an eighth of its
// character height, so the layout grows and shrinks with the font.

// The average character width and the character height of the font, in pixels.
QSize GetDialogBaseUnits(const QFont& font);

// A rectangle in dialog units in pixels. Each edge is converted and rounded on
// its own, so neighbouring controls meet without gaps.
QRect MapDialogRect(const QRect& dialogUnits, const QSize& baseUnits);
