/*
 * Lets outside tools turn one small pattern of four colours into files of many formats, loads each
 * with CPicture and compares its size and the colours at a few points. The pattern is written once
 * into a temporary directory, where the commands of each data row then run. Rows reuse file names
 * such as a.jpg, so a row's commands must succeed before its file is loaded, or a leftover of an
 * earlier row could be read. A committed file whose extension doesn't match its content is tested
 * separately.
 */
#include <QTemporaryDir>
#include <QTest>

#include "imaging/picture.h"
#include "picture_test_support.h"

// Every format the kit reads, each file made at test time by a tool that is
// not ours (or committed under tests/data/imaging, named after what it
// shows), loads by content with the right size and colours.
class TestPictureFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsMadeByTools_data();
    void loadsMadeByTools();
    void loadsCommittedFixtures_data();
    void loadsCommittedFixtures();

private:
    // Shared by all rows and deleted with the test object.
    QTemporaryDir m_dir;
};

using Commands = QList<QStringList>;
using Samples = QList<QPair<QPoint, QColor>>;
// Test columns store their values as variants, which need these types declared. The aliases also
// keep the comma inside QPair from splitting the macro's argument.
Q_DECLARE_METATYPE(Commands)
Q_DECLARE_METATYPE(Samples)

namespace {

// Width and height differ, so a loader that swaps them fails the size check.
constexpr int kWidth = 40;
constexpr int kHeight = 30;

// The centres of the pattern's four quadrants.
Samples PatternSamples(int width = kWidth, int height = kHeight)
{
    // For 40 x 30 the points are x = 10 and 30, y = 7 and 22, well away from the borders between
    // colours, where lossy formats blur.
    const int left = width / 4, right = width * 3 / 4, top = height / 4, bottom = height * 3 / 4;
    return {{{left, top}, kPatternRed},
            {{right, top}, kPatternGreen},
            {{left, bottom}, kPatternBlue},
            {{right, bottom}, kPatternYellow}};
}

// The pattern as grey levels, for files that hold grey only. ImageMagick
// weighs the channels as Rec. 709 does, netpbm and libjpeg as Rec. 601.
enum class Luma { Rec601, Rec709 };

Samples GreyPatternSamples(Luma luma)
{
    // The choice matters: a full red of 255 becomes 76 with the first weights and 54 with the
    // second, far more than the tolerance of 2 allowed for the PGM rows.
    const double r = luma == Luma::Rec601 ? 0.299 : 0.2126;
    const double g = luma == Luma::Rec601 ? 0.587 : 0.7152;
    // Taking blue as the remainder makes the weights add up to 1, so white stays 255.
    const double b = 1.0 - r - g;
    Samples samples = PatternSamples();
    for (auto& sample : samples) {
        const QColor c = sample.second;
        const int grey = qRound(r * c.red() + g * c.green() + b * c.blue());
        sample.second = QColor(grey, grey, grey);
    }
    return samples;
}

void AddRow(const char* name, const Commands& commands, const QString& file, const Samples& samples,
            int tolerance, int width = kWidth, int height = kHeight)
{
    // The values must follow the order in which loadsMadeByTools_data adds its columns, which is
    // not the order of this function's parameters.
    QTest::newRow(name) << commands << file << width << height << samples << tolerance;
}

}  // namespace

// When this fails, Qt Test runs none of the test functions, so no row has to check for the pattern
// itself.
void TestPictureFormats::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(WritePatternPpm(m_dir.filePath("pattern.ppm"), kWidth, kHeight));
}

