#include "core/imaging/jpeg_decoder.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "core/imaging/exif_orientation.h"
#include "core/imaging/jpeg_error.h"
#include "core/imaging/picture_memory.h"

namespace {

// A progressive file may hold any number of scans, each of which costs a pass
// over the whole picture; real encoders write about ten.
constexpr int kMaxScans = 500;

struct JpegDecodeJob {
    jpeg_decompress_struct cinfo;
    JpegErrorManager error;
    jpeg_progress_mgr progress;
    const PictureSizeLimits* limits;
    QImage* image;  // owned by the caller, so a jump leaks nothing
    QString* sizeError;
    int nOrientation;
    QSize atLeast;  // empty: full size
};

// Orientations 5 to 8 turn the picture by a quarter.
bool SwapsAxes(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// The smallest n of the scale n/8 that keeps the picture at least atLeast
// (never above its own size).
unsigned int ScaleEighths(JDIMENSION width, JDIMENSION height, QSize atLeast)
{
    const auto fits = [](JDIMENSION size, int wanted, unsigned int n) {
        const qint64 needed = std::min<qint64>(wanted, size);
        return (qint64(size) * n + 7) / 8 >= needed;
    };
    for (unsigned int n = 1; n < 8; ++n) {
        if (fits(width, atLeast.width(), n) && fits(height, atLeast.height(), n))
            return n;
    }
    return 8;
}

void OnProgress(j_common_ptr cinfo)
{
    auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (dinfo->input_scan_number > kMaxScans)
        FailJpeg(cinfo, "The JPEG file holds too many scans.");
}

int FindOrientation(j_decompress_ptr cinfo)
{
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m != nullptr; m = m->next) {
        if (m->marker == JPEG_APP0 + 1)
            return ReadExifOrientation(m->data, m->data_length);
    }
    return 1;
}

// Inverted CMYK (Adobe's convention, also what libjpeg writes) holds 255 - ink.
void CmykRowToRgb(const JSAMPLE* cmyk, uchar* rgb, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        unsigned int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        rgb[0] = static_cast<uchar>((c * k + 127) / 255);
        rgb[1] = static_cast<uchar>((m * k + 127) / 255);
        rgb[2] = static_cast<uchar>((y * k + 127) / 255);
    }
}

// Runs libjpeg; returns false after a fatal error, with the message in the job.
bool RunDecode(JpegDecodeJob* job, const unsigned char* data, unsigned long size)
{
    j_decompress_ptr cinfo = &job->cinfo;
    if (setjmp(job->error.jump))
        return false;

    jpeg_mem_src(cinfo, data, size);
    jpeg_save_markers(cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(cinfo, TRUE);
    job->nOrientation = FindOrientation(cinfo);
    if (!job->atLeast.isEmpty()) {
        const QSize wanted = SwapsAxes(job->nOrientation) ? job->atLeast.transposed() : job->atLeast;
        cinfo->scale_num = ScaleEighths(cinfo->image_width, cinfo->image_height, wanted);
        cinfo->scale_denom = 8;
    }

    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    const bool grey = cinfo->jpeg_color_space == JCS_GRAYSCALE;
    cinfo->out_color_space = cmyk ? JCS_CMYK : grey ? JCS_GRAYSCALE : JCS_RGB;

    *job->sizeError = CheckPictureSize(cinfo->image_width, cinfo->image_height, grey ? 1 : 3, *job->limits);
    if (!job->sizeError->isEmpty())
        FailJpeg(reinterpret_cast<j_common_ptr>(cinfo), "size");
    // libjpeg's own working memory (whole-picture coefficients of a
    // progressive file) stays inside the same bound.
    cinfo->mem->max_memory_to_use = job->limits->nMaxBytes;

    jpeg_start_decompress(cinfo);
    *job->image = AllocatePicture(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height),
                                  grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (job->image->isNull())
        FailJpeg(reinterpret_cast<j_common_ptr>(cinfo), "Not enough memory for the picture.");

    uchar* bits = job->image->bits();
    const qsizetype stride = job->image->bytesPerLine();
    if (cmyk) {
        JSAMPARRAY row =
            (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, cinfo->output_width * 4, 1);
        const bool inverted = cinfo->saw_Adobe_marker;
        while (cinfo->output_scanline < cinfo->output_height) {
            const JDIMENSION y = cinfo->output_scanline;
            jpeg_read_scanlines(cinfo, row, 1);
            CmykRowToRgb(row[0], bits + y * stride, cinfo->output_width, inverted);
        }
    } else {
        JSAMPROW rows[16];
        while (cinfo->output_scanline < cinfo->output_height) {
            const JDIMENSION y = cinfo->output_scanline;
            JDIMENSION count = cinfo->output_height - y;
            if (count > 16)
                count = 16;
            for (JDIMENSION i = 0; i < count; ++i)
                rows[i] = bits + (y + i) * stride;
            jpeg_read_scanlines(cinfo, rows, count);
        }
    }
    // Rows libjpeg made up for a file cut short are no picture; a file that
    // lacks only its end marker is whole.
    if (job->error.bPrematureEnd)
        FailJpeg(reinterpret_cast<j_common_ptr>(cinfo), "The file ends before its last row.");
    jpeg_finish_decompress(cinfo);
    return true;
}

}  // namespace

DecodeResult DecodeJpeg(QByteArrayView bytes, const PictureSizeLimits& limits, QSize atLeast)
{
    QImage image;
    QString sizeError;
    JpegDecodeJob job;
    std::memset(&job.cinfo, 0, sizeof job.cinfo);
    job.limits = &limits;
    job.image = &image;
    job.sizeError = &sizeError;
    job.nOrientation = 1;
    job.atLeast = atLeast;

    job.cinfo.err = InitJpegErrorManager(&job.error);
    jpeg_create_decompress(&job.cinfo);
    job.progress.progress_monitor = OnProgress;
    job.cinfo.progress = &job.progress;

    const bool ok =
        RunDecode(&job, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_destroy_decompress(&job.cinfo);
    if (!ok) {
        if (!sizeError.isEmpty())
            return DecodeFailure(sizeError);
        return DecodeFailure(QCoreApplication::translate("Picture", "Not a readable JPEG file: %1")
                                 .arg(QString::fromLocal8Bit(job.error.message)));
    }
    QSize fullSize(int(job.cinfo.image_width), int(job.cinfo.image_height));
    if (SwapsAxes(job.nOrientation))
        fullSize.transpose();
    if (job.nOrientation != 1)
        image = ApplyExifOrientation(image, job.nOrientation);
    return DecodeResult{image, QString(), false, fullSize};
}
