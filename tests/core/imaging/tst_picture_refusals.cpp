#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "core/imaging/picture.h"
#include "picture_test_support.h"

// Files that are no picture, are cut short or declare more pixels than the
// limits allow are refused with a reason, never with a crash and never by
// taking the memory they ask for.
class TestPictureRefusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void refusesWhatIsNoPicture_data();
    void refusesWhatIsNoPicture();
    void refusesFilesCutInTheirPixels_data();
    void refusesFilesCutInTheirPixels();
    void survivesEveryCut_data();
    void survivesEveryCut();
    void refusesHugeDeclaredSizes_data();
    void refusesHugeDeclaredSizes();
    void followsTheSizeSetting_data();
    void followsTheSizeSetting();
    void loadRefusalsSayWhy_data();
    void loadRefusalsSayWhy();

private:
    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_files;  // one small file per format, by name
};

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;

// Independent tools' files of every format, by name: the script that makes
// "out" in the test's folder.
const QList<QPair<const char*, const char*>> kFormats = {
    {"png", "pnmtopng pattern.ppm > out"},
    {"bmp", "convert pattern.ppm bmp3:out"},
    {"bmp rle8", "convert pattern.ppm -colors 4 -compress RLE bmp3:out"},
    {"gif", "convert pattern.ppm gif:out"},
    {"jpeg", "cjpeg -outfile out pattern.ppm"},
    {"jpeg progressive", "cjpeg -progressive -outfile out pattern.ppm"},
    {"tiff", "convert pattern.ppm -compress LZW tiff:out"},
    {"ppm", "cp pattern.ppm out"},
    {"pbm plain", "pnmtoplainpnm bw.pbm > out"},
    {"ico", "convert pattern.ppm -resize 32x32! ico:out"},
    {"j2k", "opj_compress -n 3 -i pattern.ppm -o out.j2k && mv out.j2k out"},
    {"jp2", "opj_compress -n 3 -i pattern.ppm -o out.jp2 && mv out.jp2 out"},
    {"jbig", "pbmtojbg bw.pbm out"},
    {"pgx", "opj_compress -n 3 -i grey.pgm -o g.j2k && opj_decompress -i g.j2k -o g.pgx && mv g_0.pgx out"},
    {"tga", "ppmtotga -rgb pattern.ppm > out"},
    {"tga colour-mapped", "ppmtotga -cmap -norle pattern.ppm > out"},
    {"pcx", "ppmtopcx -8bit pattern.ppm > out"},
    {"pcx planes", "convert pattern.ppm pcx:out"},
    {"dcx", "convert pattern.ppm dcx:out"},
    {"sun raster", "pnmtorast -rle pattern.ppm > out"},
    {"sun raster rgb", "convert pattern.ppm sun:out"},
    {"wmf", "cp " VELLIX_TEST_DATA "/imaging/wmf-four-quadrants.wmf out"},
    {"emf", "cp " VELLIX_TEST_DATA "/imaging/emf-four-quadrants.emf out"},
};

void PutBe16(QByteArray& b, qsizetype at, quint16 v)
{
    qToBigEndian(v, b.data() + at);
}
void PutBe32(QByteArray& b, qsizetype at, quint32 v)
{
    qToBigEndian(v, b.data() + at);
}
void PutLe16(QByteArray& b, qsizetype at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}
void PutLe32(QByteArray& b, qsizetype at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

quint32 Crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// The offset of a JPEG file's start-of-frame marker.
qsizetype JpegFrameOffset(const QByteArray& jpeg)
{
    for (qsizetype i = 2; i + 4 <= jpeg.size();) {
        const int type = static_cast<quint8>(jpeg[i + 1]);
        if (type == 0xC0 || type == 0xC2)
            return i;
        i += 2 + qFromBigEndian<quint16>(jpeg.constData() + i + 2);
    }
    return -1;
}

}  // namespace

void TestPictureRefusals::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(WritePatternPpm(m_dir.filePath("pattern.ppm"), kWidth, kHeight));
    QString error;
    QVERIFY2(RunTool(m_dir.path(), "sh",
                     {"-c", "ppmtopgm pattern.ppm > grey.pgm && pamditherbw -threshold grey.pgm | pamtopnm > bw.pbm"},
                     &error),
             qPrintable(error));
    for (const auto& [name, script] : kFormats) {
        QVERIFY2(RunTool(m_dir.path(), "sh", {"-c", QString::fromLatin1(script)}, &error), qPrintable(error));
        m_files.insert(QString::fromLatin1(name), ReadFileBytes(m_dir.filePath("out")));
        QVERIFY2(!m_files.value(name).isEmpty(), name);
        CPicture picture;
        QVERIFY2(picture.Decode(m_files.value(name), PictureFormat::Unknown), qPrintable(picture.GetLastError()));
    }
}

void TestPictureRefusals::cleanup()
{
    CPicture::SetSizeLimits(PictureSizeLimits());
}

