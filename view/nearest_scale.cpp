/*
 * Stretches part of an image by working out once which source column and row each result pixel
 * takes, then copying whole pixels through these two tables.
 */
#include "view/nearest_scale.h"

#include <cstring>
#include <vector>

namespace {

// Each result pixel takes the picture pixel under its centre.
std::vector<int> SampleOffsets(int sourceStart, int sourceLength, int length)
{
    // Centre i + 0.5 scaled in integers: 4 pixels shrunk to 2 take offsets 1 and 3; 2 stretched to
    // 4 take 0, 0, 1, 1. The quotient stays below sourceLength.
    std::vector<int> offsets(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        offsets[static_cast<size_t>(i)] =
            sourceStart + static_cast<int>((static_cast<qint64>(2 * i + 1) * sourceLength) / (2 * qint64(length)));
    return offsets;
}

}  // namespace

QImage ScaleNearest(const QImage& image, QRect source, QSize size)
{
    if (size.isEmpty() || source.isEmpty() || !image.rect().contains(source))
        return {};
    // Below 8 bits, pixels share a byte and could not be copied bytewise.
    const QImage picture = image.depth() >= 8 ? image : image.convertToFormat(QImage::Format_RGB32);
    QImage scaled(size, picture.format());
    if (scaled.isNull())
        return {};
    // Indexed pixels are copied as indices, so they need the same table.
    scaled.setColorTable(picture.colorTable());
    const int bytesPerPixel = picture.depth() / 8;
    const std::vector<int> xs = SampleOffsets(source.x(), source.width(), size.width());
    const std::vector<int> ys = SampleOffsets(source.y(), source.height(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        const uchar* from = picture.constScanLine(ys[static_cast<size_t>(y)]);
        uchar* to = scaled.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            std::memcpy(to + x * bytesPerPixel, from + xs[static_cast<size_t>(x)] * bytesPerPixel, bytesPerPixel);
    }
    return scaled;
}
