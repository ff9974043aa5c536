#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// Sun raster files: types 0 and 1 (standard), 2 (byte-encoded) and 3 (RGB
// order), depths 1, 8, 24 and 32, with or without an RGB colour map.
DecodeResult DecodeSunRaster(QByteArrayView bytes, const PictureSizeLimits& limits);
