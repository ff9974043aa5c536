#pragma once

#include <QImage>
#include <QString>

// One picture of a clip. Copied by value into the clip's list; from then on the
// clip owns the bitmap (a null image when none could be made).
struct ClipImage {
    QImage hBitmap;      // the picture at full size, for display only
    QString szFileName;  // name of its JPEG copy in the work directory, no directory part
};
