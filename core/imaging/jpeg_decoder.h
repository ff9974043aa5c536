#pragma once

#include <QByteArrayView>
#include <QSize>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// JPEG through libjpeg-turbo: colour as 24-bit RGB, grey as 8-bit grey, CMYK
// and YCCK (Adobe's inverted form too) converted to RGB, the EXIF orientation
// applied. A non-empty atLeast decodes at the smallest DCT scale (n/8) whose
// picture is at least that size in both directions, or at full size when the
// picture is smaller: every coefficient is still read, so a damaged file fails
// at any scale.
DecodeResult DecodeJpeg(QByteArrayView bytes, const PictureSizeLimits& limits, QSize atLeast = QSize());
