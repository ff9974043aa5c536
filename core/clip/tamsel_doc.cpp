/*
 * Keeps a clip's pictures, current place and settings, and records changes to them as history
 * steps. Adding, inserting and removing change the list first and then record the step with the
 * index, entry and places needed to repeat or reverse it. Moves of the current place go through
 * StepTo, which has the neighbours decoded before the views are refreshed. Paths of picture copies
 * come from CopyPathOf, because a new work directory does not move copies already written.
 * Settings are validated before anything is touched, then applied together and recorded against
 * the state taken beforehand.
 */
#include "core/clip/tamsel_doc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/clip/clip_settings.h"
#include "core/clip/clip_settings_rules.h"
#include "core/clip/clip_ui.h"
#include "core/clip/display_bitmaps.h"
#include "core/util/path_parts.h"
#include "core/xml/slide_xml_writer.h"

namespace {

// Numbers of untitled clips are never given back, also not by opened clips.
int s_nUntitledCounter = 1;

}  // namespace

CTamselDoc::CTamselDoc(IClipUi* pUi)
    : CDocument(pUi),
      m_pBitmaps(std::make_unique<CDisplayBitmaps>()),
      m_strWorkDir(QDir::currentPath()),
      m_strClipName(QCoreApplication::translate("TamselDoc", "Untitled%1").arg(s_nUntitledCounter)),
      m_pClipUi(pUi)
{
    m_parameters.linkUrl = DefaultLinkUrl();
    // Raised after the name above has used it, so the first clip is number 1 and the next number
    // 2.
    ++s_nUntitledCounter;
    ConnectHistory();
}

CTamselDoc::~CTamselDoc()
{
    // The history's going must not reach a clip that is half gone.
    disconnect(&m_history, nullptr, this, nullptr);
    ReleaseHeldCopies();
}

const QString& CTamselDoc::DefaultLinkUrl()
{
    static const QString url = QStringLiteral("http://www.example.com/enter-your-link-here");
    return url;
}

void CTamselDoc::AddImage(const ClipImage& image)
{
    // Read before PutImage is given a new current place; the recorded step needs the old one.
    const int nBefore = m_nCurrentImage;
    PutImage(GetImageCount(), image, m_nCurrentImage + 1);
    // The count has grown by now, so the added picture's index is one less than it.
    RecordInsert(QCoreApplication::translate("History", "Add Picture"), GetImageCount() - 1, image, nBefore);
}

bool CTamselDoc::InsertImage(int index, const ClipImage& image)
{
    // An index of -1 is accepted only for an empty clip, where there is no picture to insert
    // before; the step is then recorded as an added picture.
    if (index == -1) {
        if (!m_images.empty())
            return false;
        AddImage(image);
        return true;
    }
    if (!IsValidIndex(index))
        return false;
    PutImage(index, image, m_nCurrentImage);
    RecordInsert(QCoreApplication::translate("History", "Insert Picture"), index, image, m_nCurrentImage);
    return true;
}

bool CTamselDoc::RemoveImage(int index)
{
    if (!IsValidIndex(index))
        return false;
    const int nBefore = m_nCurrentImage;
    // A copy, not a reference: the entry is about to leave the list, and undo needs it later.
    const ClipImage entry = m_images[static_cast<size_t>(index)];
    // The picture that followed takes the current place; past the end the new
    // last picture becomes current, and -1 marks an empty clip.
    TakeImage(index, qMin(m_nCurrentImage, GetImageCount() - 2));
    // With five pictures and the last one current, the smaller of 4 and 3 makes 3 current; with a
    // single picture, the smaller of 0 and -1 gives -1. Redo reuses this result instead of working
    // it out again.
    const int nAfter = m_nCurrentImage;
    RecordStep(
        QCoreApplication::translate("History", "Remove Picture"), [this, index, nAfter] { TakeImage(index, nAfter); },
        [this, index, entry, nBefore] { PutImage(index, ReadImageCopy(entry), nBefore); });
    return true;
}

QString CTamselDoc::CopyPathOf(const QString& fileName) const
{
    // A name with a directory part would read outside the work directory.
    if (!IsBareFileName(fileName))
        return QString();
    // The map lists only copies that lie in an earlier folder; a name without an entry is in the
    // present work directory. The stored folders already end in a separator.
    const auto moved = m_copyFolders.find(fileName);
    return (moved != m_copyFolders.end() ? moved->second : WithTrailingSeparator(m_strWorkDir)) + fileName;
}

