/*
 * Reads whole regular files within a size limit, and replaces files through a temporary one in the
 * same folder. The constructor of CStagedFile creates and locks the temporary, Write fills and
 * closes it, Commit renames it over the target, and the destructor unlinks it if it was not
 * committed. RemoveLeftoverTemporaries is the other side of this: it looks for the same name
 * pattern and tries an exclusive lock, which the shared lock of a working writer refuses. Name
 * pattern and locking must therefore change together.
 */
#include "core/util/file_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "core/util/path_parts.h"

namespace {

const QString kTemporaryPrefix = QStringLiteral(".vellix-tmp-");
constexpr int kTemporaryTagLength = 6;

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
        return QCoreApplication::translate("FileIo", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileIo", "a pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileIo", "a device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileIo", "a socket");
    return QCoreApplication::translate("FileIo", "no regular file");
}

// Owns a descriptor and closes it on every way out, exceptions included. It may hold the -1 of a
// failed open, which callers test through Get. Copying is barred because a second close could hit
// a number already given to another file.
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
QString WriteAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        // Of 10000 bytes with 4096 taken, the next call starts at offset 4096 and asks for the
        // remaining 5904. An interrupted call leaves done as it was and is repeated.
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return ErrnoText(errno);
        // Without this, a write that takes nothing would repeat for ever.
        if (written == 0)
            return QCoreApplication::translate("FileIo", "The file system took only part of the data.");
        done += written;
    }
    return QString();
}

// Hands out a reference, so that SetRenameHookForTests assigns the very object Commit calls; it is
// empty until then.
RenameHook& TheRenameHook()
{
    static RenameHook hook;
    return hook;
}

bool IsTemporaryName(const QString& name)
{
    // The prefix has 12 characters, so only names of exactly 18 go on. Below, the limit of 128
    // keeps out letters such as é, which isLetterOrNumber alone would accept and RandomTag never
    // makes.
    if (name.size() != kTemporaryPrefix.size() + kTemporaryTagLength || !name.startsWith(kTemporaryPrefix))
        return false;
    return std::all_of(name.begin() + kTemporaryPrefix.size(), name.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

}  // namespace

namespace {

QString RandomTag()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    // The array's size counts the closing zero, hence the - 1: bounded(62) gives indexes 0 to 61.
    for (int i = 0; i < kTemporaryTagLength; ++i)
        tag += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
    return tag;
}

}  // namespace

