#pragma once

#include <QImage>

// The size every effect picture has.
inline constexpr int kEffectIconWidth = 124;
inline constexpr int kEffectIconHeight = 123;

// The picture of one effect: a frame of film in the middle of the transition,
// the old picture going and the new one coming, with arrows showing the motion
// and a caption naming it.
QImage DrawEffectIcon(int effect);
