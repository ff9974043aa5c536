/*
 * Turns whatever pixel format a decoder produced into one of a few, choosing the path by that
 * format. Paletted pictures keep their indices and change at most their colour table, 8-bit grey
 * and RGB888 pass through, and the common 32-bit forms are packed in their own buffer when nothing
 * else shares it. What remains is converted into new memory, which NormalizingBytesPerPixel lets a
 * caller count beforehand. The picture is moved from step to step, because a second reference
 * would rule out the in-place path.
 */
#include "core/imaging/picture_normalize.h"

#include <utility>

#include <QCoreApplication>

namespace {

// Expects channels that are not premultiplied and gives an opaque colour. Red 200 at alpha 128
// becomes (200 * 128 + 255 * 127 + 127) / 255 = 227.
QRgb ColourOverWhite(QRgb colour)
{
    const int a = qAlpha(colour);
    return qRgb(OverWhite(qRed(colour), a), OverWhite(qGreen(colour), a), OverWhite(qBlue(colour), a));
}

// A palette picture keeps its palette; only its entries are composited.
QImage FlattenColourTable(QImage image)
{
    QList<QRgb> table = image.colorTable();
    for (QRgb& entry : table)
        entry = ColourOverWhite(entry);
    image.setColorTable(table);
    return image;
}

// Indices beyond a file's colour table show black, as viewers show them; the
// table grows only as far as the indices used, so its own entries stay as
// they are for the grayscale test.
QImage CoverIndices(QImage image)
{
    // The 1-bit formats get two entries without a scan, while 8-bit pixels are searched for the
    // highest index in use. A 16-entry table with a pixel of 20 grows to 21 entries, 16 to 20
    // being black.
    const int needed = image.format() == QImage::Format_Indexed8 ? 0 : 2;
    int highest = needed - 1;
    if (image.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                highest = qMax<int>(highest, line[x]);
        }
    }
    if (highest < image.colorCount())
        return image;
    QList<QRgb> table = image.colorTable();
    while (table.size() <= highest)
        table.append(qRgb(0, 0, 0));
    image.setColorTable(table);
    return image;
}

QImage FlattenOnWhite(const QImage& image)
{
    // ARGB32 is not premultiplied, which is what ColourOverWhite needs, whatever form the alpha
    // had before.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage flat(source.size(), QImage::Format_RGB888);
    if (source.isNull() || flat.isNull())
        return QImage();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = flat.scanLine(y);
        for (int x = 0; x < source.width(); ++x, out += 3) {
            const QRgb c = ColourOverWhite(in[x]);
            out[0] = static_cast<uchar>(qRed(c));
            out[1] = static_cast<uchar>(qGreen(c));
            out[2] = static_cast<uchar>(qBlue(c));
        }
    }
    // A newly made QImage knows nothing of the source's resolution, so it is carried over by hand.
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    return flat;
}

// Entry i must be exactly (i, i, i); alpha is not compared, and a table shorter than 256 can pass.
// A black and white two-entry table fails, since entry 1 would have to be (1, 1, 1).
bool HasIdentityGreyTable(const QImage& image)
{
    const QList<QRgb> table = image.colorTable();
    if (table.isEmpty())
        return false;
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (qRed(table[i]) != i || qGreen(table[i]) != i || qBlue(table[i]) != i)
            return false;
    }
    return true;
}

void ReleaseHeldPicture(void* held)
{
    delete static_cast<QImage*>(held);
}

