#include "core/util/new_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include "core/util/file_io.h"
#include "core/util/path_parts.h"

namespace {

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes everything, taking short writes in turn; empty when all was written.
QString WriteAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? ErrnoText(errno) : QStringLiteral("The file system took only part of the data.");
        done += written;
    }
    return QString();
}

}  // namespace

QString WriteNewFile(const QString& folder, const std::function<QString(int)>& candidate, const QByteArray& bytes,
                     const NewFileHooks& hooks)
{
    const QString prefix = WithTrailingSeparator(folder);
    for (int counter = 0;; ++counter) {
        const QString name = candidate(counter);
        if (hooks.isTaken && hooks.isTaken(name))
            continue;
        const QString path = prefix + name;
        const QByteArray encoded = QFile::encodeName(path);
        // O_EXCL: the name is ours only when no file had it, whoever made that.
        const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw CFileException(CFileException::Operation::Write, path, ErrnoText(errno));
        const auto abandon = [&](const QString& reason) {
            ::unlink(encoded.constData());
            if (hooks.abandoned)
                hooks.abandoned(name);
            return CFileException(CFileException::Operation::Write, path, reason);
        };
        if (hooks.reserved) {
            try {
                hooks.reserved(name);
            } catch (const CFileException& e) {
                ::close(fd);
                ::unlink(encoded.constData());
                throw CFileException(CFileException::Operation::Write, path, e.GetReason());
            }
        }
        QString reason = WriteAll(fd, bytes);
        if (::close(fd) != 0 && reason.isEmpty())
            reason = ErrnoText(errno);
        if (!reason.isEmpty())
            throw abandon(reason);
        return name;
    }
}
