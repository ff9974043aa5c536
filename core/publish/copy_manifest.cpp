#include "core/publish/copy_manifest.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <algorithm>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSysInfo>
#include <QUrl>

#include "core/publish/copies_in_use.h"
#include "core/util/file_io.h"
#include "core/util/path_parts.h"
#include "core/xml/slide_xml_reader.h"
#include "core/xml/xml_engine.h"

namespace {

constexpr qint64 kForeignClaimSeconds = 7 * 24 * 3600;

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString ManifestPath(const QString& folder)
{
    return WithTrailingSeparator(folder) + kCopyManifestName;
}

struct Claim {
    qint64 pid = 0;
    QString host;
    qint64 seconds = 0;
};

QByteArray ClaimLine(const QString& name)
{
    return QUrl::toPercentEncoding(name) + '\t' + QByteArray::number(QCoreApplication::applicationPid()) + '\t'
           + QUrl::toPercentEncoding(QSysInfo::machineHostName()) + '\t'
           + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + '\n';
}

using Claims = std::map<QString, std::vector<Claim>>;

// Every name with the processes that claimed it, the latest claim of each
// process kept. A line cut short by a kill (no newline) names nothing.
Claims ParseManifest(const QByteArray& bytes)
{
    Claims claims;
    for (const QByteArray& line : bytes.split('\n').mid(0, bytes.count('\n'))) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 4)
            continue;
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[0]));
        if (name.isEmpty() || !IsBareFileName(name))
            continue;
        const Claim claim{fields[1].toLongLong(), QString::fromUtf8(QByteArray::fromPercentEncoding(fields[2])),
                          fields[3].toLongLong()};
        std::vector<Claim>& list = claims[name];
        std::erase_if(list, [&claim](const Claim& c) { return c.pid == claim.pid && c.host == claim.host; });
        list.push_back(claim);
    }
    return claims;
}

QByteArray ManifestBytes(const Claims& claims)
{
    QByteArray bytes;
    for (const auto& [name, list] : claims) {
        for (const Claim& claim : list)
            bytes += QUrl::toPercentEncoding(name) + '\t' + QByteArray::number(claim.pid) + '\t'
                     + QUrl::toPercentEncoding(claim.host) + '\t' + QByteArray::number(claim.seconds) + '\n';
    }
    return bytes;
}

// The manifest open and locked against every other process that reads or
// writes it; released when this goes.
class LockedManifest
{
public:
    LockedManifest(const QString& folder, bool bCreate) : m_strPath(ManifestPath(folder))
    {
        const QByteArray path = QFile::encodeName(m_strPath);
        // A manifest emptied and removed while this waited for the lock is
        // no longer the folder's: open the one there now.
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | (bCreate ? O_CREAT : 0), 0666);
            if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0) {
                m_nError = errno;
                return;
            }
            struct stat opened {};
            struct stat named {};
            if (::fstat(m_fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
                && opened.st_ino == named.st_ino)
                return;
            ::close(m_fd);
            m_fd = -1;
        }
        m_nError = EAGAIN;
    }
    ~LockedManifest()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LockedManifest(const LockedManifest&) = delete;
    LockedManifest& operator=(const LockedManifest&) = delete;

    bool IsOpen() const { return m_fd >= 0 && m_nError == 0; }
    int Error() const { return m_nError; }
    const QString& Path() const { return m_strPath; }

    QByteArray ReadAll() const
    {
        QByteArray bytes;
        char buffer[65536];
        ::lseek(m_fd, 0, SEEK_SET);
        for (;;) {
            const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            bytes.append(buffer, count);
        }
        return bytes;
    }
    // Empty when written, else why not.
    QString Append(const QByteArray& bytes) const
    {
        const off_t end = ::lseek(m_fd, 0, SEEK_END);
        QString reason = WriteAll(bytes);
        // Cut back to whole lines, so that the next line starts on its own.
        if (!reason.isEmpty() && end >= 0)
            ::ftruncate(m_fd, end);
        return reason;
    }
    // In place, under the lock: a kill halfway leaves lines cut short, which
    // name nothing, so at worst a copy is no longer known as ours.
    QString Replace(const QByteArray& bytes) const
    {
        if (::ftruncate(m_fd, 0) != 0)
            return ErrnoText(errno);
        ::lseek(m_fd, 0, SEEK_SET);
        return WriteAll(bytes);
    }
    void RemoveFile() const { ::unlink(QFile::encodeName(m_strPath).constData()); }
    void DropIfEmpty() const
    {
        struct stat info {};
        if (::fstat(m_fd, &info) == 0 && info.st_size == 0)
            RemoveFile();
    }

private:
    QString WriteAll(const QByteArray& bytes) const
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t written = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return written < 0
                           ? ErrnoText(errno)
                           : QCoreApplication::translate("CopyManifest", "The file system took only part of the data.");
            done += written;
        }
        return QString();
    }

    QString m_strPath;
    int m_fd = -1;
    int m_nError = 0;
};

