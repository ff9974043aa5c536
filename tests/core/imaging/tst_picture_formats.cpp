/*
 * Feeds pictures in many formats to CPicture::Load and checks the size and a few pixel colours of
 * the bitmap that comes back. initTestCase writes small source pictures into one temporary folder,
 * and the table rows name the tools that turn them into the file under test, with the size, sample
 * points and tolerance to expect. The test function runs those tools, loads the result and
 * compares. Two more tests sample stored files and JPEGs given an orientation tag. The rows share
 * the source pictures, so a command must not overwrite them; output names such as a.jpg are
 * reused.
 */
#include <QTemporaryDir>
#include <QTest>

#include "core/imaging/picture.h"
#include "picture_test_support.h"

// Every format the kit reads, each file made at test time by a tool that is
// not ours (or committed under tests/data/imaging, named after what it
// shows), loads by content with the right size and colours.
class TestPictureFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest pairs functions by name: the one ending in _data fills a table, and its partner runs
    // once for each row, so the two have to be renamed together.
    void loadsMadeByTools_data();
    void loadsMadeByTools();
    void loadsCommittedFixtures_data();
    void loadsCommittedFixtures();
    void appliesExifOrientation_data();
    void appliesExifOrientation();

private:
    // Working folder of the tools, deleted with this object. It outlives the single rows: what
    // initTestCase writes stays readable for later tests, and a new a.* or std.* file replaces the
    // last one of that name.
    QTemporaryDir m_dir;
};

using Commands = QList<QStringList>;
using Samples = QList<QPair<QPoint, QColor>>;
// Lets QVariant-style storage carry the type through addColumn and QFETCH. The macro needs the
// alias for Samples, because the comma inside QPair<QPoint, QColor> would otherwise split its
// argument in two.
Q_DECLARE_METATYPE(Commands)
Q_DECLARE_METATYPE(Samples)

namespace {

// Width and height differ, so a load that swaps them, or fails to swap them for a turned JPEG, is
// caught by the size check.
constexpr int kWidth = 40;
constexpr int kHeight = 30;
// Expected wherever a transparent pixel was laid over the background.
const QColor kWhite{255, 255, 255};
const QColor kBlack{0, 0, 0};

// The centres of the four quadrants of a picture, given their colours.
Samples QuadrantSamples(int width, int height, const QColor& topLeft, const QColor& topRight, const QColor& bottomLeft,
                        const QColor& bottomRight)
{
    // Integer division: 40 by 30 gives x 10 and 30, y 7 and 22. Points in the middle of a quadrant
    // keep clear of the blur that lossy coding and resizing leave along the borders.
    const int left = width / 4, right = width * 3 / 4, top = height / 4, bottom = height * 3 / 4;
    return {
        {{left, top}, topLeft}, {{right, top}, topRight}, {{left, bottom}, bottomLeft}, {{right, bottom}, bottomRight}};
}

Samples PatternSamples(int width = kWidth, int height = kHeight)
{
    // Red, green, blue, yellow in reading order. The four colours differ, so a flip, a turn or a
    // swapped channel changes at least one sample.
    return QuadrantSamples(width, height, kPatternRed, kPatternGreen, kPatternBlue, kPatternYellow);
}

// The pattern as grey levels, for files that hold grey only. ImageMagick
// weighs the channels as Rec. 709 does, netpbm and libjpeg as Rec. 601.
enum class Luma { Rec601, Rec709 };

Samples GreyPatternSamples(Luma luma)
{
    const double r = luma == Luma::Rec601 ? 0.299 : 0.2126;
    const double g = luma == Luma::Rec601 ? 0.587 : 0.7152;
    // Taken as the remainder, 0.114 or 0.0722, so that the weights add up to one and white stays
    // 255.
    const double b = 1.0 - r - g;
    Samples samples = PatternSamples();
    for (auto& sample : samples) {
        const QColor c = sample.second;
        // Full red (255, 0, 0) becomes 76 by Rec. 601 and 54 by Rec. 709. That is far more than
        // the tolerance of 2 in the grey rows, so a row must name the weights of the tool that
        // made its grey.
        const int grey = qRound(r * c.red() + g * c.green() + b * c.blue());
        sample.second = QColor(grey, grey, grey);
    }
    return samples;
}

// The pattern through netpbm's Rec. 601 grey and a threshold at the middle:
// red and blue go black, green and yellow white.
Samples BlackAndWhitePatternSamples()
{
    return QuadrantSamples(kWidth, kHeight, kBlack, kWhite, kBlack, kWhite);
}

// The pattern with its red quadrant transparent, as a viewer shows it on white.
Samples RedClearedSamples()
{
    return QuadrantSamples(kWidth, kHeight, kWhite, kPatternGreen, kPatternBlue, kPatternYellow);
}

void AddRow(const char* name, const Commands& commands, const QString& file, const Samples& samples, int tolerance,
            int width = kWidth, int height = kHeight)
{
    // Streamed in the order of the addColumn calls in loadsMadeByTools_data, not in that of the
    // parameters, where width and height come last so that they can have defaults. A new column
    // has to be added in both places.
    QTest::newRow(name) << commands << file << width << height << samples << tolerance;
}

// A shell pipeline, for tools that only write to standard output.
QStringList Shell(const QString& script)
{
    // Pipes and redirections are shell syntax, so the whole script goes to sh as a single
    // argument.
    return {"sh", "-c", script};
}

// Checks the points in order and reports the first that is off. QVERIFY2 returns from this helper
// only: the failure is recorded, but the calling test function carries on after the call.
void VerifySamples(const QImage& bitmap, const Samples& samples, int tolerance)
{
    for (const auto& [point, expected] : samples) {
        const QColor actual = ColourAt(bitmap, point.x(), point.y());
        QVERIFY2(NearColour(actual, expected, tolerance),
                 qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(DescribeColour(actual), DescribeColour(expected))));
    }
}

}  // namespace

