#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// JBIG through JBIG-KIT: a bi-level picture (1 is black), or up to eight
// bit planes merged into grey levels.
DecodeResult DecodeJbig(QByteArrayView bytes, const PictureSizeLimits& limits);
