/*
 * Reads a GIF from memory up to its first image and gives it back as an indexed picture. DecodeGif
 * walks the records in file order, because giflib is a forward-only reader, and remembers the
 * transparent index of the latest graphic control extension. At the first image descriptor it
 * hands over to DecodeFrame, which checks the size before allocating, builds the colour table and
 * decodes the rows straight into the picture. Later frames are not read.
 */
#include "core/imaging/gif_decoder.h"

#include <cstring>
#include <memory>

#include <QCoreApplication>

#include <gif_lib.h>

namespace {

struct MemorySource {
    const GifByteType* data;
    qsizetype size;
    qsizetype position;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count)
{
    auto* source = static_cast<MemorySource*>(gif->UserData);
    // Near the end this copies fewer bytes than asked, down to 0, and giflib takes the short count
    // as a read error.
    const qsizetype n = qMin<qsizetype>(count, source->size - source->position);
    std::memcpy(out, source->data + source->position, static_cast<size_t>(n));
    source->position += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

DecodeResult GifFailure(int error)
{
    const char* text = GifErrorString(error);
    return DecodeFailure(QCoreApplication::translate("Picture", "Not a readable GIF file: %1")
                             .arg(QString::fromLatin1(text ? text : "unknown error")));
}

// The transparent colour index of a graphic control extension, or -1.
int TransparentIndex(const GifByteType* block)
{
    // Byte 0 is the block's length and the data starts at byte 1: flags, two bytes of delay, then
    // the index. The bytes 4, 1, 10, 0, 7 give 7; with the flag bit clear they give -1.
    if (block == nullptr || block[0] < 4 || (block[1] & 0x01) == 0)
        return -1;
    return block[4];
}

DecodeResult DecodeFrame(GifFileType* gif, int transparent, const PictureSizeLimits& limits)
{
    const GifImageDesc& frame = gif->Image;
    // A frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (map == nullptr || map->ColorCount <= 0)
        return DecodeFailure(QCoreApplication::translate("Picture", "The GIF file has no colour table."));
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0)
        return DecodeFailure(QCoreApplication::translate("Picture", "The GIF file's first frame is empty."));

    // The first frame shown on the logical screen, which grows to hold it.
    const qint64 width = qMax<qint64>(gif->SWidth, qint64(frame.Left) + frame.Width);
    // A screen 100 high with a frame of 60 rows starting at row 50 gives 110. The sums are 64-bit,
    // so they cannot overflow before the size check.
    const qint64 height = qMax<qint64>(gif->SHeight, qint64(frame.Top) + frame.Height);
    const QString sizeError = CheckPictureSize(width, height, 1, limits);
    if (!sizeError.isEmpty())
        return DecodeFailure(sizeError);

    // Entries keep their positions, so the decoded indices can be stored as they are; transparency
    // is only an alpha of 0 in the table.
    QList<QRgb> table;
    for (int i = 0; i < map->ColorCount; ++i) {
        const GifColorType& c = map->Colors[i];
        table.append(qRgba(c.Red, c.Green, c.Blue, i == transparent ? 0 : 255));
    }
    // Screen not covered by the frame shows through where it is transparent.
    int fill = gif->SBackGroundColor < map->ColorCount ? gif->SBackGroundColor : 0;
    const bool covers = frame.Left == 0 && frame.Top == 0 && width == frame.Width && height == frame.Height;
    if (!covers) {
        if (transparent >= 0 && transparent < map->ColorCount) {
            // The file's own transparent entry serves for the uncovered area too.
            fill = transparent;
        } else if (table.size() < 256) {
            // Otherwise a clear entry is added behind the file's colours, such as index 16 after a
            // table of 16. An index is one byte, so a table of 256 has no room and the background
            // colour stays.
            fill = static_cast<int>(table.size());
            table.append(qRgba(0, 0, 0, 0));
        }
    }

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_Indexed8);
    if (image.isNull())
        return DecodeFailure(QCoreApplication::translate("Picture", "Not enough memory for the picture."));
    image.setColorTable(table);
    image.fill(static_cast<uint>(fill));

    // Interlaced frames arrive in four passes of rows.
    static const int kStart[4] = {0, 4, 2, 1};
    // Ten rows arrive as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. The compressed data is one
    // sequence, so rows must be read in this order.
    static const int kStep[4] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? kStart[pass] : 0;
        const int step = frame.Interlace ? kStep[pass] : 1;
        for (int row = start; row < frame.Height; row += step) {
            GifPixelType* line = image.scanLine(frame.Top + row) + frame.Left;
            if (DGifGetLine(gif, line, frame.Width) == GIF_ERROR)
                return GifFailure(gif->Error);
        }
    }
    return DecodeResult{image, QString()};
}

}  // namespace

DecodeResult DecodeGif(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    // giflib keeps a pointer to this source, so it is declared before the handle and outlives it.
    MemorySource source{reinterpret_cast<const GifByteType*>(bytes.data()), bytes.size(), 0};
    int error = 0;
    GifHandle gif(DGifOpen(&source, ReadFromMemory, &error));
    if (!gif)
        return GifFailure(error);

    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
            return GifFailure(gif->Error);
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
                return GifFailure(gif->Error);
            return DecodeFrame(gif.get(), transparent, limits);
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                return GifFailure(gif->Error);
            if (code == GRAPHICS_EXT_FUNC_CODE)
                transparent = TransparentIndex(block);
            // The remaining sub-blocks must be read up to the null that ends them, or the next
            // record type would be read from the middle of the extension.
            while (block != nullptr) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                    return GifFailure(gif->Error);
            }
        } else if (record == TERMINATE_RECORD_TYPE) {
            return DecodeFailure(QCoreApplication::translate("Picture", "The GIF file holds no picture."));
        }
    }
}
