/*
 * Builds an icon file in memory. IconImage turns each picture into a complete image block of
 * header, palette, colour rows and mask rows. WriteSixteenColourIcon makes all the blocks first,
 * because the directory in front of them has to state their sizes and offsets. Numbers are written
 * little-endian throughout.
 */
#include "ico_writer.h"

#include <climits>

#include <QDataStream>
#include <QIODevice>

namespace {

// The position here is the pixel value stored in the file, and the table is written out in this
// order, so both uses must share it.
const QRgb kPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

int NearestColour(QRgb rgb)
{
    int nBest = 0;
    int nBestDistance = INT_MAX;
    for (int i = 0; i < 16; ++i) {
        const int dr = qRed(rgb) - qRed(kPalette[i]);
        const int dg = qGreen(rgb) - qGreen(kPalette[i]);
        const int db = qBlue(rgb) - qBlue(kPalette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        // A tie keeps the lower index: grey 160 is equally far from 192 and 128 and becomes entry
        // 7.
        if (distance < nBestDistance) {
            nBest = i;
            nBestDistance = distance;
        }
    }
    return nBest;
}

// Rows of bitmaps in the file are padded to four bytes and run bottom-up.
int RowBytes(int nWidth, int nBitsPerPixel)
{
    // A row of 16 pixels at 1 bit needs 2 bytes and gets 4; 32 pixels at 4 bits fill 16 exactly.
    return (nWidth * nBitsPerPixel + 31) / 32 * 4;
}

QByteArray IconImage(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int xorRow = RowBytes(w, 4);
    const int andRow = RowBytes(w, 1);
    // Both start as zeros because bits are only OR-ed in below; row padding stays zero.
    QByteArray colours(xorRow * h, '\0');
    QByteArray mask(andRow * h, '\0');
    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The colour stays at index 0, black, which together with the set mask bit lets the
            // background show unchanged.
            if (qAlpha(pixel) < 128) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                mask[row * andRow + x / 8] = static_cast<char>(mask[row * andRow + x / 8] | (0x80 >> (x % 8)));
                continue;
            }
            const int index = NearestColour(pixel);
            char& byte = colours[row * xorRow + x / 2];
            byte = static_cast<char>(byte | (x % 2 == 0 ? index << 4 : index));
        }
    }

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The height counts colour and mask rows together, so a 32 x 32 image states 64.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(4) << quint32(0)
        << quint32(colours.size() + mask.size()) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (QRgb colour : kPalette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    // Raw writing adds no length prefix, which streaming the QByteArray itself would.
    out.writeRawData(colours.constData(), static_cast<int>(colours.size()));
    out.writeRawData(mask.constData(), static_cast<int>(mask.size()));
    return bytes;
}

}  // namespace

QByteArray WriteSixteenColourIcon(const QList<QImage>& images)
{
    QList<QByteArray> bodies;
    for (const QImage& image : images)
        bodies << IconImage(image);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Data begins after the 6-byte header and 16 bytes per entry: two images give 38. A first
    // image of 32 x 32 takes 40 + 64 + 512 + 128 = 744 bytes, so the second starts at 782.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A width or height of 256 is written as 0; these icons are smaller.
        out << quint8(images[i].width()) << quint8(images[i].height()) << quint8(16) << quint8(0) << quint16(1)
            << quint16(4) << quint32(bodies[i].size()) << offset;
        offset += static_cast<quint32>(bodies[i].size());
    }
    // Must follow the order of the entries, as the offsets were added up that way.
    for (const QByteArray& body : bodies)
        out.writeRawData(body.constData(), static_cast<int>(body.size()));
    return bytes;
}
