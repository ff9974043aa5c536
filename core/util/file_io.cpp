#include "core/util/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>

namespace {

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

CFileException ReadError(const QString& path, const QString& reason, bool bRefused = false)
{
    return CFileException(CFileException::Operation::Read, path, reason, bRefused);
}

CFileException WriteError(const QString& path, const QString& reason)
{
    return CFileException(CFileException::Operation::Write, path, reason);
}

QString KindOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no regular file");
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Writes everything, taking short writes in turn: a full disk first shows as
// a short write and only the next write names the reason. Empty when all
// was written, else why not.
QString WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.error() != QFileDevice::NoError ? file.errorString()
                                                        : QStringLiteral("The file system took only part of the data.");
        done += written;
    }
    return QString();
}

}  // namespace

QString CFileException::GetErrorMessage() const
{
    const QString what = m_op == Operation::Read ? QStringLiteral("Cannot read the file %1:\n%2")
                                                 : QStringLiteral("Cannot write the file %1:\n%2");
    return what.arg(m_strPath, m_strReason);
}

QByteArray ReadWholeFile(const QString& path, qint64 maxBytes)
{
    // Non-blocking, so that opening a FIFO does not wait for a writer; the
    // checks below run on what was opened, not on the name.
    const FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        throw ReadError(path, ErrnoText(errno));
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        throw ReadError(path, ErrnoText(errno));
    if (!S_ISREG(info.st_mode))
        throw ReadError(path, QStringLiteral("It is %1, not a regular file.").arg(KindOfFile(info.st_mode)), true);
    const auto tooLarge = [&] {
        return ReadError(path, QStringLiteral("It is larger than %1 bytes.").arg(maxBytes), true);
    };
    if (info.st_size > maxBytes)
        throw tooLarge();

    // The file may grow while it is read: never more than the limit plus one.
    QByteArray bytes(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > maxBytes)
                throw tooLarge();
            bytes.resize(qMin<qint64>(maxBytes + 1, qMax<qint64>(size * 2, 4096)));
        }
        const ssize_t count = ::read(fd.Get(), bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw ReadError(path, ErrnoText(errno));
        }
        if (count == 0)
            break;
        size += count;
    }
    if (size > maxBytes)
        throw tooLarge();
    bytes.truncate(size);
    return bytes;
}

void WriteFilesAtomically(const std::vector<FileContent>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> staged;
    staged.reserve(files.size());
    for (const auto& [path, bytes] : files) {
        auto file = std::make_unique<QSaveFile>(path);
        // Unbuffered: Qt's buffered write flushes only at commit, where a
        // failed flush is not noticed and a cut file would be renamed into place.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw WriteError(path, file->errorString());
        if (const QString reason = WriteAll(*file, bytes); !reason.isEmpty())
            throw WriteError(path, reason);
        staged.push_back(std::move(file));
    }
    // Every temporary file holds its full content: now they replace the old ones.
    // A temporary file not committed is removed when its QSaveFile goes.
    for (size_t i = 0; i < staged.size(); ++i) {
        if (!staged[i]->commit())
            throw WriteError(files[i].first, staged[i]->errorString());
    }
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    WriteFilesAtomically({FileContent{path, bytes}});
}
