/*
 * Gives large pictures memory aligned to 2 MiB and hinted for huge pages, and leaves smaller ones
 * to QImage's own allocation. A QImage built over such a block frees it through FreePixels once
 * the last copy sharing the pixels is gone.
 */
#include "core/imaging/picture_memory.h"

#include <sys/mman.h>

#include <climits>
#include <cstdlib>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

void FreePixels(void* pixels)
{
    std::free(pixels);
}

}  // namespace

QImage AllocatePicture(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return QImage();
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows aligned to 32 bits, as QImage lays them out itself.
    const qint64 bytesPerLine = (qint64(width) * depth + 31) / 32 * 4;
    const qint64 bytes = bytesPerLine * height;
    if (bytes < qint64(kHugePage) || bytesPerLine > INT_MAX)
        return QImage(width, height, format);
    // aligned_alloc wants a multiple of the alignment: 5,000,000 bytes become 3 * 2,097,152 =
    // 6,291,456.
    const size_t rounded = (size_t(bytes) + kHugePage - 1) / kHugePage * kHugePage;
    void* pixels = std::aligned_alloc(kHugePage, rounded);
    if (pixels == nullptr)
        return QImage();
    madvise(pixels, rounded, MADV_HUGEPAGE);  // a hint; without it the pages are small
    QImage image(static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(bytesPerLine), format, FreePixels,
                 pixels);
    // A null QImage has taken no ownership, so the block is freed here.
    if (image.isNull())
        std::free(pixels);
    return image;
}
