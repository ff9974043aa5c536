/*
 * Turns picture bytes of a stated format into a normalized image. DecodeRaw picks the decoder by
 * format, and DecodePicture runs its result through NormalizeDecoded. Callers get either an image
 * or a null one with a reason.
 */
#include "imaging/picture_decoder.h"

#include "imaging/gif_decoder.h"
#include "imaging/jpeg_decoder.h"
#include "imaging/picture_normalize.h"
#include "imaging/qt_reader_decoder.h"

namespace {

DecodeResult DecodeRaw(QByteArrayView bytes, PictureFormat format, const PictureSizeLimits& limits)
{
    switch (format) {
    case PictureFormat::Jpeg: return DecodeJpeg(bytes, limits);
    case PictureFormat::Gif: return DecodeGif(bytes, limits);
    case PictureFormat::Bmp: return DecodeWithQtReader(bytes, "bmp", limits);
    case PictureFormat::Png: return DecodeWithQtReader(bytes, "png", limits);
    case PictureFormat::Tiff: return DecodeWithQtReader(bytes, "tiff", limits);
    case PictureFormat::Pnm: return DecodeWithQtReader(bytes, "ppm", limits);
    case PictureFormat::Ico: return DecodeWithQtReader(bytes, "ico", limits);
    case PictureFormat::Unknown:
        return DecodeFailure(QStringLiteral("The file is not a picture of a known format."));
    // Formats that have a name but no decoder end here, so the user learns which one was met.
    default:
        return DecodeFailure(QStringLiteral("%1 pictures cannot be read yet.")
                                 .arg(QLatin1String(PictureFormatName(format))));
    }
}

}  // namespace

DecodeResult DecodePicture(QByteArrayView bytes, PictureFormat format, const PictureSizeLimits& limits)
{
    DecodeResult result = DecodeRaw(bytes, format, limits);
    // The decoder's own reason is passed on; normalizing a null image would replace it with the
    // memory message below.
    if (result.image.isNull())
        return result;
    result.image = NormalizeDecoded(result.image);
    if (result.image.isNull())
        return DecodeFailure(QStringLiteral("Not enough memory for the picture."));
    return result;
}
