/*
 * Decodes Targa pictures, plain or run-length encoded, into an indexed, grey, RGB or ARGB image.
 * DecodeTga reads the header, has CheckHeader refuse unsupported kinds, and lets OutputFormat
 * choose the image format that StorePixel later switches on. One ByteReader moves through header,
 * identification field, colour map and pixels, so each part must be read or skipped in that order.
 * PixelStream delivers pixels in file order, and DecodeTga alone decides where each one lands.
 */
#include "imaging/tga_decoder.h"

#include <cstring>

#include "imaging/byte_reader.h"

namespace {

struct TgaHeader {
    quint8 idLength, mapType, imageType;
    quint16 mapFirst, mapLength;
    quint8 mapEntryBits;
    quint16 width, height;
    quint8 depth, descriptor;

    // Enough as a test because CheckHeader lets only types 1, 2, 3, 9, 10 and 11 through.
    bool Encoded() const { return imageType >= 9; }
    bool ColourMapped() const { return imageType == 1 || imageType == 9; }
    bool Grey() const { return imageType == 3 || imageType == 11; }
    // The low four bits of the descriptor count the alpha bits per pixel. With a count of 0, a
    // fourth byte or a 16th bit is not taken as transparency.
    int AlphaBits() const { return descriptor & 0x0F; }
    bool TopOrigin() const { return (descriptor & 0x20) != 0; }
    bool RightOrigin() const { return (descriptor & 0x10) != 0; }
};

QRgb Rgb555(quint16 v, bool withAlpha)
{
    // Five bits per channel, red highest. Repeating the top three bits below the five stretches
    // the range fully: 31 becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
    const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
    const int alpha = withAlpha && (v & 0x8000) == 0 ? 0 : 255;
    return qRgba((r << 3) | (r >> 2), (g << 3) | (g >> 2), (b << 3) | (b >> 2), alpha);
}

// One pixel or colour-map entry of the given size (little-endian BGR[A]).
QRgb ReadColour(const quint8* p, int bits, bool withAlpha)
{
    // The caller must supply as many bytes as the size needs: two for 15 and 16 bits, three for
    // 24, four for 32. A 15-bit colour is opaque whatever its top bit holds.
    switch (bits) {
    case 15:
    case 16: return Rgb555(static_cast<quint16>(p[0] | (p[1] << 8)), withAlpha && bits == 16);
    case 24: return qRgb(p[2], p[1], p[0]);
    default: return qRgba(p[2], p[1], p[0], withAlpha ? p[3] : 255);
    }
}

// Pixels in file order, plain or from run-length packets (which may run
// across rows).
class PixelStream
{
public:
    PixelStream(ByteReader& reader, int size, bool encoded)
        : m_reader(reader), m_nSize(size), m_bEncoded(encoded) {}

    // The next pixel's bytes, or null when the data ends too early.
    const quint8* Next()
    {
        // The returned pointer leads to m_pixel, which the next call may overwrite, so a pixel
        // must be used before another is fetched.
        if (!m_bEncoded)
            return ReadPixel() ? m_pixel : nullptr;
        if (m_nLeft == 0) {
            const quint8 packet = m_reader.U8();
            if (m_reader.Overrun())
                return nullptr;
            // The top bit marks a repeated pixel and the low seven bits hold the count less one:
            // 0x83 repeats one pixel 4 times, 0x03 is followed by 4 separate pixels.
            m_bRepeat = (packet & 0x80) != 0;
            m_nLeft = (packet & 0x7F) + 1;
            // A repeated pixel is stored once, right after the packet byte, and is then served
            // from m_pixel until m_nLeft reaches 0.
            if (m_bRepeat && !ReadPixel())
                return nullptr;
        }
        if (!m_bRepeat && !ReadPixel())
            return nullptr;
        --m_nLeft;
        return m_pixel;
    }

private:
    bool ReadPixel()
    {
        const QByteArrayView bytes = m_reader.Take(m_nSize);
        if (bytes.isEmpty())
            return false;
        std::memcpy(m_pixel, bytes.data(), static_cast<size_t>(m_nSize));
        return true;
    }

