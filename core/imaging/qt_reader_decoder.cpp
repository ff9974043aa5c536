#include "core/imaging/qt_reader_decoder.h"

#include <climits>
#include <cstring>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include "core/imaging/library_messages.h"
#include "core/imaging/picture_normalize.h"

namespace {

int BytesPerPixel(QImage::Format format)
{
    // Before reading, Qt may not know the format it will produce; 8 bytes
    // covers its widest (16 bits per channel with alpha).
    return format == QImage::Format_Invalid ? 8 : qMax(1, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

qint64 Area(const QImage& image)
{
    return qint64(image.width()) * image.height();
}

// An icon file holds several sizes and depths of one picture: keep the
// largest, and of equal sizes the deepest.
bool IsBetterIcon(const QImage& candidate, const QImage& best)
{
    if (best.isNull())
        return true;
    if (Area(candidate) != Area(best))
        return Area(candidate) > Area(best);
    return candidate.depth() > best.depth();
}

}  // namespace

void RaiseQtAllocationLimit(const PictureSizeLimits& limits)
{
    const qint64 megabytes = (limits.nMaxBytes + (1 << 20) - 1) >> 20;
    QImageReader::setAllocationLimit(static_cast<int>(qBound(qint64(1), megabytes, qint64(INT_MAX))));
}

DecodeResult DecodeWithQtReader(QByteArrayView bytes, const char* qtFormat, const PictureSizeLimits& limits)
{
    const QuietImageLibraries quiet;
    RaiseQtAllocationLimit(limits);
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    reader.setAutoTransform(true);

    const bool isIcon = std::strcmp(qtFormat, "ico") == 0;
    const int count = isIcon ? qMax(1, reader.imageCount()) : 1;
    QImage best;
    QString error;
    for (int i = 0; i < count; ++i) {
        if (isIcon && !reader.jumpToImage(i))
            break;
        const QSize declared = reader.size();
        if (declared.isValid()) {
            // The decoded picture and what normalizing it adds are held at once.
            error = CheckPictureSize(
                declared.width(), declared.height(),
                BytesPerPixel(reader.imageFormat()) + NormalizingBytesPerPixel(reader.imageFormat()), limits);
            if (!error.isEmpty())
                continue;
        }
        QImage image = reader.read();
        if (image.isNull()) {
            error = reader.errorString();
            continue;
        }
        error = CheckPictureSize(image.width(), image.height(), 1, limits);
        if (error.isEmpty() && IsBetterIcon(image, best))
            best = image;
    }
    if (best.isNull())
        return DecodeFailure(error.isEmpty() ? QCoreApplication::translate("Picture", "The file holds no picture.")
                                             : error);
    return DecodeResult{best, QString()};
}
