#pragma once

#include <memory>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_format.h"
#include "core/imaging/picture_limits.h"

// One decoded picture. Each caller makes one, uses it and lets it go at once;
// nothing outlives the operation that made it. Failures raise nothing: the
// picture is then not valid, or the operation answers false.
class CPicture
{
public:
    CPicture();
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // From a file; the file is closed again afterwards. With
    // PictureFormat::Unknown the format is recognised from the content (the
    // file name's extension plays no part); with a format the file is read as
    // that format first and, when that fails, recognised from its content.
    bool Load(const QString& path, PictureFormat format);
    // From the program's own resource bytes: as the given format only, or
    // recognised from the content with PictureFormat::Unknown.
    bool Decode(const QByteArray& bytes, PictureFormat format);

    bool IsValid() const;
    int GetWidth() const;
    int GetHeight() const;
    // The size the file declares: larger than the picture after a reduced
    // JPEG decode, else the same.
    QSize GetFullSize() const;

    // Loads and decodes that follow read a JPEG at the smallest DCT scale
    // (n/8) whose picture is at least this size; empty (the default) means
    // full size. Other formats are always read at full size. A reduced read
    // still checks every byte, so it proves a file readable as a full one does.
    void SetJpegDecodeSize(QSize atLeast);

    // True only when the picture has a colour table whose entry i is (i, i, i)
    // for every entry as the file gives it (transparency aside), or is 8-bit
    // grey without a table.
    bool IsGrayScale() const;
    // 24 bits per pixel with the same look; true on success.
    bool IncreaseBpp(int bits);

    void SetJpegQuality(int quality);
    // Writes or replaces the file: grayscale as one-component JPEG, anything
    // else as three-component JPEG. Pictures are written as JPEG only, so any
    // other format fails. False on failure, with GetLastError().
    bool Save(const QString& path, PictureFormat format);
    // The bytes Save writes as JPEG, for a caller that writes them itself
    // later. False on failure, with GetLastError().
    bool EncodeJpeg(QByteArray& jpeg);
    // Why the last Load, Decode, IncreaseBpp or Save failed: one sentence for
    // a user, naming the declared size when the size was refused; empty after
    // a success.
    QString GetLastError() const;

    // A new bitmap with the pixels at the picture's own depth, with its colour
    // table, owned by the caller; null when there is no picture. It shares the
    // pixel memory with this object until either changes it (QImage's
    // implicit sharing), so a picture is never held twice.
    QImage MakeBitmap() const;

    void Release();

    // The size limits every load checks before it takes pixel memory; one
    // setting for the whole program, like Qt's own allocation limit.
    static void SetSizeLimits(const PictureSizeLimits& limits);
    static PictureSizeLimits GetSizeLimits();

private:
    bool TakeResult(DecodeResult result);

    struct Data;
    std::unique_ptr<Data> m_pData;
};
