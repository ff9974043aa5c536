// The picture import dialog's name filters, read the way the file dialog
// reads them: the display text it shows, then the patterns it matches file
// names against.

#include <algorithm>
#include <iterator>
#include <string_view>

#include <QRegularExpression>
#include <QTest>

#include "core/imaging/picture_format.h"
#include "gui/view/image_file_filter.h"

namespace {

struct NameFilter {
    QString text;
    QStringList patterns;
};

// The patterns are the last bracketed part; the text is what comes before it.
NameFilter Split(const QString& filter)
{
    static const QRegularExpression form(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const QRegularExpressionMatch match = form.match(filter);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).simplified(), match.captured(2).split(u' ', Qt::SkipEmptyParts)};
}

// Whether one of the filter's patterns matches the whole name.
bool Matches(const NameFilter& filter, const QString& fileName)
{
    for (const QString& pattern : filter.patterns) {
        if (QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(fileName).hasMatch())
            return true;
    }
    return false;
}

// Every file name extension the dialog lists, with the format the kit reads
// in such a file and the entry that lists it.
struct PictureExtension {
    const char* extension;
    PictureFormat format;
    int entry;
    const char* entryText;
};

const PictureExtension kExtensions[] = {
    {"bmp", PictureFormat::Bmp, 1, "BMP Windows bitmap (*.bmp;*.dib;*.rle)"},
    {"dib", PictureFormat::Bmp, 1, "BMP Windows bitmap (*.bmp;*.dib;*.rle)"},
    {"rle", PictureFormat::Bmp, 1, "BMP Windows bitmap (*.bmp;*.dib;*.rle)"},
    {"gif", PictureFormat::Gif, 2, "GIF Compuserve GIF (*.gif)"},
    {"jpg", PictureFormat::Jpeg, 3, "JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)"},
    {"jpeg", PictureFormat::Jpeg, 3, "JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)"},
    {"jpe", PictureFormat::Jpeg, 3, "JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)"},
    {"jif", PictureFormat::Jpeg, 3, "JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)"},
    {"jfif", PictureFormat::Jpeg, 3, "JPEG JPEG (*.jpg;*.jpeg;*.jpe;*.jif;*.jfif)"},
    {"png", PictureFormat::Png, 4, "PNG Portable Network Graphics (*.png)"},
    {"tif", PictureFormat::Tiff, 5, "TIFF Tag Image File Format (*.tif;*.tiff;*.xif)"},
    {"tiff", PictureFormat::Tiff, 5, "TIFF Tag Image File Format (*.tif;*.tiff;*.xif)"},
    {"xif", PictureFormat::Tiff, 5, "TIFF Tag Image File Format (*.tif;*.tiff;*.xif)"},
    {"pcx", PictureFormat::Pcx, 6, "PCX PCX (*.pcx;*.dcx)"},
    {"dcx", PictureFormat::Dcx, 6, "PCX PCX (*.pcx;*.dcx)"},
    {"tga", PictureFormat::Tga, 7, "TGA Targa (*.tga)"},
    {"jp2", PictureFormat::Jp2, 8, "JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)"},
    {"jpc", PictureFormat::J2k, 8, "JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)"},
    {"pgx", PictureFormat::Pgx, 8, "JPEG-2000 JasPer(*.jp2;*.jpc;*.pgx)"},
    {"pgm", PictureFormat::Pnm, 9, "PGM Portable Graymap (*.pgm)"},
    {"ppm", PictureFormat::Pnm, 10, "PPM Portable Pixmap (*.ppm)"},
    {"ras", PictureFormat::SunRaster, 11, "RAS Sun Rasterfile (*.ras)"},
    {"pnm", PictureFormat::Pnm, 12, "PNM PNM (*.pnm)"},
    {"jbg", PictureFormat::Jbig, 13, "JBIG JBIG (*.jbg)"},
    {"ico", PictureFormat::Ico, 14, "ICO Icons (*.ico;*.cur)"},
    {"cur", PictureFormat::Ico, 14, "ICO Icons (*.ico;*.cur)"},
    {"emf", PictureFormat::Emf, 15, "EMF Windows Enhanced metafile (*.emf)"},
    {"wmf", PictureFormat::Wmf, 16, "WMF Windows metafile (*.wmf)"},
};

}  // namespace

class TestImageFileFilter : public QObject
{
    Q_OBJECT

private slots:
    void everyFilterHasTextAndPatterns()
    {
        const QStringList& filters = ImageNameFilters();
        QCOMPARE(filters.size(), 17);
        for (const QString& filter : filters) {
            const NameFilter parts = Split(filter);
            QVERIFY2(!parts.text.isEmpty() && !parts.patterns.isEmpty(), qPrintable(filter));
        }
    }

    // The first filter, chosen when the dialog opens, shows every file, also
    // one without an extension or with one the list does not name.
    void firstFilterTakesEveryFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("picture") << QStringLiteral("sunset.jpg");
        QTest::newRow("no extension") << QStringLiteral("scan");
        QTest::newRow("unlisted extension") << QStringLiteral("photo.webp");
        QTest::newRow("two dots") << QStringLiteral("holiday.2024.png");
    }

    void firstFilterTakesEveryFile()
    {
        QFETCH(QString, fileName);
        const NameFilter first = Split(ImageNameFilters().value(0));
        QCOMPARE(first.text, QStringLiteral("All Picture Files (*.*)"));
        QVERIFY(Matches(first, fileName));
    }

    void extensionIsListedByItsFilterAlone_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("entryText");
        for (const PictureExtension& row : kExtensions) {
            QTest::newRow(row.extension) << QStringLiteral("picture.%1").arg(QLatin1String(row.extension)) << row.entry
                                         << QString::fromLatin1(row.entryText);
        }
    }

    void extensionIsListedByItsFilterAlone()
    {
        QFETCH(QString, fileName);
        QFETCH(int, entry);
        QFETCH(QString, entryText);
        const QStringList& filters = ImageNameFilters();
        QList<int> matching;
        for (int i = 1; i < filters.size(); ++i) {
            if (Matches(Split(filters[i]), fileName))
                matching << i;
        }
        QCOMPARE(matching, QList<int>{entry});
        QCOMPARE(Split(filters[entry]).text, entryText);
    }

    // Each format the kit reads has a filter that lists a file of it. The
    // formats follow Unknown up to the first value without a name.
    void everyFormatTheKitReadsIsListed()
    {
        int nFormats = 0;
        for (int n = static_cast<int>(PictureFormat::Unknown) + 1;
             std::string_view(PictureFormatName(static_cast<PictureFormat>(n))) != "unknown"; ++n) {
            const auto format = static_cast<PictureFormat>(n);
            const bool bListed = std::any_of(std::begin(kExtensions), std::end(kExtensions),
                                             [format](const PictureExtension& row) { return row.format == format; });
            QVERIFY2(bListed, PictureFormatName(format));
            ++nFormats;
        }
        QVERIFY(nFormats > 1);
    }
};

QTEST_APPLESS_MAIN(TestImageFileFilter)
#include "tst_image_file_filter.moc"
