#pragma once

#include <QImage>

#include "core/imaging/decode_result.h"

// Brings a decoded picture into one of the forms the kit keeps, with the look
// a viewer shows: 1- and 8-bit pictures with their colour table, 8-bit grey,
// or 24-bit RGB. Transparency is composited onto white, 16-bit samples are
// reduced to 8 bits. Whether the colour table is the identity grey is decided
// on the table as read, before its transparency is flattened. A failure when
// memory runs out.
DecodeResult NormalizeDecoded(QImage image);

// The bytes per pixel NormalizeDecoded takes besides the decoded picture's
// own: 32-bit pixels are made 24-bit where they lie, other deep forms are
// converted beside themselves. For a format not known yet, the most.
int NormalizingBytesPerPixel(QImage::Format decoded);

// The colour c seen through alpha a over white.
inline int OverWhite(int c, int a)
{
    return (c * a + 255 * (255 - a) + 127) / 255;
}
