// What a picture costs the process beyond its result: the working memory an
// import holds at once, and the lines the image libraries would write on
// standard error. Both are watched from outside, in a child process
// (picture_probe) that does one operation and reports its peak.
#include <sys/resource.h>
#include <thread>

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

#include "core/imaging/library_messages.h"
#include "core/imaging/picture.h"
#include "picture_test_support.h"

namespace {

struct ProbeResult {
    bool ok = false;
    int width = 0;
    int height = 0;
    qint64 peakBytes = 0;
    QString reason;
    QByteArray standardError;
};

// addressSpace: the probe's limit of virtual memory, none when 0.
ProbeResult RunProbe(const QStringList& arguments, rlim_t addressSpace = 0)
{
    QProcess probe;
    if (addressSpace > 0) {
        probe.setChildProcessModifier([addressSpace] {
            const rlimit limit{addressSpace, addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    probe.start(QStringLiteral(VELLIX_PICTURE_PROBE), arguments);
    ProbeResult result;
    if (!probe.waitForFinished(120 * 1000) || probe.exitCode() != 0) {
        result.reason = QStringLiteral("the probe did not finish: ") + probe.readAllStandardError();
        return result;
    }
    result.standardError = probe.readAllStandardError();
    const QString line = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    const QStringList words = line.split(QLatin1Char(' '));
    result.ok = words.value(0) == QLatin1String("ok");
    if (result.ok) {
        result.width = words.value(1).toInt();
        result.height = words.value(2).toInt();
        result.peakBytes = words.value(3).toLongLong() * 1024;
    } else {
        result.peakBytes = words.value(1).toLongLong() * 1024;
        result.reason = words.mid(2).join(QLatin1Char(' '));
    }
    return result;
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& body)
{
    const QByteArray typed = QByteArray(type, 4) + body;
    char number[4];
    qToBigEndian(quint32(body.size()), number);
    png += QByteArray(number, 4) + typed;
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))), number);
    png += QByteArray(number, 4);
}

// An 8-bit RGB PNG of black pixels, deflated row by row so that making it
// takes no picture's worth of memory.
QByteArray BlackRgbPng(int width, int height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    AppendChunk(png, "IHDR", header);

    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    QByteArray row(1 + 3 * qsizetype(width), '\0');  // filter byte 0, then the samples
    QByteArray compressed;
    QByteArray buffer(1 << 16, '\0');
    for (int y = 0; y < height; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            compressed += buffer.left(buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Every seventh byte after the signature flipped.
QByteArray Scrambled(QByteArray bytes)
{
    for (qsizetype i = 40; i < bytes.size() - 20; i += 7)
        bytes[i] = char(bytes[i] ^ 0x5a);
    return bytes;
}

QStringList g_caught;

void CatchMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_caught << message;
}

}  // namespace

class TestPictureResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void importStaysWithinTheWorkingMemory();
    void loadAsksForTheFileNotForTheLimit();
    void damagedPicturesSayNothingOnStandardError_data();
    void damagedPicturesSayNothingOnStandardError();
    void quietScopeSilencesOnlyItsThread();

private:
    QTemporaryDir m_dir;
};

// 11500 × 11500 RGB in a PNG of a few hundred kilobytes: Qt decodes it into
// 32-bit pixels (504 MB), within the 512 MB budget only if the 24-bit form
// takes no memory of its own, and neither do the JPEG copy and the bitmap.
void TestPictureResources::importStaysWithinTheWorkingMemory()
{
    const QString small = m_dir.filePath(QStringLiteral("small.png"));
    const QString large = m_dir.filePath(QStringLiteral("large.png"));
    QVERIFY(WriteFileBytes(small, BlackRgbPng(16, 16)));
    QVERIFY(WriteFileBytes(large, BlackRgbPng(11500, 11500)));

    const ProbeResult baseline = RunProbe({QStringLiteral("import"), small, m_dir.filePath(QStringLiteral("s.jpg"))});
    QVERIFY2(baseline.ok, qPrintable(baseline.reason));
    const ProbeResult import = RunProbe({QStringLiteral("import"), large, m_dir.filePath(QStringLiteral("l.jpg"))});
    QVERIFY2(import.ok, qPrintable(import.reason));
    QCOMPARE(import.width, 11500);
    QCOMPARE(import.height, 11500);
    const qint64 budget = PictureSizeLimits().nMaxBytes;
    const qint64 used = import.peakBytes - baseline.peakBytes;
    QVERIFY2(used <= budget, qPrintable(QStringLiteral("the import took %1 MB").arg(used >> 20)));
    QCOMPARE(JpegComponentCount(ReadFileBytes(m_dir.filePath(QStringLiteral("l.jpg")))), 3);
}

// Reading the file takes memory for the file, not for the largest file
// allowed (gigabytes, which a process with a bounded address space, or a
// machine that does not overcommit memory, cannot give for every picture).
void TestPictureResources::loadAsksForTheFileNotForTheLimit()
{
    const QString path = m_dir.filePath(QStringLiteral("small.png"));
    QVERIFY(WriteFileBytes(path, BlackRgbPng(16, 16)));
    const rlim_t addressSpace = rlim_t(PictureSizeLimits().nMaxBytes) * 2;
    const ProbeResult load = RunProbe({QStringLiteral("load"), path}, addressSpace);
    QVERIFY2(load.ok, qPrintable(load.reason));
    QCOMPARE(load.width, 16);
    QCOMPARE(load.height, 16);
}

void TestPictureResources::damagedPicturesSayNothingOnStandardError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QByteArray png = Encoded(image, "png");
    const QByteArray tiff = Encoded(image, "tiff");
    QVERIFY(!png.isEmpty() && !tiff.isEmpty());
    QTest::newRow("png cut in half") << png.left(png.size() / 2);
    QTest::newRow("png scrambled") << Scrambled(png);
    QTest::newRow("tiff cut in half") << tiff.left(tiff.size() / 2);
    QTest::newRow("tiff scrambled") << Scrambled(tiff);
}

void TestPictureResources::damagedPicturesSayNothingOnStandardError()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("damaged"));
    QVERIFY(WriteFileBytes(path, bytes));
    const ProbeResult load = RunProbe({QStringLiteral("load"), path});
    QVERIFY(!load.ok);
    QVERIFY2(!load.reason.isEmpty() && !load.reason.startsWith(QLatin1String("the probe")), qPrintable(load.reason));
    QVERIFY2(load.standardError.isEmpty(), load.standardError.constData());
}

// Messages of the thread in the scope go nowhere; another thread's, and this
// one's after the scope, reach the handler the program chose.
void TestPictureResources::quietScopeSilencesOnlyItsThread()
{
    g_caught.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CatchMessage);
    {
        const QuietImageLibraries quiet;
        qWarning("inside");
        std::thread([] { qWarning("other thread"); }).join();
    }
    qWarning("after");
    qInstallMessageHandler(previous);
    QCOMPARE(g_caught, (QStringList{QStringLiteral("other thread"), QStringLiteral("after")}));
}

QTEST_GUILESS_MAIN(TestPictureResources)
#include "tst_picture_resources.moc"
