#pragma once

#include <QImage>

// Brings a decoded picture into one of the forms the kit keeps, with the look
// a viewer shows: 1- and 8-bit pictures with their colour table, 8-bit grey,
// or 24-bit RGB. Transparency is composited onto white, 16-bit samples are
// reduced to 8 bits. Null when memory runs out.
QImage NormalizeDecoded(const QImage& image);

// The colour c seen through alpha a over white.
inline int OverWhite(int c, int a)
{
    return (c * a + 255 * (255 - a) + 127) / 255;
}
