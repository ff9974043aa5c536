/*
 * Loads small pictures into CPicture and checks what its other calls then do: the grey test, the
 * change to 24 bits, the JPEG copy, the bitmap, releasing and decoding. initTestCase writes the
 * sources into one temporary folder; most tests then have Make run a tool on them, load the result
 * and look at the outcome. Copies are judged by reading their bytes, by QImage or by an outside
 * decoder. The tests share the folder and reuse names such as a.png and copy.jpg, so each makes
 * its own input and relies on nothing but the sources from initTestCase.
 */
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/imaging/picture.h"
#include "picture_test_support.h"

// What callers do with a loaded picture: the grayscale test, the increase to
// 24 bits, the JPEG copy at a set quality, the display bitmap, releasing it,
// and which format the bytes are read as.
class TestPictureOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void grayscaleTestSeesTheColourTable_data();
    void grayscaleTestSeesTheColourTable();
    void transparentGreyEntryIsWhiteInTheCopy_data();
    void transparentGreyEntryIsWhiteInTheCopy();
    void increaseTo24BitsKeepsTheLook_data();
    void increaseTo24BitsKeepsTheLook();
    void increaseLeaves24BitsAsTheyAre();
    void increaseRefusesOtherDepths();
    void jpegCopyIsBaseline420AtTheSetQuality_data();
    void jpegCopyIsBaseline420AtTheSetQuality();
    void jpegCopyKeepsTheLook();
    void jpegCopyReplacesAnExistingFile();
    void failedSaveLeavesNoFile_data();
    void failedSaveLeavesNoFile();
    void bitmapKeepsDepthAndColourTable_data();
    void bitmapKeepsDepthAndColourTable();
    void bitmapBelongsToTheCaller();
    void releaseAndFailedLoadLeaveNoPicture();
    void loadFallsBackOnTheContent_data();
    void loadFallsBackOnTheContent();
    void decodeReadsTheGivenFormatOnly_data();
    void decodeReadsTheGivenFormatOnly();

private:
    // Callers test the answer for being empty. The function returns a value, so it cannot use
    // QVERIFY itself, which leaves the function with a bare return.
    QString Make(const QStringList& command, const QString& file);
    // Folder in which the tools run and the copies are written; it is deleted with the object
    // after the last test.
    QTemporaryDir m_dir;
};

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;

// Numbers the quadrants in reading order from 0 to 3: odd ones lie on the right, 2 and 3 at the
// bottom. Quadrant 3 of 40 by 30 gives (30, 22).
QPoint QuadrantCentre(int quadrant)
{
    return {quadrant % 2 == 0 ? kWidth / 4 : kWidth * 3 / 4, quadrant < 2 ? kHeight / 4 : kHeight * 3 / 4};
}

}  // namespace

