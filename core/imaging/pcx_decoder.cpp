/*
 * Decodes PCX pictures, and the first page of a DCX container by cutting out its bytes and passing
 * them to the PCX path. DecodePcx reads the header fields in file order, checks them, and picks an
 * RGB, ARGB or indexed image. It then unpacks one row at a time, all planes together, into a
 * buffer from which StoreRow assembles the pixels. The header checks must come first, because
 * OutputFormat, ColourTable and StoreRow rely on them for their indexing and shifts.
 */
#include "core/imaging/pcx_decoder.h"

#include <QCoreApplication>

#include "core/imaging/byte_reader.h"
#include "core/imaging/run_length.h"

namespace {

constexpr int kHeaderSize = 128;
constexpr quint32 kDcxMagic = 987654321u;
constexpr int kDcxMaxPages = 1023;
constexpr quint8 kPaletteVersion = 5;

struct PcxHeader {
    // Here bits counts the bits of a pixel within one plane; a whole pixel has bits * planes.
    quint8 version, encoding, bits, planes;
    int width, height;
    // The length of one plane's row, not of all planes together.
    int bytesPerLine;
    QList<QRgb> palette16;
};

QList<QRgb> ReadPalette(ByteReader& reader, int count)
{
    QList<QRgb> table;
    for (int i = 0; i < count; ++i) {
        // Separate initialisers run from left to right, which keeps the byte order red, green,
        // blue; reads placed directly in the qRgb call would have no fixed order.
        const quint8 r = reader.U8(), g = reader.U8(), b = reader.U8();
        table.append(qRgb(r, g, b));
    }
    return table;
}

// The 256-colour palette stored after the pixels: a 0x0C byte, then 768.
QList<QRgb> TrailingPalette(QByteArrayView bytes)
{
    // The 769 bytes are the marker and 256 * 3 colour bytes. Counting the header as well keeps the
    // palette from overlapping it. An empty list means that no palette was found.
    if (bytes.size() < kHeaderSize + 769 || bytes[bytes.size() - 769] != 0x0C)
        return {};
    ByteReader reader(bytes, bytes.size() - 768);
    return ReadPalette(reader, 256);
}

QList<QRgb> GreyRamp()
{
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, i, i));
    return table;
}

// Run-length packets: a byte with both top bits set repeats the next byte
// (count in its low six bits, which may be zero); any other byte stands for
// itself.
RunPacket ReadPacket(ByteReader& reader, quint8* value)
{
    // For example, 0xC5 0x20 stands for five bytes of 0x20. A single byte of 0xC0 or above can
    // only be stored as a run: 0xC1 0xF0 gives one 0xF0.
    const quint8 b = reader.U8();
    if ((b & 0xC0) != 0xC0) {
        *value = b;
        return RunPacket{1, true};
    }
    *value = reader.U8();
    return RunPacket{b & 0x3F, true};
}

QImage::Format OutputFormat(const PcxHeader& h)
{
    if (h.bits == 8 && h.planes == 3)
        return QImage::Format_RGB888;
    if (h.bits == 8 && h.planes == 4)
        return QImage::Format_ARGB32;
    return QImage::Format_Indexed8;
}

QString CheckHeader(const PcxHeader& h)
{
    const bool known = (h.planes == 1 && (h.bits == 1 || h.bits == 2 || h.bits == 4 || h.bits == 8))
                       || (h.bits == 1 && h.planes <= 4) || (h.bits == 8 && (h.planes == 3 || h.planes == 4));
    if (!known)
        return QCoreApplication::translate("Picture", "PCX files with %1 planes of %2 bits are not read.")
            .arg(h.planes)
            .arg(h.bits);
    // Rounds up to whole bytes: ten 1-bit pixels need (10 + 7) / 8 = 2. StoreRow relies on this to
    // stay inside each plane's row.
    if (h.bytesPerLine < (qint64(h.width) * h.bits + 7) / 8)
        return QCoreApplication::translate("Picture", "The PCX header declares rows shorter than the picture.");
    return QString();
}

QList<QRgb> ColourTable(const PcxHeader& h, QByteArrayView bytes)
{
    if (h.bits == 8) {
        // Version 5 files end with their palette; older ones are grey.
        const QList<QRgb> trailing = TrailingPalette(bytes);
        // A version 5 file without the palette yields an empty table, which DecodePcx reports as
        // an error.
        return !trailing.isEmpty() || h.version >= kPaletteVersion ? trailing : GreyRamp();
    }
    // At most 16 here, as 8-bit pictures have returned above: one plane of 4 bits or four planes
    // of 1 bit both give 1 << 4, which the header palette just covers.
    const int colours = 1 << (h.bits * h.planes);
    QList<QRgb> table = h.palette16.mid(0, colours);
    // Two-colour files often leave the header palette empty: black and white.
    if (colours == 2 && table[0] == table[1])
        table = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return table;
}

