/*
 * Reads a header of big-endian 32-bit fields, an optional colour map and then the rows, all
 * through one ByteReader, so the steps must keep the file's order. CheckHeader refuses unknown
 * kinds and CheckPictureSize refuses sizes before the picture is made. Plain and encoded rows both
 * come through a RunLengthStream of single bytes, which calls ReadPacket for encoded data, and
 * StoreRow then arranges each row for the QImage.
 */
#include "core/imaging/sun_raster_decoder.h"

#include <algorithm>

#include <QCoreApplication>

#include "core/imaging/byte_reader.h"
#include "core/imaging/run_length.h"

namespace {

constexpr quint32 kMagic = 0x59A66A95u;
constexpr quint32 kTypeOld = 0, kTypeStandard = 1, kTypeByteEncoded = 2, kTypeRgb = 3;
constexpr quint32 kMapNone = 0, kMapEqualRgb = 1, kMapRaw = 2;
constexpr quint8 kEscape = 0x80;

// Width and height stay unsigned as read; they are cast to int once CheckPictureSize has accepted
// them.
struct SunHeader {
    quint32 width, height, depth, type, mapType, mapLength;
};

// Byte-encoded data: 0x80 n v repeats v n + 1 times, 0x80 0 is a single
// 0x80, any other byte stands for itself.
RunPacket ReadPacket(ByteReader& reader, quint8* value)
{
    *value = reader.U8();
    // The byte is already taken from the reader, so it is passed on as a repeat of one. A packet
    // without repeat would make Fill take another byte.
    if (*value != kEscape)
        return RunPacket{1, true};
    const quint8 count = reader.U8();
    // The value still holds 0x80 here, the byte this pair stands for.
    if (count == 0)
        return RunPacket{1, true};
    *value = reader.U8();
    // The bytes 0x80 4 7 give five sevens. The sum is an int, so a count of 255 gives 256 and does
    // not wrap.
    return RunPacket{count + 1, true};
}

QList<QRgb> ReadColourMap(ByteReader& reader, const SunHeader& h)
{
    // All reds, then all greens, then all blues.
    const int count = static_cast<int>(h.mapLength / 3);
    // Taken at its full length, even if that is no multiple of 3, so that the reader stands at the
    // first row afterwards.
    const QByteArrayView map = reader.Take(h.mapLength);
    QList<QRgb> table;
    // A map of 6 bytes has 2 colours, and colour 1 is made of bytes 1, 3 and 5. More than 256
    // colours could not be reached by an 8-bit index.
    for (int i = 0; i < qMin(count, 256) && !map.isEmpty(); ++i)
        table.append(qRgb(quint8(map[i]), quint8(map[count + i]), quint8(map[2 * count + i])));
    return table;
}

// Later code relies on this: OutputFormat and StoreRow take any depth above 8 to be 24 or 32.
QString CheckHeader(const SunHeader& h)
{
    if (h.type != kTypeOld && h.type != kTypeStandard && h.type != kTypeByteEncoded && h.type != kTypeRgb)
        return QCoreApplication::translate("Picture", "Sun raster type %1 is not read.").arg(h.type);
    if (h.depth != 1 && h.depth != 8 && h.depth != 24 && h.depth != 32)
        return QCoreApplication::translate("Picture", "Sun raster files of depth %1 are not read.").arg(h.depth);
    if (h.mapType != kMapNone && h.mapType != kMapEqualRgb && h.mapType != kMapRaw)
        return QCoreApplication::translate("Picture", "Sun raster colour map type %1 is not read.").arg(h.mapType);
    return QString();
}

QImage::Format OutputFormat(const SunHeader& h, bool hasTable)
{
    switch (h.depth) {
        case 1:
            return QImage::Format_Mono;
        case 8:
            // Without a table the bytes are themselves grey levels.
            return hasTable ? QImage::Format_Indexed8 : QImage::Format_Grayscale8;
        default:
            return QImage::Format_RGB888;
    }
}

void StoreRow(const SunHeader& h, const QByteArray& row, QImage& image, int y)
{
    uchar* line = image.scanLine(y);
    const auto* p = reinterpret_cast<const quint8*>(row.constData());
    if (h.depth <= 8) {
        // Copies the bytes that hold pixels and leaves out the file's row padding: 9 pixels of 1
        // bit take (9 + 7) / 8 = 2 bytes. Format_Mono has its leftmost pixel in the top bit, so
        // the bits need no reordering.
        std::copy_n(p, (h.width * h.depth + 7) / 8, line);
        return;
    }
    // 24 bits: BGR (RGB in type 3); 32 bits: a pad byte first, which the
    // format leaves unused.
    const int step = static_cast<int>(h.depth / 8);
    const int skip = h.depth == 32 ? 1 : 0;
    const bool rgb = h.type == kTypeRgb;
    for (quint32 x = 0; x < h.width; ++x, p += step, line += 3) {
        // For 32 bits in the usual order, red is p[3], green p[2] and blue p[1].
        line[0] = p[skip + (rgb ? 0 : 2)];
        line[1] = p[skip + 1];
        line[2] = p[skip + (rgb ? 2 : 0)];
    }
}

}  // namespace