void TestPictureRefusals::refusesWhatIsNoPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray jpeg = m_files.value("jpeg");
    QTest::newRow("text named .png") << "notes.png" << QByteArray("Just some words, no picture.\n");
    QTest::newRow("zero bytes") << "empty.jpg" << QByteArray();
    QTest::newRow("jpeg cut inside its header") << "cut.jpg" << jpeg.left(JpegFrameOffset(jpeg) + 6);
    QTest::newRow("png cut inside its header") << "cut.png" << m_files.value("png").left(20);
    QTest::newRow("gif signature only") << "cut.gif" << QByteArray("GIF89a");
    QTest::newRow("random bytes") << "noise.bin" << QByteArray::fromHex("13a7c0de5511f00d99887766554433221100");
    QTest::newRow("emf+ only") << "plus.emf"
                               << ReadFileBytes(VELLIX_TEST_DATA "/imaging/emfplus-only-four-quadrants.emf");
}

void TestPictureRefusals::refusesWhatIsNoPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    const QString path = m_dir.filePath(name);
    QVERIFY(WriteFileBytes(path, bytes));
    for (PictureFormat format : {PictureFormat::Unknown, PictureFormat::Jpeg}) {
        CPicture picture;
        QVERIFY(!picture.Load(path, format));
        QVERIFY(!picture.IsValid());
        QVERIFY(!picture.GetLastError().isEmpty());
        QVERIFY(!picture.Decode(bytes, format));
        QVERIFY(!picture.GetLastError().isEmpty());
    }
}

void TestPictureRefusals::refusesFilesCutInTheirPixels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A file that ends before its last row would show a picture of which a
    // part is made up: refused like any other broken file.
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.value().left(it.value().size() * 2 / 3);
}

void TestPictureRefusals::refusesFilesCutInTheirPixels()
{
    QFETCH(QByteArray, bytes);
    CPicture picture;
    QVERIFY2(!picture.Decode(bytes, PictureFormat::Unknown),
             qPrintable(QStringLiteral("a %1 × %2 picture").arg(picture.GetWidth()).arg(picture.GetHeight())));
    QVERIFY(!picture.GetLastError().isEmpty());
}

void TestPictureRefusals::survivesEveryCut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.value();
}

// Every length a file can be cut to (in steps on the larger files) gives a
// picture or a reason, and never touches memory outside the bytes (which the
// sanitizer build checks).
void TestPictureRefusals::survivesEveryCut()
{
    QFETCH(QByteArray, bytes);
    const qsizetype step = qMax<qsizetype>(1, bytes.size() / 1000);
    for (qsizetype length = 0; length < bytes.size(); length += step) {
        // A copy of exactly that length, so reading past it is caught.
        const QByteArray cut(bytes.constData(), length);
        CPicture picture;
        const bool valid = picture.Decode(cut, PictureFormat::Unknown);
        QVERIFY2(valid != !picture.GetLastError().isEmpty(), qPrintable(QString::number(length)));
    }
}

void TestPictureRefusals::refusesHugeDeclaredSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A decompression bomb: the header of a small file made to claim
    // 100 000 × 100 000 pixels (or the most its fields hold).
    QByteArray png = m_files.value("png");
    PutBe32(png, 16, 100000);
    PutBe32(png, 20, 100000);
    PutBe32(png, 29, Crc32(QByteArrayView(png).sliced(12, 17)));
    QTest::newRow("png") << png;

    QByteArray bmp = m_files.value("bmp");
    PutLe32(bmp, 18, 100000);
    PutLe32(bmp, 22, 100000);
    QTest::newRow("bmp") << bmp;

    QByteArray gif = m_files.value("gif");
    PutLe16(gif, 6, 65535);
    PutLe16(gif, 8, 65535);
    QTest::newRow("gif") << gif;

    QByteArray jpeg = m_files.value("jpeg");
    const qsizetype frame = JpegFrameOffset(jpeg);
    PutBe16(jpeg, frame + 5, 60000);  // libjpeg itself stops at 65 500
    PutBe16(jpeg, frame + 7, 60000);
    QTest::newRow("jpeg") << jpeg;

    QTest::newRow("ppm") << QByteArray("P6\n100000 100000\n255\n") + QByteArray(64, '\x7f');
    QTest::newRow("pbm plain") << QByteArray("P1\n100000 100000\n0101\n");
    QTest::newRow("pgx") << QByteArray("PG ML + 8 100000 100000\n") + QByteArray(64, '\x7f');

    QByteArray j2k = m_files.value("j2k");
    PutBe32(j2k, 8, 100000);   // Xsiz
    PutBe32(j2k, 12, 100000);  // Ysiz
    PutBe32(j2k, 24, 100000);  // one tile as large
    PutBe32(j2k, 28, 100000);
    QTest::newRow("j2k") << j2k;

    QByteArray jbig = m_files.value("jbig");
    PutBe32(jbig, 4, 100000);
    PutBe32(jbig, 8, 100000);
    QTest::newRow("jbig") << jbig;

    QByteArray tga = m_files.value("tga");
    PutLe16(tga, 12, 65535);
    PutLe16(tga, 14, 65535);
    QTest::newRow("tga") << tga;

    QByteArray pcx = m_files.value("pcx");
    PutLe16(pcx, 8, 65534);   // last column
    PutLe16(pcx, 10, 65534);  // last row
    PutLe16(pcx, 66, 65535);  // bytes per line
    QTest::newRow("pcx") << pcx;

    QByteArray sun = m_files.value("sun raster");
    PutBe32(sun, 4, 100000);
    PutBe32(sun, 8, 100000);
    QTest::newRow("sun raster") << sun;

    // A placeable metafile 32 767 units across at one unit per inch; the
    // header's checksum is the xor of the ten words before it.
    QByteArray wmf = m_files.value("wmf");
    PutLe16(wmf, 10, 32767);
    PutLe16(wmf, 12, 32767);
    PutLe16(wmf, 14, 1);
    quint16 checksum = 0;
    for (int word = 0; word < 10; ++word)
        checksum ^= qFromLittleEndian<quint16>(wmf.constData() + 2 * word);
    PutLe16(wmf, 20, checksum);
    QTest::newRow("wmf") << wmf;

    QByteArray emf = m_files.value("emf");
    PutLe32(emf, 32, 2000000000);  // frame right and bottom, in 0.01 mm
    PutLe32(emf, 36, 2000000000);
    QTest::newRow("emf") << emf;
}

