/*
 * Tells whether a clip file changed since its stamp was taken, cheapest test first: size and time,
 * then a SHA-256 of the content when either differs.
 */
#include "core/clip/disk_stamp.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QFile>

#include "core/util/file_io.h"
#include "core/xml/slide_xml_reader.h"

DiskStamp StatStamp(const QString& path)
{
    struct stat info {};
    // A directory or device gives the same unknown stamp as a missing file.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return DiskStamp{};
    return DiskStamp{qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, {}};
}

QByteArray ContentHash(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<DiskStamp> ChangedOnDisk(const DiskStamp& stamp, const QString& path)
{
    if (!stamp.IsKnown())
        return std::nullopt;
    DiskStamp now = StatStamp(path);
    if (!now.IsKnown())
        return std::nullopt;
    if (now.nSize == stamp.nSize && now.nModifiedNs == stamp.nModifiedNs)
        return std::nullopt;
    try {
        now.hash = ContentHash(ReadWholeFile(path, kMaxClipFileBytes));
    } catch (const CFileException&) {
        // A real digest has 32 bytes, so this 10-byte marker never equals one: a file that cannot
        // be read counts as changed, unless the stamp holds the marker too.
        now.hash = QByteArrayLiteral("unreadable");
    }
    if (now.hash == stamp.hash)
        return std::nullopt;
    return now;
}