DecodeResult DecodeSunRaster(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    ByteReader reader(bytes);
    if (reader.Be32() != kMagic)
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a Sun raster file."));
    SunHeader h{};
    h.width = reader.Be32();
    h.height = reader.Be32();
    h.depth = reader.Be32();
    reader.Skip(4);  // data length, zero in old files
    h.type = reader.Be32();
    h.mapType = reader.Be32();
    h.mapLength = reader.Be32();
    if (reader.Overrun())
        return DecodeFailure(QCoreApplication::translate("Picture", "The Sun raster header is incomplete."));
    if (const QString error = CheckHeader(h); !error.isEmpty())
        return DecodeFailure(error);
    if (const QString error = CheckPictureSize(h.width, h.height, h.depth <= 8 ? 1 : 3, limits); !error.isEmpty())
        return DecodeFailure(error);

    QList<QRgb> table;
    // A map of another kind, or one beside deep pixels, is passed over by its length because the
    // rows start after it.
    if (h.mapType == kMapEqualRgb && h.depth <= 8)
        table = ReadColourMap(reader, h);
    else
        reader.Skip(h.mapLength);
    if (reader.Overrun())
        return DecodeFailure(QCoreApplication::translate("Picture", "The Sun raster colour map is incomplete."));
    // Both values of a 1-bit pixel need a colour, so a missing or one-entry table is replaced.
    if (h.depth == 1 && table.size() < 2)
        table = {qRgb(255, 255, 255), qRgb(0, 0, 0)};  // 0 is white, 1 black

    DecodeResult decoded =
        NewPicture(static_cast<int>(h.width), static_cast<int>(h.height), OutputFormat(h, !table.isEmpty()));
    if (decoded.image.isNull())
        return decoded;
    QImage& image = decoded.image;
    // The other two formats have no colour table; their pixels are the colours.
    if (image.format() != QImage::Format_Grayscale8 && image.format() != QImage::Format_RGB888)
        image.setColorTable(table);

    // Rows are padded to a multiple of 16 bits.
    QByteArray row(qsizetype((qint64(h.width) * h.depth + 15) / 16 * 2), '\0');
    // Made once for the whole picture, since it keeps the unfinished packet from one row to the
    // next.
    RunLengthStream stream(reader, 1, h.type == kTypeByteEncoded, ReadPacket);
    for (quint32 y = 0; y < h.height; ++y) {
        // The row is filled with its padding included, so that the next one starts in the right
        // place: 3 pixels of 24 bits are 9 bytes, padded to 10.
        if (!stream.Fill(row))
            return DecodeFailure(QCoreApplication::translate("Picture", "The Sun raster file ends too early."));
        StoreRow(h, row, image, static_cast<int>(y));
    }
    return decoded;
}
