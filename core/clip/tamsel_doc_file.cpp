// The clip document's file: opening a clip file, and the save that publishes
// the clip's package.

#include <utility>

#include <QCoreApplication>
#include <QFileInfo>

#include "core/clip/clip_lock.h"
#include "core/clip/clip_ui.h"
#include "core/clip/tamsel_doc.h"
#include "core/framework/archive.h"
#include "core/publish/clip_package.h"
#include "core/publish/copy_manifest.h"
#include "core/publish/player_page.h"
#include "core/publish/web_copies.h"
#include "core/publish/web_page.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "core/util/file_io.h"
#include "core/util/path_parts.h"
#include "core/xml/slide_xml_reader.h"

namespace {

constexpr int kMaxListedPictures = 20;

QString ListMessage(const QString& lead, const QStringList& lines)
{
    QString text = lead;
    for (const QString& line : lines.mid(0, kMaxListedPictures))
        text += u'\n' + line;
    if (lines.size() > kMaxListedPictures)
        text += QCoreApplication::translate("TamselDoc", "\n… and %1 more.").arg(lines.size() - kMaxListedPictures);
    return text;
}

}  // namespace
QString CTamselDoc::BuildHtmlPage(const QString& clipFileName) const
{
    return BuildPlayerPage(m_parameters.width, m_parameters.height, clipFileName);
}

bool CTamselDoc::OnSaveDocument(const QString& path)
{
    // A save publishes where the path says: its folder becomes the work
    // directory and its name the clip's name, also when the save fails.
    ChangeWorkDir(DirectoryPart(path));
    m_strClipName = FileNamePart(path);
    SetTitle(m_strClipName);
    // Every name is checked before anything is written, the lock's too: a
    // name the file system cannot take must not fail the save halfway.
    QStringList paths{ClipLockPath(path)};
    for (const QString& name : ClipPackageNames(m_strClipName))
        paths << m_strWorkDir + name;
    // The web copies' names are of one form: when the longest fits, all do.
    const QString webFolder = m_strWorkDir + WebCopiesFolderName(m_strClipName);
    paths << webFolder;
    if (const QString longest = LongestWebCopyName(m_parameters, GetImageFileNames()); !longest.isEmpty())
        paths << webFolder + u'/' + longest;
    for (const QString& file : paths) {
        if (const QString reason = FileNameFitReason(file); !reason.isEmpty()) {
            UpdateStatusText();
            const SaveErrorMessage message = DescribeSaveError(SaveError{SaveError::Kind::File, file, reason});
            ReportError(message.caption, message.text);
            return false;
        }
    }
    for (;;) {
        DiskStamp changed;
        const SaveStep step = WriteUnderLock(path, changed);
        if (step != SaveStep::DiskChanged)
            return step == SaveStep::Saved;
        // Asked with the lock let go: the other editor may need it meanwhile.
        switch (AskDiskChanged(path)) {
            case IClipUi::DiskChangeAnswer::Reload:
                ReloadFromDisk();
                return false;
            case IClipUi::DiskChangeAnswer::SaveCopy:
                return SaveAsCopy();
            case IClipUi::DiskChangeAnswer::Overwrite:
                m_overwriteHash = changed.hash;
                break;
            case IClipUi::DiskChangeAnswer::Cancel:
                UpdateStatusText();
                return false;
        }
    }
}

CTamselDoc::SaveStep CTamselDoc::WriteUnderLock(const QString& path, DiskStamp& changed)
{
    ClipLock lock(path);
    const auto waiting = [this](const QString& text) {
        if (m_pClipUi)
            m_pClipUi->ShowLockWait(text);
    };
    if (!m_bHoldsClipLock && !lock.LockWaitingInTurn(waiting)) {
        UpdateStatusText();
        ReportError(LoadString(IDS_APP_TITLE), lock.ErrorMessage());
        return SaveStep::Failed;
    }
    if (IsStampPath(path)) {
        if (std::optional<DiskStamp> now = ChangedOnDisk(m_diskStamp, path); now && now->hash != m_overwriteHash) {
            changed = *now;
            return SaveStep::DiskChanged;
        }
    }
    QByteArray clipBytes;
    QStringList webCopyFailures;
    QStringList unremovedWebCopies;
    const std::optional<SaveError> error = WritePackage(clipBytes, webCopyFailures, unremovedWebCopies);
    UpdateStatusText();
    if (error) {
        const SaveErrorMessage message = DescribeSaveError(*error);
        ReportError(message.caption, message.text);
        return SaveStep::Failed;
    }
    if (!webCopyFailures.isEmpty())
        ReportError(QCoreApplication::translate("TamselDoc", "Saving"),
                    ListMessage(QCoreApplication::translate("TamselDoc",
                                                            "The clip was saved, but the web copies of these pictures "
                                                            "could not be made; its web page shows them at full size:"),
                                webCopyFailures));
    if (!unremovedWebCopies.isEmpty())
        ReportError(
            QCoreApplication::translate("TamselDoc", "Saving"),
            ListMessage(QCoreApplication::translate(
                            "TamselDoc",
                            "The clip was saved, but these web copies that it no longer uses could not be removed:"),
                        unremovedWebCopies));
    m_diskStamp = StatStamp(path);
    m_diskStamp.hash = ContentHash(clipBytes);
    m_strStampPath = QFileInfo(path).absoluteFilePath();
    m_askedHash.clear();
    m_overwriteHash.clear();
    SetModifiedFlag(false);
    RememberWorkDir();
    // Orphans of an import that failed or was killed go with the next edit
    // of a clip in the folder; a failure to remove one is for `clean` to show.
    RemoveUnpublishedCopies(m_strWorkDir);
    return SaveStep::Saved;
}

