#include "gui/view/image_file_filter.h"

const QStringList& ImageNameFilters()
{
    static const QStringList filters = {
        QStringLiteral("All Picture Files (*.*) (*)"),
        QStringLiteral("BMP Windows bitmap (*.bmp;*.dib;*.rle) (*.bmp *.dib *.rle)"),
        QStringLiteral("GIF Compuserve GIF (*.gif) (*.gif)"),
        QStringLiteral("JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif) (*.jpg *.jpeg *.jpe *.jif *.jfif)"),
        QStringLiteral("PNG Portable Network Graphics (*.png) (*.png)"),
        QStringLiteral("TIFF Tag Image File Format (*.tif;*.tiff;*.xif) (*.tif *.tiff *.xif)"),
        QStringLiteral("PCX PCX (*.pcx;*.dcx) (*.pcx *.dcx)"),
        QStringLiteral("TGA Targa (*.tga) (*.tga)"),
        QStringLiteral("JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx) (*.jp2 *.jpc *.pgx)"),
        QStringLiteral("PGM Portable Graymap (*.pgm) (*.pgm)"),
        QStringLiteral("PPM Portable Pixmap (*.ppm) (*.ppm)"),
        QStringLiteral("RAS Sun Rasterfile (*.ras) (*.ras)"),
        QStringLiteral("PNM PNM (*.pnm) (*.pnm)"),
        QStringLiteral("JBIG JBIG (*.jbg) (*.jbg)"),
        QStringLiteral("ICO Icons (*.ico;*.cur) (*.ico *.cur)"),
        QStringLiteral("EMF Windows Enhanced metafile (*.emf) (*.emf)"),
        QStringLiteral("WMF Windows metafile (*.wmf) (*.wmf)"),
    };
    return filters;
}
