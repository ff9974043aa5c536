#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Writes a baseline JPEG at the given quality with libjpeg-turbo's defaults
// otherwise (JFIF, 4:2:0 chroma, Huffman tables of the standard). An 8-bit
// grey picture becomes a one-component file, a 24-bit RGB picture a
// three-component one; other forms are refused. Empty on success, else why not.
QString EncodeJpeg(const QImage& image, int quality, QIODevice* device);
