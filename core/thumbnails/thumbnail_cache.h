#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The two sizes of the desktop's thumbnail cache: a thumbnail fits a square
// of this many pixels.
enum class ThumbnailSize { Normal = 128, Large = 256 };

inline constexpr int ThumbnailPixels(ThumbnailSize size)
{
    return static_cast<int>(size);
}

// A thumbnail, or why a file has none.
struct Thumbnail {
    QImage image;   // null when there is none
    QString error;  // for the user, when image is null
};

// Both sizes of a file's thumbnail, made from one decode, or why there are none.
struct ThumbnailPair {
    QImage normal;
    QImage large;
    QString error;

    Thumbnail Of(ThumbnailSize size) const { return {size == ThumbnailSize::Large ? large : normal, error}; }
};

// The thumbnail cache that file managers share (the freedesktop Thumbnail
// Managing Standard): PNG files in the folders "normal" (128 pixels) and
// "large" (256 pixels), each named by the MD5 of the file's URI and carrying
// that URI and the file's modification time, so a file that changed is
// thumbnailed again. Folders are made private (0700) and files written
// privately (0600) under a temporary name, then renamed into place, so a
// reader never meets half a thumbnail. Safe to use from any thread.
class CThumbnailCache
{
public:
    // The cache under root; empty means the user's, DefaultRoot().
    explicit CThumbnailCache(QString root = QString());

    // $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails when that is unset.
    static QString DefaultRoot();
    // The URI the cache knows a local file by: file:// and the absolute,
    // percent-encoded path.
    static QByteArray FileUri(const QString& path);

    const QString& GetRoot() const { return m_strRoot; }
    // Where the thumbnail of the file at path is kept.
    QString ThumbnailPath(const QString& path, ThumbnailSize size) const;

    // The kept thumbnail when it was made from this very file (its URI, its
    // modification time and size); else null.
    QImage Read(const QString& path, ThumbnailSize size) const;
    // Keeps a thumbnail (at most the size's square) of the file; false when it
    // cannot be written, which only costs making it again later.
    bool Write(const QString& path, ThumbnailSize size, const QImage& thumbnail) const;
    // The kept thumbnail, else one made now (Make) and kept in both sizes.
    Thumbnail Get(const QString& path, ThumbnailSize size) const;
    // Makes both sizes from the JPEG file: from the thumbnail in its EXIF when
    // that covers the large size (exif_thumbnail.h), else from the file
    // decoded at the smallest DCT scale that covers it, never at full size;
    // keeps nothing.
    static ThumbnailPair Make(const QString& path);
    // Keeps both sizes of a pair that was made.
    void Keep(const QString& path, const ThumbnailPair& pair) const;

    // The picture scaled to fit the size's square, never enlarged.
    static QImage ScaleToFit(const QImage& picture, ThumbnailSize size);

private:
    QString m_strRoot;
};
