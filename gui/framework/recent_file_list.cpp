/*
 * Loads stored paths into m_entries at construction, then rewrites the whole settings section
 * after each change made by Add or Remove. Positions count from 0 in memory and from 1 in settings
 * keys and menu texts.
 */
#include "gui/framework/recent_file_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int nIndex)
{
    return kSection + QStringLiteral("/File%1").arg(nIndex + 1);
}

}  // namespace

CRecentFileList::CRecentFileList(const QString& organization, const QString& application, int nSize)
    : m_strOrganization(organization),
      m_strApplication(application),
      m_nSize(qMax(nSize, 0))
{
    ReadList();
}

void CRecentFileList::Add(const QString& path)
{
    if (path.isEmpty() || m_nSize == 0)
        return;
    // An absolute, cleaned path lets "a/../b.txt" match an entry already held as "b.txt" in the
    // same directory, so it moves up instead of appearing twice.
    const QString fullPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_entries.removeAll(fullPath);
    m_entries.prepend(fullPath);
    while (m_entries.size() > m_nSize)
        m_entries.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_entries.size())
        return;
    m_entries.removeAt(nIndex);
    WriteList();
}

QString CRecentFileList::GetMenuText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_entries.size())
        return {};
    QString path = QDir::toNativeSeparators(m_entries[nIndex]);
    // The path is inserted last, so a "%1" inside a file name is not taken for a place marker.
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(path.replace(u'&', QStringLiteral("&&")));
}

void CRecentFileList::ReadList()
{
    QSettings settings(m_strOrganization, m_strApplication);
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = settings.value(EntryKey(i)).toString();
        // Gaps and duplicates are skipped, and later entries close up.
        if (!path.isEmpty() && !m_entries.contains(path))
            m_entries << path;
    }
}

void CRecentFileList::WriteList() const
{
    QSettings settings(m_strOrganization, m_strApplication);
    // Without this, shrinking from four entries to three would leave File4 behind to be read back.
    settings.remove(kSection);
    for (int i = 0; i < m_entries.size(); ++i)
        settings.setValue(EntryKey(i), m_entries[i]);
}