// Runs a tool in the test's folder and answers the path of the file it made,
// empty when the tool failed.
QString TestPictureOperations::Make(const QStringList& command, const QString& file)
{
    QString error;
    if (!RunTool(m_dir.path(), command.first(), command.mid(1), &error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    // Built from the name given, without looking whether the command wrote such a file; if it did
    // not, the caller's load reports it.
    return m_dir.filePath(file);
}

void TestPictureOperations::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(WritePatternPpm(m_dir.filePath("pattern.ppm"), kWidth, kHeight));
    // The 16 by 16 picture with each grey level once, in order: pixel i, counted along the rows,
    // has the value i.
    QVERIFY(WriteAllGreysPgm(m_dir.filePath("greys.pgm")));
    QString error;
    // Makes the black and white source in one pipeline; pamtopnm turns the PAM output of
    // pamditherbw into PBM.
    QVERIFY2(RunTool(m_dir.path(), "sh", {"-c", "ppmtopgm pattern.ppm | pamditherbw -threshold | pamtopnm > bw.pbm"},
                     &error),
             qPrintable(error));
    // The identity grey table with entry 5 transparent, the table kept in its
    // order (the netpbm and ImageMagick PNG writers move such an entry first).
    QImage greys(16, 16, QImage::Format_Indexed8);
    QList<QRgb> table;
    // Entry i is (i, i, i), so index and grey level are the same number. Entry 5 keeps its colour
    // (5, 5, 5) and has just its alpha set to 0.
    for (int i = 0; i < 256; ++i)
        table << qRgba(i, i, i, i == 5 ? 0 : 255);
    // The table has to be set before the pixels, because setPixel refuses an index that the table
    // does not hold.
    greys.setColorTable(table);
    // On an indexed image setPixel takes an index, not a colour. Index 200 lands on (8, 12), the
    // point that the transparency test samples later.
    for (int i = 0; i < 256; ++i)
        greys.setPixel(i % 16, i / 16, uint(i));
    // Written by Qt and checked here, so a build without a working PNG writer fails at once and
    // not in the rows that copy this file.
    QVERIFY(greys.save(m_dir.filePath("greys-transparent-5.png"), "png"));
}

// The expected answer is true for two kinds of picture: 8 bits with a table whose entry i is (i,
// i, i), and 8-bit grey without a table. Looking grey is not enough, as the false rows show.
void TestPictureOperations::grayscaleTestSeesTheColourTable_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("grayscale");

    // Entry i is (i, i, i) for every entry of the file's own table.
    QTest::newRow("bmp identity grey palette") << "convert greys.pgm -type Palette bmp3:a.bmp"
                                               << "a.bmp" << true;
    QTest::newRow("gif identity grey palette") << "convert greys.pgm a.gif"
                                               << "a.gif" << true;
    // The png8 prefix asks for a palette file. Without it the writer would be free to store plain
    // grey, which is what the row further down is for.
    QTest::newRow("png identity grey palette") << "convert greys.pgm png8:a.png"
                                               << "a.png" << true;
    QTest::newRow("sun raster identity grey map") << "pnmtorast greys.pgm > a.ras"
                                                  << "a.ras" << true;
    // The same with entry 5 transparent: the test sees the table as the file
    // gives it; the entry is flattened onto white only afterwards.
    QTest::newRow("gif identity grey palette, one entry transparent")
        << "pamtogif -sort -transparent=#050505 greys.pgm > a.gif"
        << "a.gif" << true;
    QTest::newRow("png identity grey palette, one entry transparent") << "cp greys-transparent-5.png a.png"
                                                                      << "a.png" << true;
    // 8-bit grey without a table.
    QTest::newRow("png grey") << "pnmtopng greys.pgm > a.png"
                              << "a.png" << true;
    // The source is in colour, but cjpeg stores a single grey component, so the load sees 8-bit
    // grey without a table.
    QTest::newRow("jpeg grey") << "cjpeg -grayscale -outfile a.jpg pattern.ppm"
                               << "a.jpg" << true;
    QTest::newRow("pgm") << "cp greys.pgm a.pgm"
                         << "a.pgm" << true;
    // Grey to look at, but not the identity table.
    QTest::newRow("bmp grey palette in another order") << "ppmtobmp greys.pgm > a.bmp"
                                                       << "a.bmp" << false;
    // With two entries, entry 1 is black or white and not (1, 1, 1), so this is no identity table.
    QTest::newRow("bmp 1-bit black and white") << "ppmtobmp bw.pbm > a.bmp"
                                               << "a.bmp" << false;
    QTest::newRow("pbm black and white") << "cp bw.pbm a.pbm"
                                         << "a.pbm" << false;
    // Sixteen levels spread over the range: level 1 is 255 / 15 = 17, not 1, so the table is grey
    // but not the identity.
    QTest::newRow("bmp 4-bit grey") << "pamdepth 15 greys.pgm | ppmtobmp -bpp=4 > a.bmp"
                                    << "a.bmp" << false;
    // The same sixteen levels in a PNG, where the small depth also must not count as plain 8-bit
    // grey.
    QTest::newRow("png 4-bit grey") << "pamdepth 15 greys.pgm | pnmtopng > a.png"
                                    << "a.png" << false;
    QTest::newRow("rgb") << "cp pattern.ppm a.ppm"
                         << "a.ppm" << false;
}