void TestPictureRefusals::refusesHugeDeclaredSizes()
{
    QFETCH(QByteArray, bytes);
    CPicture picture;
    QVERIFY(!picture.Decode(bytes, PictureFormat::Unknown));
    QVERIFY2(IsSizeRefusal(picture.GetLastError()), qPrintable(picture.GetLastError()));
}

void TestPictureRefusals::followsTheSizeSetting_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.value();
}

// Every decoder checks the setting, in both of its dimensions and in memory.
void TestPictureRefusals::followsTheSizeSetting()
{
    QFETCH(QByteArray, bytes);
    CPicture picture;
    QVERIFY(picture.Decode(bytes, PictureFormat::Unknown));
    const int width = picture.GetWidth(), height = picture.GetHeight();

    const QList<PictureSizeLimits> tooSmall = {{width - 1, height, qint64(1) << 30},
                                               {width, height - 1, qint64(1) << 30},
                                               {width, height, qint64(width) * height - 1}};
    // The reason names the size the file declares.
    const QString size = QStringLiteral("%1 × %2").arg(width).arg(height);
    for (const PictureSizeLimits& limits : tooSmall) {
        CPicture::SetSizeLimits(limits);
        QVERIFY(!picture.Decode(bytes, PictureFormat::Unknown));
        QVERIFY2(IsSizeRefusal(picture.GetLastError()), qPrintable(picture.GetLastError()));
        QVERIFY2(picture.GetLastError().contains(size), qPrintable(picture.GetLastError()));
    }
    CPicture::SetSizeLimits({width, height, qint64(1) << 30});
    QVERIFY2(picture.Decode(bytes, PictureFormat::Unknown), qPrintable(picture.GetLastError()));
}

void TestPictureRefusals::loadRefusalsSayWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");  // a part of the reason
    QTest::newRow("missing file") << "missing"
                                  << "does not exist";
    // Bytes that are no UTF-8 reach the program as U+FFFD.
    QTest::newRow("name that is no text") << QStringLiteral("caf\uFFFD.png") << "not valid UTF-8";
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
    QTest::newRow("fifo") << "fifo"
                          << "not a regular file";
    QTest::newRow("empty file") << "empty"
                                << "empty";
    QTest::newRow("no picture") << "text"
                                << "not a picture";
    QTest::newRow("too large") << "huge"
                               << "100000 × 100000";
}

// Load refuses each with a reason a user can act on, for the line after
// the message that names the file.
void TestPictureRefusals::loadRefusalsSayWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(kind);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QString error;
        QVERIFY2(RunTool(m_dir.path(), "mkfifo", {kind}, &error), qPrintable(error));
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(WriteFileBytes(path, QByteArray()));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(WriteFileBytes(path, QByteArray("Just some words, no picture.\n")));
    } else if (kind == QLatin1String("huge")) {
        QVERIFY(WriteFileBytes(path, QByteArray("P6\n100000 100000\n255\n") + QByteArray(64, '\x7f')));
    }
    CPicture picture;
    QVERIFY(!picture.Load(path, PictureFormat::Unknown));
    QVERIFY2(picture.GetLastError().contains(reason, Qt::CaseInsensitive), qPrintable(picture.GetLastError()));
}

// EMF pictures are drawn with Qt's painter and fonts: a GUI application.
QTEST_MAIN(TestPictureRefusals)
#include "tst_picture_refusals.moc"
