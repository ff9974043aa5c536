/*
 * Reads a little-endian header, an optional identification field and colour map, and then the
 * pixels, through one ByteReader that must be moved past each part in turn. CheckHeader narrows
 * the header to the known kinds before a size is drawn from it. OutputFormat chooses the picture's
 * format and StorePixel later branches on that format, so the two must change together.
 * RunLengthStream delivers rows in the file's own pixel form, and the origin flags decide where
 * each row and pixel lands.
 */
#include "core/imaging/tga_decoder.h"

#include <cstring>

#include <QCoreApplication>

#include "core/imaging/byte_reader.h"
#include "core/imaging/run_length.h"

namespace {

struct TgaHeader {
    quint8 idLength, mapType, imageType;
    quint16 mapFirst, mapLength;
    quint8 mapEntryBits;
    quint16 width, height;
    quint8 depth, descriptor;

    // Types 9, 10 and 11 are the run-length forms of 1, 2 and 3; CheckHeader refuses the rest.
    bool Encoded() const { return imageType >= 9; }
    bool ColourMapped() const { return imageType == 1 || imageType == 9; }
    bool Grey() const { return imageType == 3 || imageType == 11; }
    // The low four bits of the descriptor count the alpha bits per pixel; the two flags below give
    // the corner where the pixels start.
    int AlphaBits() const { return descriptor & 0x0F; }
    bool TopOrigin() const { return (descriptor & 0x20) != 0; }
    bool RightOrigin() const { return (descriptor & 0x10) != 0; }
};

QRgb Rgb555(quint16 v, bool withAlpha)
{
    const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
    // With alpha in use a clear top bit means fully transparent; without it the bit is ignored and
    // the colour is opaque.
    const int alpha = withAlpha && (v & 0x8000) == 0 ? 0 : 255;
    // Repeating the top bits at the bottom spreads 0 to 31 over the full range: 31 becomes 248 | 7
    // = 255, and 16 becomes 128 | 4 = 132.
    return qRgba((r << 3) | (r >> 2), (g << 3) | (g >> 2), (b << 3) | (b >> 2), alpha);
}

// One pixel or colour-map entry of the given size (little-endian BGR[A]).
QRgb ReadColour(const quint8* p, int bits, bool withAlpha)
{
    switch (bits) {
        case 15:
        case 16:
            return Rgb555(static_cast<quint16>(p[0] | (p[1] << 8)), withAlpha && bits == 16);
        case 24:
            return qRgb(p[2], p[1], p[0]);
        // Stands for 32 bits, the one size left after CheckHeader, and may read p[3].
        default:
            return qRgba(p[2], p[1], p[0], withAlpha ? p[3] : 255);
    }
}

QImage::Format OutputFormat(const TgaHeader& h)
{
    if (h.ColourMapped())
        return QImage::Format_Indexed8;
    // Sixteen-bit grey is a level byte and an alpha byte. When the descriptor declares no alpha
    // bits, the second byte is dropped.
    if (h.Grey())
        return h.depth == 16 && h.AlphaBits() > 0 ? QImage::Format_ARGB32 : QImage::Format_Grayscale8;
    // The descriptor decides, not the depth alone: a 32-bit file declaring no alpha bits becomes
    // RGB888 and its fourth byte is ignored.
    if (h.AlphaBits() > 0 && (h.depth == 32 || h.depth == 16))
        return QImage::Format_ARGB32;
    return QImage::Format_RGB888;
}

QString CheckHeader(const TgaHeader& h)
{
    if (h.ColourMapped()) {
        // Indexed8 holds one byte per pixel, and StorePixel copies just the first byte of an
        // index.
        if (h.mapType != 1 || h.depth != 8)
            return QCoreApplication::translate("Picture",
                                               "Only colour-mapped Targa files with 8-bit indices are read.");
        if (h.mapEntryBits != 15 && h.mapEntryBits != 16 && h.mapEntryBits != 24 && h.mapEntryBits != 32)
            return QCoreApplication::translate("Picture", "The Targa colour map has entries of an unknown size.");
    } else if (h.Grey()) {
        if (h.depth != 8 && h.depth != 16)
            return QCoreApplication::translate("Picture", "Grey Targa files must have 8 or 16 bits per pixel.");
    } else if (h.imageType == 2 || h.imageType == 10) {
        if (h.depth != 15 && h.depth != 16 && h.depth != 24 && h.depth != 32)
            return QCoreApplication::translate("Picture",
                                               "True-colour Targa files must have 15, 16, 24 or 32 bits per pixel.");
    } else {
        return QCoreApplication::translate("Picture", "Targa image type %1 is not read.").arg(h.imageType);
    }
    return QString();
}

QList<QRgb> ReadColourMap(ByteReader& reader, const TgaHeader& h)
{
    // Entries take whole bytes, so 15 bits occupy (15 + 7) / 8 = 2.
    const int entrySize = (h.mapEntryBits + 7) / 8;
    // The file's map may start above index 0, and the slots before it stay black: a first index of
    // 16 with 16 entries makes a table of 32.
    QList<QRgb> table(qMin(256, h.mapFirst + h.mapLength), qRgb(0, 0, 0));
    for (int i = 0; i < h.mapLength; ++i) {
        const QByteArrayView entry = reader.Take(entrySize);
        // An empty table is the sign of failure to DecodeTga. A map that declares no entries from
        // index 0 gives the same answer.
        if (entry.isEmpty())
            return {};
        const int index = h.mapFirst + i;
        // Entries past index 255 are still taken from the reader, because the pixels follow the
        // whole map, but they are not stored.
        if (index < table.size())
            table[index] = ReadColour(reinterpret_cast<const quint8*>(entry.data()), h.mapEntryBits,
                                      h.mapEntryBits == 32 && h.AlphaBits() > 0);
    }
    return table;
}

// Takes p as one pixel in the file's form and x as the column in the picture; line must belong to
// a picture of the format OutputFormat chose for h.
void StorePixel(QImage& image, uchar* line, int x, const quint8* p, const TgaHeader& h)
{
    switch (image.format()) {
        case QImage::Format_Indexed8:
        case QImage::Format_Grayscale8:
            line[x] = p[0];
            break;
        case QImage::Format_RGB888: {
            const QRgb c = ReadColour(p, h.depth, false);
            line[3 * x] = static_cast<uchar>(qRed(c));
            line[3 * x + 1] = static_cast<uchar>(qGreen(c));
            line[3 * x + 2] = static_cast<uchar>(qBlue(c));
            break;
        }
        default:
            // Grey with alpha repeats its level in all three channels and takes alpha from the
            // second byte. For 16-bit colour the alpha comes from the top bit, through Rgb555.
            reinterpret_cast<QRgb*>(line)[x] = h.Grey() ? qRgba(p[0], p[0], p[0], p[1]) : ReadColour(p, h.depth, true);
            break;
    }
}

}  // namespace