void StoreRow(const PcxHeader& h, const QByteArray& planes, uchar* line)
{
    // The planes of a row lie one after another, so plane n starts at n * stride.
    const auto* p = reinterpret_cast<const quint8*>(planes.constData());
    const int stride = h.bytesPerLine;
    for (int x = 0; x < h.width; ++x) {
        if (h.bits == 8 && h.planes >= 3) {
            const quint8 r = p[x], g = p[stride + x], b = p[2 * stride + x];
            if (h.planes == 4)
                reinterpret_cast<QRgb*>(line)[x] = qRgba(r, g, b, p[3 * stride + x]);
            else {
                line[3 * x] = r;
                line[3 * x + 1] = g;
                line[3 * x + 2] = b;
            }
        } else if (h.planes == 1) {
            // The leftmost pixel is in the highest bits. With 2 bits, pixel 5 is in byte 5 / 4 = 1
            // with shift 8 - 2 * (1 + 1) = 4, so bits 5 and 4 are taken.
            const int perByte = 8 / h.bits;
            const int shift = 8 - h.bits * (x % perByte + 1);
            line[x] = static_cast<uchar>((p[x / perByte] >> shift) & ((1 << h.bits) - 1));
        } else {
            // One bit of the index in each plane, lowest plane first.
            int index = 0;
            // Pixel 10 is bit 7 - 2 = 5 of byte 1 in each plane; set in planes 0 and 2 only, it
            // gives index 1 + 4 = 5.
            for (int plane = 0; plane < h.planes; ++plane)
                index |= ((p[plane * stride + x / 8] >> (7 - x % 8)) & 1) << plane;
            line[x] = static_cast<uchar>(index);
        }
    }
}

}  // namespace

DecodeResult DecodePcx(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    ByteReader reader(bytes);
    PcxHeader h{};
    if (reader.U8() != 0x0A)
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a PCX file."));
    h.version = reader.U8();
    h.encoding = reader.U8();
    h.bits = reader.U8();
    const int xMin = reader.Le16(), yMin = reader.Le16(), xMax = reader.Le16(), yMax = reader.Le16();
    reader.Skip(4);  // resolution
    h.palette16 = ReadPalette(reader, 16);
    reader.Skip(1);
    h.planes = reader.U8();
    h.bytesPerLine = reader.Le16();
    // One check after the reads covers all the fields above.
    if (reader.Overrun() || bytes.size() < kHeaderSize)
        return DecodeFailure(QCoreApplication::translate("Picture", "The PCX header is incomplete."));
    if (xMax < xMin || yMax < yMin)
        return DecodeFailure(QCoreApplication::translate("Picture", "The PCX header declares no pixels."));
    // Both corners belong to the picture, so 0 to 639 is 640 pixels wide.
    h.width = xMax - xMin + 1;
    h.height = yMax - yMin + 1;
    if (const QString error = CheckHeader(h); !error.isEmpty())
        return DecodeFailure(error);

    const QImage::Format format = OutputFormat(h);
    // Comes before NewPicture, so that an oversized header is refused before memory is requested
    // for it.
    if (const QString error = CheckPictureSize(h.width, h.height, format, limits); !error.isEmpty())
        return DecodeFailure(error);
    DecodeResult decoded = NewPicture(h.width, h.height, format);
    if (decoded.image.isNull())
        return decoded;
    QImage& image = decoded.image;
    if (format == QImage::Format_Indexed8) {
        const QList<QRgb> table = ColourTable(h, bytes);
        if (table.isEmpty())
            return DecodeFailure(QCoreApplication::translate("Picture", "The PCX file's colour palette is missing."));
        image.setColorTable(table);
    }

    // The fields read so far take 68 bytes; the other 60 of the header are passed over.
    reader.Skip(kHeaderSize - reader.Position());
    RunLengthStream stream(reader, 1, h.encoding == 1, ReadPacket);
    // Holds one row of every plane: three planes of 100 bytes make 300.
    QByteArray planes(qsizetype(h.bytesPerLine) * h.planes, '\0');
    for (int y = 0; y < h.height; ++y) {
        if (!stream.Fill(planes))
            return DecodeFailure(QCoreApplication::translate("Picture", "The PCX file ends too early."));
        StoreRow(h, planes, image.scanLine(y));
    }
    return decoded;
}

DecodeResult DecodeDcx(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    ByteReader reader(bytes);
    if (reader.Le32() != kDcxMagic)
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a DCX file."));
    const quint32 first = reader.Le32();
    // The first page ends where the second begins (or with the file).
    quint32 next = 0;
    // Starts at 1 because the first offset is already read. A zero ends the list, and offsets not
    // beyond the first page are passed over.
    for (int i = 1; i < kDcxMaxPages && next == 0 && !reader.AtEnd(); ++i) {
        const quint32 offset = reader.Le32();
        if (offset == 0)
            break;
        if (offset > first)
            next = offset;
    }
    // An offset below 8 would point into the magic number or the first offset itself. This also
    // keeps the slice below within the data.
    if (first < 8 || first >= bytes.size())
        return DecodeFailure(QCoreApplication::translate("Picture", "The DCX file holds no page."));
    // The end matters because DecodePcx looks for the 256-colour palette in the last 769 bytes it
    // is given. With pages at 4100 and 9000 the slice is 4900 bytes; a next offset past the file's
    // end falls back to the file's size.
    const qsizetype end = next > first && next <= bytes.size() ? next : bytes.size();
    return DecodePcx(bytes.sliced(first, end - first), limits);
}