void CTamselDoc::ChangeWorkDir(const QString& directory)
{
    // Both sides get a trailing separator before they are compared, so that "/a" and "/a/" count
    // as the same folder.
    const QString oldFolder = WithTrailingSeparator(m_strWorkDir);
    const QString newFolder = WithTrailingSeparator(directory);
    m_strWorkDir = directory;
    if (newFolder == oldFolder)
        return;
    // An entry already there is kept, since it names where the copy really is: after going from A
    // to B to C, a picture from A still points to A.
    for (const ClipImage& image : m_images)
        m_copyFolders.try_emplace(image.szFileName, oldFolder);
    // Going back to a folder makes its entries needless: after A, B and A again, pictures from A
    // are found through the work directory once more.
    std::erase_if(m_copyFolders, [&newFolder](const auto& copy) { return copy.second == newFolder; });
}

QImage CTamselDoc::GetImageBitmap(int index) const
{
    if (!IsValidIndex(index))
        return QImage();
    const QString& fileName = m_images[static_cast<size_t>(index)].szFileName;
    // Bitmaps are held by file name, not by index, so moving pictures within the clip leaves them
    // valid.
    return m_pBitmaps->Get(fileName, CopyPathOf(fileName));
}

bool CTamselDoc::IsImageBitmapReady(int index) const
{
    // There is nothing to wait for, so the caller can go on and gets a null bitmap.
    if (!IsValidIndex(index))
        return true;
    const QString& fileName = m_images[static_cast<size_t>(index)].szFileName;
    return m_pBitmaps->IsReady(fileName, CopyPathOf(fileName));
}

QImage CTamselDoc::GetFullSizeBitmap(int index) const
{
    if (!IsValidIndex(index))
        return QImage();
    const QString& fileName = m_images[static_cast<size_t>(index)].szFileName;
    return m_pBitmaps->DecodeFullSize(fileName, CopyPathOf(fileName));
}

QSize CTamselDoc::GetImageSize(int index) const
{
    if (!IsValidIndex(index))
        return QSize();
    const ClipImage& image = m_images[static_cast<size_t>(index)];
    // The size stored with the picture comes first; a held bitmap only fills in when there is
    // none.
    return image.size.isEmpty() ? m_pBitmaps->GetKnownSize(image.szFileName) : image.size;
}

void CTamselDoc::SetDisplaySize(QSize size)
{
    if (size == m_pBitmaps->GetDisplaySize())
        return;
    // The new size must be in place before the neighbours are requested, because their decodes are
    // made for the size set at that moment.
    m_pBitmaps->SetDisplaySize(size);
    UpdateNearImages();
}

QSize CTamselDoc::GetDisplaySize() const
{
    return m_pBitmaps->GetDisplaySize();
}

bool CTamselDoc::IsImageBitmapHeld(int index) const
{
    return IsValidIndex(index) && m_pBitmaps->IsHeld(m_images[static_cast<size_t>(index)].szFileName);
}

int CTamselDoc::GetHeldBitmapCount() const
{
    return m_pBitmaps->GetHeldCount();
}

void CTamselDoc::UpdateNearImages()
{
    const auto namesAt = [this](std::initializer_list<int> offsets) {
        QStringList names;
        for (int offset : offsets) {
            if (IsValidIndex(m_nCurrentImage + offset))
                names << m_images[static_cast<size_t>(m_nCurrentImage + offset)].szFileName;
        }
        return names;
    };
    // The current picture is asked for first, then the next and the previous, then those two steps
    // away. Offsets outside the clip drop out: at the first of three pictures, near is 0 and 1 and
    // ahead is 2.
    m_pBitmaps->SetNear(namesAt({0, 1, -1}), namesAt({2, -2}),
                        [this](const QString& fileName) { return CopyPathOf(fileName); });
}

QString CTamselDoc::GetImageFileName(int index) const
{
    return IsValidIndex(index) ? m_images[static_cast<size_t>(index)].szFileName : QString();
}

QString CTamselDoc::GetImageCopyPath(int index) const
{
    return IsValidIndex(index) ? CopyPathOf(m_images[static_cast<size_t>(index)].szFileName) : QString();
}

QStringList CTamselDoc::GetImageFileNames() const
{
    QStringList names;
    names.reserve(GetImageCount());
    for (const ClipImage& image : m_images)
        names << image.szFileName;
    return names;
}

void CTamselDoc::SetWorkDir(const QString& directory)
{
    ChangeWorkDir(WithTrailingSeparator(directory));
}

void CTamselDoc::SetParameters(const ClipParameters& parameters)
{
    // Equal parameters leave no step in the history, unlike ApplySettings, which records one even
    // then.
    if (parameters == m_parameters)
        return;
    const SettingsState before = GetSettingsState();
    m_parameters = parameters;
    RecordSettingsChange(before);
}

