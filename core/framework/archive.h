#pragma once

#include <QByteArray>
#include <QString>

// What a document's Serialize reads from or writes to: the file's path and bytes.
// A storing archive collects the bytes; the caller writes them only once
// Serialize has finished, so a failed save never touches the file on disk.
class CArchive
{
public:
    enum class Mode { Load, Store };

    CArchive(Mode mode, const QString& path, const QByteArray& loadedBytes = {});

    bool IsStoring() const { return m_mode == Mode::Store; }
    bool IsLoading() const { return m_mode == Mode::Load; }

    // Full path of the file and its name without the directory.
    const QString& GetPath() const { return m_strPath; }
    QString GetFileName() const;

    // Loading: the whole content of the file.
    const QByteArray& GetLoadedBytes() const { return m_loaded; }

    // Storing: appends to what will be written.
    void Write(const QByteArray& bytes) { m_written += bytes; }
    const QByteArray& GetWrittenBytes() const { return m_written; }

private:
    Mode m_mode;
    QString m_strPath;
    QByteArray m_loaded;
    QByteArray m_written;
};
