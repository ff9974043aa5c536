/*
 * Pulls one number out of a JPEG's Exif block and turns a picture by it. ReadExifOrientation
 * checks the signature, settles the byte order, then walks the first directory's entries until it
 * meets the orientation tag. Malformed input gives 1, which ApplyExifOrientation answers with the
 * unchanged picture, so a damaged block costs the turn and not the picture.
 */
#include "core/imaging/exif_orientation.h"

#include <algorithm>

#include <QTransform>

namespace {

constexpr unsigned short kOrientationTag = 0x0112;

// Offsets count from the byte-order mark, not from the segment's start. U16 and U32 do not check
// them, so Has must come first.
struct TiffView {
    const unsigned char* data;
    unsigned int length;
    bool bigEndian;

    // Subtracting instead of adding keeps a huge offset from wrapping round: with length 20,
    // offset 12 and count 12 the test is 12 <= 8, which fails.
    bool Has(unsigned int offset, unsigned int count) const { return offset <= length && count <= length - offset; }
    unsigned int U16(unsigned int offset) const
    {
        const unsigned int a = data[offset], b = data[offset + 1];
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    }
    unsigned int U32(unsigned int offset) const
    {
        const unsigned int hi = U16(bigEndian ? offset : offset + 2);
        const unsigned int lo = U16(bigEndian ? offset + 2 : offset);
        return hi << 16 | lo;
    }
};

}  // namespace

int ReadExifOrientation(const unsigned char* segment, unsigned int length)
{
    // "Exif\0\0", then a TIFF header and the offset of the first directory.
    static const unsigned char kExif[6] = {'E', 'x', 'i', 'f', 0, 0};
    // Fourteen bytes cover the signature and the eight TIFF bytes that are read below without
    // asking Has.
    if (length < 6 + 8 || std::equal(kExif, kExif + 6, segment) == false)
        return 1;
    TiffView tiff{segment + 6, length - 6, false};
    if (tiff.data[0] == 'M' && tiff.data[1] == 'M')
        tiff.bigEndian = true;
    else if (!(tiff.data[0] == 'I' && tiff.data[1] == 'I'))
        return 1;
    if (tiff.U16(2) != 42)
        return 1;
    const unsigned int directory = tiff.U32(4);
    if (!tiff.Has(directory, 2))
        return 1;
    const unsigned int entries = tiff.U16(directory);
    for (unsigned int i = 0; i < entries; ++i) {
        const unsigned int entry = directory + 2 + 12 * i;
        if (!tiff.Has(entry, 12))
            return 1;
        if (tiff.U16(entry) == kOrientationTag) {
            // A SHORT held in the first two bytes of the value field.
            const unsigned int value = tiff.U16(entry + 8);
            return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
        }
    }
    return 1;
}

QImage ApplyExifOrientation(const QImage& image, int orientation)
{
    // Mirror first, then turn clockwise: 2 mirror, 3 half turn, 4 flip,
    // 5 flip and quarter turn, 6 quarter turn, 7 mirror and quarter turn,
    // 8 three quarters.
    switch (orientation) {
        case 2:
            return image.mirrored(true, false);
        case 3:
            return image.mirrored(true, true);
        case 4:
            return image.mirrored(false, true);
        case 5:
            // The flip takes the top-left pixel to the bottom left and the clockwise turn brings
            // it back to the top left, so rows become columns.
            return image.mirrored(false, true).transformed(QTransform().rotate(90));
        case 6:
            return image.transformed(QTransform().rotate(90));
        case 7:
            return image.mirrored(true, false).transformed(QTransform().rotate(90));
        case 8:
            return image.transformed(QTransform().rotate(270));
        default:
            return image;
    }
}
