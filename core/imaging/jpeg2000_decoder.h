#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// JPEG-2000 code streams (J2K/JPC) and JP2 files through OpenJPEG: grey,
// grey with alpha, RGB (also from sYCC and CMYK) and RGBA, any precision and
// sub-sampling, shown with 8 bits per channel.
DecodeResult DecodeJpeg2000(QByteArrayView bytes, bool jp2File, const PictureSizeLimits& limits);
