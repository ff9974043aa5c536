#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_format.h"
#include "core/imaging/picture_limits.h"

// Decodes bytes known to be of the given format with that format's decoder,
// and brings the result into the forms the kit keeps (see NormalizeDecoded).
// A JPEG is decoded reduced as DecodeJpeg's jpegAtLeast says; other formats
// always at full size.
DecodeResult DecodePicture(QByteArrayView bytes, PictureFormat format, const PictureSizeLimits& limits,
                           QSize jpegAtLeast = QSize());
