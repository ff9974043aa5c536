// The clip document and the files on disk that others change too: the clip
// file another editor may have saved since it was read here, and the picture
// copies the clip relies on.

#include <QCoreApplication>
#include <QFileInfo>

#include "core/clip/tamsel_doc.h"
#include "core/clip/display_bitmaps.h"
#include "core/publish/copies_in_use.h"
#include "core/publish/copy_manifest.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "core/util/file_io.h"
#include "core/util/path_parts.h"
#include "core/xml/slide_xml_reader.h"
#include "core/xml/xml_engine.h"

namespace {

// "show (copy).xml", "show (copy 2).xml", ...: the first name beside the clip
// file that no file has.
QString FreeCopyPath(const QString& clipPath)
{
    const QString folder = DirectoryPart(clipPath);
    QString base = FileNamePart(clipPath);
    if (base.endsWith(QStringLiteral(".xml")))
        base.chop(4);
    for (int n = 1;; ++n) {
        const QString suffix = n == 1 ? QCoreApplication::translate("TamselDoc", " (copy).xml")
                                      : QCoreApplication::translate("TamselDoc", " (copy %1).xml").arg(n);
        const QString candidate = folder + base + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

}  // namespace

bool CTamselDoc::IsStampPath(const QString& path) const
{
    return m_diskStamp.IsKnown() && QFileInfo(path).absoluteFilePath() == m_strStampPath;
}

IClipUi::DiskChangeAnswer CTamselDoc::AskDiskChanged(const QString& path) const
{
    return m_pClipUi ? m_pClipUi->AskDiskChanged(path, IsModified()) : IClipUi::DiskChangeAnswer::Cancel;
}

void CTamselDoc::CheckDiskChange()
{
    // The question itself moves the activation between windows.
    if (m_bCheckingDisk)
        return;
    const QString path = GetPathName();
    if (path.isEmpty() || !IsStampPath(path))
        return;
    const std::optional<DiskStamp> now = ChangedOnDisk(m_diskStamp, path);
    if (!now || now->hash == m_askedHash || now->hash == m_overwriteHash)
        return;
    m_askedHash = now->hash;
    m_bCheckingDisk = true;
    switch (AskDiskChanged(path)) {
        case IClipUi::DiskChangeAnswer::Reload:
            ReloadFromDisk();
            break;
        case IClipUi::DiskChangeAnswer::SaveCopy:
            SaveAsCopy();
            break;
        case IClipUi::DiskChangeAnswer::Overwrite:
            m_overwriteHash = now->hash;
            break;
        case IClipUi::DiskChangeAnswer::Cancel:
            break;
    }
    m_bCheckingDisk = false;
}

bool CTamselDoc::ReloadFromDisk()
{
    const QString path = GetPathName();
    DiskStamp stamp = StatStamp(path);
    QByteArray bytes;
    try {
        bytes = ReadWholeFile(path, kMaxClipFileBytes);
        if (!bytes.isEmpty())
            ParseSlideXml(bytes);  // refused, the clip stays as it is here
    } catch (const CFileException& e) {
        ReportError(LoadString(IDS_APP_TITLE), e.GetErrorMessage());
        return false;
    } catch (const XmlError& e) {
        ReportError(
            QCoreApplication::translate("TamselDoc", "Loading Error"),
            QCoreApplication::translate("TamselDoc", "Error while loading XML data.\n%1\n%2").arg(path, e.GetReason()));
        return false;
    }
    m_bHistorySuspended = true;
    for (const ClipImage& image : m_images)
        m_pBitmaps->Forget(image.szFileName);
    m_images.clear();
    m_nCurrentImage = -1;
    ChangeWorkDir(DirectoryPart(path));
    m_strClipName = FileNamePart(path);
    if (bytes.isEmpty()) {
        m_parameters = ClipParameters{};
        m_parameters.linkUrl = DefaultLinkUrl();
    } else {
        LoadSlideXml(bytes.constData(), bytes.size());
    }
    m_bHistorySuspended = false;
    m_history.clear();
    stamp.hash = ContentHash(bytes);
    m_diskStamp = stamp;
    m_strStampPath = QFileInfo(path).absoluteFilePath();
    m_askedHash.clear();
    m_overwriteHash.clear();
    if (m_bClaimsCopies) {
        try {
            ClaimCopies(m_strWorkDir, GetImageFileNames());
        } catch (const CFileException&) {
            // A folder this process cannot write to is one no other editor's
            // clean-up of this user removes copies from either.
        }
    }
    SetModifiedFlag(false);
    UpdateNearImages();
    UpdateStatusText();
    UpdateAllViews();
    return true;
}

bool CTamselDoc::SaveAsCopy()
{
    const QString original = GetPathName();
    const QString path = m_pClipUi ? m_pClipUi->AskCopyPath(FreeCopyPath(original)) : QString();
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(original).absoluteFilePath()) {
        ReportError(LoadString(IDS_APP_TITLE),
                    QCoreApplication::translate("TamselDoc", "A copy of the clip needs a name of its own, not %1.")
                        .arg(original));
        return false;
    }
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    SavedElsewhere(GetPathName());
    return true;
}

void CTamselDoc::HoldCopy(const QString& fileName)
{
    const QString path = CopyPathOf(fileName);
    if (!path.isEmpty() && m_heldCopies.insert(path).second)
        CopiesInUse::Hold(path);
}

void CTamselDoc::ReleaseHeldCopies()
{
    for (const QString& path : m_heldCopies)
        CopiesInUse::Release(path);
    m_heldCopies.clear();
}

void CTamselDoc::OnCloseDocument()
{
    // Removed pictures could come back by an undo while the window was open;
    // now the copies no clip file names go, unless another clip holds them.
    std::set<QString> folders;
    for (const QString& path : m_heldCopies)
        folders.insert(DirectoryPart(path));
    ReleaseHeldCopies();
    for (const QString& folder : folders)
        RemoveUnpublishedCopies(folder);
}
