/*
 * Reads and writes whole files, turning each failure Qt reports into a CFileException with path
 * and reason.
 */
#include "util/file_io.h"

#include <QFile>
#include <QSaveFile>

QString CFileException::GetErrorMessage() const
{
    const QString what = m_op == Operation::Read ? QStringLiteral("Cannot read the file %1:\n%2")
                                                 : QStringLiteral("Cannot write the file %1:\n%2");
    // Both values go in with one call, so a path that itself contains "%2" is not substituted
    // again.
    return what.arg(m_strPath, m_strReason);
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CFileException(CFileException::Operation::Read, path, file.errorString());
    QByteArray bytes = file.readAll();
    // readAll returns no status, and an empty result may just be an empty file.
    if (file.error() != QFileDevice::NoError)
        throw CFileException(CFileException::Operation::Read, path, file.errorString());
    return bytes;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto fail = [&path](const QString& reason) {
        return CFileException(CFileException::Operation::Write, path, reason);
    };
    if (!file.open(QIODevice::WriteOnly))
        throw fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting, so the reason reported is that of the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw fail(reason);
    }
    // Only here does the new content replace the target.
    if (!file.commit())
        throw fail(file.errorString());
}
