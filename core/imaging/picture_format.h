#pragma once

#include <QByteArrayView>

// The formats the kit reads, recognised from the bytes alone: the file name's
// extension plays no part.
enum class PictureFormat {
    Unknown,
    Bmp,
    Gif,
    Jpeg,
    Png,
    Tiff,
    Pnm,  // PBM, PGM, PPM, plain and raw
    Ico,  // icons and cursors
    Jp2,  // JPEG-2000 file format
    J2k,  // JPEG-2000 code stream
    Jbig,
    Wmf,
    Emf,
    Tga,
    Pcx,
    Dcx,
    SunRaster,
    Pgx,
};

// Our own table of magic numbers, strongest signatures first; formats without
// a signature (PCX, Targa, JBIG) are recognised by a plausible header last.
PictureFormat DetectPictureFormat(QByteArrayView bytes);

const char* PictureFormatName(PictureFormat format);