// The test decides how the JPEG copy is written: one grey component or three.
void TestPictureOperations::grayscaleTestSeesTheColourTable()
{
    QFETCH(QString, script);
    QFETCH(QString, file);
    QFETCH(bool, grayscale);

    // The script goes through sh because several rows use pipes and redirections.
    const QString path = Make({"sh", "-c", script}, file);
    QVERIFY(!path.isEmpty());
    CPicture picture;
    QVERIFY2(picture.Load(path, PictureFormat::Unknown), qPrintable(picture.GetLastError()));
    QCOMPARE(picture.IsGrayScale(), grayscale);

    // Each row writes over the same copy, so the count below is that of the row just saved.
    const QString copy = m_dir.filePath("copy.jpg");
    QVERIFY2(picture.Save(copy, PictureFormat::Jpeg), qPrintable(picture.GetLastError()));
    // Ties the answer of IsGrayScale to the file written: one component for true, three for false.
    QCOMPARE(JpegComponentCount(ReadFileBytes(copy)), grayscale ? 1 : 3);
}

// The grey copy shows the transparent entry as white, the others as their grey.
void TestPictureOperations::transparentGreyEntryIsWhiteInTheCopy_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("file");
    // Sorting puts the greys in ascending order, so entry 5 is the one with colour #050505. The
    // shell passes the # on because it stands inside a word; at the start of one it would begin a
    // comment.
    QTest::newRow("gif") << "pamtogif -sort -transparent=#050505 greys.pgm > a.gif"
                         << "a.gif";
    // The file comes from initTestCase, where Qt wrote it with the table in order.
    QTest::newRow("png") << "cp greys-transparent-5.png a.png"
                         << "a.png";
}

void TestPictureOperations::transparentGreyEntryIsWhiteInTheCopy()
{
    QFETCH(QString, script);
    QFETCH(QString, file);
    const QString path = Make({"sh", "-c", script}, file);
    QVERIFY(!path.isEmpty());
    CPicture picture;
    QVERIFY2(picture.Load(path, PictureFormat::Unknown), qPrintable(picture.GetLastError()));
    const QString copy = m_dir.filePath("copy.jpg");
    QVERIFY2(picture.Save(copy, PictureFormat::Jpeg), qPrintable(picture.GetLastError()));
    // Read by QImage and not by CPicture, so a mistake made alike in saving and loading cannot
    // hide.
    const QImage written(copy);
    // A single-component JPEG is read as 8-bit grey; three components would give another format.
    QCOMPARE(written.format(), QImage::Format_Grayscale8);
    // Pixel i has index i; JPEG blurs a lone white pixel among dark ones.
    QVERIFY2(qGray(written.pixel(5, 0)) > 128, qPrintable(QString::number(qGray(written.pixel(5, 0)))));
    // Pixel (8, 12) is 12 * 16 + 8 = 200, an opaque entry that has to keep its grey. The 12 allows
    // for JPEG loss.
    QVERIFY(qAbs(qGray(written.pixel(8, 12)) - 200) <= 12);
}

void TestPictureOperations::increaseTo24BitsKeepsTheLook_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("file");

    // The rows start from files with palettes of several sizes, from a 1-bit picture and from grey
    // without a table, so that lookup and plain grey are both converted.
    QTest::newRow("gif palette") << "convert pattern.ppm a.gif"
                                 << "a.gif";
    QTest::newRow("bmp 4-bit") << "ppmtobmp -bpp=4 pattern.ppm > a.bmp"
                               << "a.bmp";
    QTest::newRow("pbm 1-bit") << "cp bw.pbm a.pbm"
                               << "a.pbm";
    QTest::newRow("grey identity palette") << "convert greys.pgm -type Palette bmp3:a.bmp"
                                           << "a.bmp";
    QTest::newRow("grey without table") << "pnmtopng greys.pgm > a.png"
                                        << "a.png";
}

