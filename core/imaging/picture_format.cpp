/*
 * Recognises a picture format from the first bytes and gives each format a display name. Fixed
 * signatures are compared first; after them come header checks, which end with formats that have
 * no real signature and are judged by whether their fields make sense together. The first match
 * wins, so the order of the tests is part of the result. A match speaks for the header only: no
 * pixels are decoded, and damaged data behind a good header is still recognised.
 */
#include "core/imaging/picture_format.h"

#include <array>
#include <cstring>

namespace {

// A byte past the end reads as 0, so the readers built on this need no bounds check of their own.
// Only the upper end is tested: i must not be negative.
quint8 At(QByteArrayView b, qsizetype i)
{
    return i < b.size() ? static_cast<quint8>(b[i]) : 0;
}

quint16 Le16(QByteArrayView b, qsizetype i)
{
    return static_cast<quint16>(At(b, i) | (At(b, i + 1) << 8));
}

// The upper half is widened before the shift, since a quint16 would be promoted to signed int and
// 0x8000 << 16 does not fit there. Bytes 28 00 00 00 give 40.
quint32 Le32(QByteArrayView b, qsizetype i)
{
    return Le16(b, i) | (quint32(Le16(b, i + 2)) << 16);
}

quint32 Be32(QByteArrayView b, qsizetype i)
{
    return (quint32(At(b, i)) << 24) | (At(b, i + 1) << 16) | (At(b, i + 2) << 8) | At(b, i + 3);
}

// The length is passed in because some signatures contain zero bytes, at which a C string
// comparison would stop. The size test must come first to keep memcmp within the data.
bool StartsWith(QByteArrayView b, const char* magic, qsizetype length)
{
    return b.size() >= length && std::memcmp(b.data(), magic, static_cast<size_t>(length)) == 0;
}

struct Signature {
    const char* magic;
    qsizetype length;
    PictureFormat format;
};

// Fixed byte signatures at offset 0.
constexpr std::array<Signature, 11> kSignatures = {{
    {"\x89PNG\r\n\x1a\n", 8, PictureFormat::Png},
    {"\xff\xd8\xff", 3, PictureFormat::Jpeg},
    {"GIF87a", 6, PictureFormat::Gif},
    {"GIF89a", 6, PictureFormat::Gif},
    {"II*\0", 4, PictureFormat::Tiff},
    {"MM\0*", 4, PictureFormat::Tiff},
    {"II+\0", 4, PictureFormat::Tiff},  // BigTIFF
    {"\0\0\0\x0cjP  \r\n\x87\n", 12, PictureFormat::Jp2},
    {"\xff\x4f\xff\x51", 4, PictureFormat::J2k},
    {"\x59\xa6\x6a\x95", 4, PictureFormat::SunRaster},
    {"\xd7\xcd\xc6\x9a", 4, PictureFormat::Wmf},  // placeable metafile
}};

bool IsBmp(QByteArrayView b)
{
    // "BM", then the size of the info header at 14: one of the known headers.
    if (!StartsWith(b, "BM", 2) || b.size() < 18)
        return false;
    const quint32 infoSize = Le32(b, 14);
    // Two letters are weak evidence, so this number decides: in a text that begins with "BM", four
    // letters or blanks read as a value far above 124.
    return infoSize == 12 || infoSize == 16 || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64
           || infoSize == 108 || infoSize == 124;
}

bool IsPnm(QByteArrayView b)
{
    // The byte after the digit must end the token, so "P6\n" passes and "P100" does not. The size
    // test guards the direct indexing.
    return b.size() >= 3 && b[0] == 'P' && b[1] >= '1' && b[1] <= '6'
           && (b[2] == ' ' || b[2] == '\t' || b[2] == '\r' || b[2] == '\n' || b[2] == '#');
}

bool IsPgx(QByteArrayView b)
{
    // "PG", blanks, then the byte order "ML" or "LM".
    if (!StartsWith(b, "PG", 2))
        return false;
    qsizetype i = 2;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\t'))
        ++i;
    // i > 2 demands at least one blank: "PG ML" stops at i = 3 and passes, "PGML" stays at 2 and
    // fails.
    return i > 2 && i + 1 < b.size() && ((b[i] == 'M' && b[i + 1] == 'L') || (b[i] == 'L' && b[i + 1] == 'M'));
}

bool IsIcoOrCur(QByteArrayView b)
{
    // Reserved 0, type 1 (icon) or 2 (cursor), at least one entry, and the
    // first entry's data after the directory.
    if (b.size() < 22 || Le16(b, 0) != 0)
        return false;
    const quint16 type = Le16(b, 2);
    const quint16 count = Le16(b, 4);
    if ((type != 1 && type != 2) || count == 0)
        return false;
    // The first entry: its reserved byte is zero and its data lies after the
    // directory, within the file.
    const quint32 size = Le32(b, 6 + 8);
    const quint32 offset = Le32(b, 6 + 12);
    // The directory is 6 bytes plus 16 for each entry, so with two entries the data may start at
    // 38 at the earliest. The sum is taken in 64 bits, as a large offset plus size could wrap
    // around in 32 and seem to fit.
    return At(b, 6 + 3) == 0 && offset >= 6u + 16u * count && size > 0 && qint64(offset) + size <= b.size();
}

bool IsWmf(QByteArrayView b)
{
    // A metafile without the placeable header: type 1 (memory) or 2 (disk),
    // header of 9 words, version 0x0100 or 0x0300.
    if (b.size() < 18)
        return false;
    const quint16 type = Le16(b, 0);
    const quint16 version = Le16(b, 4);
    return (type == 1 || type == 2) && Le16(b, 2) == 9 && (version == 0x0100 || version == 0x0300);
}

bool IsEmf(QByteArrayView b)
{
    // The first record is the header (type 1) with the signature " EMF" at 40.
    return b.size() >= 88 && Le32(b, 0) == 1 && Le32(b, 40) == 0x464D4520u;
}

bool IsDcx(QByteArrayView b)
{
    return b.size() >= 8 && Le32(b, 0) == 987654321u;
}

// One fixed byte proves little, so version, encoding, depth, planes and window must be plausible
// too. The window's corners are inclusive: equal minimum and maximum mean one pixel, not none.
bool IsPcx(QByteArrayView b)
{
    if (b.size() < 128 || At(b, 0) != 0x0A)
        return false;
    const quint8 version = At(b, 1);
    const quint8 encoding = At(b, 2);
    const quint8 bits = At(b, 3);
    const quint8 planes = At(b, 65);
    return (version == 0 || version == 2 || version == 3 || version == 4 || version == 5) && encoding <= 1
           && (bits == 1 || bits == 2 || bits == 4 || bits == 8) && planes >= 1 && planes <= 4
           && Le16(b, 8) >= Le16(b, 4) && Le16(b, 10) >= Le16(b, 6);
}

// Targa has no magic number at the start, so image type, colour map and depth have to agree. Types
// 9, 10 and 11 are the run-length forms of 1, 2 and 3 and share their rules.
bool IsTga(QByteArrayView b)
{
    if (b.size() < 18)
        return false;
    const quint8 mapType = At(b, 1);
    const quint8 imageType = At(b, 2);
    const quint8 mapEntryBits = At(b, 7);
    const quint8 depth = At(b, 16);
    const quint8 descriptor = At(b, 17);
    if (Le16(b, 12) == 0 || Le16(b, 14) == 0 || (descriptor & 0xC0) != 0)
        return false;
    const bool mapEntryOk = mapEntryBits == 15 || mapEntryBits == 16 || mapEntryBits == 24 || mapEntryBits == 32;
    switch (imageType) {
        case 1:
        case 9:
            // Colour-mapped pixels are indices, so a map with entries is required here; the other
            // types may carry one or not.
            return mapType == 1 && mapEntryOk && Le16(b, 5) > 0 && (depth == 8 || depth == 16);
        case 2:
        case 10:
            return mapType <= 1 && (depth == 15 || depth == 16 || depth == 24 || depth == 32);
        case 3:
        case 11:
            return mapType <= 1 && (depth == 8 || depth == 16);
        default:
            return false;
    }
}

bool IsJbig(QByteArrayView b)
{
    // The 20-byte header of a JBIG bi-level image entity: DL <= D, P planes,
    // a zero byte, non-zero sizes, MY = 0 and no undefined option bits.
    if (b.size() < 20)
        return false;
    const quint8 dl = At(b, 0);
    const quint8 d = At(b, 1);
    const quint8 planes = At(b, 2);
    // The sizes are big-endian here, unlike the fields of the other checks. Header bytes that are
    // all zero fail, because planes and sizes must not be 0.
    return dl <= d && d < 32 && planes >= 1 && At(b, 3) == 0 && Be32(b, 4) > 0 && Be32(b, 8) > 0 && Be32(b, 12) > 0
           && At(b, 17) == 0 && (At(b, 18) & 0xF0) == 0 && (At(b, 19) & 0x80) == 0;
}

}  // namespace

