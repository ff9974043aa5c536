/*
 * Holds one decoded picture together with its JPEG quality and last error text. Load and Decode
 * drop the old picture, pick a format by id or by content, and pass the bytes to DecodePicture
 * under the shared size limits. Save goes the other way: it chooses grey or RGB pixels, encodes
 * them in memory and then writes the file. Failures come back as false with the reason in
 * GetLastError, so read it before the next Load, Decode or Save clears it.
 */
#include "imaging/picture.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include "imaging/jpeg_encoder.h"
#include "imaging/picture_decoder.h"
#include "imaging/picture_format.h"
#include "imaging/qt_reader_decoder.h"
#include "util/file_io.h"

namespace {

PictureSizeLimits& SizeLimits()
{
    // One set of limits shared by the CPicture objects; SetSizeLimits assigns through this
    // reference.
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

bool HasIdentityGreyTable(const QImage& image)
{
    // True when entry i is the grey level i, so indices can serve as samples. A black-and-white
    // table fails because its entry 1 is 255, not 1; a shorter table running 0, 1, 2 and so on
    // passes.
    const QList<QRgb> table = image.colorTable();
    if (table.isEmpty())
        return false;
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (qRed(table[i]) != i || qGreen(table[i]) != i || qBlue(table[i]) != i)
            return false;
    }
    return true;
}

// The picture's samples as an 8-bit grey picture: grey pixels as they are,
// the indices of an identity grey table as grey levels.
QImage AsGrey(const QImage& image)
{
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    // Save comes here after IsGrayScale has agreed, so the indices already equal the grey levels.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    if (indexed.isNull())
        return QImage();
    QImage grey(indexed.width(), indexed.height(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return QImage();
    // Copied line by line and by width, since QImage pads its lines to four bytes: a width of 5
    // occupies 8.
    for (int y = 0; y < indexed.height(); ++y)
        std::copy_n(indexed.constScanLine(y), indexed.width(), grey.scanLine(y));
    return grey;
}

}  // namespace

struct CPicture::Data {
    QImage image;
    int nJpegQuality = 90;
    QString strError;
};

CPicture::CPicture() : m_pData(std::make_unique<Data>()) {}

// Defined here, where Data is complete, as unique_ptr needs that to delete it.
CPicture::~CPicture() = default;

bool CPicture::Load(const QString& path, int formatId)
{
    // The old picture goes first, so a failed load leaves the object empty instead of showing the
    // previous picture.
    Release();
    m_pData->strError.clear();
    if (formatId != kFormatByContent && formatId != kFormatJpeg) {
        m_pData->strError = QStringLiteral("Unknown format id %1.").arg(formatId);
        return false;
    }
    // One copy of the limits serves the size check, the read and the decoding, so the three agree.
    const PictureSizeLimits limits = GetSizeLimits();
    QByteArray bytes;
    {
        const QFileInfo info(path);
        // False for a missing file as well as for a directory; exists() then picks the message.
        if (!info.isFile()) {
            m_pData->strError = info.exists() ? QStringLiteral("Not a regular file.")
                                              : QStringLiteral("The file does not exist.");
            return false;
        }
        if (info.size() > MaxFileSize(limits)) {
            m_pData->strError = QStringLiteral("The file is too large to be a picture within the size limits.");
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_pData->strError = file.errorString();
            return false;
        }
        // The read is capped as well, because the file may have grown since its size was checked.
        bytes = file.read(MaxFileSize(limits));
        if (file.error() != QFileDevice::NoError) {
            m_pData->strError = file.errorString();
            return false;
        }
    }

    DecodeResult result;
    if (formatId == kFormatJpeg) {
        result = DecodePicture(bytes, PictureFormat::Jpeg, limits);
        // A file that is not JPEG by content gets a second try as what it is. One that is JPEG
        // would fail the same way again, so its first error stands.
        if (result.image.isNull() && DetectPictureFormat(bytes) != PictureFormat::Jpeg)
            result = DecodePicture(bytes, DetectPictureFormat(bytes), limits);
    } else {
        result = DecodePicture(bytes, DetectPictureFormat(bytes), limits);
    }
    m_pData->image = result.image;
    m_pData->strError = result.strError;
    return IsValid();
}

bool CPicture::Decode(const QByteArray& bytes, int formatId)
{
    Release();
    m_pData->strError.clear();
    DecodeResult result;
    // Unlike Load, a JPEG id is binding here: other content fails with no second try.
    if (formatId == kFormatJpeg)
        result = DecodePicture(bytes, PictureFormat::Jpeg, GetSizeLimits());
    else if (formatId == kFormatByContent)
        result = DecodePicture(bytes, DetectPictureFormat(bytes), GetSizeLimits());
    else
        result = DecodeFailure(QStringLiteral("Unknown format id %1.").arg(formatId));
    m_pData->image = result.image;
    m_pData->strError = result.strError;
    return IsValid();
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
        // Indexed pictures count as grey by their table, not by the colours their pixels happen to
        // use.
        return HasIdentityGreyTable(image);
    default:
        return false;
    }
}

bool CPicture::IncreaseBpp(int bits)
{
    // 24 is the one depth supported. A grey picture converted this way no longer counts as grey,
    // so Save then writes it in colour.
    if (!IsValid() || bits != 24)
        return false;
    if (m_pData->image.format() == QImage::Format_RGB888)
        return true;
    QImage converted = m_pData->image.convertToFormat(QImage::Format_RGB888);
    // The result is checked before it replaces the picture, so a failed conversion leaves the old
    // one usable.
    if (converted.isNull()) {
        m_pData->strError = QStringLiteral("Not enough memory to convert the picture.");
        return false;
    }
    m_pData->image = converted;
    return true;
}

void CPicture::SetJpegQuality(int quality)
{
    // Out-of-range values are clamped: 150 becomes 100 and -5 becomes 0.
    m_pData->nJpegQuality = qBound(0, quality, 100);
}

bool CPicture::Save(const QString& path, int formatId)
{
    m_pData->strError.clear();
    if (formatId != kFormatJpeg) {
        m_pData->strError = QStringLiteral("Pictures are only written as JPEG.");
        return false;
    }
    if (!IsValid()) {
        m_pData->strError = QStringLiteral("There is no picture to write.");
        return false;
    }
    // Explicit on purpose: a black-and-white picture is written in colour,
    // only a true grey one as grey.
    const QImage pixels = IsGrayScale() ? AsGrey(m_pData->image)
                                        : m_pData->image.convertToFormat(QImage::Format_RGB888);
    if (pixels.isNull()) {
        m_pData->strError = QStringLiteral("Not enough memory to convert the picture.");
        return false;
    }
    // Encoded in memory first: the file is written by the one writer that
    // checks every write, so a full disk never leaves a cut copy behind.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // An empty text from the encoder means success.
    m_pData->strError = EncodeJpeg(pixels, m_pData->nJpegQuality, &buffer);
    if (!m_pData->strError.isEmpty())
        return false;
    try {
        WriteFileAtomically(path, jpeg);
    } catch (const CFileException& e) {
        m_pData->strError = e.GetReason();
        return false;
    }
    return true;
}

QString CPicture::GetLastError() const
{
    return m_pData->strError;
}

QImage CPicture::MakeBitmap() const
{
    // QImage shares its pixels until one side writes, so this copies no pixel data; without a
    // picture the result is null.
    return m_pData->image;
}

void CPicture::Release()
{
    // The quality and the error text stay, so a quality set before Load still applies to a later
    // Save.
    m_pData->image = QImage();
}

void CPicture::SetSizeLimits(const PictureSizeLimits& limits)
{
    // Applies from the next Load or Decode on; a picture already held is not checked again.
    SizeLimits() = limits;
    RaiseQtAllocationLimit(limits);
}

PictureSizeLimits CPicture::GetSizeLimits()
{
    return SizeLimits();
}
