/*
 * Sorts a decoded picture by its pixel format and changes only what that format needs. Pictures
 * with a colour table first pass through CoverIndices and then, if an entry is transparent,
 * FlattenColourTable. Direct-colour pictures with alpha go through FlattenOnWhite. Both flattening
 * paths use ColourOverWhite, so a colour comes out the same whichever way it was stored.
 */
#include "imaging/picture_normalize.h"

namespace {

QRgb ColourOverWhite(QRgb colour)
{
    const int a = qAlpha(colour);
    // The result is opaque. Red 100 at alpha 128 gives (12800 + 32385 + 127) / 255 = 177, while
    // alpha 255 leaves the colour as it was.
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
    // A 1-bit picture needs both entries, so its pixels are not scanned. For 8-bit pictures
    // highest starts at -1 and rises to the largest index used: with 4 entries and index 9 in use,
    // the table grows to 10.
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
    // ARGB32 is not premultiplied, which ColourOverWhite relies on: it multiplies by alpha itself.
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
    // The new image does not inherit the resolution, so it is copied by hand.
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    return flat;
}

}  // namespace

QImage NormalizeDecoded(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Invalid:
        return QImage();
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8: {
        const QImage covered = CoverIndices(image);
        // For these formats hasAlphaChannel looks at the colour table, so an opaque table is kept
        // untouched.
        return covered.hasAlphaChannel() ? FlattenColourTable(covered) : covered;
    }
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB888:
        return image;
    case QImage::Format_Grayscale16:
        return image.convertToFormat(QImage::Format_Grayscale8);
    default:
        if (image.hasAlphaChannel())
            return FlattenOnWhite(image);
        return image.convertToFormat(QImage::Format_RGB888);
    }
}