// 32-bit pixels made 24-bit in their own memory: pixel x of a row moves from
// byte 4x to byte 3x, never over a pixel not yet read. The rows keep their
// stride; the new picture holds the old one's memory until it goes. Null when
// the memory is shared and so cannot be written.
QImage To24BitInPlace(QImage image)
{
    if (!image.isDetached())
        return QImage();
    // Read before the move below, which leaves image without its data.
    const QImage::Format format = image.format();
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    const int dpmX = image.dotsPerMeterX();
    const int dpmY = image.dotsPerMeterY();
    // Held on the heap because its pixels must outlive this call. Moving rather than copying keeps
    // it the sole owner, so bits() does not detach into a fresh copy.
    auto* held = new QImage(std::move(image));
    uchar* bits = held->bits();
    for (int y = 0; y < height; ++y) {
        uchar* line = bits + y * stride;
        for (int x = 0; x < width; ++x) {
            // The whole pixel is copied out before its bytes are overwritten. Going left to right
            // matters: pixel 5 is read from bytes 20 to 23 and written to 15 to 17, which pixels 3
            // and 4 have already given up.
            QRgb c = reinterpret_cast<const QRgb*>(line)[x];
            if (format == QImage::Format_ARGB32_Premultiplied) {
                // Premultiplied channels already carry their alpha, so just white's share is
                // added: red 100 at alpha 128 gives 100 + 127 = 227. As no channel exceeds its
                // alpha, the sum stays within 255.
                const int white = 255 - qAlpha(c);
                c = qRgb(qRed(c) + white, qGreen(c) + white, qBlue(c) + white);
            } else if (format == QImage::Format_ARGB32) {
                c = ColourOverWhite(c);
            }
            line[3 * x] = static_cast<uchar>(qRed(c));
            line[3 * x + 1] = static_cast<uchar>(qGreen(c));
            line[3 * x + 2] = static_cast<uchar>(qBlue(c));
        }
    }
    QImage result(bits, width, height, stride, QImage::Format_RGB888, ReleaseHeldPicture, held);
    if (result.isNull()) {
        delete held;
        return QImage();
    }
    result.setDotsPerMeterX(dpmX);
    result.setDotsPerMeterY(dpmY);
    return result;
}

// To24BitInPlace reads each pixel as one QRgb, which fits these three layouts; another 32-bit
// format listed here would need its own reading there.
bool IsConvertedInPlace(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

DecodeResult NormalizeDecoded(QImage image)
{
    DecodeResult result;
    switch (image.format()) {
        case QImage::Format_Invalid:
            break;
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
        case QImage::Format_Indexed8: {
            QImage covered = CoverIndices(std::move(image));
            // An index beyond a grey table makes this false, as the black that CoverIndices
            // appends at, say, 16 is not (16, 16, 16).
            result.bGreyTable = HasIdentityGreyTable(covered);
            result.image = covered.hasAlphaChannel() ? FlattenColourTable(std::move(covered)) : std::move(covered);
            break;
        }
        case QImage::Format_Grayscale8:
        case QImage::Format_RGB888:
            result.image = std::move(image);
            break;
        case QImage::Format_Grayscale16:
            result.image = image.convertToFormat(QImage::Format_Grayscale8);
            break;
        default:
            // A shared picture goes to the copying branches below instead, because its pixels may
            // not be overwritten.
            if (IsConvertedInPlace(image.format()) && image.isDetached())
                result.image = To24BitInPlace(std::move(image));
            else if (image.hasAlphaChannel())
                result.image = FlattenOnWhite(image);
            else
                result.image = image.convertToFormat(QImage::Format_RGB888);
            break;
    }
    // The conversions above answer a failure with a null image, so one test covers them all.
    if (result.image.isNull())
        result.strError = QCoreApplication::translate("Picture", "Not enough memory for the picture.");
    return result;
}

// Must stay in step with the switch in NormalizeDecoded, since callers add it to the decoded depth
// before the size check. For an unknown format DecodeWithQtReader counts 8 + 7 = 15 bytes per
// pixel.
int NormalizingBytesPerPixel(QImage::Format decoded)
{
    switch (decoded) {
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
        case QImage::Format_Indexed8:
        case QImage::Format_Grayscale8:
        case QImage::Format_RGB888:
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return 0;
        case QImage::Format_Grayscale16:
            return 1;
        default:
            // Through 32-bit ARGB when there is alpha, into 24-bit RGB.
            return 4 + 3;
    }
}
