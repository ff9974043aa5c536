/*
 * Decodes JPEG-2000 data from memory with OpenJPEG and turns its separate component arrays into
 * one QImage. DecodeJpeg2000 sets up the codec and a stream over the caller's bytes, reads the
 * header, checks the size and only then decodes. CheckDecoded confirms that the components can be
 * read, and ToQImage picks a colour model and fetches each pixel through one ComponentSampler per
 * component. The callbacks share a MemoryStream for the read position and a QString for the latest
 * error, which ends up in the failure text.
 */
#include "core/imaging/jpeg2000_decoder.h"

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <QCoreApplication>

#include <openjpeg.h>

namespace {

// Reading, skipping and seeking all keep position between 0 and size, which the subtraction in
// ReadStream relies on.
struct MemoryStream {
    const quint8* data;
    OPJ_UINT64 size;
    OPJ_UINT64 position;
};

OPJ_SIZE_T ReadStream(void* buffer, OPJ_SIZE_T count, void* user)
{
    auto* s = static_cast<MemoryStream*>(user);
    // OpenJPEG takes -1, not 0, as the end of the stream.
    if (s->position >= s->size)
        return static_cast<OPJ_SIZE_T>(-1);
    const OPJ_UINT64 n = qMin<OPJ_UINT64>(count, s->size - s->position);
    std::memcpy(buffer, s->data + s->position, n);
    s->position += n;
    return n;
}

OPJ_OFF_T SkipStream(OPJ_OFF_T count, void* user)
{
    auto* s = static_cast<MemoryStream*>(user);
    // A skip stops at either end and reports the distance really moved: at position 90 of 100,
    // skipping 30 returns 10. A negative count moves back.
    const OPJ_OFF_T target =
        qBound<OPJ_OFF_T>(0, static_cast<OPJ_OFF_T>(s->position) + count, static_cast<OPJ_OFF_T>(s->size));
    const OPJ_OFF_T skipped = target - static_cast<OPJ_OFF_T>(s->position);
    s->position = static_cast<OPJ_UINT64>(target);
    return skipped;
}

OPJ_BOOL SeekStream(OPJ_OFF_T offset, void* user)
{
    auto* s = static_cast<MemoryStream*>(user);
    // An offset equal to the size is allowed; the next read then reports the end.
    if (offset < 0 || static_cast<OPJ_UINT64>(offset) > s->size)
        return OPJ_FALSE;
    s->position = static_cast<OPJ_UINT64>(offset);
    return OPJ_TRUE;
}

// Each error replaces the one before, so the failure text shows the last. Trimming removes the
// line break OpenJPEG puts at the end.
void KeepMessage(const char* message, void* user)
{
    *static_cast<QString*>(user) = QString::fromLocal8Bit(message).trimmed();
}

void IgnoreMessage(const char*, void*) {}

struct CodecDeleter {
    void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct StreamDeleter {
    void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct ImageDeleter {
    void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};

// One component's sample nearest to a pixel of the full-size picture, as 8 bits.
class ComponentSampler
{
public:
    // Only a reference to the component is kept, so the decoded image must outlive the sampler.
    ComponentSampler(const opj_image_comp_t& c, int width, int height) : m_comp(c), m_nWidth(width), m_nHeight(height)
    {
        // The bounds keep the shifts below valid and the maximum above zero. Twelve bits give a
        // maximum of 4095 and a shift of 4; signed 8-bit samples get an offset of 128, which moves
        // -128..127 to 0..255.
        const int precision = qBound(1, static_cast<int>(c.prec), 31);
        m_nMax = (qint64(1) << precision) - 1;
        m_nOffset = c.sgnd ? qint64(1) << (precision - 1) : 0;
        m_nShift = qMax(0, precision - 8);
    }

    int At(int x, int y) const
    {
        // A component 50 wide in a picture 100 wide gives column 49 for x = 99. The product is
        // 64-bit because two large sizes would overflow an int.
        const qint64 cx = qMin<qint64>(m_comp.w - 1, qint64(x) * m_comp.w / m_nWidth);
        const qint64 cy = qMin<qint64>(m_comp.h - 1, qint64(y) * m_comp.h / m_nHeight);
        const qint64 v = qBound<qint64>(0, qint64(m_comp.data[cy * m_comp.w + cx]) + m_nOffset, m_nMax);
        // Deep samples lose their low bits, so 4095 at 12 bits becomes 255. Shallow ones are
        // stretched, so 15 at 4 bits also becomes 255, and 8-bit samples come out unchanged.
        return static_cast<int>(m_nShift > 0 ? v >> m_nShift : v * 255 / m_nMax);
    }

private:
    const opj_image_comp_t& m_comp;
    int m_nWidth, m_nHeight;
    qint64 m_nMax, m_nOffset;
    int m_nShift;
};

int Clamp8(double v)
{
    // Adding a half rounds positive values to the nearest integer; the bounds catch the overshoot
    // that strong chroma causes.
    return qBound(0, static_cast<int>(v + 0.5), 255);
}

// Chroma is centred on 128, so cb = cr = 128 gives a grey of level y.
QRgb YccToRgb(int y, int cb, int cr)
{
    return qRgb(Clamp8(y + 1.402 * (cr - 128)), Clamp8(y - 0.344136 * (cb - 128) - 0.714136 * (cr - 128)),
                Clamp8(y + 1.772 * (cb - 128)));
}

// The first component sets the picture's size and the samplers fit the others to it. CheckDecoded
// must have passed, since the sample pointers and sizes are used here without a test.
QImage ToQImage(const opj_image_t& image)
{
    const opj_image_comp_t& first = image.comps[0];
    const int width = static_cast<int>(first.w), height = static_cast<int>(first.h);
    const int count = static_cast<int>(image.numcomps);
    const bool grey = count < 3;
    // Alpha is the second component of two, or the fourth of four or more; in CMYK the fourth is
    // black ink instead. For the colour test below, data marked sRGB stays RGB even when its
    // second component is sub-sampled.
    const bool alpha = count == 2 || (count >= 4 && image.color_space != OPJ_CLRSPC_CMYK);
    // Chroma stored at lower resolution than luma means YCC, whatever the
    // header claims.
    const bool ycc = count >= 3
                     && (image.color_space == OPJ_CLRSPC_SYCC
                         || (image.color_space != OPJ_CLRSPC_SRGB && image.comps[1].dx > first.dx));
    const bool cmyk = count >= 4 && image.color_space == OPJ_CLRSPC_CMYK;

    QImage out(width, height, alpha ? QImage::Format_ARGB32 : grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (out.isNull())
        return out;
    // Components beyond the fourth are ignored.
    std::vector<ComponentSampler> samplers;
    for (int i = 0; i < qMin(count, 4); ++i)
        samplers.emplace_back(image.comps[i], width, height);

    for (int y = 0; y < height; ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int a = samplers[0].At(x, y);
            QRgb c;
            if (grey)
                c = qRgba(a, a, a, alpha ? samplers[1].At(x, y) : 255);
            else if (ycc)
                c = YccToRgb(a, samplers[1].At(x, y), samplers[2].At(x, y));
            else if (cmyk) {
                // Inks are turned into the light they leave, and black scales all three channels.
                // Cyan 51 with black 51 gives a red of 204 * 204 / 255 = 163.
                const int k = 255 - samplers[3].At(x, y);
                c = qRgb((255 - a) * k / 255, (255 - samplers[1].At(x, y)) * k / 255,
                         (255 - samplers[2].At(x, y)) * k / 255);
            } else
                c = qRgb(a, samplers[1].At(x, y), samplers[2].At(x, y));
            // A grey pixel already carries its alpha in c, while a coloured one takes it from the
            // fourth component here.
            if (alpha)
                reinterpret_cast<QRgb*>(line)[x] = grey ? c : qRgba(qRed(c), qGreen(c), qBlue(c), samplers[3].At(x, y));
            else if (grey)
                line[x] = static_cast<uchar>(a);
            else {
                // RGB888 is three bytes in the order red, green, blue, whatever the machine's byte
                // order.
                line[3 * x] = static_cast<uchar>(qRed(c));
                line[3 * x + 1] = static_cast<uchar>(qGreen(c));
                line[3 * x + 2] = static_cast<uchar>(qBlue(c));
            }
        }
    }
    return out;
}

QString CheckDecoded(const opj_image_t& image)
{
    if (image.numcomps == 0 || image.comps == nullptr)
        return QCoreApplication::translate("Picture", "The JPEG-2000 file holds no component.");
    const opj_image_comp_t& first = image.comps[0];
    // Only the components ToQImage will sample are checked.
    for (OPJ_UINT32 i = 0; i < qMin<OPJ_UINT32>(image.numcomps, 4); ++i) {
        if (image.comps[i].data == nullptr || image.comps[i].w == 0 || image.comps[i].h == 0)
            return QCoreApplication::translate("Picture", "The JPEG-2000 file's components are incomplete.");
    }
    // ToQImage casts these sizes to int.
    if (first.w > INT_MAX || first.h > INT_MAX)
        return QCoreApplication::translate("Picture", "The JPEG-2000 picture is too large.");
    return QString();
}

}  // namespace

DecodeResult DecodeJpeg2000(QByteArrayView bytes, bool jp2File, const PictureSizeLimits& limits)
{
    QString error;
    std::unique_ptr<opj_codec_t, CodecDeleter> codec(opj_create_decompress(jp2File ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
    if (!codec)
        return DecodeFailure(QCoreApplication::translate("Picture", "OpenJPEG could not be started."));
    // The handler writes into error, which is declared before the codec and so outlives it.
    opj_set_error_handler(codec.get(), KeepMessage, &error);
    opj_set_warning_handler(codec.get(), IgnoreMessage, nullptr);
    opj_set_info_handler(codec.get(), IgnoreMessage, nullptr);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(codec.get(), &parameters))
        return DecodeFailure(QCoreApplication::translate("Picture", "OpenJPEG could not be set up: %1").arg(error));
    // A code stream cut short would otherwise decode to a blurred picture.
    opj_decoder_set_strict_mode(codec.get(), OPJ_TRUE);

    // The stream keeps a pointer to this source, which must therefore stay in place until decoding
    // ends.
    MemoryStream source{reinterpret_cast<const quint8*>(bytes.data()), static_cast<OPJ_UINT64>(bytes.size()), 0};
    std::unique_ptr<opj_stream_t, StreamDeleter> stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE));
    if (!stream)
        return DecodeFailure(QCoreApplication::translate("Picture", "OpenJPEG could not be started."));
    opj_stream_set_user_data(stream.get(), &source, nullptr);
    // OpenJPEG works out how many bytes are left from this length, as the callbacks do not tell
    // it.
    opj_stream_set_user_data_length(stream.get(), source.size);
    opj_stream_set_read_function(stream.get(), ReadStream);
    opj_stream_set_skip_function(stream.get(), SkipStream);
    opj_stream_set_seek_function(stream.get(), SeekStream);

