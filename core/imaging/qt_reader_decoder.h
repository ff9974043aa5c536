#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// One of Qt's image readers, chosen by name, never by Qt's own guessing:
// "bmp", "png", "tiff" (first page), "ppm" (every PNM form), "ico" (icons and
// cursors: the largest entry). Orientation tags are applied.
DecodeResult DecodeWithQtReader(QByteArrayView bytes, const char* qtFormat, const PictureSizeLimits& limits);

// Qt refuses images above its own allocation limit (128 MB unless set); ours
// is the one that counts, so Qt's follows it.
void RaiseQtAllocationLimit(const PictureSizeLimits& limits);