void TestPictureOperations::increaseTo24BitsKeepsTheLook()
{
    QFETCH(QString, script);
    QFETCH(QString, file);

    const QString path = Make({"sh", "-c", script}, file);
    QVERIFY(!path.isEmpty());
    CPicture picture;
    QVERIFY2(picture.Load(path, PictureFormat::Unknown), qPrintable(picture.GetLastError()));
    const QImage before = picture.MakeBitmap();
    // Makes sure there is something to convert. A source loaded at 24 bits already would let the
    // comparison below pass without testing anything.
    QVERIFY(before.depth() < 24);

    QVERIFY(picture.IncreaseBpp(24));
    const QImage after = picture.MakeBitmap();
    // Three bytes per pixel with no alpha: the format in which 24-bit pictures are handed out.
    QCOMPARE(after.format(), QImage::Format_RGB888);
    QCOMPARE(after.size(), before.size());
    // pixelColor looks an index up in its table, so the indexed picture and the 24-bit one can be
    // compared pixel by pixel. No loss is allowed.
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x)
            QCOMPARE(after.pixelColor(x, y), before.pixelColor(x, y));
    }
    // A 24-bit picture has no colour table, so it is written in colour.
    QVERIFY(!picture.IsGrayScale());
}

void TestPictureOperations::increaseLeaves24BitsAsTheyAre()
{
    CPicture picture;
    QVERIFY(picture.Load(m_dir.filePath("pattern.ppm"), PictureFormat::Unknown));
    const QImage before = picture.MakeBitmap();
    QCOMPARE(before.format(), QImage::Format_RGB888);
    // Asking for the depth it already has counts as success, not as an error.
    QVERIFY(picture.IncreaseBpp(24));
    // QImage compares size, format and pixels, not just whether the data is shared.
    QCOMPARE(picture.MakeBitmap(), before);
}

void TestPictureOperations::increaseRefusesOtherDepths()
{
    CPicture picture;
    QVERIFY(!picture.IncreaseBpp(24));  // no picture yet
    QVERIFY(picture.Load(m_dir.filePath("greys.pgm"), PictureFormat::Unknown));
    // The list includes 8, the depth the picture already has: that is refused as well, unlike 24
    // on a 24-bit picture.
    for (int bits : {1, 4, 8, 16, 32}) {
        QVERIFY(!picture.IncreaseBpp(bits));
        // A refused call must leave the picture as it was, so this is checked after each one.
        QCOMPARE(picture.MakeBitmap().format(), QImage::Format_Grayscale8);
    }
}

void TestPictureOperations::jpegCopyIsBaseline420AtTheSetQuality_data()
{
    QTest::addColumn<int>("quality");
    QTest::newRow("90, what callers set") << 90;
    QTest::newRow("50") << 50;
    QTest::newRow("100") << 100;
}

// Compared with libjpeg-turbo's own cjpeg at the same quality: the same
// quantisation tables, one sequential scan, chroma halved both ways.
void TestPictureOperations::jpegCopyIsBaseline420AtTheSetQuality()
{
    QFETCH(int, quality);

    CPicture picture;
    QVERIFY(picture.Load(m_dir.filePath("pattern.ppm"), PictureFormat::Unknown));
    // Has to come before Save, which writes with the quality set at that time.
    picture.SetJpegQuality(quality);
    const QString copy = m_dir.filePath("copy.jpg");
    QVERIFY2(picture.Save(copy, PictureFormat::Jpeg), qPrintable(picture.GetLastError()));
    const QByteArray ours = ReadFileBytes(copy);

    // The same source and the same quality number as our copy, so a difference in the tables can
    // only come from how the quality is applied.
    const QString referencePath = Make(
        {"cjpeg", "-quality", QString::number(quality), "-outfile", "reference.jpg", "pattern.ppm"}, "reference.jpg");
    QVERIFY(!referencePath.isEmpty());
    const QByteArray reference = ReadFileBytes(referencePath);

    int marker = 0;
    QList<int> sampling;
    // The call also fills in the frame marker and the sampling factors that the next two checks
    // read.
    QCOMPARE(JpegComponentCount(ours, &marker, &sampling), 3);
    // 0xC0 marks a baseline frame; a progressive file would have 0xC2.
    QCOMPARE(marker, 0xC0);
    // Each byte holds the horizontal factor in its upper half and the vertical one in its lower
    // half. Brightness has 2 by 2 and both colour components 1 by 1, so chroma has half the
    // resolution each way.
    QCOMPARE(sampling, (QList<int>{0x22, 0x11, 0x11}));
    // By custom table 0 serves brightness and table 1 colour. The first value of each is compared,
    // and it changes with the quality.
    for (int table : {0, 1})
        QCOMPARE(JpegFirstQuantValue(ours, table), JpegFirstQuantValue(reference, table));
}

