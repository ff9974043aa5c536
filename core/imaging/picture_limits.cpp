#include "core/imaging/picture_limits.h"

#include <QCoreApplication>

#include "core/util/memory_budget.h"

namespace {

// Every refusal for the size starts so, in the user's language, which
// IsSizeRefusal relies on.
QString TooLargeStart()
{
    return QCoreApplication::translate("Picture", "The picture is %1 × %2 pixels");
}

}  // namespace

QString CheckPictureSize(qint64 width, qint64 height, int bytesPerPixel, const PictureSizeLimits& limits)
{
    if (width <= 0 || height <= 0)
        return QCoreApplication::translate("Picture", "The picture declares no pixels (%1 × %2).")
            .arg(width)
            .arg(height);
    if (width > limits.nMaxWidth || height > limits.nMaxHeight)
        return (TooLargeStart() + QCoreApplication::translate("Picture", "; the largest allowed is %3 × %4."))
            .arg(width)
            .arg(height)
            .arg(limits.nMaxWidth)
            .arg(limits.nMaxHeight);
    // Both factors are at most a few ten thousands here, so the product fits.
    const qint64 bytes = width * height * bytesPerPixel;
    if (bytes > limits.nMaxBytes)
        return (TooLargeStart()
                + QCoreApplication::translate("Picture",
                                              " and needs %3 MB of working memory; the most allowed is %4 MB."))
            .arg(width)
            .arg(height)
            .arg((bytes + (1 << 20) - 1) >> 20)
            .arg(limits.nMaxBytes >> 20);
    // Every decoder and conversion asks here before it takes the memory: a
    // worker of an import waits until its picture fits the pool's budget.
    CMemoryBudget::Reserve(bytes);
    return QString();
}

bool IsSizeRefusal(const QString& reason)
{
    const QString start = TooLargeStart();
    return reason.startsWith(start.left(start.indexOf(u'%')));
}

QString CheckPictureSize(qint64 width, qint64 height, QImage::Format format, const PictureSizeLimits& limits)
{
    const int bytesPerPixel = (QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
    return CheckPictureSize(width, height, bytesPerPixel, limits);
}
