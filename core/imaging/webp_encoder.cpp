/*
 * Converts a picture to 24-bit RGB and has libwebp encode it in one call. Each failure returns
 * before webp is assigned, so the caller's array then keeps its content.
 */
#include "core/imaging/webp_encoder.h"

#include <webp/encode.h>

QString EncodeWebp(const QImage& image, int quality, QByteArray& webp)
{
    if (image.isNull())
        return QStringLiteral("There is no picture to write.");
    if (image.width() > WEBP_MAX_DIMENSION || image.height() > WEBP_MAX_DIMENSION)
        return QStringLiteral("A WebP picture is at most %1 pixels wide and high.").arg(WEBP_MAX_DIMENSION);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return QStringLiteral("Not enough memory for the picture.");
    uint8_t* output = nullptr;
    // Rows can be padded, so the stride goes along: five pixels fill 15 bytes of a 16-byte row.
    const size_t size = WebPEncodeRGB(rgb.constBits(), rgb.width(), rgb.height(), int(rgb.bytesPerLine()),
                                      float(qBound(0, quality, 100)), &output);
    if (size == 0 || output == nullptr) {
        WebPFree(output);
        return QStringLiteral("The WebP encoder could not write the picture.");
    }
    // This copies the bytes, so libwebp's buffer can be freed next.
    webp = QByteArray(reinterpret_cast<const char*>(output), qsizetype(size));
    WebPFree(output);
    return QString();
}
