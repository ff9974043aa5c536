/*
 * Decodes a picture whose pixels are the characters 0 and 1 into a 1-bit QImage. One PnmText reads
 * both header and pixels, so its calls must follow the file's order: magic, width, height, then
 * the pixels row by row.
 */
#include "core/imaging/plain_pbm_decoder.h"

#include <QCoreApplication>

#include "core/imaging/pnm_text.h"

DecodeResult DecodePlainPbm(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    PnmText text(bytes);
    if (text.Next() != 'P' || text.Next() != '1')
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a plain PBM file."));
    const qint64 width = text.Number();
    const qint64 height = text.Number();
    if (width < 0 || height < 0)
        return DecodeFailure(QCoreApplication::translate("Picture", "The plain PBM header cannot be read."));
    if (const QString error = CheckPictureSize(width, height, 1, limits); !error.isEmpty())
        return DecodeFailure(error);

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_Mono);
    if (image.isNull())
        return DecodeFailure(QCoreApplication::translate("Picture", "Not enough memory for the picture."));
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // A new QImage's memory is uninitialised and the loop below sets bits without clearing any, so
    // the zeros must be there first.
    image.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // With blanks passed over, "0101" and "0 1 0 1" read alike.
            const char c = text.Next();
            if (c != '0' && c != '1')
                return DecodeFailure(c == 0
                                         ? QCoreApplication::translate("Picture", "The plain PBM file ends too early.")
                                         : QCoreApplication::translate(
                                             "Picture", "The plain PBM file holds a character that is no pixel."));
            // The leftmost pixel is the top bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
            if (c == '1')
                line[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
        }
    }
    return DecodeResult{image, QString()};
}
