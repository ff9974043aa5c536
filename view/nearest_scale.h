#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The part source of the image stretched to size by dropping or repeating
// pixels, never averaging them. The cost follows the size of the result, not
// of the picture. Pictures of 8 bits per pixel and more keep their format;
// smaller ones come out as 32-bit. Null when source is not inside the image
// or size is empty.
QImage ScaleNearest(const QImage& image, QRect source, QSize size);
