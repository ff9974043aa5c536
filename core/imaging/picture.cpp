#include "core/imaging/picture.h"

#include <utility>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/imaging/jpeg_encoder.h"
#include "core/imaging/picture_decoder.h"
#include "core/imaging/picture_format.h"
#include "core/imaging/qt_reader_decoder.h"
#include "core/util/file_io.h"
#include "core/util/memory_budget.h"

namespace {

PictureSizeLimits& SizeLimits()
{
    static PictureSizeLimits limits;
    return limits;
}

// No picture within the limits needs a file larger than four times its pixel
// memory (plain PNM text spends at most about that per sample); anything larger
// is refused before it is read into memory.
qint64 MaxFileSize(const PictureSizeLimits& limits)
{
    return limits.nMaxBytes * 4;
}

// The picture's samples as an 8-bit grey picture: grey pixels as they are,
// indices through the colour table, whose entries are grey (the table as read
// was the identity; transparency flattened onto white keeps an entry grey).
QImage AsGrey(const QImage& image)
{
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    if (indexed.isNull())
        return QImage();
    QImage grey(indexed.width(), indexed.height(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return QImage();
    uchar levels[256] = {};
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i)
        levels[i] = static_cast<uchar>(qGray(table[i]));
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* in = indexed.constScanLine(y);
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < indexed.width(); ++x)
            out[x] = levels[in[x]];
    }
    return grey;
}

int BytesPerPixel(const QImage& image)
{
    return (image.depth() + 7) / 8;
}

// A conversion holds the picture and its result at once: both count against
// the working memory.
QString CheckConversion(const QImage& image, int resultBytesPerPixel, const PictureSizeLimits& limits)
{
    return CheckPictureSize(image.width(), image.height(), BytesPerPixel(image) + resultBytesPerPixel, limits);
}

}  // namespace

struct CPicture::Data {
    QImage image;
    bool bGreyTable = false;  // decided on the colour table as read
    QSize fullSize;
    QSize jpegDecodeSize;
    int nJpegQuality = 90;
    QString strError;
};

CPicture::CPicture() : m_pData(std::make_unique<Data>()) {}

CPicture::~CPicture() = default;

bool CPicture::Load(const QString& path, PictureFormat format)
{
    Release();
    m_pData->strError.clear();
    const PictureSizeLimits limits = GetSizeLimits();
    QByteArray bytes;
    {
        const QFileInfo info(path);
        if (!info.isFile()) {
            if (info.exists())
                m_pData->strError = QCoreApplication::translate("Picture", "The path is not a regular file.");
            else if (path.contains(QChar::ReplacementCharacter))
                // Bytes that are no UTF-8 reach the program as this mark and
                // name no file: rename it rather than look for it.
                m_pData->strError =
                    QCoreApplication::translate("Picture", "The file name is not valid UTF-8 text; rename the file.");
            else
                m_pData->strError = QCoreApplication::translate("Picture", "The file does not exist.");
            return false;
        }
        if (info.size() > MaxFileSize(limits)) {
            m_pData->strError =
                QCoreApplication::translate("Picture", "The file is too large to be a picture within the size limits.");
            return false;
        }
        CMemoryBudget::HoldInput(info.size());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_pData->strError = file.errorString();
            return false;
        }
        // QIODevice::read allocates all it may read up front, so ask for the
        // file's size, not the gigabytes of the limit.
        bytes = file.read(info.size());
        if (file.error() != QFileDevice::NoError) {
            m_pData->strError = file.errorString();
            return false;
        }
        if (bytes.isEmpty()) {
            m_pData->strError = QCoreApplication::translate("Picture", "The file is empty.");
            return false;
        }
    }

    const PictureFormat detected = DetectPictureFormat(bytes);
    const bool bFormatGiven = format != PictureFormat::Unknown;
    DecodeResult result = DecodePicture(bytes, bFormatGiven ? format : detected, limits, m_pData->jpegDecodeSize);
    if (result.image.isNull() && bFormatGiven && detected != format)
        result = DecodePicture(bytes, detected, limits, m_pData->jpegDecodeSize);
    return TakeResult(std::move(result));
}

bool CPicture::Decode(const QByteArray& bytes, PictureFormat format)
{
    Release();
    m_pData->strError.clear();
    const PictureFormat decodeAs = format == PictureFormat::Unknown ? DetectPictureFormat(bytes) : format;
    return TakeResult(DecodePicture(bytes, decodeAs, GetSizeLimits(), m_pData->jpegDecodeSize));
}

