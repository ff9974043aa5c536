#pragma once

#include <string>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <exiv2/exiv2.hpp>

#include "tests/common/clip_files.h"

// Small photographs carrying metadata, made with Exiv2's own API, and ones
// whose metadata is broken, made by hand.

// What a fixture's metadata holds; a null text is left out, so is an empty date.
struct PhotoFixture {
    QString xmpDescription{};    // as x-default
    QString xmpOtherLanguage{};  // as de-DE
    QByteArray iptcCaption{};    // bytes, in whatever encoding the test wants
    QByteArray exifDescription{};
    QByteArray dateTaken{};  // "yyyy:MM:dd HH:mm:ss"
};

inline bool WritePhoto(const QString& path, const PhotoFixture& fixture)
{
    if (!WriteJpeg(path, 8, 6, Qt::darkYellow))
        return false;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        if (!fixture.xmpDescription.isNull() || !fixture.xmpOtherLanguage.isNull()) {
            Exiv2::Value::AutoPtr value = Exiv2::Value::create(Exiv2::langAlt);
            if (!fixture.xmpDescription.isNull())
                value->read("lang=x-default " + fixture.xmpDescription.toStdString());
            if (!fixture.xmpOtherLanguage.isNull())
                value->read("lang=de-DE " + fixture.xmpOtherLanguage.toStdString());
            Exiv2::XmpData xmp;
            xmp.add(Exiv2::XmpKey("Xmp.dc.description"), value.get());
            image->setXmpData(xmp);
        }
        if (!fixture.iptcCaption.isNull()) {
            Exiv2::IptcData iptc;
            iptc["Iptc.Application2.Caption"] = fixture.iptcCaption.toStdString();
            image->setIptcData(iptc);
        }
        Exiv2::ExifData exif;
        if (!fixture.exifDescription.isNull())
            exif["Exif.Image.ImageDescription"] = fixture.exifDescription.toStdString();
        if (!fixture.dateTaken.isNull())
            exif["Exif.Photo.DateTimeOriginal"] = fixture.dateTaken.toStdString();
        if (!exif.empty())
            image->setExifData(exif);
        image->writeMetadata();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// An APP1 or APP13 segment with the payload, as a JPEG carries it.
inline QByteArray JpegSegment(char marker, const QByteArray& payload)
{
    const int length = int(payload.size()) + 2;
    return QByteArray("\xFF", 1) + marker + char(length >> 8) + char(length & 0xFF) + payload;
}

// Metadata segments that promise more than they hold.
inline QByteArray BrokenExifSegment()
{
    return JpegSegment('\xE1', QByteArray("Exif\0\0II*\0\xF0\xFF\xFF\x7F", 14) + QByteArray(40, '\x5A'));
}
inline QByteArray BrokenXmpSegment()
{
    return JpegSegment('\xE1', QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
                                   + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3"
                                     ".org/1999/02/22-rdf-syntax-ns#\"><rdf:Description><dc:descr");
}
inline QByteArray BrokenIptcSegment()
{
    return JpegSegment('\xED', QByteArray("Photoshop 3.0\0008BIM\x04\x04\0\0\xFF\xFF\xFF\xF0\x1C\x02", 28));
}

// A small JPEG with the segments right after its start-of-image marker.
inline bool WritePhotoWithSegments(const QString& path, const QByteArray& segments)
{
    if (!WriteJpeg(path, 8, 6, Qt::darkBlue))
        return false;
    const QByteArray jpeg = ReadBytes(path);
    return WriteBytes(path, jpeg.left(2) + segments + jpeg.mid(2));
}

// The picture as JPEG bytes, as Qt's own writer makes them.
inline QByteArray JpegBytes(const QImage& image, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return bytes;
}

// The JPEG bytes without their APP1 segments (EXIF, XMP): what must stay as it
// was when only the metadata changes. Empty when the bytes are no JPEG.
inline QByteArray WithoutApp1Segments(const QByteArray& jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8"))
        return {};
    QByteArray kept = jpeg.left(2);
    qsizetype i = 2;
    // Segments up to the start of scan, after which the picture's data runs to the end.
    while (i + 4 <= jpeg.size() && uchar(jpeg.at(i)) == 0xFF && uchar(jpeg.at(i + 1)) != 0xDA) {
        const qsizetype length = (qsizetype(uchar(jpeg.at(i + 2))) << 8) | uchar(jpeg.at(i + 3));
        if (uchar(jpeg.at(i + 1)) != 0xE1)
            kept += jpeg.mid(i, 2 + length);
        i += 2 + length;
    }
    return kept + jpeg.mid(i);
}

// Gives JPEG bytes an EXIF orientation (1 to 8), beside the EXIF they have.
inline bool SetExifOrientation(QByteArray& jpeg, int orientation)
{
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.constData()), long(jpeg.size()));
        image->readMetadata();
        Exiv2::ExifData exif = image->exifData();
        exif["Exif.Image.Orientation"] = uint16_t(orientation);
        image->setExifData(exif);
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            return false;
        const Exiv2::DataBuf edited = io.read(long(io.size()));
        io.close();
        jpeg = QByteArray(reinterpret_cast<const char*>(edited.pData_), edited.size_);
        return edited.size_ > 0;
    } catch (const std::exception&) {
        return false;
    }
}
