/*
 * Compresses a QImage with libjpeg and sends the bytes to a QIODevice through a 64 KiB buffer.
 * EncodeJpeg checks the pixel format, sets up a job and hands it to RunEncode, which drives the
 * library. While rows go in, libjpeg calls back into the destination functions to start, empty and
 * finally flush the buffer. An error inside RunEncode, a short write included, jumps back to its
 * setjmp, and EncodeJpeg turns the message kept in the job into the returned text.
 */
#include "core/imaging/jpeg_encoder.h"

#include <cstring>
#include <memory>

#include <QCoreApplication>
#include <QIODevice>

#include "core/imaging/jpeg_error.h"

namespace {

constexpr size_t kBufferSize = 64 * 1024;

// A destination that hands full buffers to a QIODevice.
struct DeviceDestination {
    // Must stay the first member: libjpeg holds only a pointer to it, which the callbacks cast
    // back to the whole struct.
    jpeg_destination_mgr pub;
    QIODevice* device;
    JOCTET buffer[kBufferSize];
};

void OnInitDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<DeviceDestination*>(cinfo->dest);
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = kBufferSize;
}

void WriteOut(j_compress_ptr cinfo, size_t count)
{
    auto* dest = reinterpret_cast<DeviceDestination*>(cinfo->dest);
    const auto written = dest->device->write(reinterpret_cast<const char*>(dest->buffer), static_cast<qint64>(count));
    if (written != static_cast<qint64>(count))
        FailJpeg(reinterpret_cast<j_common_ptr>(cinfo), "The file could not be written.");
}

boolean OnEmptyOutputBuffer(j_compress_ptr cinfo)
{
    // libjpeg calls this when the buffer is full and expects all of it to go out, whatever
    // free_in_buffer says at that moment.
    WriteOut(cinfo, kBufferSize);
    OnInitDestination(cinfo);
    return TRUE;
}

void OnTermDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<DeviceDestination*>(cinfo->dest);
    // Only the filled part is left to write: with 65000 bytes free, 536 go out.
    WriteOut(cinfo, kBufferSize - dest->pub.free_in_buffer);
}

struct JpegEncodeJob {
    jpeg_compress_struct cinfo;
    JpegErrorManager error;
    DeviceDestination destination;
};

bool RunEncode(JpegEncodeJob* job, const QImage* image, int quality, JpegLayout layout)
{
    j_compress_ptr cinfo = &job->cinfo;
    // Returns 0 at first and 1 after a jump. All that must outlive the jump is in the job, which
    // the caller owns.
    if (setjmp(job->error.jump))
        return false;

    const bool grey = image->format() == QImage::Format_Grayscale8;
    cinfo->image_width = static_cast<JDIMENSION>(image->width());
    cinfo->image_height = static_cast<JDIMENSION>(image->height());
    cinfo->input_components = grey ? 1 : 3;
    cinfo->in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Reads in_color_space to choose the file's components, so the fields above come first and
    // every other setting after.
    jpeg_set_defaults(cinfo);
    // Quantisation tables limited to 8 bits, as baseline needs.
    jpeg_set_quality(cinfo, quality, TRUE);
    if (layout == JpegLayout::ProgressiveOptimised) {
        cinfo->optimize_coding = TRUE;
        jpeg_simple_progression(cinfo);
    }
    jpeg_start_compress(cinfo, TRUE);

    const uchar* bits = image->constBits();
    const qsizetype stride = image->bytesPerLine();
    JSAMPROW rows[16];
    // libjpeg advances next_scanline itself; 35 rows go in as 16, 16 and 3.
    while (cinfo->next_scanline < cinfo->image_height) {
        const JDIMENSION y = cinfo->next_scanline;
        JDIMENSION count = cinfo->image_height - y;
        if (count > 16)
            count = 16;
        // Rows are found by stride because QImage pads them to four bytes: five RGB pixels take 16
        // bytes, not 15.
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = const_cast<JSAMPROW>(bits + (y + i) * stride);
        jpeg_write_scanlines(cinfo, rows, count);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

}  // namespace

QString EncodeJpeg(const QImage& image, int quality, QIODevice* device, JpegLayout layout)
{
    if (image.format() != QImage::Format_Grayscale8 && image.format() != QImage::Format_RGB888)
        return QCoreApplication::translate("Picture", "Only 8-bit grey and 24-bit RGB pictures are written as JPEG.");
    if (image.isNull())
        return QCoreApplication::translate("Picture", "There is no picture to write.");

    auto job = std::make_unique<JpegEncodeJob>();
    std::memset(&job->cinfo, 0, sizeof job->cinfo);
    job->cinfo.err = InitJpegErrorManager(&job->error);
    jpeg_create_compress(&job->cinfo);
    // Set after jpeg_create_compress, which clears the struct apart from err and client_data.
    job->destination.pub.init_destination = OnInitDestination;
    job->destination.pub.empty_output_buffer = OnEmptyOutputBuffer;
    job->destination.pub.term_destination = OnTermDestination;
    job->destination.device = device;
    job->cinfo.dest = &job->destination.pub;

    const bool ok = RunEncode(job.get(), &image, qBound(0, quality, 100), layout);
    // Needed after a failure too, as it releases libjpeg's own memory.
    jpeg_destroy_compress(&job->cinfo);
    if (!ok)
        return QCoreApplication::translate("Picture", "The JPEG file could not be written: %1")
            .arg(QString::fromLocal8Bit(job->error.message));
    return QString();
}
