#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// The largest picture the kit agrees to decode. Every decoder checks the size a
// file declares against these before it takes any pixel memory, so a hostile
// header cannot exhaust memory.
struct PictureSizeLimits {
    int nMaxWidth = 30000;
    int nMaxHeight = 30000;
    qint64 nMaxBytes = qint64(512) << 20;  // of pixel memory, in the decoder's working form
};

// Empty when a picture of this size and depth is allowed, else why not. An
// allowed one is reserved in the calling worker's memory budget
// (CMemoryBudget), which may wait for it.
QString CheckPictureSize(qint64 width, qint64 height, int bytesPerPixel, const PictureSizeLimits& limits);

// Whether a reason is one of CheckPictureSize's refusals of a picture too
// large to decode; such a reason gives the picture's size.
bool IsSizeRefusal(const QString& reason);

// The same for a picture decoded straight into this format: a pixel counts
// its whole bytes, one for the 1-bit format too.
QString CheckPictureSize(qint64 width, qint64 height, QImage::Format format, const PictureSizeLimits& limits);
