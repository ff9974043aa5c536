/*
 * Runs the life of a document around the virtual Serialize: new, open, save and the question
 * before closing. Opening hands the file's bytes to Serialize through a loading archive; saving
 * collects them in a storing archive and then writes the file. File errors arrive as
 * CFileException and end as a message and a false result. The modified flag is cleared once a step
 * has succeeded, and windows follow it through signals.
 */
#include "core/framework/document.h"

#include <utility>

#include <QFileInfo>

#include "core/framework/archive.h"
#include "core/framework/document_ui.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "core/util/file_io.h"
#include "core/util/path_parts.h"

CDocument::CDocument(IDocumentUi* pUi) : m_pUi(pUi) {}

CDocument::~CDocument() = default;

void CDocument::SetPathName(const QString& path, bool bAddToMru)
{
    m_strPathName = QFileInfo(path).absoluteFilePath();
    SetTitle(FileNamePart(m_strPathName));
    if (bAddToMru && m_pUi)
        m_pUi->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(const QString& title)
{
    if (title == m_strTitle)
        return;
    m_strTitle = title;
    emit titleChanged(m_strTitle);
}

void CDocument::SetModifiedFlag(bool bModified)
{
    // Signalling real changes only also ends the loop with a listener that sets the flag in turn,
    // as the clip document's history does.
    if (bModified == m_bModified)
        return;
    m_bModified = bModified;
    emit modifiedChanged(m_bModified);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& path)
{
    QByteArray bytes;
    try {
        // Read before DeleteContents, so a file that cannot be read leaves the open document
        // untouched.
        bytes = ReadWholeFile(path, GetMaxFileBytes());
    } catch (const CFileException& e) {
        ReportOpenError(e);
        return false;
    }
    DeleteContents();
    if (!bytes.isEmpty()) {
        CArchive ar(CArchive::Mode::Load, path, bytes);
        try {
            Serialize(ar);
        } catch (const CFileException& e) {
            ReportOpenError(e);
            return false;
        }
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    CArchive ar(CArchive::Mode::Store, path);
    try {
        Serialize(ar);
        // Reached only when Serialize has not thrown, so a failed one leaves the old file in
        // place.
        WriteFileAtomically(path, ar.GetWrittenBytes());
    } catch (const CFileException& e) {
        ReportError(LoadString(IDS_APP_TITLE), e.GetErrorMessage());
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::Serialize(CArchive&) {}

qint64 CDocument::GetMaxFileBytes() const
{
    // 256 shifted left by 20 bits is 268,435,456 bytes, or 256 MiB.
    return qint64(256) << 20;
}

void CDocument::ReportOpenError(const CFileException& e) const
{
    ReportError(LoadString(IDS_APP_TITLE), e.GetErrorMessage());
}

bool CDocument::DoSave(const QString& path, bool bReplace)
{
    const QString target = path.isEmpty() ? m_strPathName : path;
    // Emptied first, so that a path left by an earlier save is not taken for this one's.
    m_strSavedElsewhere.clear();
    if (target.isEmpty() || !OnSaveDocument(target))
        return false;
    const QString saved = m_strSavedElsewhere.isEmpty() ? target : std::exchange(m_strSavedElsewhere, QString());
    // A document saved elsewhere takes the new path even when bReplace is false.
    if (bReplace || saved != target)
        SetPathName(saved);
    return true;
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    // With no user interface to ask, the answer counts as No and the caller goes on without
    // saving.
    const auto answer = m_pUi ? m_pUi->AskSaveChanges(m_strTitle) : IDocumentUi::SaveAnswer::No;
    switch (answer) {
        case IDocumentUi::SaveAnswer::Cancel:
            return false;
        case IDocumentUi::SaveAnswer::Yes:
            return DoFileSave();
        case IDocumentUi::SaveAnswer::No:
            break;
    }
    return true;
}

void CDocument::ReportError(const QString& caption, const QString& text) const
{
    if (m_pUi)
        m_pUi->ShowError(caption, text);
}
