#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "core/util/file_io.h"

// What a document's Serialize reads from or writes to: the file's path and bytes.
// A storing archive collects the bytes, also those of the files a save writes
// beside the document's own; the caller writes them all only once Serialize
// has finished without abandoning, all or none, so a failed save never
// touches a file on disk.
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
    // Storing: another file that the save writes, before the document's own.
    void WriteCompanion(const QString& path, const QByteArray& bytes) { m_companions.emplace_back(path, bytes); }
    const std::vector<FileContent>& GetCompanions() const { return m_companions; }

    // Storing: the save failed and was reported already; write nothing.
    void Abandon() { m_bAbandoned = true; }
    bool IsAbandoned() const { return m_bAbandoned; }

private:
    Mode m_mode;
    QString m_strPath;
    QByteArray m_loaded;
    QByteArray m_written;
    std::vector<FileContent> m_companions;
    bool m_bAbandoned = false;
};
