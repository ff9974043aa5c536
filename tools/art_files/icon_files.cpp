/*
 * Builds Windows icon and cursor files in memory from QImages. The public functions choose a file
 * type, the directory fields and an image encoder, and WriteFile puts them together. An encoder
 * turns one picture into a bitmap header, its colours and a one-bit mask, all little-endian and
 * with rows bottom-up. WriteFile needs the finished bodies before it can write the directory,
 * because the entries give their sizes and offsets.
 */
#include "tools/art_files/icon_files.h"

#include <climits>

#include <QtEndian>

namespace {

constexpr quint16 kIconType = 1;
constexpr quint16 kCursorType = 2;
constexpr quint32 kHeaderSize = 6;
constexpr quint32 kEntrySize = 16;
constexpr quint32 kInfoHeaderSize = 40;

// The position in this table is what gets stored in the pixels, and SixteenColourImage writes the
// table out in the same order, so both change together.
const QRgb kPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

void Append16(QByteArray& bytes, quint16 value)
{
    char buffer[2];
    // Gives the same bytes on any host: 40 becomes 28 00 in hexadecimal.
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void Append32(QByteArray& bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

// Rows of bitmaps in the file are padded to four bytes and run bottom-up.
int RowBytes(int width, int bitsPerPixel)
{
    // Rounds the bits up to whole 32-bit words. A 20-pixel row at 4 bits is 80 bits: 111 / 32 = 3
    // words, 12 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

int NearestColour(QRgb rgb)
{
    int nBest = 0;
    int nBestDistance = INT_MAX;
    for (int i = 0; i < 16; ++i) {
        const int dr = qRed(rgb) - qRed(kPalette[i]);
        const int dg = qGreen(rgb) - qGreen(kPalette[i]);
        const int db = qBlue(rgb) - qBlue(kPalette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly less, so the earlier entry wins a tie: (64, 0, 0) is equally far from black and
        // from dark red, and becomes black.
        if (distance < nBestDistance) {
            nBest = i;
            nBestDistance = distance;
        }
    }
    return nBest;
}

bool Transparent(QRgb pixel)
{
    // Alpha 127 is transparent, 128 is opaque.
    return qAlpha(pixel) < 128;
}

// One bit a pixel, set where the pixel is transparent.
QByteArray Mask(const QImage& image)
{
    const int stride = RowBytes(image.width(), 1);
    QByteArray mask(qsizetype(stride) * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        // Picture row 0 goes to the last row of the file data. The padding bits stay zero from the
        // fill above.
        char* row = mask.data() + qsizetype(image.height() - 1 - y) * stride;
        for (int x = 0; x < image.width(); ++x) {
            if (Transparent(image.pixel(x, y)))
                row[x / 8] = static_cast<char>(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        }
    }
    return mask;
}

// An image starts with a bitmap header giving twice its height: the colours,
// then the mask below them.
void AppendInfoHeader(QByteArray& bytes, const QImage& image, quint16 bitsPerPixel, qsizetype dataBytes)
{
    // The fields written here add up to the 40 bytes announced, so adding or dropping one breaks
    // the header.
    Append32(bytes, kInfoHeaderSize);
    Append32(bytes, quint32(image.width()));
    Append32(bytes, quint32(image.height() * 2));
    Append16(bytes, 1);  // planes
    Append16(bytes, bitsPerPixel);
    Append32(bytes, 0);  // no compression
    Append32(bytes, quint32(dataBytes));
    for (int i = 0; i < 4; ++i)
        Append32(bytes, 0);  // resolution and colour counts
}

QByteArray SixteenColourImage(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int stride = RowBytes(image.width(), 4);
    QByteArray colours(qsizetype(stride) * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        char* row = colours.data() + qsizetype(image.height() - 1 - y) * stride;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A transparent pixel keeps index 0, black. Readers combine the colours with the
            // background by exclusive or where the mask is set, and black leaves it unchanged.
            if (Transparent(pixel))
                continue;
            const int index = NearestColour(pixel);
            // Two pixels share a byte, the left one in the high half: x = 5 with index 9 sets the
            // low half of byte 2.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
    }
    const QByteArray mask = Mask(image);
    QByteArray bytes;
    // The size leaves out the 64 bytes of palette. For 32 x 32 it is 512 + 128 = 640.
    AppendInfoHeader(bytes, image, 4, colours.size() + mask.size());
    for (QRgb colour : kPalette)
        Append32(bytes, colour & 0xFFFFFF);  // B, G, R and a zero byte
    return bytes + colours + mask;
}

QByteArray TrueColourImage(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QByteArray mask = Mask(image);
    QByteArray bytes;
    AppendInfoHeader(bytes, image, 32, qsizetype(image.width()) * image.height() * 4 + mask.size());
    for (int y = image.height() - 1; y >= 0; --y) {
        // Reading the line as QRgb relies on the conversion to ARGB32 above. At four bytes a pixel
        // the rows need no padding.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            Append32(bytes, line[x]);  // B, G, R, A in little-endian order
    }
    return bytes + mask;
}

// What each directory entry says besides the image's size and place.
struct EntryFields {
    quint8 colours;  // 0 without a colour table
    // An icon's planes and bits per pixel; a cursor's hot spot.
    quint16 first, second;
};

// A directory of the images, then the images.
QByteArray WriteFile(quint16 type, EntryFields fields, const QList<QImage>& images,
                     QByteArray (*writeImage)(const QImage&))
{
    QList<QByteArray> bodies;
    for (const QImage& image : images)
        bodies << writeImage(image);
    QByteArray bytes;
    Append16(bytes, 0);
    Append16(bytes, type);
    Append16(bytes, quint16(images.size()));
    // Images start right after the directory. With two of 744 bytes each, the first is at 6 + 32 =
    // 38 and the second at 782.
    quint32 offset = kHeaderSize + kEntrySize * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // One byte holds sizes up to 255, and 256 wraps to 0; a larger picture cannot be described
        // here.
        bytes.append(char(images[i].width() & 0xFF));  // 0 stands for 256
        bytes.append(char(images[i].height() & 0xFF));
        bytes.append(char(fields.colours));
        bytes.append('\0');
        Append16(bytes, fields.first);
        Append16(bytes, fields.second);
        Append32(bytes, quint32(bodies[i].size()));
        Append32(bytes, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        bytes.append(body);
    return bytes;
}

}  // namespace

QByteArray WriteSixteenColourIcon(const QList<QImage>& images)
{
    return WriteFile(kIconType, {16, 1, 4}, images, SixteenColourImage);
}

QByteArray WriteIconFile(const QList<QImage>& images)
{
    return WriteFile(kIconType, {0, 1, 32}, images, TrueColourImage);
}

QByteArray WriteCursorFile(const QImage& image, QPoint hotSpot)
{
    // The hot spot takes the place of planes and bits per pixel, which the bitmap header still
    // gives.
    return WriteFile(kCursorType, {0, quint16(hotSpot.x()), quint16(hotSpot.y())}, {image}, TrueColourImage);
}
