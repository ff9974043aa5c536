#include "icon_file_writer.h"

#include <QtEndian>

namespace {

constexpr quint16 kIconType = 1;
constexpr quint16 kCursorType = 2;
constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

void Append16(QByteArray& bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void Append32(QByteArray& bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

// The image as a bottom-up 32-bit device-independent bitmap followed by its
// 1-bit mask; the header gives twice the height, for image and mask.
QByteArray DibWithMask(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int maskStride = ((width + 31) / 32) * 4;
    QByteArray bytes;
    Append32(bytes, kInfoHeaderSize);
    Append32(bytes, quint32(width));
    Append32(bytes, quint32(height * 2));
    Append16(bytes, 1);   // planes
    Append16(bytes, 32);  // bits per pixel
    Append32(bytes, 0);   // no compression
    Append32(bytes, quint32(width * height * 4 + maskStride * height));
    for (int i = 0; i < 4; ++i)
        Append32(bytes, 0);  // resolution and colour counts
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            Append32(bytes, line[x]);  // B, G, R, A in little-endian order
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        }
        bytes.append(row);
    }
    return bytes;
}

// For an icon the two fields after the colour count are planes and bit
// count; for a cursor they are the hot spot.
QByteArray WriteFile(quint16 type, const QList<QImage>& images, QPoint hotSpot)
{
    QList<QByteArray> dibs;
    for (const QImage& image : images)
        dibs << DibWithMask(image);
    QByteArray bytes;
    Append16(bytes, 0);
    Append16(bytes, type);
    Append16(bytes, quint16(images.size()));
    quint32 offset = kHeaderSize + kEntrySize * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        bytes.append(char(images[i].width() & 0xFF));  // 0 stands for 256
        bytes.append(char(images[i].height() & 0xFF));
        bytes.append('\0');  // no colour table
        bytes.append('\0');
        Append16(bytes, type == kCursorType ? quint16(hotSpot.x()) : 1);
        Append16(bytes, type == kCursorType ? quint16(hotSpot.y()) : 32);
        Append32(bytes, quint32(dibs[i].size()));
        Append32(bytes, offset);
        offset += quint32(dibs[i].size());
    }
    for (const QByteArray& dib : dibs)
        bytes.append(dib);
    return bytes;
}

}  // namespace

QByteArray WriteIconFile(const QList<QImage>& images)
{
    return WriteFile(kIconType, images, {});
}

QByteArray WriteCursorFile(const QImage& image, QPoint hotSpot)
{
    return WriteFile(kCursorType, {image}, hotSpot);
}
