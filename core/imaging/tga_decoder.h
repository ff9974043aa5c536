#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// Truevision Targa: colour-mapped (types 1 and 9), true-colour (2 and 10) and
// grey (3 and 11), plain or run-length encoded, either origin, with alpha
// where the descriptor declares alpha bits.
DecodeResult DecodeTga(QByteArrayView bytes, const PictureSizeLimits& limits);
