#pragma once

#include <QImage>

// The application icon 128 (a film frame holding a landscape picture) and the
// clip window icon 129 (a page with a film strip), drawn for each size on a
// transparent background without smoothing, so that they keep their shapes
// in 16 colours.
QImage DrawApplicationIcon(int nSize);
QImage DrawClipIcon(int nSize);
