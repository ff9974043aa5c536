/*
 * Examines the raw bytes of a bitmap, PNM or PNG file and answers with a reason for refusing it,
 * or an empty string. The checks are independent and keep no state between calls. The two that use
 * ByteReader make several reads in a row and ask Overrun afterwards, before they act on the
 * values.
 */
#include "core/imaging/qt_reader_prechecks.h"

#include <QCoreApplication>

#include <zlib.h>

#include "core/imaging/byte_reader.h"
#include "core/imaging/pnm_text.h"

namespace {

constexpr quint32 kOs2InfoSize = 12;
constexpr quint32 kUncompressed = 0;
constexpr quint32 kBitFields = 3;
constexpr qsizetype kPngSignatureSize = 8;
constexpr quint32 kLargestPngChunk = 0x7FFFFFFF;

// An empty type would pass, so the caller asks Overrun first.
bool IsPngChunkType(QByteArrayView type)
{
    for (const char c : type) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

}  // namespace

QString PrecheckBmp(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    // Byte 10 of the file header holds the offset of the pixels; the info header, starting with
    // its own size, follows at byte 14.
    ByteReader reader(bytes, 10);
    const quint32 pixelOffset = reader.Le32();
    const quint32 infoSize = reader.Le32();
    qint64 width = 0, height = 0;
    quint16 bits = 0;
    quint32 compression = kUncompressed;
    if (infoSize == kOs2InfoSize) {
        width = reader.Le16();
        height = reader.Le16();
        reader.Skip(2);  // planes
        bits = reader.Le16();
    } else {
        // The cast to signed comes before widening, so 0xFFFFFFFF is read as -1. In 64 bits even
        // -2147483648 has a positive counterpart for qAbs below.
        width = static_cast<qint32>(reader.Le32());
        height = static_cast<qint32>(reader.Le32());
        reader.Skip(2);  // planes
        bits = reader.Le16();
        compression = reader.Le32();
    }
    if (reader.Overrun())
        return QCoreApplication::translate("Picture", "The bitmap header is incomplete.");
    // A negative height stores the rows top down.
    height = qAbs(height);
    if (const QString error = CheckPictureSize(width, height, 4, limits); !error.isEmpty())
        return error;
    // The length of compressed rows does not follow from the header, so the test for missing rows
    // cannot be made.
    if (compression != kUncompressed && compression != kBitFields)
        return QString();
    // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, and (240 + 31) / 32 * 4 = 32
    // bytes.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    // Pixels cannot start inside the headers. The subtraction is signed, so an offset past the end
    // gives a negative remainder and is refused.
    if (pixelOffset < 14 + infoSize || bytes.size() - qint64(pixelOffset) < rowBytes * height)
        return QCoreApplication::translate("Picture", "The bitmap file ends before its last row.");
    return QString();
}

QString PrecheckPnm(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    qint64 width = 0, height = 0;
    if (!ReadPnmSize(bytes, &width, &height))
        return QCoreApplication::translate("Picture", "The PNM header cannot be read.");
    // Qt reads every kind into 32-bit pixels.
    return CheckPictureSize(width, height, 4, limits);
}

// Each turn takes one chunk: length, type, data, checksum. A turn moves on by at least 12 bytes,
// so a file without IEND ends in an overrun; bytes after IEND are not looked at.
QString PrecheckPng(QByteArrayView bytes)
{
    ByteReader reader(bytes, kPngSignatureSize);
    bool first = true;
    while (true) {
        const quint32 length = reader.Be32();
        const qsizetype typeStart = reader.Position();
        const QByteArrayView type = reader.Take(4);
        if (reader.Overrun())
            return QCoreApplication::translate("Picture", "The PNG file ends before its IEND chunk.");
        // The length is bounded before it is used, so type and data together still fit the uInt
        // that crc32 takes. The length field lies 4 bytes before the type, hence the position
        // reported.
        if (!IsPngChunkType(type) || length > kLargestPngChunk)
            return QCoreApplication::translate("Picture",
                                               "The PNG file is damaged: a chunk at byte %1 is not well-formed.")
                .arg(typeStart - 4);
        if (first && type != "IHDR")
            return QCoreApplication::translate("Picture", "The PNG file does not begin with its IHDR chunk.");
        first = false;
        reader.Skip(qsizetype(length));
        const quint32 stored = reader.Be32();
        if (reader.Overrun())
            return QCoreApplication::translate("Picture", "The PNG file ends inside its %1 chunk.")
                .arg(QLatin1StringView(type));
        // The checksum covers type and data but not the length. sliced needs a range inside the
        // data, which the overrun test above ensures.
        const QByteArrayView checked = bytes.sliced(typeStart, 4 + qsizetype(length));
        const uLong computed = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), uInt(checked.size()));
        if (computed != stored)
            return QCoreApplication::translate(
                       "Picture", "The PNG file is damaged: the checksum of its %1 chunk at byte %2 is wrong.")
                .arg(QLatin1StringView(type))
                .arg(typeStart - 4);
        if (type == "IEND")
            return QString();
    }
}
