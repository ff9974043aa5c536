#include "gui/view/image_file_filter.h"

const QString& ImageFileFilter()
{
    static const QString filter = QStringLiteral(
        "All Picture Files (*.*)|*.*|"
        "BMP Windows bitmap (*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|"
        "GIF Compuserve GIF (*.gif)|*.gif|"
        "JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)|*.jpg;*.jpeg;*.jpe;*.jif;*.jfif|"
        "PNG Portable Network Graphics (*.png)|*.png|"
        "TIFF Tag Image File Format (*.tif;*.tiff;*.xif)|*.tif;*.tiff;*.xif|"
        "PCX PCX (*.pcx;*.dcx)|*.pcx;*.dcx|"
        "TGA Targa (*.tga)|*.tga|"
        "JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)|*.jp2;*.jpc;*.pgx|"
        "PGM Portable Graymap (*.pgm)|*.pgm|"
        "PPM Portable Pixmap (*.ppm)|*.ppm|"
        "RAS Sun Rasterfile (*.ras)|*.ras|"
        "PNM PNM (*.pnm)|*.pnm|"
        "JBIG JBIG (*.jbg)|*.jbg|"
        "ICO Icons (*.ico;*.cur)|*.ico;*.cur|"
        "EMF Windows Enhanced metafile (*.emf)|*.emf|"
        "WMF Windows metafile (*.wmf)|*.wmf||");
    return filter;
}

QStringList QtNameFilters(const QString& filter)
{
    QStringList parts = filter.split(u'|');
    // The closing "||" leaves two empty parts.
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        patterns.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
        nameFilters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return nameFilters;
}