void TestPictureFormats::initTestCase()
{
    // When initTestCase fails, QtTest runs none of the test functions, so a source picture that
    // could not be made shows up once here and not as a failure of each row.
    QVERIFY(m_dir.isValid());
    QVERIFY(WritePatternPpm(m_dir.filePath("pattern.ppm"), kWidth, kHeight));
    // Stands in for pattern.ppm in some true-colour rows. It is compared with the plain pattern
    // colours, within 8.
    QVERIFY(WriteSpeckledPatternPpm(m_dir.filePath("speckled.ppm"), kWidth, kHeight));
    QString error;
    // The grey levels come from netpbm, hence the Rec. 601 expectation for the files made from
    // grey.pgm. This has to run before the next step, which reads that file.
    QVERIFY2(RunTool(m_dir.path(), "sh", {"-c", "ppmtopgm pattern.ppm > grey.pgm"}, &error), qPrintable(error));
    // pamditherbw writes PAM, so pamtopnm turns its output into the PBM that the bi-level tools
    // read.
    QVERIFY2(RunTool(m_dir.path(), "sh", {"-c", "pamditherbw -threshold grey.pgm | pamtopnm > bw.pbm"}, &error),
             qPrintable(error));
}

void TestPictureFormats::loadsMadeByTools_data()
{
    // Filling the table runs no tool. The commands are stored as lists of program and arguments,
    // and loadsMadeByTools runs them when the turn of the row comes.
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Samples>("samples");
    // The accepted difference, handed to NearColour. Lossless files get 0, grey ones 2 because a
    // tool may round otherwise than qRound does, and lossy or resized ones between 12 and 40.
    QTest::addColumn<int>("tolerance");

    const Samples pattern = PatternSamples();
    const Samples grey601 = GreyPatternSamples(Luma::Rec601);
    const Samples blackAndWhite = BlackAndWhitePatternSamples();

    AddRow("jpeg cjpeg", {{"cjpeg", "-quality", "95", "-outfile", "a.jpg", "pattern.ppm"}}, "a.jpg", pattern, 40);
    AddRow("jpeg progressive", {{"cjpeg", "-progressive", "-outfile", "a.jpg", "pattern.ppm"}}, "a.jpg", pattern, 40);
    AddRow("jpeg grey", {{"cjpeg", "-grayscale", "-outfile", "a.jpg", "pattern.ppm"}}, "a.jpg", grey601, 12);
    // Four ink components instead of three colours: the load has to convert them to red, green and
    // blue before the samples can match.
    AddRow("jpeg cmyk adobe", {{"convert", "pattern.ppm", "-colorspace", "CMYK", "a.jpg"}}, "a.jpg", pattern, 40);

    AddRow("png rgb", {{"pnmtopng", "pattern.ppm"}}, "std.png", pattern, 0);
    // An 8-bit value v is stored as v * 257, so 200 becomes 51400, or 0xC8C8. Going back to 8 bits
    // gives 200 again, which is why the 16-bit rows made from the pattern can ask for an exact
    // match.
    AddRow("png 16-bit", {{"convert", "pattern.ppm", "-depth", "16", "png48:a.png"}}, "a.png", pattern, 0);
    AddRow("png palette", {{"convert", "pattern.ppm", "png8:a.png"}}, "a.png", pattern, 0);
    AddRow("png grey", {{"pnmtopng", "grey.pgm"}}, "std.png", grey601, 2);
    // Only pixels of exactly this red lose their opacity, so the row depends on the red quadrant
    // being pure red. The png32 prefix keeps a full alpha channel in the file.
    AddRow("png alpha over white", {{"convert", "pattern.ppm", "-transparent", "red", "png32:a.png"}}, "a.png",
           RedClearedSamples(), 0);

    // The prefix picks the kind of BMP: bmp3 for the ordinary header, bmp2 for the OS/2 one, and
    // plain bmp for the row that needs an alpha channel.
    AddRow("bmp 24-bit", {{"convert", "pattern.ppm", "bmp3:a.bmp"}}, "a.bmp", pattern, 0);
    // This run-length coding works on palette indices, so the colours are first cut to four to get
    // a palette.
    AddRow("bmp 8-bit rle", {{"convert", "pattern.ppm", "-colors", "4", "-compress", "RLE", "bmp3:a.bmp"}}, "a.bmp",
           pattern, 0);
    AddRow("bmp 4-bit", {{"ppmtobmp", "-bpp=4", "pattern.ppm"}}, "std.bmp", pattern, 0);
    AddRow("bmp 1-bit", {{"ppmtobmp", "bw.pbm"}}, "std.bmp", blackAndWhite, 0);
    AddRow("bmp os2", {{"convert", "pattern.ppm", "bmp2:a.bmp"}}, "a.bmp", pattern, 0);
    AddRow("bmp 32-bit alpha", {{"convert", "pattern.ppm", "-transparent", "red", "bmp:a.bmp"}}, "a.bmp",
           RedClearedSamples(), 0);

    AddRow("tiff", {{"convert", "pattern.ppm", "-compress", "LZW", "a.tif"}}, "a.tif", pattern, 0);
    // The rotation applies to the picture read before it, so page one is turned by 180 degrees and
    // page two is upright. A load that took the second page would find red, not yellow, at the top
    // left.
    AddRow("tiff first page", {{"convert", "pattern.ppm", "-rotate", "180", "pattern.ppm", "a.tif"}}, "a.tif",
           QuadrantSamples(kWidth, kHeight, kPatternYellow, kPatternBlue, kPatternGreen, kPatternRed), 0);

    AddRow("ppm raw", {{"cp", "pattern.ppm", "a.ppm"}}, "a.ppm", pattern, 0);
    AddRow("ppm plain", {{"pnmtoplainpnm", "pattern.ppm"}}, "std.ppm", pattern, 0);
    AddRow("ppm 16-bit", {{"convert", "pattern.ppm", "-depth", "16", "ppm:a.ppm"}}, "a.ppm", pattern, 0);
    AddRow("pgm raw", {{"cp", "grey.pgm", "a.pgm"}}, "a.pgm", grey601, 2);
    // ImageMagick makes the grey here, not ppmtopgm, hence the other weights.
    AddRow("pgm plain", {{"convert", "pattern.ppm", "-colorspace", "Gray", "-compress", "none", "pgm:a.pgm"}}, "a.pgm",
           GreyPatternSamples(Luma::Rec709), 2);
    AddRow("pbm raw", {{"cp", "bw.pbm", "a.pbm"}}, "a.pbm", blackAndWhite, 0);
    AddRow("pbm plain", {{"pnmtoplainpnm", "bw.pbm"}}, "std.pbm", blackAndWhite, 0);

    AddRow("gif", {{"convert", "pattern.ppm", "a.gif"}}, "a.gif", pattern, 0);
    AddRow("gif interlaced", {{"convert", "pattern.ppm", "-interlace", "GIF", "a.gif"}}, "a.gif", pattern, 0);
    // The parentheses limit -negate to the second frame. A load that returned the last frame, or a
    // blend, would miss the pattern colours.
    AddRow("gif animation first frame",
           {{"convert", "-delay", "10", "pattern.ppm", "(", "pattern.ppm", "-negate", ")", "a.gif"}}, "a.gif", pattern,
           0);
    // The pipeline redirects into a.gif itself, so the file name has no std. prefix.
    AddRow("gif netpbm", {Shell("pnmquant 256 pattern.ppm | ppmtogif > a.gif")}, "a.gif", pattern, 0);
    AddRow("gif transparent over white", {{"convert", "pattern.ppm", "-transparent", "red", "a.gif"}}, "a.gif",
           RedClearedSamples(), 0);

    // The sizes are listed out of order, with 48 in the middle, so taking the first or the last
    // entry would fail the size check. The tolerance of 24 leaves room for the resizing.
    AddRow("ico largest entry", {{"convert", "pattern.ppm", "-define", "icon:auto-resize=16,48,32", "a.ico"}}, "a.ico",
           PatternSamples(48, 48), 24, 48, 48);
    // The exclamation mark makes ImageMagick ignore the proportions, so 40 by 30 becomes exactly
    // 32 by 32. The samples at 8 and 24 lie away from the resized borders and can still match
    // exactly.
    AddRow("cur", {{"convert", "pattern.ppm", "-resize", "32x32!", "cur:a.cur"}}, "a.cur", PatternSamples(32, 32), 0,
           32, 32);

    // OpenJPEG needs fewer resolution levels than its default for so small a picture.
    AddRow("j2k rgb", {{"opj_compress", "-n", "3", "-i", "pattern.ppm", "-o", "a.j2k"}}, "a.j2k", pattern, 0);
    // The same coding as the j2k row, wrapped in the JP2 file format. Without a rate option
    // opj_compress is lossless, so the match is exact; the later row with -r 4 is lossy and gets
    // 40.
    AddRow("jp2 rgb", {{"opj_compress", "-n", "3", "-i", "pattern.ppm", "-o", "a.jp2"}}, "a.jp2", pattern, 0);
    AddRow("jp2 grey", {{"opj_compress", "-n", "3", "-i", "grey.pgm", "-o", "a.jp2"}}, "a.jp2", grey601, 2);
    // The commands run in order, and the second reads the deep.ppm that the first wrote.
    AddRow("jp2 16-bit",
           {{"convert", "pattern.ppm", "-depth", "16", "ppm:deep.ppm"},
            {"opj_compress", "-n", "3", "-i", "deep.ppm", "-o", "a.jp2"}},
           "a.jp2", pattern, 0);
    AddRow("j2k lossy", {{"opj_compress", "-n", "3", "-r", "4", "-i", "pattern.ppm", "-o", "a.j2k"}}, "a.j2k", pattern,
           40);

    // opj_decompress writes each component to <name>_<component>.pgx.
    AddRow("pgx 8-bit",
           {{"opj_compress", "-n", "3", "-i", "grey.pgm", "-o", "g.j2k"},
            {"opj_decompress", "-i", "g.j2k", "-o", "a.pgx"}},
           "a_0.pgx", grey601, 2);
    // Passes through three tools to get a deep component file; g.j2k is only a step on the way and
    // is never loaded by this test.
    AddRow("pgx 16-bit",
           {{"convert", "grey.pgm", "-depth", "16", "pgm:deep.pgm"},
            {"opj_compress", "-n", "3", "-i", "deep.pgm", "-o", "g.j2k"},
            {"opj_decompress", "-i", "g.j2k", "-o", "a.pgx"}},
           "a_0.pgx", grey601, 2);

    AddRow("jbig bi-level", {{"pbmtojbg", "bw.pbm", "a.jbg"}}, "a.jbg", blackAndWhite, 0);
    AddRow("jbig sequential", {{"pbmtojbg", "-q", "bw.pbm", "a.jbg"}}, "a.jbg", blackAndWhite, 0);
    // Eight grey bits are stored as separate bi-level planes. Planes put together in the wrong
    // order would miss the expected levels by much more than 2.
    AddRow("jbig grey planes", {{"pbmtojbg", "grey.pgm", "a.jbg"}}, "a.jbg", grey601, 2);
    AddRow("jbig netpbm", {{"pnmtojbig", "bw.pbm"}}, "std.jbg", blackAndWhite, 0);

    // netpbm writes Targa files bottom up, as the origin bit says. ImageMagick
    // writes top down whatever it declares (netpbm and GraphicsMagick read its
    // files upside down too), so it is used only with the top-left origin.
    AddRow("tga type 1 colour-mapped", {{"ppmtotga", "-cmap", "-norle", "pattern.ppm"}}, "std.tga", pattern, 0);
    AddRow("tga type 9 colour-mapped rle", {{"ppmtotga", "-cmap", "pattern.ppm"}}, "std.tga", pattern, 0);
    // Map entries hold 5 bits per channel. The top value 31 has to widen to 255 for an exact
    // match; a plain shift by three would give 248.
    AddRow("tga type 1 with 16-bit map", {{"ppmtotga", "-cmap16", "-norle", "pattern.ppm"}}, "std.tga", pattern, 0);
    AddRow("tga type 2 true-colour", {{"ppmtotga", "-rgb", "-norle", "pattern.ppm"}}, "std.tga", pattern, 0);
    AddRow("tga type 10 true-colour rle", {{"ppmtotga", "-rgb", "speckled.ppm"}}, "std.tga", pattern, 8);
    AddRow("tga type 3 grey", {{"ppmtotga", "-mono", "-norle", "grey.pgm"}}, "std.tga", grey601, 2);
    AddRow("tga type 11 grey rle", {{"ppmtotga", "-mono", "grey.pgm"}}, "std.tga", grey601, 2);
    // Shared start of the ImageMagick commands below; each row appends its own arguments to a
    // copy.
    const QStringList topLeft = {"convert", "-orient", "TopLeft"};
    AddRow("tga top-left type 9",
           {topLeft + QStringList{"pattern.ppm", "-type", "Palette", "-compress", "RLE", "tga:a.tga"}}, "a.tga",
           pattern, 0);
    AddRow("tga top-left type 10", {topLeft + QStringList{"speckled.ppm", "-compress", "RLE", "tga:a.tga"}}, "a.tga",
           pattern, 8);
    AddRow("tga top-left type 11", {topLeft + QStringList{"grey.pgm", "-compress", "RLE", "tga:a.tga"}}, "a.tga",
           grey601, 2);
    AddRow("tga 32-bit alpha", {topLeft + QStringList{"pattern.ppm", "-transparent", "red", "tga:a.tga"}}, "a.tga",
           RedClearedSamples(), 0);

    AddRow("pcx 24-bit planes", {{"convert", "pattern.ppm", "pcx:a.pcx"}}, "a.pcx", pattern, 0);
    AddRow("pcx 8-bit palette", {{"ppmtopcx", "-8bit", "pattern.ppm"}}, "std.pcx", pattern, 0);
    // Four colours need two bits per pixel. Here each bit has its own plane, while the packed row
    // below keeps both bits side by side in one plane.
    AddRow("pcx 1-bit in two planes", {{"ppmtopcx", "pattern.ppm"}}, "std.pcx", pattern, 0);
    AddRow("pcx 2-bit packed", {{"ppmtopcx", "-packed", "pattern.ppm"}}, "std.pcx", pattern, 0);
    AddRow("pcx 1-bit", {{"ppmtopcx", "bw.pbm"}}, "std.pcx", blackAndWhite, 0);
    AddRow("dcx first page", {{"convert", "pattern.ppm", "(", "pattern.ppm", "-negate", ")", "dcx:a.dcx"}}, "a.dcx",
           pattern, 0);

    // pnmtorast writes a colour map when the picture has few enough colours, as the depth 8 rows
    // show with the same options. The speckled source is what leads to depth 24 here.
    AddRow("sun type 1 depth 24", {{"pnmtorast", "-standard", "speckled.ppm"}}, "std.ras", pattern, 8);
    AddRow("sun type 2 depth 24", {{"pnmtorast", "-rle", "speckled.ppm"}}, "std.ras", pattern, 8);
    AddRow("sun type 3 depth 24", {{"convert", "pattern.ppm", "sun:a.ras"}}, "a.ras", pattern, 0);
    // Adds a fourth, fully opaque channel, which must leave the colours as they are.
    AddRow("sun type 3 depth 32", {{"convert", "pattern.ppm", "-alpha", "set", "sun:a.ras"}}, "a.ras", pattern, 0);
    AddRow("sun type 1 depth 8", {{"pnmtorast", "-standard", "pattern.ppm"}}, "std.ras", pattern, 0);
    AddRow("sun type 2 depth 8", {{"pnmtorast", "-rle", "pattern.ppm"}}, "std.ras", pattern, 0);
    AddRow("sun type 1 depth 1", {{"pnmtorast", "-standard", "bw.pbm"}}, "std.ras", blackAndWhite, 0);
    AddRow("sun type 2 depth 1", {{"pnmtorast", "-rle", "bw.pbm"}}, "std.ras", blackAndWhite, 0);
}

