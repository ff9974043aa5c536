/*
 * Stretches part of an image by picking one existing pixel for each result pixel. ScaleNearest
 * treats the image as a full-size copy of itself and calls ScaleNearestFrom, which allocates the
 * result and leaves the checks and the sampling to ScaleNearestInto. That works out one table of
 * column indices and one of row indices, then runs the Sample loop that fits the pixel size.
 */
#include "gui/view/nearest_scale.h"

#include <vector>

namespace {

// Along one axis: the index in the copy (wholeStart, wholeLength stretched to
// copyLength) of the point under the centre of each of length result pixels
// spread over sourceStart, sourceLength. Exact integer arithmetic.
std::vector<int> SampleOffsets(qint64 sourceStart, qint64 sourceLength, qint64 length, qint64 wholeStart,
                               qint64 wholeLength, qint64 copyLength)
{
    std::vector<int> offsets(static_cast<size_t>(length));
    const qint64 denominator = 2 * length * wholeLength;
    for (qint64 i = 0; i < length; ++i) {
        // The centre of result pixel i lies at sourceStart + (i + 1/2) * sourceLength / length;
        // both sides are multiplied by 2 * length to stay in integers. With source 10 to 14,
        // length 2, whole 0 to 20 and a copy of 10, the denominator is 80 and the numerators are
        // 440 and 520, giving indices 5 and 6. A source inside whole keeps each centre inside too,
        // so no index needs clamping.
        const qint64 numerator = (2 * length * (sourceStart - wholeStart) + (2 * i + 1) * sourceLength) * copyLength;
        offsets[static_cast<size_t>(i)] = static_cast<int>(numerator / denominator);
    }
    return offsets;
}

// One loop per pixel size, so that each pixel is one load and one store.
template <typename Pixel, typename Convert>
void Sample(const QImage& picture, QImage& scaled, const std::vector<int>& xs, const std::vector<int>& ys,
            Convert convert)
{
    using Result = decltype(convert(Pixel{}));
    const size_t width = xs.size();
    for (size_t y = 0; y < ys.size(); ++y) {
        const auto* from = reinterpret_cast<const Pixel*>(picture.constScanLine(ys[y]));
        auto* to = reinterpret_cast<Result*>(scaled.scanLine(int(y)));
        for (size_t x = 0; x < width; ++x)
            to[x] = convert(from[xs[x]]);
    }
}

// Three bytes without padding, so indexing a row of these steps exactly one 24-bit pixel at a
// time.
struct Rgb888 {
    uchar r, g, b;
};

bool IsSampledDirectly(const QImage& picture)
{
    const int depth = picture.depth();
    return picture.format() == QImage::Format_RGB888 || depth == 8 || depth == 16 || depth == 32;
}

}  // namespace

QImage::Format ScaledFormat(QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (format == QImage::Format_RGB888 || depth < 8)
        return QImage::Format_RGB32;
    if (depth == 8 || depth == 16 || depth == 32)
        return format;
    return QImage::Format_ARGB32;  // the rarer 24-bit formats, 64-bit
}

QImage ScaleNearest(const QImage& image, QRect source, QSize size)
{
    // With whole equal to the image's own rectangle the copy's scale is 1, and the index is simply
    // the source pixel under the centre.
    return ScaleNearestFrom(image, image.rect(), source, size);
}

QImage ScaleNearestFrom(const QImage& copy, QRect whole, QRect source, QSize size)
{
    if (size.isEmpty() || copy.isNull())
        return {};
    QImage scaled(size, ScaledFormat(copy.format()));
    if (scaled.isNull() || !ScaleNearestInto(scaled, copy, whole, source))
        return {};
    return scaled;
}

bool ScaleNearestInto(QImage& target, const QImage& copy, QRect whole, QRect source)
{
    // Requiring whole to contain source is also what keeps the sampled indices within the copy, as
    // Sample does no bounds checks.
    if (target.isNull() || copy.isNull() || source.isEmpty() || whole.isEmpty() || !whole.contains(source)
        || target.format() != ScaledFormat(copy.format()))
        return false;
    const QImage picture = IsSampledDirectly(copy) ? copy : copy.convertToFormat(ScaledFormat(copy.format()));
    // Indexed pixels are copied as raw indices, so the target needs the same colour table to show
    // the same colours.
    target.setColorTable(picture.colorTable());
    const QSize size = target.size();
    const std::vector<int> xs =
        SampleOffsets(source.x(), source.width(), size.width(), whole.x(), whole.width(), picture.width());
    const std::vector<int> ys =
        SampleOffsets(source.y(), source.height(), size.height(), whole.y(), whole.height(), picture.height());
    const auto same = [](auto pixel) { return pixel; };
    // Tested ahead of the depth switch, whose default case would read these 3-byte pixels as
    // 4-byte ones.
    if (picture.format() == QImage::Format_RGB888) {
        Sample<Rgb888>(picture, target, xs, ys, [](Rgb888 p) { return qRgb(p.r, p.g, p.b); });
        return true;
    }
    switch (picture.depth()) {
        case 8:
            Sample<quint8>(picture, target, xs, ys, same);
            break;
        case 16:
            Sample<quint16>(picture, target, xs, ys, same);
            break;
        default:
            Sample<quint32>(picture, target, xs, ys, same);
            break;
    }
    return true;
}