void TestPictureOperations::jpegCopyKeepsTheLook()
{
    CPicture picture;
    QVERIFY(picture.Load(m_dir.filePath("pattern.ppm"), PictureFormat::Unknown));
    const QString copy = m_dir.filePath("look.jpg");
    // No quality is set in this test, so the copy is written at the one a new picture starts with.
    QVERIFY(picture.Save(copy, PictureFormat::Jpeg));

    // Read back by libjpeg-turbo's own djpeg, not by us.
    const QString decoded = m_dir.filePath("look.ppm");
    QString error;
    // djpeg writes PPM when no format is asked for, and QImage can read that.
    QVERIFY2(RunTool(m_dir.path(), "djpeg", {"-outfile", decoded, copy}, &error), qPrintable(error));
    const QImage image(decoded);
    QCOMPARE(image.size(), QSize(kWidth, kHeight));
    // The order has to follow the numbering of QuadrantCentre.
    const QColor expected[] = {kPatternRed, kPatternGreen, kPatternBlue, kPatternYellow};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const QPoint p = QuadrantCentre(quadrant);
        // The tolerance of 8 is tight, but the points lie in flat areas well away from the
        // quadrant borders.
        QVERIFY2(NearColour(image.pixelColor(p), expected[quadrant], 8),
                 qPrintable(DescribeColour(image.pixelColor(p))));
    }
}

void TestPictureOperations::jpegCopyReplacesAnExistingFile()
{
    const QString copy = m_dir.filePath("existing.jpg");
    // Far longer than the JPEG of a 16 by 16 picture, so old bytes left behind it would show in
    // the size.
    QVERIFY(WriteFileBytes(copy, QByteArray(100000, 'x')));
    CPicture picture;
    QVERIFY(picture.Load(m_dir.filePath("greys.pgm"), PictureFormat::Unknown));
    QVERIFY(picture.Save(copy, PictureFormat::Jpeg));
    CPicture reread;
    QVERIFY(reread.Load(copy, PictureFormat::Jpeg));
    QCOMPARE(reread.GetWidth(), 16);
    // Loading alone would not prove the replacement, because a JPEG followed by leftover bytes can
    // still be read. The size shows that the old tail is gone.
    QVERIFY(QFileInfo(copy).size() < 100000);
}

void TestPictureOperations::failedSaveLeavesNoFile_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("name");
    QTest::addColumn<PictureFormat>("format");

    // No other test writes the names in this table, so a file found afterwards can only come from
    // the failed save.
    QTest::newRow("no picture") << false << "empty.jpg" << PictureFormat::Jpeg;
    // Nothing creates the folder named missing, so the file cannot be opened for writing.
    QTest::newRow("folder that does not exist") << true << "missing/copy.jpg" << PictureFormat::Jpeg;
    QTest::newRow("format other than JPEG") << true << "copy.png" << PictureFormat::Png;
    // The .jpg in the name does not stand in for the format: without one the save is refused.
    QTest::newRow("no format") << true << "unwritten.jpg" << PictureFormat::Unknown;
}