bool CTamselDoc::HasImageFile(const QString& fileName) const
{
    return std::any_of(m_images.begin(), m_images.end(),
                       [&fileName](const ClipImage& image) { return image.szFileName == fileName; });
}

bool CTamselDoc::StepTo(int index)
{
    // The bounds check here is what stops stepping at either end: past the last picture the result
    // is false and nothing changes.
    if (!IsValidIndex(index))
        return false;
    m_nCurrentImage = index;
    // Comes before the views are updated, so that one asking for the bitmap finds it held or
    // already on its way.
    UpdateNearImages();
    UpdateStatusText();
    UpdateAllViews();
    return true;
}

bool CTamselDoc::SetCurrentImage(int index)
{
    return StepTo(index);
}

bool CTamselDoc::NextImage()
{
    return StepTo(m_nCurrentImage + 1);
}

bool CTamselDoc::PrevImage()
{
    return StepTo(m_nCurrentImage - 1);
}

void CTamselDoc::FirstImage()
{
    StepTo(0);
}

void CTamselDoc::LastImage()
{
    // In an empty clip this asks for -1, which StepTo refuses.
    StepTo(GetImageCount() - 1);
}

QString CTamselDoc::GetStatusText() const
{
    if (m_images.empty())
        return QCoreApplication::translate("TamselDoc", "Empty clip.");
    // Indices start at 0 but the user counts from 1: index 0 of 5 reads as 1 from 5.
    return QCoreApplication::translate("TamselDoc", "Current image in clip - %1 from %2.")
        .arg(m_nCurrentImage + 1)
        .arg(GetImageCount());
}

void CTamselDoc::UpdateStatusText()
{
    if (m_pClipUi)
        m_pClipUi->SetStatusText(GetStatusText());
}

bool CTamselDoc::EditSettings()
{
    // The dialog works on a copy, so cancelling leaves the clip as it was.
    ClipSettings values{m_strWorkDir, m_strClipName, m_parameters};
    if (!m_pClipUi || !m_pClipUi->RunClipSettingsDialog(values))
        return false;
    // The dialog reads its fields by the same rules, so only a dialog that
    // let something through comes here.
    if (const std::optional<SettingsRefusal> refusal = ApplySettings(values)) {
        ReportError(QCoreApplication::translate("TamselDoc", "Clip settings"), refusal->reason);
        return false;
    }
    return true;
}

std::optional<SettingsRefusal> CTamselDoc::ApplySettings(const ClipSettings& settings)
{
    // A refusal returns before the first change, so the clip keeps all its old settings.
    if (std::optional<SettingsRefusal> refusal = ValidateClipSettings(settings, m_parameters))
        return refusal;
    // An empty field means the folder the user worked in last (the home
    // folder before there is one), never the file-system root.
    const QString workDir = settings.workDir.isEmpty() ? RememberedWorkDirOr(QDir::homePath()) : settings.workDir;
    QDir().mkpath(workDir);  // a failure shows at the save

    // Taken before the name, parameters and folder change, as the state that undo returns to.
    const SettingsState before = GetSettingsState();
    m_strClipName = ClipFileName(settings.clipName);
    m_parameters = settings.parameters;
    ChangeWorkDir(WithTrailingSeparator(workDir));

    SetTitle(m_strClipName);
    // The path enters the recent-file list with the first save that writes it.
    SetPathName(m_strWorkDir + m_strClipName, false);
    // Settings applied unchanged are a step too, and mark the clip modified.
    RecordSettingsChange(before);
    RememberWorkDir();
    return std::nullopt;
}

void CTamselDoc::RememberWorkDir() const
{
    if (m_pClipUi)
        m_pClipUi->SetLastWorkDir(QDir::cleanPath(m_strWorkDir));
}

QString CTamselDoc::RememberedWorkDirOr(const QString& fallback) const
{
    const QString last = m_pClipUi ? m_pClipUi->GetLastWorkDir() : QString();
    // The remembered folder may have been deleted or unmounted since, so it counts only while it
    // is still a directory.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : fallback;
}

QString CTamselDoc::BuildSlideXml() const
{
    return WriteSlideXml(m_parameters, GetSlidePictures());
}

bool CTamselDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    // The folder the user worked in last, not whichever one the program
    // happened to start in.
    m_strWorkDir = RememberedWorkDirOr(m_strWorkDir);
    // The clip's first settings are no step to undo.
    m_bHistorySuspended = true;
    // The result is kept until history recording is back on, so that a cancelled dialog does not
    // leave it suspended.
    const bool bAccepted = EditSettings();
    m_bHistorySuspended = false;
    if (!bAccepted)
        return false;
    DoSave(GetPathName());  // publishes the empty clip; a failure was reported
    return true;
}
