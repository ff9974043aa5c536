#pragma once

#include <QByteArrayView>

#include "imaging/decode_result.h"
#include "imaging/picture_limits.h"

// GIF through giflib, so the picture keeps the file's own colour table (Qt's
// reader drops it). An animation gives its first frame, placed on the logical
// screen; its transparent colour is kept for the kit to composite.
DecodeResult DecodeGif(QByteArrayView bytes, const PictureSizeLimits& limits);
