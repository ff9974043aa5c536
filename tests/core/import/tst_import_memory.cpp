// The import pool's pictures in flight share one working-memory budget: two
// very large pictures with four workers are read one after the other, not
// at once. Measured in a child process, which does nothing but the import.

#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"

namespace {

// One picture has 121 million pixels, about 346 MB at three bytes each and 461 MB at four. One
// fits under the limit of 600 MB, but two at once do not, even at three bytes.
constexpr int kSide = 11000;
constexpr qint64 kMaxPeakKb = 600 * 1024;
const char* const kChildArgument = "--import-in-child";

// Writes one PNG chunk: length, type, data and checksum, with both numbers in big-endian order.
// The length counts the data alone, while the checksum covers the type and the data, which is why
// the two are joined first.
void Chunk(QFile& file, const char type[4], const QByteArray& data)
{
    const quint32 length = qToBigEndian(quint32(data.size()));
    file.write(reinterpret_cast<const char*>(&length), 4);
    QByteArray typed = QByteArray(type, 4) + data;
    file.write(typed);
    const quint32 crc =
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    file.write(reinterpret_cast<const char*>(&crc), 4);
}

// A flat-coloured RGB PNG of side × side pixels, written row by row, so that
// making it takes a few hundred kilobytes, not the picture's memory.
bool WriteFlatPng(const QString& path, int side, QRgb colour)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The length is given explicitly, so exactly the eight signature bytes are written.
    file.write("\x89PNG\r\n\x1a\n", 8);
    // The last three bytes stay zero, which stands for the standard compression and filter methods
    // and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(side), header.data());
    qToBigEndian(quint32(side), header.data() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    Chunk(file, "IHDR", header);

    // All rows are equal, so this one buffer of 33001 bytes is compressed again and again.
    QByteArray row(1 + 3 * side, '\0');  // filter 0, then the pixels
    for (int x = 0; x < side; ++x) {
        row[1 + 3 * x] = char(qRed(colour));
        row[2 + 3 * x] = char(qGreen(colour));
        row[3 + 3 * x] = char(qBlue(colour));
    }
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return false;
    QByteArray out(1 << 16, '\0');
    // There is one pass more than there are rows: the last has no input and makes zlib write out
    // what it still holds.
    for (int y = 0; y <= side; ++y) {
        const bool bLast = y == side;
        stream.next_in = reinterpret_cast<Bytef*>(bLast ? nullptr : row.data());
        stream.avail_in = bLast ? 0 : uInt(row.size());
        // A full output buffer means that more may be waiting, so deflate is called again until it
        // leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, bLast ? Z_FINISH : Z_NO_FLUSH);
            // zlib often takes in a row without giving anything out; no empty chunk is written
            // then.
            const int produced = out.size() - int(stream.avail_out);
            if (produced > 0)
                Chunk(file, "IDAT", out.left(produced));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    Chunk(file, "IEND", QByteArray());
    return file.error() == QFileDevice::NoError;
}

// Errors go to standard error, because the parent reads standard output as the two numbers of the
// answer.
class ChildObserver : public IImportObserver
{
public:
    void ShowError(const QString&, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool FileDone(int, int) override { return true; }
};

// The highest resident memory of this process, in kilobytes.
qint64 PeakResidentKb()
{
    // The kernel keeps the peak in the line "VmHWM:", followed by spaces, a number and "kB". Where
    // the file or the line is missing the result is -1, which the test refuses.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The child's part: the import alone, then its peak on standard output.
int ImportInChild(const QString& folder)
{
    CTamselDoc doc;
    doc.SetWorkDir(folder);
    ChildObserver observer;
    const QStringList sources{QDir(folder).filePath(QStringLiteral("first.png")),
                              QDir(folder).filePath(QStringLiteral("second.png"))};
    const int added = ImportImages(doc, sources, -1, observer, 4);
    // The count goes first, then the peak. The exit code is 0 even if a picture failed, so the
    // parent must check the count.
    std::printf("%d %lld\n", added, PeakResidentKb());
    return 0;
}

}  // namespace

class TestImportMemory : public QObject
{
    Q_OBJECT

private slots:
    void twoLargePicturesStayWithinTheBudget()
    {
        QTemporaryDir dir;
        // The sources are made in the parent, so making them adds nothing to the child's peak.
        QVERIFY(WriteFlatPng(dir.filePath(QStringLiteral("first.png")), kSide, qRgb(200, 40, 40)));
        QVERIFY(QFile::copy(dir.filePath(QStringLiteral("first.png")), dir.filePath(QStringLiteral("second.png"))));
        QProcess child;
        // The program starts itself again; main recognises the argument and runs the import in
        // place of the tests.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArgument), dir.path()});
        // Allows five minutes. It also fails if the child could not be started.
        QVERIFY(child.waitForFinished(300000));
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QCOMPARE(child.exitCode(), 0);
        const QList<QByteArray> answer = child.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(answer.size(), 2);
        // Without both pictures added the peak would prove nothing. The child's error texts are
        // shown if this fails.
        QVERIFY2(answer[0] == "2", qPrintable(err));
        const qint64 peakKb = answer[1].toLongLong();
        qInfo("peak resident memory of the import: %lld MB", peakKb / 1024);
        QVERIFY2(peakKb > 0 && peakKb < kMaxPeakKb, qPrintable(QStringLiteral("%1 MB").arg(peakKb / 1024)));
    }
};

int main(int argc, char* argv[])
{
    // The child must be recognised before Qt Test sees the arguments, since it would not know this
    // one. Returning here also keeps the test object and its machinery out of the measured
    // process.
    if (argc == 3 && std::strcmp(argv[1], kChildArgument) == 0) {
        QCoreApplication app(argc, argv);
        return ImportInChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestImportMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_import_memory.moc"
