#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The part source of the image stretched to size by dropping or repeating
// pixels, never averaging them: each result pixel takes the pixel under its
// centre. The cost follows the size of the result, not of the picture. The
// result has the format ScaledFormat gives. Null when source is not inside
// the image or size is empty.
QImage ScaleNearest(const QImage& image, QRect source, QSize size);

// The same from a stretched copy: copy holds the part whole of a picture
// stretched to copy.size(), and source, inside whole, is in the picture's
// pixels. Each result pixel takes the copy's pixel under its centre.
QImage ScaleNearestFrom(const QImage& copy, QRect whole, QRect source, QSize size);

// As ScaleNearestFrom into target, whose size is the result's and whose format
// must be ScaledFormat of the copy's; its memory is reused. False, with target
// untouched, when the request is impossible.
bool ScaleNearestInto(QImage& target, const QImage& copy, QRect whole, QRect source);

// The format of a stretched copy of a picture of the given format: the same,
// except that 24-bit and fewer than 8 bits per pixel become 32-bit, which
// draws fastest.
QImage::Format ScaledFormat(QImage::Format format);