void TestPictureOperations::failedSaveLeavesNoFile()
{
    QFETCH(bool, loaded);
    QFETCH(QString, name);
    QFETCH(PictureFormat, format);

    CPicture picture;
    if (loaded)
        QVERIFY(picture.Load(m_dir.filePath("pattern.ppm"), PictureFormat::Unknown));
    const QString path = m_dir.filePath(name);
    QVERIFY(!picture.Save(path, format));
    QVERIFY(!picture.GetLastError().isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    // A failed save must not cost the caller the picture: one that was loaded is still valid, and
    // an empty one is still empty.
    QCOMPARE(picture.IsValid(), loaded);
}

void TestPictureOperations::bitmapKeepsDepthAndColourTable_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("depth");
    // The number of entries in the colour table, 0 for pictures that have none.
    QTest::addColumn<int>("colours");

    // All 256 greys occur in the source, so the table is full.
    QTest::newRow("gif palette") << "convert greys.pgm a.gif"
                                 << "a.gif" << 8 << 256;
    QTest::newRow("pbm 1-bit") << "cp bw.pbm a.pbm"
                               << "a.pbm" << 1 << 2;
    // The same grey levels as in the GIF row and the same depth, but held as plain grey, so no
    // table may be made up for them.
    QTest::newRow("pgm grey") << "cp greys.pgm a.pgm"
                              << "a.pgm" << 8 << 0;
    QTest::newRow("ppm true colour") << "cp pattern.ppm a.ppm"
                                     << "a.ppm" << 24 << 0;
}

void TestPictureOperations::bitmapKeepsDepthAndColourTable()
{
    QFETCH(QString, script);
    QFETCH(QString, file);
    QFETCH(int, depth);
    QFETCH(int, colours);

    const QString path = Make({"sh", "-c", script}, file);
    QVERIFY(!path.isEmpty());
    CPicture picture;
    QVERIFY2(picture.Load(path, PictureFormat::Unknown), qPrintable(picture.GetLastError()));
    const QImage bitmap = picture.MakeBitmap();
    QCOMPARE(bitmap.depth(), depth);
    // colorCount is 0 for formats without a table, which is what the grey and true-colour rows
    // expect.
    QCOMPARE(bitmap.colorCount(), colours);
    QCOMPARE(bitmap.size(), QSize(picture.GetWidth(), picture.GetHeight()));
}

void TestPictureOperations::bitmapBelongsToTheCaller()
{
    // Declared outside the inner block so that it is still there after the picture has been
    // destroyed.
    QImage bitmap;
    {
        CPicture picture;
        QVERIFY(picture.Load(m_dir.filePath("pattern.ppm"), PictureFormat::Unknown));
        bitmap = picture.MakeBitmap();
        // Drawing on the caller's bitmap leaves the picture as it was.
        QImage scribbled = picture.MakeBitmap();
        // If the bitmap were a view of the picture's own memory, this could blacken the picture
        // too, and the fresh bitmap below would show it.
        scribbled.fill(Qt::black);
        QCOMPARE(picture.MakeBitmap().pixelColor(QuadrantCentre(0)), kPatternRed);
    }
    // The bitmap outlives the picture that made it.
    QCOMPARE(bitmap.pixelColor(QuadrantCentre(3)), kPatternYellow);
}

void TestPictureOperations::releaseAndFailedLoadLeaveNoPicture()
{
    CPicture picture;
    QVERIFY(picture.Load(m_dir.filePath("pattern.ppm"), PictureFormat::Unknown));
    picture.Release();
    QVERIFY(!picture.IsValid());
    // Without a picture the answer is a null image, and the width is 0, so callers can ask without
    // testing first.
    QVERIFY(picture.MakeBitmap().isNull());
    QCOMPARE(picture.GetWidth(), 0);

    // The same object can be loaded again after Release. This load also gives the failing one
    // below something to lose.
    QVERIFY(picture.Load(m_dir.filePath("pattern.ppm"), PictureFormat::Unknown));
    // A failed load does not keep the earlier picture: the object is empty afterwards and has an
    // error text.
    QVERIFY(!picture.Load(m_dir.filePath("no such file.png"), PictureFormat::Unknown));
    QVERIFY(!picture.IsValid());
    QVERIFY(!picture.GetLastError().isEmpty());
    QVERIFY(!picture.Load(m_dir.path(), PictureFormat::Unknown));  // a folder
    QVERIFY(!picture.GetLastError().isEmpty());
}