DecodeResult DecodeTga(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    ByteReader reader(bytes);
    TgaHeader h{};
    h.idLength = reader.U8();
    h.mapType = reader.U8();
    h.imageType = reader.U8();
    h.mapFirst = reader.Le16();
    h.mapLength = reader.Le16();
    h.mapEntryBits = reader.U8();
    reader.Skip(4);  // origin on screen
    h.width = reader.Le16();
    h.height = reader.Le16();
    h.depth = reader.U8();
    h.descriptor = reader.U8();
    if (reader.Overrun())
        return DecodeFailure(QCoreApplication::translate("Picture", "The Targa header is incomplete."));
    if (const QString error = CheckHeader(h); !error.isEmpty())
        return DecodeFailure(error);

    const QImage::Format format = OutputFormat(h);
    if (const QString error = CheckPictureSize(h.width, h.height, format, limits); !error.isEmpty())
        return DecodeFailure(error);

    // The identification field lies between the header and the colour map; a length of 0 skips
    // nothing.
    reader.Skip(h.idLength);
    QList<QRgb> table;
    if (h.ColourMapped()) {
        table = ReadColourMap(reader, h);
        if (table.isEmpty())
            return DecodeFailure(QCoreApplication::translate("Picture", "The Targa colour map is incomplete."));
    } else if (h.mapType == 1) {
        // A file without colour-mapped pixels may still carry a map, which must be passed over to
        // reach them: 256 entries of 24 bits are 768 bytes.
        reader.Skip(qsizetype(h.mapLength) * ((h.mapEntryBits + 7) / 8));
    }
    // The skips above are not tested one by one; this catches them together, before the picture's
    // memory is taken.
    if (reader.Overrun())
        return DecodeFailure(QCoreApplication::translate("Picture", "The Targa file ends too early."));

    DecodeResult decoded = NewPicture(h.width, h.height, format);
    if (decoded.image.isNull())
        return decoded;
    QImage& image = decoded.image;
    if (!table.isEmpty())
        image.setColorTable(table);

    // Packets code whole pixels: a byte giving the count (low seven bits,
    // plus one), then one pixel to repeat (top bit set) or that many pixels.
    const int pixelSize = (h.depth + 7) / 8;
    const auto readPacket = [pixelSize](ByteReader& data, quint8* pixel) {
        const quint8 header = data.U8();
        // A header of 0x83 is one pixel repeated 3 + 1 = 4 times, and 0x02 is three separate
        // pixels, which Fill then takes one at a time.
        const RunPacket packet{(header & 0x7F) + 1, (header & 0x80) != 0};
        if (packet.repeat) {
            const QByteArrayView repeated = data.Take(pixelSize);
            // At most 4 bytes, the size of the stream's unit buffer. If the data has run out
            // nothing is copied, and Fill asks Overrun before it uses the packet.
            if (!repeated.isEmpty())
                std::memcpy(pixel, repeated.data(), static_cast<size_t>(pixelSize));
        }
        return packet;
    };
    // For files that are not encoded, the stream takes pixels straight from the reader and does
    // not call readPacket.
    RunLengthStream pixels(reader, pixelSize, h.Encoded(), readPacket);
    QByteArray rowPixels(qsizetype(h.width) * pixelSize, '\0');
    for (int row = 0; row < h.height; ++row) {
        if (!pixels.Fill(rowPixels))
            return DecodeFailure(QCoreApplication::translate("Picture", "The Targa file ends too early."));
        uchar* line = image.scanLine(h.TopOrigin() ? row : h.height - 1 - row);
        const auto* pixel = reinterpret_cast<const quint8*>(rowPixels.constData());
        // With a right origin the row is mirrored: at a width of 50, column 0 lands at x = 49.
        for (int column = 0; column < h.width; ++column, pixel += pixelSize)
            StorePixel(image, line, h.RightOrigin() ? h.width - 1 - column : column, pixel, h);
    }
    return decoded;
}