void TestPictureFormats::loadsMadeByTools_data()
{
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<int>("tolerance");

    const Samples pattern = PatternSamples();
    // JPEG is lossy, hence the wide tolerance; lossless rows that keep the pattern's colours use
    // 0.
    AddRow("jpeg cjpeg", {{"cjpeg", "-quality", "95", "-outfile", "a.jpg", "pattern.ppm"}}, "a.jpg",
           pattern, 40);
    AddRow("jpeg progressive", {{"cjpeg", "-progressive", "-outfile", "a.jpg", "pattern.ppm"}},
           "a.jpg", pattern, 40);
    AddRow("jpeg grey", {{"cjpeg", "-grayscale", "-outfile", "a.jpg", "pattern.ppm"}}, "a.jpg",
           GreyPatternSamples(Luma::Rec601), 12);
    AddRow("jpeg cmyk adobe", {{"convert", "pattern.ppm", "-colorspace", "CMYK", "a.jpg"}}, "a.jpg",
           pattern, 40);
    // No output file among the arguments: pnmtopng writes to standard output, which the "std." in
    // the file name tells the test to capture.
    AddRow("png rgb", {{"pnmtopng", "pattern.ppm"}}, "std.png", pattern, 0);
    AddRow("png 16-bit", {{"convert", "pattern.ppm", "-depth", "16", "png48:a.png"}}, "a.png",
           pattern, 0);
    // Four colours fit into any palette of this size, so nothing is lost.
    AddRow("png palette", {{"convert", "pattern.ppm", "png8:a.png"}}, "a.png", pattern, 0);
    AddRow("bmp 24-bit", {{"convert", "pattern.ppm", "bmp3:a.bmp"}}, "a.bmp", pattern, 0);
    AddRow("bmp 8-bit rle", {{"convert", "pattern.ppm", "-colors", "4", "-compress", "RLE", "bmp3:a.bmp"}},
           "a.bmp", pattern, 0);
    AddRow("bmp os2", {{"convert", "pattern.ppm", "bmp2:a.bmp"}}, "a.bmp", pattern, 0);
    AddRow("tiff", {{"convert", "pattern.ppm", "-compress", "LZW", "a.tif"}}, "a.tif", pattern, 0);
    // The first page is the pattern turned by 180 degrees, the second is upright. Yellow at the
    // top left therefore proves that page one was loaded; page two has red there.
    AddRow("tiff first page",
           {{"convert", "pattern.ppm", "-rotate", "180", "pattern.ppm", "a.tif"}}, "a.tif",
           Samples{{{kWidth / 4, kHeight / 4}, kPatternYellow}, {{kWidth * 3 / 4, kHeight * 3 / 4}, kPatternRed}},
           0);
    AddRow("ppm raw", {{"cp", "pattern.ppm", "a.ppm"}}, "a.ppm", pattern, 0);
    AddRow("ppm plain", {{"pnmtoplainpnm", "pattern.ppm"}}, "std.ppm", pattern, 0);
    AddRow("ppm 16-bit", {{"convert", "pattern.ppm", "-depth", "16", "ppm:a.ppm"}}, "a.ppm", pattern, 0);
    AddRow("pgm raw", {{"ppmtopgm", "pattern.ppm"}}, "std.pgm", GreyPatternSamples(Luma::Rec601), 2);
    AddRow("pgm plain", {{"convert", "pattern.ppm", "-colorspace", "Gray", "-compress", "none", "pgm:a.pgm"}},
           "a.pgm", GreyPatternSamples(Luma::Rec709), 2);
    AddRow("gif", {{"convert", "pattern.ppm", "a.gif"}}, "a.gif", pattern, 0);
    AddRow("gif interlaced", {{"convert", "pattern.ppm", "-interlace", "GIF", "a.gif"}}, "a.gif", pattern, 0);
    // The second frame is the negative, so showing it instead of the first would fail at every
    // point.
    AddRow("gif animation first frame",
           {{"convert", "-delay", "10", "pattern.ppm", "(", "pattern.ppm", "-negate", ")", "a.gif"}},
           "a.gif", pattern, 0);
    // The pipe needs a shell, as the other commands are started directly.
    AddRow("gif netpbm", {{"sh", "-c", "pnmquant 256 pattern.ppm | ppmtogif > a.gif"}}, "a.gif", pattern, 0);
    // Of the three sizes asked for, 48 must win. The samples then lie at 12 and 36, and the
    // tolerance allows for the scaling.
    AddRow("ico largest entry",
           {{"convert", "pattern.ppm", "-define", "icon:auto-resize=16,48,32", "a.ico"}}, "a.ico",
           PatternSamples(48, 48), 24, 48, 48);
    // The exclamation mark forces a square; without it 40 x 30 would shrink to 32 x 24 and the
    // height would not match.
    AddRow("cur", {{"convert", "pattern.ppm", "-resize", "32x32!", "cur:a.cur"}}, "a.cur",
           PatternSamples(32, 32), 0, 32, 32);
}

void TestPictureFormats::loadsMadeByTools()
{
    QFETCH(Commands, commands);
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Samples, samples);
    QFETCH(int, tolerance);

    // "std.*": the tool writes to standard output.
    for (const QStringList& command : commands) {
        QString error;
        // Left empty for tools that write the file they are told to.
        const QString output = file.startsWith("std.") ? m_dir.filePath(file) : QString();
        // The first word is the program, the rest its arguments. It runs inside the temporary
        // directory, so plain names like pattern.ppm are found.
        QVERIFY2(RunTool(m_dir.path(), command.first(), command.mid(1), &error, {}, output),
                 qPrintable(error));
    }

    CPicture picture;
    QVERIFY2(picture.Load(m_dir.filePath(file), kFormatByContent), qPrintable(picture.GetLastError()));
    QCOMPARE(picture.GetWidth(), width);
    QCOMPARE(picture.GetHeight(), height);
    const QImage bitmap = picture.MakeBitmap();
    for (const auto& [point, expected] : samples) {
        const QColor actual = ColourAt(bitmap, point.x(), point.y());
        QVERIFY2(NearColour(actual, expected, tolerance),
                 qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                .arg(point.x()).arg(point.y())
                                .arg(DescribeColour(actual), DescribeColour(expected))));
    }
}

void TestPictureFormats::loadsCommittedFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Samples>("samples");

    // Red in the first pixel and blue in the last also reveal a picture that is mirrored or upside
    // down.
    QTest::newRow("png named .jpg") << "png-with-jpeg-extension.jpg" << 4 << 2
                                    << Samples{{{0, 0}, QColor(255, 0, 0)}, {{3, 1}, QColor(0, 0, 255)}};
}

void TestPictureFormats::loadsCommittedFixtures()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Samples, samples);

    // The content must decide in both passes, even when the caller wrongly asks for JPEG.
    for (int formatId : {kFormatByContent, kFormatJpeg}) {
        CPicture picture;
        QVERIFY2(picture.Load(QStringLiteral(VELLIX_TEST_DATA "/imaging/") + file, formatId),
                 qPrintable(picture.GetLastError()));
        QCOMPARE(picture.GetWidth(), width);
        QCOMPARE(picture.GetHeight(), height);
        for (const auto& [point, expected] : samples)
            QCOMPARE(ColourAt(picture.MakeBitmap(), point.x(), point.y()), expected);
    }
}

// Pictures are decoded and compared in memory, so no window system is needed.
QTEST_GUILESS_MAIN(TestPictureFormats)
#include "tst_picture_formats.moc"
