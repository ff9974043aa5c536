#pragma once

#include <QByteArrayView>

#include "imaging/decode_result.h"
#include "imaging/picture_limits.h"

// JPEG through libjpeg-turbo: colour as 24-bit RGB, grey as 8-bit grey, CMYK
// and YCCK (Adobe's inverted form too) converted to RGB, the EXIF orientation
// applied.
DecodeResult DecodeJpeg(QByteArrayView bytes, const PictureSizeLimits& limits);