// A file is read as the given format first and, when that fails, as its
// content says, whatever its name.
void TestPictureOperations::loadFallsBackOnTheContent_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("file");
    QTest::addColumn<PictureFormat>("format");

    QTest::newRow("jpeg given as jpeg") << "cjpeg -outfile a.jpg pattern.ppm"
                                        << "a.jpg" << PictureFormat::Jpeg;
    // Both the name and the given format say JPEG, and both are wrong; just the content says PNG.
    QTest::newRow("png given as jpeg") << "pnmtopng pattern.ppm > a.jpg"
                                       << "a.jpg" << PictureFormat::Jpeg;
    // The opposite case: the first attempt, as GIF, has to fail cleanly enough for the second to
    // read the same file.
    QTest::newRow("jpeg given as gif") << "cjpeg -outfile a.gif pattern.ppm"
                                       << "a.gif" << PictureFormat::Gif;
    QTest::newRow("png by content") << "pnmtopng pattern.ppm > a.png"
                                    << "a.png" << PictureFormat::Unknown;
}

void TestPictureOperations::loadFallsBackOnTheContent()
{
    QFETCH(QString, script);
    QFETCH(QString, file);
    QFETCH(PictureFormat, format);

    const QString path = Make({"sh", "-c", script}, file);
    QVERIFY(!path.isEmpty());
    CPicture picture;
    QVERIFY2(picture.Load(path, format), qPrintable(picture.GetLastError()));
    // The width is enough here, since the colours of these formats are compared in the format
    // tests.
    QCOMPARE(picture.GetWidth(), kWidth);
}

// Resource bytes are read as the given format only; without one, as their
// content says.
void TestPictureOperations::decodeReadsTheGivenFormatOnly_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("file");
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<bool>("valid");

    QTest::newRow("jpeg as jpeg") << "cjpeg -outfile a.jpg pattern.ppm"
                                  << "a.jpg" << PictureFormat::Jpeg << true;
    // The row in which Decode and Load part ways: Load accepts a PNG given as JPEG, while Decode
    // has to refuse it.
    QTest::newRow("png as jpeg") << "pnmtopng pattern.ppm > a.png"
                                 << "a.png" << PictureFormat::Jpeg << false;
    QTest::newRow("png as png") << "pnmtopng pattern.ppm > a.png"
                                << "a.png" << PictureFormat::Png << true;
    // The refusal holds the other way round too, so it is no special case for JPEG.
    QTest::newRow("jpeg as png") << "cjpeg -outfile a.jpg pattern.ppm"
                                 << "a.jpg" << PictureFormat::Png << false;
    QTest::newRow("png by content") << "pnmtopng pattern.ppm > a.png"
                                    << "a.png" << PictureFormat::Unknown << true;
    QTest::newRow("jpeg by content") << "cjpeg -outfile a.jpg pattern.ppm"
                                     << "a.jpg" << PictureFormat::Unknown << true;
}

void TestPictureOperations::decodeReadsTheGivenFormatOnly()
{
    QFETCH(QString, script);
    QFETCH(QString, file);
    QFETCH(PictureFormat, format);
    QFETCH(bool, valid);

    const QString path = Make({"sh", "-c", script}, file);
    QVERIFY(!path.isEmpty());
    CPicture picture;
    // Takes the bytes of the file and no name, so an extension can play no part.
    QCOMPARE(picture.Decode(ReadFileBytes(path), format), valid);
    QCOMPARE(picture.IsValid(), valid);
    // The error text is empty exactly when the decoding succeeded; callers can show it whenever
    // the answer is false.
    QCOMPARE(picture.GetLastError().isEmpty(), valid);
    if (valid)
        QCOMPARE(picture.GetWidth(), kWidth);
}

// QImage works without a GUI application, so these tests need no display. A test added here that
// draws text would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestPictureOperations)
#include "tst_picture_operations.moc"
