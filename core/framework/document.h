#pragma once

#include <QObject>
#include <QString>

class CArchive;
class CFileException;
class IDocumentUi;

// The document base: path name, title and modified flag, and the save and open
// steps that run a document's Serialize. Windows show the title and follow the
// modified flag through the signals.
class CDocument : public QObject
{
    Q_OBJECT

public:
    explicit CDocument(IDocumentUi* pUi);
    ~CDocument() override;

    const QString& GetPathName() const { return m_strPathName; }
    // Makes the path absolute, takes its file name as the title and, when asked,
    // puts the path on the recent-file list.
    void SetPathName(const QString& path, bool bAddToMru = true);

    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true);

    // New: clears the contents, the path name and the modified flag.
    virtual bool OnNewDocument();
    // Open: reads the file and runs Serialize in loading mode (not for an empty
    // file). A file that cannot be read or is refused (not a regular file,
    // larger than GetMaxFileBytes, or by Serialize throwing CFileException) is
    // reported and gives false.
    virtual bool OnOpenDocument(const QString& path);
    // Save: runs Serialize in storing mode and writes the file atomically.
    // Clears the modified flag on success; reports file errors. A document
    // that writes more than one file overrides it.
    virtual bool OnSaveDocument(const QString& path);
    // Reads or writes the document's content; the base has none.
    virtual void Serialize(CArchive& ar);
    virtual void DeleteContents() {}
    // The document's last window is closing (or its new or open step
    // failed); it is destroyed next.
    virtual void OnCloseDocument() {}

    // Saves to the path (the document's own when empty); on success the path
    // becomes the document's path name when bReplace is set.
    bool DoSave(const QString& path, bool bReplace = true);
    bool DoFileSave() { return DoSave(m_strPathName); }
    // For a modified document asks whether to save it: false when the user
    // cancels or the save fails, true otherwise.
    bool SaveModified();

    // Tells every view of the document that its content changed; the view
    // that made the change may pass itself as the sender.
    void UpdateAllViews(const QObject* pSender = nullptr) { emit contentChanged(pSender); }

signals:
    void titleChanged(const QString& title);
    void modifiedChanged(bool bModified);
    void contentChanged(const QObject* pSender);

protected:
    IDocumentUi* GetUi() const { return m_pUi; }
    void ReportError(const QString& caption, const QString& text) const;
    // The largest file an open reads.
    virtual qint64 GetMaxFileBytes() const;
    // Tells the user why the file was not opened.
    virtual void ReportOpenError(const CFileException& e) const;
    // OnSaveDocument saved the document at another path than it was given
    // (the user chose to keep a copy): DoSave makes that the path name.
    void SavedElsewhere(const QString& path) { m_strSavedElsewhere = path; }

private:
    IDocumentUi* m_pUi;
    QString m_strPathName;
    QString m_strTitle;
    QString m_strSavedElsewhere;
    bool m_bModified = false;
};
