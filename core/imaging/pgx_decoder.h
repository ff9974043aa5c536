#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// PGX, the one-component test format of JPEG-2000: a text header
// "PG ML|LM [+|-] depth width height" and raw samples of 1 to 16 bits,
// signed or not, shown as 8-bit grey.
DecodeResult DecodePgx(QByteArrayView bytes, const PictureSizeLimits& limits);
