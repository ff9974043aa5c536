#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include "core/thumbnails/thumbnail_cache.h"

// A copy's own thumbnail, kept in its EXIF where file managers read it too: a
// JPEG that fits the cache's large size, made at import where the picture is
// decoded anyway. A thumbnail made from it decodes a few kilobytes instead of
// the whole copy.
inline constexpr ThumbnailSize kExifThumbnailSize = ThumbnailSize::Large;

// The picture's thumbnail as JPEG bytes, scaled to fit kExifThumbnailSize
// (never enlarged); empty when it cannot be made.
QByteArray MakeExifThumbnailJpeg(const QImage& picture);

// The EXIF thumbnail of a copy's bytes, upright, when it can stand for the
// picture at minSide pixels: a whole copy (it ends as a JPEG file ends), a
// thumbnail of the picture's proportions, at least minSide pixels long or as
// large as the picture. Null otherwise: then the copy itself is decoded.
QImage ReadUsableExifThumbnail(QByteArrayView jpeg, int minSide);
