#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QSize>
#include <QString>

// What photographers' tools wrote into a picture file that a clip takes over,
// read with Exiv2.
struct PhotoMetadata {
    QString caption;      // the picture's description; empty when it has none worth showing
    QDateTime dateTaken;  // EXIF DateTimeOriginal, as UTC (the camera's clock has no zone); invalid when not known
};

// The picture's description, taken from the first of XMP dc:description,
// IPTC Caption-Abstract and EXIF ImageDescription that holds more than camera
// boilerplate, trimmed; and its date taken. A file without metadata, with
// broken metadata or of a kind Exiv2 does not know gives an empty result,
// never an error or a message. Safe on any thread.
PhotoMetadata ReadPhotoMetadata(const QString& path);

// EXIF DateTimeOriginal alone; invalid when the file has none.
QDateTime ReadDateTaken(const QString& path);

// Writes the date taken into the EXIF of JPEG bytes, so that a copy keeps
// it; false, with the bytes unchanged, when they cannot take it.
bool StampDateTaken(QByteArray& jpeg, const QDateTime& taken);

// Puts a small JPEG of the picture into the EXIF of JPEG bytes as its
// thumbnail (IFD1), where file managers and the light table find a preview
// without decoding the picture; any thumbnail there before is replaced. False,
// with the bytes unchanged, when they cannot take it.
bool EmbedExifThumbnail(QByteArray& jpeg, const QByteArray& thumbnailJpeg);

// The JPEG thumbnail in the EXIF of JPEG bytes, with what is needed to judge
// it: the picture's own size (its frame header) and its EXIF orientation,
// which applies to the thumbnail too.
struct ExifThumbnail {
    QByteArray jpeg;  // empty when there is none
    QSize pictureSize;
    int orientation = 1;
};
ExifThumbnail ReadExifThumbnail(QByteArrayView jpeg);
