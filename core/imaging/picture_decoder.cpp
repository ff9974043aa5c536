/*
 * Turns encoded bytes of a stated format into pixels in two steps: a switch hands them to the
 * decoder for that format, then the picture that came out is normalized. BMP, PNG and PNM other
 * than plain PBM must pass a precheck before Qt's reader sees them. A failure travels as a result
 * with a null image and returns before the second step. The format is taken as given, so trying
 * another one is left to the caller.
 */
#include "core/imaging/picture_decoder.h"

#include <utility>

#include <QCoreApplication>

#include "core/imaging/emf_decoder.h"
#include "core/imaging/gif_decoder.h"
#include "core/imaging/jbig_decoder.h"
#include "core/imaging/jpeg2000_decoder.h"
#include "core/imaging/jpeg_decoder.h"
#include "core/imaging/pcx_decoder.h"
#include "core/imaging/pgx_decoder.h"
#include "core/imaging/picture_normalize.h"
#include "core/imaging/plain_pbm_decoder.h"
#include "core/imaging/qt_reader_decoder.h"
#include "core/imaging/qt_reader_prechecks.h"
#include "core/imaging/sun_raster_decoder.h"
#include "core/imaging/tga_decoder.h"
#include "core/imaging/wmf_decoder.h"

namespace {

// There is no default label, so a compiler that checks enum switches can point out a format
// without a case. Only JPEG gets jpegAtLeast.
DecodeResult DecodeRaw(QByteArrayView bytes, PictureFormat format, const PictureSizeLimits& limits, QSize jpegAtLeast)
{
    switch (format) {
        case PictureFormat::Jpeg:
            return DecodeJpeg(bytes, limits, jpegAtLeast);
        case PictureFormat::Gif:
            return DecodeGif(bytes, limits);
        case PictureFormat::Bmp:
            if (const QString error = PrecheckBmp(bytes, limits); !error.isEmpty())
                return DecodeFailure(error);
            return DecodeWithQtReader(bytes, "bmp", limits);
        case PictureFormat::Png:
            if (const QString error = PrecheckPng(bytes); !error.isEmpty())
                return DecodeFailure(error);
            return DecodeWithQtReader(bytes, "png", limits);
        case PictureFormat::Tiff:
            return DecodeWithQtReader(bytes, "tiff", limits);
        case PictureFormat::Pnm:
            // Plain PBM branches off before PrecheckPnm and Qt's reader; P2 to P6 share the one
            // name "ppm".
            if (bytes.startsWith("P1"))
                return DecodePlainPbm(bytes, limits);
            if (const QString error = PrecheckPnm(bytes, limits); !error.isEmpty())
                return DecodeFailure(error);
            return DecodeWithQtReader(bytes, "ppm", limits);
        case PictureFormat::Ico:
            return DecodeWithQtReader(bytes, "ico", limits);
        case PictureFormat::Jp2:
            return DecodeJpeg2000(bytes, true, limits);
        case PictureFormat::J2k:
            return DecodeJpeg2000(bytes, false, limits);
        case PictureFormat::Jbig:
            return DecodeJbig(bytes, limits);
        case PictureFormat::Wmf:
            return DecodeWmf(bytes, limits);
        case PictureFormat::Emf:
            return DecodeEmf(bytes, limits);
        case PictureFormat::Tga:
            return DecodeTga(bytes, limits);
        case PictureFormat::Pcx:
            return DecodePcx(bytes, limits);
        case PictureFormat::Dcx:
            return DecodeDcx(bytes, limits);
        case PictureFormat::SunRaster:
            return DecodeSunRaster(bytes, limits);
        case PictureFormat::Pgx:
            return DecodePgx(bytes, limits);
        case PictureFormat::Unknown:
            break;
    }
    return DecodeFailure(QCoreApplication::translate("Picture", "The file is not a picture of a known format."));
}

}  // namespace

DecodeResult DecodePicture(QByteArrayView bytes, PictureFormat format, const PictureSizeLimits& limits,
                           QSize jpegAtLeast)
{
    DecodeResult result = DecodeRaw(bytes, format, limits, jpegAtLeast);
    if (result.image.isNull())
        return result;
    // NormalizeDecoded gets only the image, so the declared size is set aside here and put back
    // afterwards. A JPEG of 4000 × 3000 read at 2/8 has 1000 × 750 pixels but still reports 4000 ×
    // 3000.
    const QSize fullSize = result.fullSize;
    // Handed over, not shared, so that it can be made 24-bit in its own memory.
    DecodeResult normalized = NormalizeDecoded(std::move(result.image));
    normalized.fullSize = fullSize;
    return normalized;
}