    opj_image_t* header = nullptr;
    if (!opj_read_header(stream.get(), codec.get(), &header))
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a readable JPEG-2000 file: %1").arg(error));
    std::unique_ptr<opj_image_t, ImageDeleter> image(header);

    // OpenJPEG keeps 32 bits per sample of every component while it decodes.
    const qint64 width = qint64(image->x1) - image->x0, height = qint64(image->y1) - image->y0;
    // Three components count as 12 bytes per pixel. The cap on the number of components keeps the
    // product within an int, at most 262144.
    const int workingBytes = 4 * static_cast<int>(qMin<OPJ_UINT32>(image->numcomps, 1u << 16));
    if (const QString sizeError = CheckPictureSize(width, height, qMax(4, workingBytes), limits); !sizeError.isEmpty())
        return DecodeFailure(sizeError);

    // The end of decompression is only tried after a successful decode, and a failure in either
    // one rejects the picture.
    if (!opj_decode(codec.get(), stream.get(), image.get()) || !opj_end_decompress(codec.get(), stream.get()))
        return DecodeFailure(
            QCoreApplication::translate("Picture", "The JPEG-2000 file cannot be decoded: %1").arg(error));
    if (const QString problem = CheckDecoded(*image); !problem.isEmpty())
        return DecodeFailure(problem);

    QImage result = ToQImage(*image);
    if (result.isNull())
        return DecodeFailure(QCoreApplication::translate("Picture", "Not enough memory for the picture."));
    return DecodeResult{result, QString()};
}
