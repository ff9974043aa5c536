/*
 * Makes test pictures as raw netpbm bytes, runs outside tools and reads facts straight from JPEG
 * bytes without decoding them. The picture writers build the whole file in memory and hand it to
 * WriteFileBytes, whose result they return. The two JPEG readers walk the marker segments from
 * offset 2, just behind the start marker, and share Be16 for the lengths. Nothing is kept between
 * calls, and failures come back as return values, so the calling test has to check them.
 */
#include "picture_test_support.h"

#include <QFile>
#include <QProcess>

namespace {

QByteArray PpmHeader(const char* magic, int width, int height, int maxValue)
{
    return QByteArray(magic) + '\n' + QByteArray::number(width) + ' ' + QByteArray::number(height) + '\n'
           + QByteArray::number(maxValue) + '\n';
}

// Halves are rounded down, so an odd size gives the extra column or row to the right or bottom: at
// width 5, columns 0 and 1 are left and 2 to 4 are right.
QColor PatternColour(int x, int y, int width, int height)
{
    const bool top = y < height / 2;
    const bool left = x < width / 2;
    return top ? (left ? kPatternRed : kPatternGreen) : (left ? kPatternBlue : kPatternYellow);
}

// Levels 0 and 255 move inwards, so the colour stays within reach of the
// pattern's own.
int Speckle(int level, int offset)
{
    // Offsets run from 0 to 7, so 255 ends at 248 or above and 0 at 7 or below, and neither branch
    // leaves the byte range.
    return level >= 128 ? level - offset : level + offset;
}

quint16 Be16(const QByteArray& b, qsizetype i)
{
    // The quint8 casts stop bytes from 0x80 up being sign-extended where char is signed. The
    // caller makes sure that i + 1 is inside the array.
    return static_cast<quint16>((quint8(b[i]) << 8) | quint8(b[i + 1]));
}

}  // namespace

bool WritePatternPpm(const QString& path, int width, int height)
{
    QByteArray bytes = PpmHeader("P6", width, height, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor c = PatternColour(x, y, width, height);
            bytes += char(c.red());
            bytes += char(c.green());
            bytes += char(c.blue());
        }
    }
    return WriteFileBytes(path, bytes);
}

bool WriteSpeckledPatternPpm(const QString& path, int width, int height)
{
    QByteArray bytes = PpmHeader("P6", width, height, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor c = PatternColour(x, y, width, height);
            // Each channel follows its own phase. At x = 3, y = 6 in the red quadrant the offsets
            // are 3, 6 and 1, giving (252, 6, 1).
            bytes += char(Speckle(c.red(), x % 8));
            bytes += char(Speckle(c.green(), y % 8));
            bytes += char(Speckle(c.blue(), (x + y) % 8));
        }
    }
    return WriteFileBytes(path, bytes);
}

bool WriteAllGreysPgm(const QString& path)
{
    QByteArray bytes = PpmHeader("P5", 16, 16, 255);
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return WriteFileBytes(path, bytes);
}

// error must not be null, since each failure path writes through it; success leaves it untouched.
bool RunTool(const QString& directory, const QString& program, const QStringList& arguments, QString* error,
             const QByteArray& standardInput, const QString& standardOutputFile)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    if (!standardOutputFile.isEmpty())
        process.setStandardOutputFile(standardOutputFile);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        *error = QStringLiteral("%1 is missing (the test command installs it): %2").arg(program, process.errorString());
        return false;
    }
    process.write(standardInput);
    // Signals end of input even when nothing was written; a tool that reads its input to the end
    // would otherwise wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed process to go before the QProcess is destroyed.
        process.waitForFinished();
        *error = program + QStringLiteral(" did not finish");
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is checked for
    // separately.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 failed: %3")
                     .arg(program, arguments.join(' '), QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

QColor ColourAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

bool NearColour(const QColor& actual, const QColor& expected, int tolerance)
{
    // The tolerance is inclusive, and alpha is not compared.
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance
           && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QString DescribeColour(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation)
{
    // "Exif\0\0", a little-endian TIFF header, one directory with one SHORT.
    QByteArray exif("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    exif += char(orientation);
    exif += QByteArray(3, '\0');  // rest of the value field
    exif += QByteArray(4, '\0');  // no next directory
    // The length counts its own two bytes but not the marker: 24 + 1 + 3 + 4 bytes of Exif plus 2
    // make 34, stored as 0x00 0x22.
    const int length = static_cast<int>(exif.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

int JpegComponentCount(const QByteArray& jpeg, int* marker, QList<int>* samplingFactors)
{
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && quint8(jpeg[i]) == 0xFF) {
        const int type = quint8(jpeg[i + 1]);
        const int length = Be16(jpeg, i + 2);
        // 0xC4, 0xC8 and 0xCC lie in the start-of-frame range but are not frame headers.
        if (type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC) {
            if (i + 10 > jpeg.size())
                return 0;
            // The count follows marker (2), length (2), precision (1), height (2) and width (2),
            // hence offset 9.
            const int components = quint8(jpeg[i + 9]);
            if (marker)
                *marker = type;
            if (samplingFactors) {
                samplingFactors->clear();
                // Each component takes three bytes, with the sampling byte second; 0x22 means 2
                // across and 2 down. A cut-off header gives a shorter list.
                for (int c = 0; c < components && i + 12 + 3 * c <= jpeg.size(); ++c)
                    samplingFactors->append(quint8(jpeg[i + 11 + 3 * c]));
            }
            return components;
        }
        i += 2 + length;
    }
    return 0;
}

int JpegFirstQuantValue(const QByteArray& jpeg, int tableId)
{
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && quint8(jpeg[i]) == 0xFF) {
        const int type = quint8(jpeg[i + 1]);
        const int length = Be16(jpeg, i + 2);
        if (type == 0xDB) {
            // One or more tables: precision/id byte, then 64 values.
            for (qsizetype t = i + 4; t + 65 <= i + 2 + length; t += 65) {
                if ((quint8(jpeg[t]) & 0x0F) == tableId)
                    return quint8(jpeg[t + 1]);
            }
        }
        // Compressed data follows the scan header, so the walk from segment to segment ends here.
        if (type == 0xDA)
            break;
        i += 2 + length;
    }
    return -1;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    // An empty result can mean an empty file or one that could not be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
