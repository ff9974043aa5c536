#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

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

// One file to write: its path and its complete content.
using FileContent = std::pair<QString, QByteArray>;

// Writes each file to a temporary file beside it, checking every write; only
// when all are written in full are they renamed into place, in the given
// order. So a full disk or any other write failure leaves every file with its
// old content, and no file is ever cut short under its real name. Throws
// CFileException with the platform's reason when it cannot.
void WriteFilesAtomically(const std::vector<FileContent>& files);

// The same for one file.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
