#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// One picture of a clip, copied by value into the clip's list. The clip draws
// the picture from its JPEG copy; a bitmap handed in with it is held only
// while the picture is near the current one, like a decoded one.
struct ClipImage {
    QImage hBitmap;        // for display only; may be null
    QString szFileName;    // name of its JPEG copy in the work directory, no directory part
    QSize size = QSize();  // the picture's own size; empty when not known (then the bitmap's)
    QString strCaption{};  // plain text, line breaks allowed; empty for none
    QString strLinkUrl{};  // where the web page leads while the picture shows; empty: the clip's link
};
