#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes a lossy WebP at the given quality (0 to 100) through libwebp, with
// its default effort. Any picture Qt can convert to 24-bit RGB is taken; grey
// becomes three equal channels, transparency is dropped. Empty on success,
// else why not.
QString EncodeWebp(const QImage& image, int quality, QByteArray& webp);
