#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file that could not be read or written, with the platform's reason. The
// framework reports it to the user as the platform's file error.
class CFileException
{
public:
    enum class Operation { Read, Write };

    CFileException(Operation op, const QString& path, const QString& reason, bool bRefused = false)
        : m_op(op),
          m_strPath(path),
          m_strReason(reason),
          m_bRefused(bRefused)
    {}

    Operation GetOperation() const { return m_op; }
    const QString& GetPath() const { return m_strPath; }
    const QString& GetReason() const { return m_strReason; }
    // The file could be opened but is no acceptable input (not a regular
    // file, or larger than the reader takes); nothing of it was read.
    bool IsRefusal() const { return m_bRefused; }

    // One sentence naming the path and the reason, for a message box.
    QString GetErrorMessage() const;

private:
    Operation m_op;
    QString m_strPath;
    QString m_strReason;
    bool m_bRefused;
};

// Reads the whole of a regular file of at most maxBytes. Anything else (a
// folder, a FIFO, a device, also behind a symbolic link) and a larger file are
// refused before a byte is read; throws CFileException when it cannot read or
// refuses.
QByteArray ReadWholeFile(const QString& path, qint64 maxBytes);

// One file being written under a temporary name beside its real one
// (".vellix-tmp-" and six letters or digits), locked while this process works
// on it, so that only a temporary whose writer has gone is ever taken for a
// leftover. Removed when it goes, unless Commit renamed it into place.
class CStagedFile
{
public:
    explicit CStagedFile(const QString& path);
    ~CStagedFile();
    CStagedFile(const CStagedFile&) = delete;
    CStagedFile& operator=(const CStagedFile&) = delete;

    const QString& GetTemporaryPath() const { return m_strTemporary; }
    // Writes the whole content; throws CFileException with the system's reason.
    void Write(const QByteArray& bytes);
    // Renames it into place, replacing a file of that name.
    void Commit();

private:
    bool CreateLockedUnnamed(const QString& folder);

    QString m_strPath;
    QString m_strTemporary;
    int m_fd = -1;
    int m_nLockFd = -1;
    bool m_bCommitted = false;
};

// One file to write: its path and its complete content.
using FileContent = std::pair<QString, QByteArray>;

// Writes each file to a temporary file beside it (".vellix-tmp-" and six
// letters or digits, locked while it is written), checking every write; only
// when all are written in full are they renamed into place, in the given
// order. So a full disk or any other write failure leaves every file with its
// old content, and no file is ever cut short under its real name. A replaced
// file keeps its permissions. Throws CFileException with the platform's
// reason when it cannot.
void WriteFilesAtomically(const std::vector<FileContent>& files);

// The same for one file.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Removes the temporary files of writes that were killed before their rename:
// only names of WriteFilesAtomically's pattern whose writer has gone (a
// writer at work holds its temporary locked). Returns their paths.
QStringList RemoveLeftoverTemporaries(const QString& folder);

// Why the file system cannot hold a file at this path (its name longer than
// the folder's file system takes, or the whole path longer than the system
// takes), naming it; empty when it can.
QString FileNameFitReason(const QString& path);

// Called with each file's path just before WriteFilesAtomically renames it
// into place; tests stop a save there as a kill would.
using RenameHook = std::function<void(const QString& path)>;
void SetRenameHookForTests(RenameHook hook);