bool CPicture::TakeResult(DecodeResult result)
{
    m_pData->fullSize = result.fullSize.isEmpty() ? result.image.size() : result.fullSize;
    m_pData->image = std::move(result.image);
    m_pData->bGreyTable = result.bGreyTable;
    m_pData->strError = result.strError;
    return IsValid();
}

void CPicture::SetJpegDecodeSize(QSize atLeast)
{
    m_pData->jpegDecodeSize = atLeast;
}

QSize CPicture::GetFullSize() const
{
    return IsValid() ? m_pData->fullSize : QSize();
}

bool CPicture::IsValid() const
{
    return !m_pData->image.isNull();
}

int CPicture::GetWidth() const
{
    return m_pData->image.width();
}

int CPicture::GetHeight() const
{
    return m_pData->image.height();
}

bool CPicture::IsGrayScale() const
{
    const QImage& image = m_pData->image;
    switch (image.format()) {
        case QImage::Format_Grayscale8:
            return true;
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
        case QImage::Format_Indexed8:
            return m_pData->bGreyTable;
        default:
            return false;
    }
}

bool CPicture::IncreaseBpp(int bits)
{
    if (!IsValid() || bits != 24)
        return false;
    if (m_pData->image.format() == QImage::Format_RGB888)
        return true;
    if (const QString error = CheckConversion(m_pData->image, 3, GetSizeLimits()); !error.isEmpty()) {
        m_pData->strError = error;
        return false;
    }
    QImage converted = m_pData->image.convertToFormat(QImage::Format_RGB888);
    if (converted.isNull()) {
        m_pData->strError = QCoreApplication::translate("Picture", "Not enough memory to convert the picture.");
        return false;
    }
    m_pData->image = converted;
    return true;
}

void CPicture::SetJpegQuality(int quality)
{
    m_pData->nJpegQuality = qBound(0, quality, 100);
}

bool CPicture::Save(const QString& path, PictureFormat format)
{
    m_pData->strError.clear();
    if (format != PictureFormat::Jpeg) {
        m_pData->strError = QCoreApplication::translate("Picture", "Pictures are only written as JPEG.");
        return false;
    }
    QByteArray jpeg;
    if (!EncodeJpeg(jpeg))
        return false;
    // Encoded in memory first: the file is written by the one writer that
    // checks every write, so a full disk never leaves a cut copy behind.
    try {
        WriteFileAtomically(path, jpeg);
    } catch (const CFileException& e) {
        m_pData->strError = e.GetReason();
        return false;
    }
    return true;
}

bool CPicture::EncodeJpeg(QByteArray& jpeg)
{
    m_pData->strError.clear();
    if (!IsValid()) {
        m_pData->strError = QCoreApplication::translate("Picture", "There is no picture to write.");
        return false;
    }
    // Explicit on purpose: a black-and-white picture is written in colour,
    // only a true grey one as grey.
    const QImage::Format written = IsGrayScale() ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
    if (m_pData->image.format() != written && m_pData->image.format() != QImage::Format_Grayscale8) {
        // Grey goes through an 8-bit indexed copy.
        const int bytes = written == QImage::Format_RGB888 ? 3 : 2;
        if (const QString error = CheckConversion(m_pData->image, bytes, GetSizeLimits()); !error.isEmpty()) {
            m_pData->strError = error;
            return false;
        }
    }
    const QImage pixels =
        IsGrayScale() ? AsGrey(m_pData->image) : m_pData->image.convertToFormat(QImage::Format_RGB888);
    if (pixels.isNull()) {
        m_pData->strError = QCoreApplication::translate("Picture", "Not enough memory to convert the picture.");
        return false;
    }
    jpeg.clear();
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    m_pData->strError = ::EncodeJpeg(pixels, m_pData->nJpegQuality, &buffer);
    return m_pData->strError.isEmpty();
}

QString CPicture::GetLastError() const
{
    return m_pData->strError;
}

QImage CPicture::MakeBitmap() const
{
    return m_pData->image;
}

void CPicture::Release()
{
    m_pData->image = QImage();
    m_pData->fullSize = QSize();
    m_pData->bGreyTable = false;
}

void CPicture::SetSizeLimits(const PictureSizeLimits& limits)
{
    SizeLimits() = limits;
    RaiseQtAllocationLimit(limits);
}

PictureSizeLimits CPicture::GetSizeLimits()
{
    return SizeLimits();
}
