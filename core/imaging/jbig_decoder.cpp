/*
 * Decodes a JBIG file into a black and white picture, or into a grey one when it has several bit
 * planes. DecodeJbig checks the declared size first, feeds the data to JBIG-KIT until it finishes
 * or fails, then asks the decoder for the real size and checks again. One plane is copied row by
 * row, while several are merged by the library and passed to StoreGrey. The decoder owns the plane
 * data, so it has to live until the pixels are copied.
 */
#include "core/imaging/jbig_decoder.h"

#include <cstring>

#include <QCoreApplication>
#include <QtEndian>

// JBIG-KIT's header has no C++ linkage guard.
extern "C" {
#include <jbig.h>
}

namespace {

// Eight planes are the most that fit the one byte per pixel StoreGrey expects.
constexpr int kMaxPlanes = 8;
constexpr qsizetype kHeaderSize = 20;
constexpr uchar kVariableLength = 0x20;

// JBIG-KIT's decoder state, freed however decoding ends.
class JbigDecoder
{
public:
    explicit JbigDecoder(const PictureSizeLimits& limits)
    {
        // The state must be initialised before the limits are set on it, and before the destructor
        // may free it.
        jbg_dec_init(&m_state);
        jbg_dec_maxsize(&m_state, static_cast<unsigned long>(limits.nMaxWidth),
                        static_cast<unsigned long>(limits.nMaxHeight));
    }
    ~JbigDecoder() { jbg_dec_free(&m_state); }
    // A copy would share the decoder's buffers and free them twice.
    JbigDecoder(const JbigDecoder&) = delete;
    JbigDecoder& operator=(const JbigDecoder&) = delete;

    jbg_dec_state* State() { return &m_state; }

private:
    jbg_dec_state m_state;
};

// The count of pixels written lasts across calls, so a chunk need not begin or end at a row's
// edge.
struct GreyWriter {
    QImage* image;
    qsizetype written;
    int maxValue;
};

// Receives merged planes in rows of one byte per pixel.
void StoreGrey(unsigned char* data, size_t length, void* user)
{
    auto* writer = static_cast<GreyWriter*>(user);
    QImage& image = *writer->image;
    for (size_t i = 0; i < length; ++i, ++writer->written) {
        // With a width of 100, pixel 250 lands in row 2, column 50.
        const qsizetype y = writer->written / image.width();
        const qsizetype x = writer->written % image.width();
        // Levels are stretched to the full range: with three planes the maximum is 7, so 3 becomes
        // 109 and 7 becomes 255. Pixels past the last row are dropped.
        if (y < image.height())
            image.scanLine(static_cast<int>(y))[x] = static_cast<uchar>(data[i] * 255 / writer->maxValue);
    }
}

// The size the header declares, checked before JBIG-KIT takes memory for
// it. A height marked as variable (VLENGTH) is only an upper bound, checked
// once decoded.
QString CheckDeclaredSize(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    if (bytes.size() < kHeaderSize)
        return QCoreApplication::translate("Picture", "The JBIG header is incomplete.");
    const auto* b = reinterpret_cast<const uchar*>(bytes.data());
    const qint64 width = qFromBigEndian<quint32>(b + 4);
    // A variable height counts as 1 here, so a large upper bound does not reject the file while
    // its width is still checked.
    const qint64 height = (b[19] & kVariableLength) ? 1 : qFromBigEndian<quint32>(b + 8);
    return CheckPictureSize(width, height, 1, limits);
}

}  // namespace

DecodeResult DecodeJbig(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    if (const QString error = CheckDeclaredSize(bytes, limits); !error.isEmpty())
        return DecodeFailure(error);
    JbigDecoder decoder(limits);
    // JBIG-KIT takes its input through a non-const pointer but only reads it.
    auto* data = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(bytes.data()));
    const auto size = static_cast<size_t>(bytes.size());
    size_t offset = 0;
    int result = JBG_EAGAIN;
    while (offset < size) {
        size_t used = 0;
        result = jbg_dec_in(decoder.State(), data + offset, size - offset, &used);
        offset += used;
        // JBG_EOK_INTR means the decoder paused at its size limit with input left over, so the
        // next call goes on from the new offset. Other results end the loop.
        if (result != JBG_EOK_INTR)
            break;
    }
    // The decoder used up the input and still wants more.
    if (result == JBG_EAGAIN)
        return DecodeFailure(QCoreApplication::translate("Picture", "The JBIG file ends too early."));
    if (result != JBG_EOK)
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a readable JBIG file: %1")
                                 .arg(QString::fromLatin1(jbg_strerror(result))));

    const unsigned long width = jbg_dec_getwidth(decoder.State());
    const unsigned long height = jbg_dec_getheight(decoder.State());
    const int planes = jbg_dec_getplanes(decoder.State());
    if (planes < 1 || planes > kMaxPlanes)
        return DecodeFailure(
            QCoreApplication::translate("Picture", "JBIG files with %1 bit planes are not read.").arg(planes));
    // This is the first check of the true height when the header marked it as variable.
    if (const QString error = CheckPictureSize(qint64(width), qint64(height), 1, limits); !error.isEmpty())
        return DecodeFailure(error);

    const int w = static_cast<int>(width), h = static_cast<int>(height);
    QImage image(w, h, planes == 1 ? QImage::Format_Mono : QImage::Format_Grayscale8);
    if (image.isNull())
        return DecodeFailure(QCoreApplication::translate("Picture", "Not enough memory for the picture."));
    if (planes == 1) {
        // JBIG stores black as 1, so the table gives index 1 black and the bits need no inverting.
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        const unsigned char* bits = jbg_dec_getimage(decoder.State(), 0);
        // JBIG-KIT packs rows to whole bytes while QImage pads them to four: a width of 10 takes 2
        // bytes here and 4 there, so one copy of the whole block would shear the picture.
        const size_t rowBytes = (width + 7) / 8;
        for (int y = 0; y < h; ++y)
            std::memcpy(image.scanLine(y), bits + y * rowBytes, rowBytes);
    } else {
        // Planes are merged through Gray code, as JBIG-KIT's own tools write them.
        GreyWriter writer{&image, 0, (1 << planes) - 1};
        // StoreGrey runs inside this call, so the writer can live on the stack.
        jbg_dec_merge_planes(decoder.State(), 1, StoreGrey, &writer);
    }
    return DecodeResult{image, QString()};
}