void TestPictureFormats::loadsMadeByTools()
{
    QFETCH(Commands, commands);
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Samples, samples);
    QFETCH(int, tolerance);

    // "std.*": the last tool writes to standard output.
    for (const QStringList& command : commands) {
        QString error;
        // Compares addresses, not contents, so a command listed twice still counts as the last one
        // just once.
        const bool last = &command == &commands.last();
        // An empty path means that nothing is captured. Steps before the last have to write their
        // own files, as the convert and opj_compress steps do.
        const QString output = last && file.startsWith("std.") ? m_dir.filePath(file) : QString();
        QVERIFY2(RunTool(m_dir.path(), command.first(), command.mid(1), &error, {}, output), qPrintable(error));
    }

    CPicture picture;
    // With no format given, the name a.jpg or std.png is no help to the load; the bytes have to
    // tell.
    QVERIFY2(picture.Load(m_dir.filePath(file), PictureFormat::Unknown), qPrintable(picture.GetLastError()));
    // The size comes before the samples, since the sample points are worked out from the expected
    // size.
    QCOMPARE(picture.GetWidth(), width);
    QCOMPARE(picture.GetHeight(), height);
    VerifySamples(picture.MakeBitmap(), samples, tolerance);
}

void TestPictureFormats::loadsCommittedFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Samples>("samples");

    // Four by two pixels, sampled at two opposite corners. The name says JPEG and the bytes are
    // PNG, so going by the extension would fail.
    QTest::newRow("png named .jpg") << "png-with-jpeg-extension.jpg" << 4 << 2
                                    << Samples{{{0, 0}, QColor(255, 0, 0)}, {{3, 1}, QColor(0, 0, 255)}};
    // At 8 by 4 the samples fall on x 2 and 6, y 1 and 3, one in each quadrant.
    QTest::newRow("bmp rle4") << "bmp-rle4-four-quadrants.bmp" << 8 << 4 << PatternSamples(8, 4);
    QTest::newRow("wmf placeable") << "wmf-four-quadrants.wmf" << kWidth << kHeight << PatternSamples();
    // Inkscape, which wrote it, shows this one 42 pixels wide too.
    QTest::newRow("emf") << "emf-four-quadrants.emf" << 42 << kHeight << PatternSamples(42, kHeight);
    QTest::newRow("emf+ dual") << "emfplus-dual-four-quadrants.emf" << kWidth << kHeight << PatternSamples();
}

