#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// GIF through giflib, so the picture keeps the file's own colour table (Qt's
// reader drops it). An animation gives its first frame, placed on the logical
// screen; its transparent colour is kept for the kit to composite.
DecodeResult DecodeGif(QByteArrayView bytes, const PictureSizeLimits& limits);
