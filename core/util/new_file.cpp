#include "core/util/new_file.h"

#include <cerrno>
#include <cstdio>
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

// Gives the temporary's content the name, never over a file: a hard link
// where the file system has them, else a rename that refuses to replace.
// 0 when done, else the errno (EEXIST: the name is taken).
int LinkWithoutReplacing(const QByteArray& temporary, const QByteArray& target)
{
    if (::link(temporary.constData(), target.constData()) == 0)
        return 0;
    const int error = errno;
    if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != EXDEV)
        return error;
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    return errno;
}

}  // namespace

QString WriteNewFile(const QString& folder, const std::function<QString(int)>& candidate, const QByteArray& bytes,
                     const NewFileHooks& hooks)
{
    const QString prefix = WithTrailingSeparator(folder);
    CStagedFile staged(prefix + candidate(0));
    staged.Write(bytes);
    const QByteArray encodedTemporary = QFile::encodeName(staged.GetTemporaryPath());
    for (int counter = 0;; ++counter) {
        const QString name = candidate(counter);
        if (hooks.isTaken && hooks.isTaken(name))
            continue;
        const QString path = prefix + name;
        const QByteArray encoded = QFile::encodeName(path);
        const int error = LinkWithoutReplacing(encodedTemporary, encoded);
        if (error == EEXIST)
            continue;
        // After a link the temporary goes with staged; a rename took it already.
        if (error != 0)
            throw CFileException(CFileException::Operation::Write, path, ErrnoText(error));
        if (hooks.made) {
            try {
                hooks.made(name);
            } catch (const CFileException& e) {
                ::unlink(encoded.constData());
                throw CFileException(CFileException::Operation::Write, path, e.GetReason());
            }
        }
        return name;
    }
}
