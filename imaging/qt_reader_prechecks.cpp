/*
 * Checks the sizes that BMP and PNM headers announce before the picture itself is decoded. Both
 * functions return an empty string when they find no objection and otherwise the message to show.
 * PrecheckBmp also compares the file's length with the room its rows need.
 */
#include "imaging/qt_reader_prechecks.h"

#include "imaging/byte_reader.h"
#include "imaging/pnm_text.h"

namespace {

constexpr quint32 kOs2InfoSize = 12;
constexpr quint32 kUncompressed = 0;
constexpr quint32 kBitFields = 3;

}  // namespace

QString PrecheckBmp(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    ByteReader reader(bytes, 10);
    const quint32 pixelOffset = reader.Le32();
    const quint32 infoSize = reader.Le32();
    qint64 width = 0, height = 0;
    quint16 bits = 0;
    quint32 compression = kUncompressed;
    // This short header stores width and height as 16-bit numbers and has no compression field, so
    // compression keeps its starting value.
    if (infoSize == kOs2InfoSize) {
        width = reader.Le16();
        height = reader.Le16();
        reader.Skip(2);  // planes
        bits = reader.Le16();
    } else {
        width = static_cast<qint32>(reader.Le32());
        // The cast to qint32 keeps the sign, and the 64-bit variable lets qAbs turn even the
        // lowest 32-bit value positive.
        height = static_cast<qint32>(reader.Le32());
        reader.Skip(2);  // planes
        bits = reader.Le16();
        compression = reader.Le32();
    }
    if (reader.Overrun())
        return QStringLiteral("The bitmap header is incomplete.");
    // A negative height stores the rows top down.
    height = qAbs(height);
    if (const QString error = CheckPictureSize(width, height, 4, limits); !error.isEmpty())
        return error;
    // Rows packed in another way have no fixed length, so the length test below cannot be applied
    // to them.
    if (compression != kUncompressed && compression != kBitFields)
        return QString();
    // Rows are padded to whole groups of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 groups, 16 bytes.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    if (pixelOffset < 14 + infoSize || bytes.size() - qint64(pixelOffset) < rowBytes * height)
        return QStringLiteral("The bitmap file ends before its last row.");
    return QString();
}

QString PrecheckPnm(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    qint64 width = 0, height = 0;
    if (!ReadPnmSize(bytes, &width, &height))
        return QStringLiteral("The PNM header cannot be read.");
    // Qt reads every kind into 32-bit pixels.
    return CheckPictureSize(width, height, 4, limits);
}
