/*
 * Keeps the path and loaded bytes for one load or store of a document.
 */
#include "core/framework/archive.h"

#include "core/util/path_parts.h"

CArchive::CArchive(Mode mode, const QString& path, const QByteArray& loadedBytes)
    : m_mode(mode),
      m_strPath(path),
      m_loaded(loadedBytes)
{}

QString CArchive::GetFileName() const
{
    return FileNamePart(m_strPath);
}