// Keep the looser checks last. A cursor begins 00 00 02 00, which Targa would read as no map and
// image type 2, so IsIcoOrCur goes before IsTga. Empty input fails every test and gives Unknown.
PictureFormat DetectPictureFormat(QByteArrayView bytes)
{
    for (const Signature& s : kSignatures) {
        if (StartsWith(bytes, s.magic, s.length))
            return s.format;
    }
    if (IsBmp(bytes))
        return PictureFormat::Bmp;
    if (IsEmf(bytes))
        return PictureFormat::Emf;
    if (IsDcx(bytes))
        return PictureFormat::Dcx;
    if (IsPnm(bytes))
        return PictureFormat::Pnm;
    if (IsPgx(bytes))
        return PictureFormat::Pgx;
    if (IsIcoOrCur(bytes))
        return PictureFormat::Ico;
    if (IsWmf(bytes))
        return PictureFormat::Wmf;
    if (IsPcx(bytes))
        return PictureFormat::Pcx;
    if (IsTga(bytes))
        return PictureFormat::Tga;
    if (IsJbig(bytes))
        return PictureFormat::Jbig;
    return PictureFormat::Unknown;
}

// Returns string literals, which the caller must not free; they are not translated.
const char* PictureFormatName(PictureFormat format)
{
    switch (format) {
        case PictureFormat::Bmp:
            return "BMP";
        case PictureFormat::Gif:
            return "GIF";
        case PictureFormat::Jpeg:
            return "JPEG";
        case PictureFormat::Png:
            return "PNG";
        case PictureFormat::Tiff:
            return "TIFF";
        case PictureFormat::Pnm:
            return "PNM";
        case PictureFormat::Ico:
            return "ICO";
        case PictureFormat::Jp2:
            return "JP2";
        case PictureFormat::J2k:
            return "J2K";
        case PictureFormat::Jbig:
            return "JBIG";
        case PictureFormat::Wmf:
            return "WMF";
        case PictureFormat::Emf:
            return "EMF";
        case PictureFormat::Tga:
            return "TGA";
        case PictureFormat::Pcx:
            return "PCX";
        case PictureFormat::Dcx:
            return "DCX";
        case PictureFormat::SunRaster:
            return "Sun raster";
        case PictureFormat::Pgx:
            return "PGX";
        case PictureFormat::Unknown:
            break;
    }
    return "unknown";
}
