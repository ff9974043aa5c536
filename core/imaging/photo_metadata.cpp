#include "core/imaging/photo_metadata.h"

#include <exception>
#include <functional>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <exiv2/exiv2.hpp>

#include "core/imaging/camera_boilerplate.h"

namespace {

const char* const kDateTakenKey = "Exif.Photo.DateTimeOriginal";
const QString kExifDateFormat = QStringLiteral("yyyy:MM:dd HH:mm:ss");

// Exiv2's XMP parser must be set up before threads use it, and its warnings
// about broken metadata would reach the terminal: such metadata is simply none.
void PrepareExiv2()
{
    static const bool bReady = [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        return Exiv2::XmpParser::initialize();
    }();
    (void)bReady;
}

// EXIF and IPTC texts carry no reliable encoding: UTF-8 when they are valid
// UTF-8, else Latin-1. EXIF pads with zero bytes.
QString DecodeText(const std::string& bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes.substr(0, bytes.find('\0')));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(raw);
    return (utf8.hasError() ? QString::fromLatin1(raw) : text).trimmed();
}

QString Usable(const QString& text)
{
    return IsCameraBoilerplate(text) ? QString() : text;
}

// The default language's text, else the first of another language worth showing.
QString XmpDescription(const Exiv2::XmpData& xmp)
{
    const auto found = xmp.findKey(Exiv2::XmpKey("Xmp.dc.description"));
    if (found == xmp.end())
        return {};
    const auto* pAlternatives = dynamic_cast<const Exiv2::LangAltValue*>(&found->value());
    if (!pAlternatives)
        return Usable(QString::fromStdString(found->toString()).trimmed());
    if (const auto deflt = pAlternatives->value_.find("x-default"); deflt != pAlternatives->value_.end()) {
        if (QString text = Usable(QString::fromStdString(deflt->second).trimmed()); !text.isEmpty())
            return text;
    }
    for (const auto& [language, value] : pAlternatives->value_) {
        if (QString text = Usable(QString::fromStdString(value).trimmed()); !text.isEmpty())
            return text;
    }
    return {};
}

template <typename Data, typename Key>
QString DecodedValue(const Data& data, const char* key)
{
    const auto found = data.findKey(Key(key));
    return found == data.end() ? QString() : Usable(DecodeText(found->toString()));
}

QDateTime DateTaken(const Exiv2::ExifData& exif)
{
    const auto found = exif.findKey(Exiv2::ExifKey(kDateTakenKey));
    if (found == exif.end())
        return {};
    const QString text = QString::fromStdString(found->toString()).trimmed();
    // Cameras without a set clock write zeros or blanks.
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy:MM:dd"));
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// The file's metadata read, or null when it has none Exiv2 can read. A path
// that is no readable file, such as a copy gone missing, is not handed to
// Exiv2, which would build an error for it.
Exiv2::Image::AutoPtr OpenMetadata(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return Exiv2::Image::AutoPtr();
    PrepareExiv2();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        if (image.get())
            image->readMetadata();
        return image;
    } catch (const std::exception&) {
        return Exiv2::Image::AutoPtr();
    }
}

}  // namespace

PhotoMetadata ReadPhotoMetadata(const QString& path)
{
    Exiv2::Image::AutoPtr image = OpenMetadata(path);
    if (!image.get())
        return {};
    PhotoMetadata metadata;
    try {
        metadata.caption = XmpDescription(image->xmpData());
        if (metadata.caption.isEmpty())
            metadata.caption =
                DecodedValue<Exiv2::IptcData, Exiv2::IptcKey>(image->iptcData(), "Iptc.Application2.Caption");
        if (metadata.caption.isEmpty())
            metadata.caption =
                DecodedValue<Exiv2::ExifData, Exiv2::ExifKey>(image->exifData(), "Exif.Image.ImageDescription");
        metadata.dateTaken = DateTaken(image->exifData());
    } catch (const std::exception&) {
        return {};
    }
    return metadata;
}

QDateTime ReadDateTaken(const QString& path)
{
    Exiv2::Image::AutoPtr image = OpenMetadata(path);
    if (!image.get())
        return {};
    try {
        return DateTaken(image->exifData());
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

// Opens JPEG bytes with Exiv2, lets edit change their EXIF and writes it back
// in place; false, with the bytes unchanged, when any of it fails. Exiv2
// rewrites only the metadata segments: the picture's own data stays as it was.
bool EditExif(QByteArray& jpeg, const std::function<void(Exiv2::ExifData&)>& edit)
{
    PrepareExiv2();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()),
                                                                static_cast<long>(jpeg.size()));
        if (!image.get() || image->imageType() != Exiv2::ImageType::jpeg)
            return false;
        image->readMetadata();
        Exiv2::ExifData exif = image->exifData();
        edit(exif);
        image->setExifData(exif);
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            return false;
        const Exiv2::DataBuf edited = io.read(static_cast<long>(io.size()));
        io.close();
        if (edited.size_ <= 0)
            return false;
        jpeg = QByteArray(reinterpret_cast<const char*>(edited.pData_), edited.size_);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool StampDateTaken(QByteArray& jpeg, const QDateTime& taken)
{
    if (!taken.isValid())
        return false;
    return EditExif(jpeg, [&taken](Exiv2::ExifData& exif) {
        exif[kDateTakenKey] = taken.toUTC().toString(kExifDateFormat).toStdString();
    });
}

bool EmbedExifThumbnail(QByteArray& jpeg, const QByteArray& thumbnailJpeg)
{
    if (thumbnailJpeg.isEmpty())
        return false;
    return EditExif(jpeg, [&thumbnailJpeg](Exiv2::ExifData& exif) {
        Exiv2::ExifThumb thumbnail(exif);
        thumbnail.erase();
        thumbnail.setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(thumbnailJpeg.constData()),
                                   static_cast<long>(thumbnailJpeg.size()));
    });
}

ExifThumbnail ReadExifThumbnail(QByteArrayView jpeg)
{
    if (jpeg.isEmpty())
        return {};
    PrepareExiv2();
    try {
        // Read in place: only the segments before the picture's data are parsed.
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.data()),
                                                                static_cast<long>(jpeg.size()));
        if (!image.get() || image->imageType() != Exiv2::ImageType::jpeg)
            return {};
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const Exiv2::ExifThumbC thumbnail(exif);
        if (std::string(thumbnail.mimeType()) != "image/jpeg")
            return {};
        const Exiv2::DataBuf bytes = thumbnail.copy();
        if (bytes.size_ <= 0)
            return {};
        ExifThumbnail found;
        found.jpeg = QByteArray(reinterpret_cast<const char*>(bytes.pData_), bytes.size_);
        found.pictureSize = QSize(image->pixelWidth(), image->pixelHeight());
        const auto orientation = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (orientation != exif.end() && orientation->count() > 0)
            found.orientation = static_cast<int>(orientation->toLong());
        return found;
    } catch (const std::exception&) {
        return {};
    }
}