    // A reference, so that the pixels continue where the header and the colour map stopped.
    ByteReader& m_reader;
    int m_nSize;
    bool m_bEncoded;
    bool m_bRepeat = false;
    int m_nLeft = 0;
    // Four bytes are enough because CheckHeader limits the depth to 32 bits.
    quint8 m_pixel[4] = {};
};

QImage::Format OutputFormat(const TgaHeader& h)
{
    // Transparency of a colour-mapped picture lies in its table, so the pixels stay plain indices.
    if (h.ColourMapped())
        return QImage::Format_Indexed8;
    if (h.Grey())
        return h.depth == 16 && h.AlphaBits() > 0 ? QImage::Format_ARGB32 : QImage::Format_Grayscale8;
    if (h.AlphaBits() > 0 && (h.depth == 32 || h.depth == 16))
        return QImage::Format_ARGB32;
    return QImage::Format_RGB888;
}

QString CheckHeader(const TgaHeader& h)
{
    if (h.ColourMapped()) {
        if (h.mapType != 1 || h.depth != 8)
            return QStringLiteral("Only colour-mapped Targa files with 8-bit indices are read.");
        if (h.mapEntryBits != 15 && h.mapEntryBits != 16 && h.mapEntryBits != 24 && h.mapEntryBits != 32)
            return QStringLiteral("The Targa colour map has entries of an unknown size.");
    } else if (h.Grey()) {
        if (h.depth != 8 && h.depth != 16)
            return QStringLiteral("Grey Targa files must have 8 or 16 bits per pixel.");
    } else if (h.imageType == 2 || h.imageType == 10) {
        if (h.depth != 15 && h.depth != 16 && h.depth != 24 && h.depth != 32)
            return QStringLiteral("True-colour Targa files must have 15, 16, 24 or 32 bits per pixel.");
    } else {
        return QStringLiteral("Targa image type %1 is not read.").arg(h.imageType);
    }
    return QString();
}

QList<QRgb> ReadColourMap(ByteReader& reader, const TgaHeader& h)
{
    // Rounded up to whole bytes, so a 15-bit entry takes 2.
    const int entrySize = (h.mapEntryBits + 7) / 8;
    // Entries before mapFirst stay black: a map of 16 entries starting at 16 gives a table of 32,
    // the first 16 black. An 8-bit index cannot reach beyond 256.
    QList<QRgb> table(qMin(256, h.mapFirst + h.mapLength), qRgb(0, 0, 0));
    for (int i = 0; i < h.mapLength; ++i) {
        const QByteArrayView entry = reader.Take(entrySize);
        if (entry.isEmpty())
            return {};
        const int index = h.mapFirst + i;
        // Entries past the table are read but not kept, so that the reader still ends at the first
        // pixel.
        if (index < table.size())
            table[index] = ReadColour(reinterpret_cast<const quint8*>(entry.data()), h.mapEntryBits,
                                      h.mapEntryBits == 32 && h.AlphaBits() > 0);
    }
    return table;
}

void StorePixel(QImage& image, uchar* line, int x, const quint8* p, const TgaHeader& h)
{
    // The image must have the format OutputFormat chose for this header, as the format alone tells
    // how to read p and how many bytes to write.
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
        // Only pixels with alpha come here: grey ones as a grey byte and an alpha byte, the others
        // with 16 or 32 bits.
        reinterpret_cast<QRgb*>(line)[x] = h.Grey() ? qRgba(p[0], p[0], p[0], p[1])
                                                    : ReadColour(p, h.depth, true);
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
        return DecodeFailure(QStringLiteral("The Targa header is incomplete."));
    // Must come before OutputFormat, which takes any type that is neither mapped nor grey for true
    // colour.
    if (const QString error = CheckHeader(h); !error.isEmpty())
        return DecodeFailure(error);

    const QImage::Format format = OutputFormat(h);
    // Measures the decoded image, not the file: 16-bit grey without alpha counts as 1 byte, since
    // its second byte is dropped.
    const int outputBytes = format == QImage::Format_ARGB32 ? 4 : format == QImage::Format_RGB888 ? 3 : 1;
    if (const QString error = CheckPictureSize(h.width, h.height, outputBytes, limits); !error.isEmpty())
        return DecodeFailure(error);

    reader.Skip(h.idLength);
    QList<QRgb> table;
    if (h.ColourMapped()) {
        table = ReadColourMap(reader, h);
        if (table.isEmpty())
            return DecodeFailure(QStringLiteral("The Targa colour map is incomplete."));
    } else if (h.mapType == 1) {
        // A picture that does not use a colour map may still carry one, and it has to be passed
        // over to reach the pixels.
        reader.Skip(qsizetype(h.mapLength) * ((h.mapEntryBits + 7) / 8));
    }
    if (reader.Overrun())
        return DecodeFailure(QStringLiteral("The Targa file ends too early."));

    QImage image(h.width, h.height, format);
    if (image.isNull())
        return DecodeFailure(QStringLiteral("Not enough memory for the picture."));
    if (!table.isEmpty())
        image.setColorTable(table);

    PixelStream pixels(reader, (h.depth + 7) / 8, h.Encoded());
    for (int row = 0; row < h.height; ++row) {
        uchar* line = image.scanLine(h.TopOrigin() ? row : h.height - 1 - row);
        for (int column = 0; column < h.width; ++column) {
            const quint8* pixel = pixels.Next();
            if (pixel == nullptr)
                return DecodeFailure(QStringLiteral("The Targa file ends too early."));
            // With the right-origin bit each row is mirrored: in a row 10 wide, the first pixel
            // goes to x = 9.
            StorePixel(image, line, h.RightOrigin() ? h.width - 1 - column : column, pixel, h);
        }
    }
    return DecodeResult{image, QString()};
}