CStagedFile::CStagedFile(const QString& path) : m_strPath(path)
{
    const QString folder = DirectoryPart(path);
    if (!CreateLockedUnnamed(folder)) {
        // A file system without unnamed files: the name shows a moment
        // before the lock, which a clean-up meeting it then may take.
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_strTemporary = folder + kTemporaryPrefix + RandomTag();
            m_fd = ::open(QFile::encodeName(m_strTemporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            // Only a name already taken is worth another draw; other errors end the loop and are
            // reported below.
            if (m_fd >= 0 || errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            throw WriteError(path, ErrnoText(errno));
        ::flock(m_fd, LOCK_SH | LOCK_NB);
    }
    // A replaced file keeps who may read it: a published page stays readable.
    struct stat old {};
    // The umask cuts the mode given to open, but not that of fchmod: with a umask of 077 the
    // temporary starts as 0600, and an old file's 0644 is restored here. A new file keeps what the
    // umask left.
    if (::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
}

// On false, m_fd is still -1 and no file is left behind, so the constructor can start afresh with
// a named one.
bool CStagedFile::CreateLockedUnnamed(const QString& folder)
{
    // Made without a name and locked, then named: a clean-up never sees it
    // unlocked while this process works on it.
    const QByteArray encodedFolder = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    const int fd = ::open(encodedFolder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::flock(fd, LOCK_SH | LOCK_NB);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_strTemporary = folder + kTemporaryPrefix + RandomTag();
        // An unnamed file is reached through its link in /proc, which AT_SYMLINK_FOLLOW resolves
        // to the file itself. linkat never replaces an existing name, so EEXIST just calls for
        // another tag.
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(m_strTemporary).constData(),
                     AT_SYMLINK_FOLLOW)
            == 0) {
            m_fd = fd;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    ::close(fd);
    return false;
}

CStagedFile::~CStagedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // After the rename the temporary name is no longer this object's to remove. Otherwise it is
    // unlinked before m_nLockFd is closed, so after a finished Write the name goes while still
    // locked.
    if (!m_bCommitted)
        ::unlink(QFile::encodeName(m_strTemporary).constData());
    if (m_nLockFd >= 0)
        ::close(m_nLockFd);
}

// Takes the complete content in one call, since it closes m_fd at the end; Commit comes after it.
void CStagedFile::Write(const QByteArray& bytes)
{
    if (const QString reason = WriteAll(m_fd, bytes); !reason.isEmpty())
        throw WriteError(m_strPath, reason);
    // A shared lock outlives the writing descriptor, whose closing is the
    // last check a network file system gives of the data.
    m_nLockFd = ::open(QFile::encodeName(m_strTemporary).constData(), O_RDONLY | O_CLOEXEC);
    // flock belongs to each opening of the file, so this lock stands beside that of m_fd. Both
    // have to be shared: an exclusive one would be refused here.
    if (m_nLockFd >= 0)
        ::flock(m_nLockFd, LOCK_SH | LOCK_NB);
    // m_fd becomes -1 before the result is looked at, so the destructor does not close the same
    // number again even when this close fails.
    if (::close(std::exchange(m_fd, -1)) != 0)
        throw WriteError(m_strPath, ErrnoText(errno));
}

void CStagedFile::Commit()
{
    // If the hook throws, m_bCommitted is still false and the destructor removes the temporary,
    // leaving the old file in place.
    if (TheRenameHook())
        TheRenameHook()(m_strPath);
    if (::rename(QFile::encodeName(m_strTemporary).constData(), QFile::encodeName(m_strPath).constData()) != 0)
        throw WriteError(m_strPath, ErrnoText(errno));
    m_bCommitted = true;
}

QString CFileException::GetErrorMessage() const
{
    const QString what = m_op == Operation::Read
                             ? QCoreApplication::translate("FileIo", "Cannot read the file %1:\n%2")
                             : QCoreApplication::translate("FileIo", "Cannot write the file %1:\n%2");
    // Both values go in with one call, so a "%2" within the path is not mistaken for the place of
    // the reason.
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
        throw ReadError(
            path, QCoreApplication::translate("FileIo", "It is %1, not a regular file.").arg(KindOfFile(info.st_mode)),
            true);
    const auto tooLarge = [&] {
        return ReadError(path, QCoreApplication::translate("FileIo", "It is larger than %1 bytes.").arg(maxBytes),
                         true);
    };
    // Refusing by the reported size comes before the buffer is allocated, so a huge file costs no
    // memory.
    if (info.st_size > maxBytes)
        throw tooLarge();

    // The file may grow while it is read: never more than the limit plus one.
    QByteArray bytes(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        // The spare byte lets a file of 100 bytes end without growing the buffer: the first read
        // gives 100, the second asks for 1 and gets 0. A full buffer must grow before the next
        // read, as a read of length 0 would look like the end. With a limit of 1000 it stops at
        // 1001 bytes, and filling those proves the file too large.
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

// Works in two passes, so a failure while writing comes before the first rename, and the vector's
// destructors remove all temporaries made so far. Files renamed before a failing Commit keep their
// new content.
void WriteFilesAtomically(const std::vector<FileContent>& files)
{
    std::vector<std::unique_ptr<CStagedFile>> staged;
    staged.reserve(files.size());
    for (const auto& [path, bytes] : files) {
        staged.push_back(std::make_unique<CStagedFile>(path));
        staged.back()->Write(bytes);
    }
    // Every temporary file holds its full content: now they replace the old
    // ones, in the given order. One not renamed goes with its CStagedFile.
    for (const std::unique_ptr<CStagedFile>& file : staged)
        file->Commit();
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    WriteFilesAtomically({FileContent{path, bytes}});
}

void SetRenameHookForTests(RenameHook hook)
{
    TheRenameHook() = std::move(hook);
}

QStringList RemoveLeftoverTemporaries(const QString& folder)
{
    QStringList removed;
    const QString prefix = WithTrailingSeparator(folder);
    // Hidden is needed because the names begin with a dot. The wildcard only narrows the list;
    // IsTemporaryName decides.
    for (const QString& name : QDir(folder).entryList({kTemporaryPrefix + u'*'}, QDir::Files | QDir::Hidden)) {
        if (!IsTemporaryName(name))
            continue;
        const QByteArray path = QFile::encodeName(prefix + name);
        // O_NOFOLLOW refuses a symbolic link of that name, and O_NONBLOCK keeps a FIFO from
        // holding up the clean-up. The exclusive lock taken below lasts until fd goes, past the
        // unlink.
        const FileDescriptor fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        // A writer at work holds its temporary locked; a killed one let go.
        if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)
            || ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::unlink(path.constData()) == 0)
            removed << prefix + name;
    }
    return removed;
}

QString FileNameFitReason(const QString& path)
{
    // Limits count encoded bytes, not characters: in UTF-8, 200 times é makes 400 bytes, too long
    // where 255 are allowed.
    const QByteArray encodedName = QFile::encodeName(FileNamePart(path));
    const QString folder = DirectoryPart(path);
    long nameMax =
        ::pathconf(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), _PC_NAME_MAX);
    // pathconf gives -1 both on an error, such as a missing folder, and where no limit is set.
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    if (encodedName.size() > nameMax)
        return QCoreApplication::translate("FileIo",
                                           "The file name %1 is %2 bytes long; the file system takes at most %3.")
            .arg(FileNamePart(path))
            .arg(encodedName.size())
            .arg(nameMax);
    const QByteArray encodedPath = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // PATH_MAX includes the closing zero, so with 4096 the longest path has 4095 bytes.
    if (encodedPath.size() >= PATH_MAX)
        return QCoreApplication::translate("FileIo", "The path %1 is %2 bytes long; the system takes at most %3.")
            .arg(path)
            .arg(encodedPath.size())
            .arg(PATH_MAX - 1);
    return QString();
}
