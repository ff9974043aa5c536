#include "core/thumbnails/thumbnail_cache.h"

#include <cstdio>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryFile>
#include <QUrl>

#include "core/imaging/jpeg_decoder.h"
#include "core/thumbnails/exif_thumbnail.h"

namespace {

// No copy the program writes comes near this; a larger file is no photo.
constexpr qint64 kMaxCopyBytes = qint64(256) << 20;

const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");
const QString kSizeKey = QStringLiteral("Thumb::Size");

QString FolderName(ThumbnailSize size)
{
    return size == ThumbnailSize::Large ? QStringLiteral("large") : QStringLiteral("normal");
}

// Makes the folder and every missing one above it, each readable by its
// owner only; a folder that exists keeps its permissions.
bool MakePrivateFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !MakePrivateFolder(parent))
        return false;
    return ::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0700) == 0 || QFileInfo(folder).isDir();
}

// The file's modification time in whole seconds and its size, as the
// standard records them.
struct FileStamp {
    QString mtime;
    QString size;
};

FileStamp StampOf(const QFileInfo& info)
{
    return {QString::number(info.lastModified().toSecsSinceEpoch()), QString::number(info.size())};
}

}  // namespace

CThumbnailCache::CThumbnailCache(QString root) : m_strRoot(root.isEmpty() ? DefaultRoot() : std::move(root)) {}

QString CThumbnailCache::DefaultRoot()
{
    // The base directory standard asks to ignore a relative path.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return cache + QStringLiteral("/thumbnails");
}

QByteArray CThumbnailCache::FileUri(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
}

QString CThumbnailCache::ThumbnailPath(const QString& path, ThumbnailSize size) const
{
    const QByteArray md5 = QCryptographicHash::hash(FileUri(path), QCryptographicHash::Md5).toHex();
    return m_strRoot + u'/' + FolderName(size) + u'/' + QString::fromLatin1(md5) + QStringLiteral(".png");
}

QImage CThumbnailCache::Read(const QString& path, ThumbnailSize size) const
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QImage();
    QImageReader reader(ThumbnailPath(path, size), "png");
    const QImage thumbnail = reader.read();
    if (thumbnail.isNull())
        return QImage();
    const FileStamp stamp = StampOf(info);
    const bool bFresh = thumbnail.text(kUriKey) == QString::fromLatin1(FileUri(path))
                        && thumbnail.text(kMTimeKey) == stamp.mtime
                        && (thumbnail.text(kSizeKey).isEmpty() || thumbnail.text(kSizeKey) == stamp.size);
    // A picture larger than the folder's size is no thumbnail of this cache.
    const int nMax = ThumbnailPixels(size);
    if (!bFresh || thumbnail.width() > nMax || thumbnail.height() > nMax)
        return QImage();
    return thumbnail;
}

bool CThumbnailCache::Write(const QString& path, ThumbnailSize size, const QImage& thumbnail) const
{
    const QFileInfo info(path);
    const QString target = ThumbnailPath(path, size);
    if (!info.isFile() || thumbnail.isNull() || !MakePrivateFolder(QFileInfo(target).absolutePath()))
        return false;
    QImage tagged = thumbnail;
    const FileStamp stamp = StampOf(info);
    tagged.setText(kUriKey, QString::fromLatin1(FileUri(path)));
    tagged.setText(kMTimeKey, stamp.mtime);
    tagged.setText(kSizeKey, stamp.size);
    tagged.setText(QStringLiteral("Software"), QStringLiteral("VELLIX"));

    // A temporary file is made for its owner only (0600).
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return false;
    QImageWriter writer(&file, "png");
    // Thumbnails are small and read far more often than written: a middle
    // compression level costs little time at either end.
    writer.setCompression(5);
    if (!writer.write(tagged) || !file.flush())
        return false;
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

Thumbnail CThumbnailCache::Get(const QString& path, ThumbnailSize size) const
{
    if (QImage kept = Read(path, size); !kept.isNull())
        return {kept, QString()};
    const ThumbnailPair made = Make(path);
    Keep(path, made);
    return made.Of(size);
}

ThumbnailPair CThumbnailCache::Make(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {QImage(), QImage(),
                QStringLiteral("The picture's copy %1 is missing.").arg(QDir::toNativeSeparators(path))};
    // Mapped, not read: a grid of photos would otherwise leave each thread's
    // heap as large as the largest copy it read.
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxCopyBytes || !file.open(QIODevice::ReadOnly))
        return {QImage(), QImage(),
                QStringLiteral("The picture's copy %1 cannot be read: %2")
                    .arg(QDir::toNativeSeparators(path), info.isFile() && info.size() > kMaxCopyBytes
                                                             ? QStringLiteral("it is too large")
                                                         : info.isFile() ? file.errorString()
                                                                         : QStringLiteral("it is no regular file"))};
    const qint64 nSize = file.size();
    const uchar* pBytes = nSize > 0 ? file.map(0, nSize) : nullptr;
    if (!pBytes)
        return {
            QImage(), QImage(),
            QStringLiteral("The picture's copy %1 cannot be read: %2")
                .arg(QDir::toNativeSeparators(path), nSize == 0 ? QStringLiteral("it is empty") : file.errorString())};
    const QByteArrayView bytes(reinterpret_cast<const char*>(pBytes), nSize);
    const int nLarge = ThumbnailPixels(ThumbnailSize::Large);
    // The thumbnail the import put in the copy, else the copy itself.
    DecodeResult decoded{ReadUsableExifThumbnail(bytes, nLarge), QString()};
    if (decoded.image.isNull())
        decoded = DecodeJpeg(bytes, PictureSizeLimits(), QSize(nLarge, nLarge));
    file.unmap(const_cast<uchar*>(pBytes));
    if (decoded.image.isNull())
        return {QImage(), QImage(),
                QStringLiteral("The picture's copy %1 cannot be read: %2")
                    .arg(QDir::toNativeSeparators(path), decoded.strError)};
    // One decode serves both sizes: zooming in later finds the large one made.
    return {ScaleToFit(decoded.image, ThumbnailSize::Normal), ScaleToFit(decoded.image, ThumbnailSize::Large),
            QString()};
}

void CThumbnailCache::Keep(const QString& path, const ThumbnailPair& pair) const
{
    if (!pair.large.isNull())
        Write(path, ThumbnailSize::Large, pair.large);
    if (!pair.normal.isNull())
        Write(path, ThumbnailSize::Normal, pair.normal);
}

QImage CThumbnailCache::ScaleToFit(const QImage& picture, ThumbnailSize size)
{
    const int nMax = ThumbnailPixels(size);
    if (picture.width() <= nMax && picture.height() <= nMax)
        return picture;
    // A long, thin picture keeps at least one pixel across. Qt's smooth
    // scaling averages areas only in its 32-bit forms.
    const double scale = double(nMax) / qMax(picture.width(), picture.height());
    const QSize fitted(qMax(1, qRound(picture.width() * scale)), qMax(1, qRound(picture.height() * scale)));
    const QImage::Format format =
        picture.format() == QImage::Format_Grayscale8 ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(format);
}
