#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// Windows metafiles (with or without the placeable header) played by libwmf
// into pixels at 96 dots per inch, the resolution Windows shows them at.
DecodeResult DecodeWmf(QByteArrayView bytes, const PictureSizeLimits& limits);
