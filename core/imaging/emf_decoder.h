#pragma once

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// Enhanced metafiles (EMF+ records included) turned into SVG by libemf2svg and
// drawn by QtSvg at the size of the metafile's frame at 96 dots per inch.
// Drawing text needs Qt's fonts, so this needs a QGuiApplication.
DecodeResult DecodeEmf(QByteArrayView bytes, const PictureSizeLimits& limits);