bool IsClaimAlive(const Claim& claim)
{
    if (claim.host != QSysInfo::machineHostName())
        return QDateTime::currentSecsSinceEpoch() - claim.seconds < kForeignClaimSeconds;
    if (claim.pid == QCoreApplication::applicationPid() || claim.pid <= 0)
        return false;
    // A process of another user answers EPERM: it runs.
    return ::kill(pid_t(claim.pid), 0) == 0 || errno != ESRCH;
}

// Whether the file may be a clip file: named so, or UTF-16 text behind the
// byte-order mark every clip file VELLIX writes starts with, whatever its name.
bool MayBeClipFile(const QFileInfo& info)
{
    if (info.suffix().compare(QStringLiteral("xml"), Qt::CaseInsensitive) == 0)
        return true;
    QFile file(info.absoluteFilePath());
    return file.open(QIODevice::ReadOnly) && file.read(2) == QByteArrayLiteral("\xFF\xFE");
}

// Every picture the clip files of the folder name; why not when a file that
// may be a clip file cannot be read, since its pictures must not go.
std::optional<QString> ClipFileReferences(const QString& folder, QSet<QString>& names)
{
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if ((info.isSymLink() && !info.exists()) || !MayBeClipFile(info))
            continue;
        QByteArray bytes;
        try {
            bytes = ReadWholeFile(info.absoluteFilePath(), kMaxClipFileBytes);
            for (const SlidePicture& picture : ParseSlideXml(bytes).pictures)
                names.insert(picture.src);
        } catch (const CFileException& e) {
            return e.GetErrorMessage();
        } catch (const XmlError& e) {
            // Well-formed XML that is no clip names no picture; a damaged
            // text might be a clip file.
            if (e.GetLine() > 0)
                return QCoreApplication::translate("CopyManifest", "%1 cannot be read as XML: %2")
                    .arg(info.absoluteFilePath(), e.GetReason());
        }
    }
    return std::nullopt;
}

}  // namespace

void ClaimCopies(const QString& folder, const QStringList& names)
{
    if (names.isEmpty())
        return;
    const LockedManifest manifest(folder, true);
    if (!manifest.IsOpen())
        throw CFileException(CFileException::Operation::Write, manifest.Path(), ErrnoText(manifest.Error()));
    QByteArray lines;
    for (const QString& name : names)
        lines += ClaimLine(name);
    if (const QString reason = manifest.Append(lines); !reason.isEmpty()) {
        // A manifest made just now and left empty would be clutter.
        manifest.DropIfEmpty();
        throw CFileException(CFileException::Operation::Write, manifest.Path(), reason);
    }
}

UnpublishedCopies RemoveUnpublishedCopies(const QString& folder, bool bDryRun)
{
    UnpublishedCopies result;
    const LockedManifest manifest(folder, false);
    if (!manifest.IsOpen()) {
        if (manifest.Error() != ENOENT)
            result.skipped = QCoreApplication::translate("CopyManifest", "Cannot read %1: %2")
                                 .arg(manifest.Path(), ErrnoText(manifest.Error()));
        return result;
    }
    const QByteArray before = manifest.ReadAll();
    Claims claims = ParseManifest(before);
    const QString prefix = WithTrailingSeparator(folder);
    // First what nothing of this process or a running one needs; only when
    // there is such a copy are the clip files of the folder read.
    QStringList candidates;
    for (auto it = claims.begin(); it != claims.end();) {
        const QString path = prefix + it->first;
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            it = claims.erase(it);  // gone already: no longer worth a line
            continue;
        }
        std::vector<Claim>& list = it->second;
        if (S_ISREG(info.st_mode) && !CopiesInUse::IsHeld(path) && std::none_of(list.begin(), list.end(), IsClaimAlive))
            candidates << it->first;
        // The claims of ended processes go; the latest stays, so the copy is
        // still known as ours.
        const Claim latest = list.back();
        std::erase_if(list, [](const Claim& c) { return !IsClaimAlive(c); });
        if (list.empty())
            list.push_back(latest);
        ++it;
    }
    if (!candidates.isEmpty()) {
        QSet<QString> referenced;
        if (std::optional<QString> reason = ClipFileReferences(folder, referenced)) {
            result.skipped = *reason;
            return result;
        }
        for (const QString& name : std::as_const(candidates)) {
            if (referenced.contains(name))
                continue;
            const QString path = prefix + name;
            if (bDryRun) {
                result.removed << path;
            } else if (::unlink(QFile::encodeName(path).constData()) == 0) {
                result.removed << path;
                claims.erase(name);
            } else {
                result.failed << QStringLiteral("%1: %2").arg(path, ErrnoText(errno));
            }
        }
    }
    if (!bDryRun) {
        const QByteArray after = ManifestBytes(claims);
        if (claims.empty())
            manifest.RemoveFile();
        else if (after != before)
            manifest.Replace(after);
    }
    return result;
}