void TestPictureFormats::loadsCommittedFixtures()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Samples, samples);

    // Given JPEG, a load tries JPEG first and must then fall back on the content.
    for (PictureFormat format : {PictureFormat::Unknown, PictureFormat::Jpeg}) {
        // A new picture for each format, so the second pass cannot succeed on what the first one
        // loaded.
        CPicture picture;
        // The data folder is a macro that has to expand to a string literal, because the compiler
        // joins it with the literal next to it.
        QVERIFY2(picture.Load(QStringLiteral(VELLIX_TEST_DATA "/imaging/") + file, format),
                 qPrintable(picture.GetLastError()));
        QCOMPARE(picture.GetWidth(), width);
        QCOMPARE(picture.GetHeight(), height);
        // There is no tolerance column in this table: the stored files must match exactly.
        VerifySamples(picture.MakeBitmap(), samples, 0);
    }
}

void TestPictureFormats::appliesExifOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Samples>("samples");

    // Orientations 5 to 8 exchange the axes, so 40 by 30 is shown as 30 by 40.
    const QSize upright(kWidth, kHeight), turned(kHeight, kWidth);
    const QColor r = kPatternRed, g = kPatternGreen, b = kPatternBlue, y = kPatternYellow;
    QTest::newRow("1 as stored") << 1 << upright << QuadrantSamples(kWidth, kHeight, r, g, b, y);
    QTest::newRow("2 mirrored") << 2 << upright << QuadrantSamples(kWidth, kHeight, g, r, y, b);
    QTest::newRow("3 half turn") << 3 << upright << QuadrantSamples(kWidth, kHeight, y, b, g, r);
    QTest::newRow("4 flipped") << 4 << upright << QuadrantSamples(kWidth, kHeight, b, y, r, g);
    QTest::newRow("5 transposed") << 5 << turned << QuadrantSamples(kHeight, kWidth, r, b, g, y);
    // A quarter turn clockwise: the stored bottom left, blue, moves to the top left, and the
    // stored top left, red, to the top right.
    QTest::newRow("6 quarter turn") << 6 << turned << QuadrantSamples(kHeight, kWidth, b, r, y, g);
    QTest::newRow("7 transversed") << 7 << turned << QuadrantSamples(kHeight, kWidth, y, g, b, r);
    // The opposite turn: the stored top right, green, moves to the top left. Mixing up 6 and 8
    // would pass the size check and fail here.
    QTest::newRow("8 three quarters") << 8 << turned << QuadrantSamples(kHeight, kWidth, g, y, r, b);
}

void TestPictureFormats::appliesExifOrientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(Samples, samples);

    QString error;
    // The pixels are the same for each row; just the tag put in below differs, so any change in
    // the picture comes from how the load applies it.
    QVERIFY2(RunTool(m_dir.path(), "cjpeg", {"-quality", "95", "-outfile", "plain.jpg", "pattern.ppm"}, &error),
             qPrintable(error));
    const QString path = m_dir.filePath("oriented.jpg");
    QVERIFY(WriteFileBytes(path, WithExifOrientation(ReadFileBytes(m_dir.filePath("plain.jpg")), orientation)));

    CPicture picture;
    QVERIFY2(picture.Load(path, PictureFormat::Unknown), qPrintable(picture.GetLastError()));
    QCOMPARE(QSize(picture.GetWidth(), picture.GetHeight()), size);
    // The same tolerance as the colour JPEG rows, as this is the same lossy coding.
    VerifySamples(picture.MakeBitmap(), samples, 40);
}

// EMF pictures are drawn with Qt's painter and fonts: a GUI application.
QTEST_MAIN(TestPictureFormats)
#include "tst_picture_formats.moc"
