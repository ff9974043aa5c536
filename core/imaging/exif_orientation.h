#pragma once

#include <QImage>

// The orientation tag (1 to 8) of an APP1 "Exif" segment's first directory,
// or 1 when the segment holds none or cannot be read.
int ReadExifOrientation(const unsigned char* segment, unsigned int length);

// The picture turned the way the orientation tag says it is to be shown.
QImage ApplyExifOrientation(const QImage& image, int orientation);