std::optional<SaveError> CTamselDoc::WritePackage(QByteArray& clipBytes, QStringList& webCopyFailures,
                                                  QStringList& unremovedWebCopies) const
{
    const std::vector<SlidePicture> pictures = GetSlidePictures();
    // Built first: a clip the package refuses makes no web copies either.
    ClipPackage package = BuildClipPackage(m_parameters, m_strClipName, pictures);
    if (package.error) {
        // The package names its files within the work directory.
        package.error->file.prepend(m_strWorkDir);
        return package.error;
    }
    // What a save killed before its renames left behind.
    RemoveLeftoverTemporaries(m_strWorkDir);
    CWebCopies copies(m_strWorkDir, m_strClipName, m_parameters);
    WebCopiesOutcome webCopies;
    try {
        // The copies go in before the page that shows them; the page they
        // replace showed the same pictures under the same names.
        webCopies = copies.Make(GetImageFileNames(), [this] {
            if (m_pClipUi)
                m_pClipUi->KeepResponding();
        });
    } catch (const CFileException& e) {
        return SaveError{SaveError::Kind::File, e.GetPath(), e.GetReason()};
    }
    std::vector<FileContent> files;
    files.reserve(package.files.size());
    for (PackageFile& file : package.files) {
        if (!webCopies.withoutCopies.empty() && file.name == m_strClipName + kWebPageSuffix)
            file.bytes = BuildPublishedWebPage(m_parameters, pictures, m_strClipName, webCopies.withoutCopies).toUtf8();
        files.emplace_back(m_strWorkDir + file.name, std::move(file.bytes));
    }
    try {
        WriteFilesAtomically(files);
    } catch (const CFileException& e) {
        return SaveError{SaveError::Kind::File, e.GetPath(), e.GetReason()};
    }
    clipBytes = files.back().second;
    webCopyFailures = webCopies.failures;
    // Only once no page names them: copies of removed pictures, of another
    // size of the show, and of pictures now shown by their JPEG copies.
    unremovedWebCopies = copies.RemoveUnused();
    return std::nullopt;
}

// Only an open reads through the archive: a save writes its package itself.
void CTamselDoc::Serialize(CArchive& ar)
{
    Q_ASSERT(ar.IsLoading());
    // The pictures named in a clip file are looked up, and a save publishes,
    // where the clip file lies. A clip file that is refused changes nothing.
    const QString workDir = m_strWorkDir;
    const QString clipName = std::exchange(m_strClipName, ar.GetFileName());
    ChangeWorkDir(DirectoryPart(ar.GetPath()));
    try {
        LoadClip(ar);
    } catch (const CFileException&) {
        ChangeWorkDir(workDir);
        m_strClipName = clipName;
        UpdateStatusText();
        throw;
    }
    UpdateStatusText();
}

void CTamselDoc::LoadClip(CArchive& ar)
{
    const QByteArray& bytes = ar.GetLoadedBytes();
    QString reason;
    // Refused, the file is not opened at all: a clip under its name would
    // replace it with the next save.
    if (!LoadSlideXml(bytes.constData(), bytes.size(), &reason))
        throw CFileException(CFileException::Operation::Read, ar.GetPath(), reason, true);
    m_diskStamp.hash = ContentHash(bytes);
    SetModifiedFlag(false);
    RememberWorkDir();
}

qint64 CTamselDoc::GetMaxFileBytes() const
{
    return kMaxClipFileBytes;
}

void CTamselDoc::ReportOpenError(const CFileException& e) const
{
    // A file that is there but is no clip is a clip file refused, with the
    // reason; one that cannot be read at all is the platform's file error.
    if (e.IsRefusal())
        ReportError(QCoreApplication::translate("TamselDoc", "Loading Error"),
                    QCoreApplication::translate("TamselDoc", "Error while loading XML data.") + u'\n' + e.GetPath()
                        + u'\n' + e.GetReason());
    else
        CDocument::ReportOpenError(e);
}

// Reading a clip file is no step of the history: an open starts it empty.
bool CTamselDoc::OnOpenDocument(const QString& path)
{
    // Size and time before the read: a change made while it reads shows later.
    m_diskStamp = StatStamp(path);
    m_diskStamp.hash = ContentHash(QByteArray());
    m_strStampPath = QFileInfo(path).absoluteFilePath();
    m_bHistorySuspended = true;
    const bool bOpened = CDocument::OnOpenDocument(path);
    m_bHistorySuspended = false;
    m_history.clear();
    if (!bOpened) {
        m_diskStamp = DiskStamp{};
        return false;
    }
    if (m_bClaimsCopies) {
        try {
            ClaimCopies(m_strWorkDir, GetImageFileNames());
        } catch (const CFileException&) {
            // A folder this process cannot write to is one no other editor's
            // clean-up of this user removes copies from either.
        }
    }
    return true;
}
