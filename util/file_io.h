#pragma once

#include <QString>

// A file that could not be read or written, with the platform's reason. The
// framework reports it to the user as the platform's file error.
class CFileException
{
public:
    enum class Operation { Read, Write };

    CFileException(Operation op, const QString& path, const QString& reason)
        : m_op(op), m_strPath(path), m_strReason(reason)
    {
    }

    Operation GetOperation() const { return m_op; }
    const QString& GetPath() const { return m_strPath; }
    const QString& GetReason() const { return m_strReason; }

    // One sentence naming the path and the reason, for a message box.
    QString GetErrorMessage() const;

private:
    Operation m_op;
    QString m_strPath;
    QString m_strReason;
};

// Reads the whole file; throws CFileException when it cannot.
QByteArray ReadWholeFile(const QString& path);

// Writes the bytes to the path through a temporary file and an atomic rename,
// so the file holds either its old content or all of the new one; throws
// CFileException when it cannot.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
