#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// Plain PBM (P1). Qt's reader wants blanks between the pixels' digits, which
// the format leaves optional and netpbm's own tools leave out.
DecodeResult DecodePlainPbm(QByteArrayView bytes, const PictureSizeLimits& limits);
