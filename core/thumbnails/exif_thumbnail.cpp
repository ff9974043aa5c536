#include "core/thumbnails/exif_thumbnail.h"

#include <QBuffer>

#include "core/imaging/exif_orientation.h"
#include "core/imaging/jpeg_decoder.h"
#include "core/imaging/jpeg_encoder.h"
#include "core/imaging/photo_metadata.h"

namespace {

// Small enough to stay far below the 64 KB an EXIF segment can hold, sharp
// enough for a thumbnail of the large size.
constexpr int kThumbnailQuality = 85;

// A copy cut short keeps its metadata whole: its thumbnail would hide that
// the picture can no longer be read.
bool EndsAsJpeg(QByteArrayView jpeg)
{
    return jpeg.size() >= 4 && jpeg.endsWith(QByteArrayView("\xFF\xD9", 2));
}

// Rounding each side to whole pixels moves the proportions a little, never more.
bool SameProportions(QSize thumbnail, QSize picture)
{
    const qint64 cross = qint64(thumbnail.width()) * picture.height() - qint64(thumbnail.height()) * picture.width();
    return qAbs(cross) <= qint64(picture.width()) + picture.height();
}

}  // namespace

QByteArray MakeExifThumbnailJpeg(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // A photo is first sampled down to four times the thumbnail's size:
    // averaging over all of its pixels would cost more than the rest of its
    // import, and sixteen samples to a pixel already smooth its grain.
    const int nSampled = 4 * ThumbnailPixels(kExifThumbnailSize);
    const QImage sampled = qMax(picture.width(), picture.height()) > nSampled
                               ? picture.scaled(nSampled, nSampled, Qt::KeepAspectRatio, Qt::FastTransformation)
                               : picture;
    QImage thumbnail = CThumbnailCache::ScaleToFit(sampled, kExifThumbnailSize);
    if (thumbnail.format() != QImage::Format_Grayscale8)
        thumbnail = thumbnail.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !EncodeJpeg(thumbnail, kThumbnailQuality, &buffer).isEmpty())
        return {};
    return bytes;
}

QImage ReadUsableExifThumbnail(QByteArrayView jpeg, int minSide)
{
    if (!EndsAsJpeg(jpeg))
        return {};
    const ExifThumbnail found = ReadExifThumbnail(jpeg);
    if (found.jpeg.isEmpty() || found.pictureSize.isEmpty())
        return {};
    const DecodeResult decoded = DecodeJpeg(found.jpeg, PictureSizeLimits());
    const QSize size = decoded.image.size();
    const int longest = qMax(size.width(), size.height());
    const int pictureLongest = qMax(found.pictureSize.width(), found.pictureSize.height());
    if (decoded.image.isNull() || !SameProportions(size, found.pictureSize) || longest < qMin(minSide, pictureLongest))
        return {};
    // The thumbnail is stored as the picture is, before its orientation.
    return found.orientation > 1 && found.orientation <= 8 ? ApplyExifOrientation(decoded.image, found.orientation)
                                                           : decoded.image;
}
