/*
 * Builds the name filters for a Qt file dialog, each a translated display text followed by its
 * fixed patterns. Display texts have parentheses of their own; Qt takes the patterns from the last
 * pair, so these must stay at the end.
 */
#include "gui/view/image_file_filter.h"

#include <QCoreApplication>

namespace {

// The display text in the user's language, the patterns as they are.
QString Filter(const char* display, const char* patterns)
{
    // Only the display text is looked up, so a translation cannot change which files a filter lets
    // through.
    return QCoreApplication::translate("ImageFileFilter", display) + u' ' + QLatin1String(patterns);
}

}  // namespace

QStringList ImageNameFilters()
{
    // The order here is the order in the dialog. Most extensions are written twice: with
    // semicolons in the display text, and with blanks, at which Qt splits them, in the patterns. A
    // new one belongs in both places, or the dialog would announce something other than it
    // accepts.
    return {
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "All Picture Files (*.*)"), "(*)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "BMP Windows bitmap (*.bmp;*.dib;*.rle)"), "(*.bmp *.dib *.rle)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "GIF Compuserve GIF (*.gif)"), "(*.gif)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)"),
               "(*.jpg *.jpeg *.jpe *.jif *.jfif)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "PNG Portable Network Graphics (*.png)"), "(*.png)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "TIFF Tag Image File Format (*.tif;*.tiff;*.xif)"),
               "(*.tif *.tiff *.xif)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "PCX PCX (*.pcx;*.dcx)"), "(*.pcx *.dcx)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "TGA Targa (*.tga)"), "(*.tga)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)"), "(*.jp2 *.jpc *.pgx)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "PGM Portable Graymap (*.pgm)"), "(*.pgm)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "PPM Portable Pixmap (*.ppm)"), "(*.ppm)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "RAS Sun Rasterfile (*.ras)"), "(*.ras)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "PNM PNM (*.pnm)"), "(*.pnm)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "JBIG JBIG (*.jbg)"), "(*.jbg)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "ICO Icons (*.ico;*.cur)"), "(*.ico *.cur)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "EMF Windows Enhanced metafile (*.emf)"), "(*.emf)"),
        Filter(QT_TRANSLATE_NOOP("ImageFileFilter", "WMF Windows metafile (*.wmf)"), "(*.wmf)"),
    };
}
