#pragma once

#include <QString>
#include <QStringList>

// The recent-file list: at most a fixed number of full paths, the most recent
// first, kept in the program's settings (organisation and application name).
// Every change is written at once, so the list survives a crash as well.
class CRecentFileList
{
public:
    CRecentFileList(const QString& organization, const QString& application, int nSize);

    int GetSize() const { return m_nSize; }
    const QStringList& GetEntries() const { return m_entries; }

    // Puts the path first, as a full path; an entry already there moves up.
    void Add(const QString& path);
    void Remove(int nIndex);

    // The menu text of an entry: "&<n> <path>", '&' in the path doubled.
    QString GetMenuText(int nIndex) const;

private:
    void ReadList();
    void WriteList() const;

    QString m_strOrganization;
    QString m_strApplication;
    int m_nSize;
    QStringList m_entries;
};
