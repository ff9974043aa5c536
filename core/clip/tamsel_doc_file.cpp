// The clip document's file: opening a clip file, and the save that publishes
// the clip's package.

#include <utility>

#include "core/clip/clip_ui.h"
#include "core/clip/tamsel_doc.h"
#include "core/framework/archive.h"
#include "core/publish/clip_package.h"
#include "core/publish/player_page.h"
#include "core/util/file_io.h"
#include "core/util/path_parts.h"
#include "core/xml/slide_xml_reader.h"

namespace {

const QString kLoadingError = QStringLiteral("Loading Error");
const QString kLoadingErrorText = QStringLiteral("Error while loading XML data.");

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
    const std::optional<SaveError> error = WritePackage();
    UpdateStatusText();
    if (error) {
        const SaveErrorMessage message = DescribeSaveError(*error);
        ReportError(message.caption, message.text);
        return false;
    }
    SetModifiedFlag(false);
    RememberWorkDir();
    return true;
}

std::optional<SaveError> CTamselDoc::WritePackage() const
{
    ClipPackage package = BuildClipPackage(m_parameters, m_strClipName, GetSlidePictures());
    if (package.error) {
        // The package names its files within the work directory.
        package.error->file.prepend(m_strWorkDir);
        return package.error;
    }
    std::vector<FileContent> files;
    files.reserve(package.files.size());
    for (PackageFile& file : package.files)
        files.emplace_back(m_strWorkDir + file.name, std::move(file.bytes));
    try {
        WriteFilesAtomically(files);
    } catch (const CFileException& e) {
        return SaveError{SaveError::Kind::File, e.GetPath(), e.GetReason()};
    }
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
        ReportError(kLoadingError, kLoadingErrorText + u'\n' + e.GetPath() + u'\n' + e.GetReason());
    else
        CDocument::ReportOpenError(e);
}

// Reading a clip file is no step of the history: an open starts it empty.
bool CTamselDoc::OnOpenDocument(const QString& path)
{
    m_bHistorySuspended = true;
    const bool bOpened = CDocument::OnOpenDocument(path);
    m_bHistorySuspended = false;
    m_history.clear();
    return bOpened;
}
