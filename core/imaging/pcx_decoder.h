#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// ZSoft PCX: 1, 2, 4 and 8 bits per pixel in one to four planes, with the
// header's 16-colour palette or the 256-colour palette at the end.
DecodeResult DecodePcx(QByteArrayView bytes, const PictureSizeLimits& limits);

// DCX, a multi-page container of PCX pictures: its first page.
DecodeResult DecodeDcx(QByteArrayView bytes, const PictureSizeLimits& limits);
