// The clip document's history: the changes as steps, Undo and Redo, and the
// modified flag that follows them.

#include "core/clip/clip_edit_command.h"

#include <QCoreApplication>
#include "core/clip/display_bitmaps.h"
#include "core/clip/tamsel_doc.h"
#include "core/imaging/picture.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"

void CTamselDoc::ConnectHistory()
{
    connect(&m_history, &QUndoStack::cleanChanged, this, [this](bool bClean) { SetModifiedFlag(!bClean); });
    connect(this, &CDocument::modifiedChanged, this, [this](bool bModified) {
        // A save marks the history's clean state; a change outside the history
        // makes that state unreachable by undoing.
        if (!bModified)
            m_history.setClean();
        else if (m_history.isClean())
            m_history.resetClean();
    });
}

void CTamselDoc::BeginEditGroup()
{
    if (m_nEditGroupDepth++ == 0)
        m_pEditGroup = std::make_unique<QUndoCommand>();
}

void CTamselDoc::EndEditGroup(const QString& text)
{
    if (m_nEditGroupDepth == 0 || --m_nEditGroupDepth > 0)
        return;
    std::unique_ptr<QUndoCommand> pGroup = std::move(m_pEditGroup);
    if (pGroup->childCount() == 0)
        return;
    pGroup->setText(text);
    m_history.push(pGroup.release());
}

void CTamselDoc::RecordStep(const QString& text, std::function<void()> redo, std::function<void()> undo)
{
    if (m_bHistorySuspended) {
        SetModifiedFlag();
        return;
    }
    // A child belongs to the group from its making on; the group is pushed whole.
    auto* pStep = new CClipEditCommand(text, std::move(redo), std::move(undo), m_pEditGroup.get());
    if (!m_pEditGroup)
        m_history.push(pStep);
}

void CTamselDoc::RecordInsert(const QString& text, int index, const ClipImage& entry, int currentBefore)
{
    const int nAfter = m_nCurrentImage;
    RecordStep(
        text,
        [this, index, entry = ClipImage{QImage(), entry.szFileName, entry.size, entry.strCaption, entry.strLinkUrl},
         nAfter] { PutImage(index, ReadImageCopy(entry), nAfter); },
        [this, index, currentBefore] { TakeImage(index, currentBefore); });
}

void CTamselDoc::RecordSettingsChange(const SettingsState& before)
{
    const SettingsState after = GetSettingsState();
    RecordStep(
        QCoreApplication::translate("History", "Change Clip Settings"), [this, after] { ApplySettingsState(after); },
        [this, before] { ApplySettingsState(before); });
}

bool CTamselDoc::MoveImage(int index, int newIndex)
{
    if (!IsValidIndex(index) || !IsValidIndex(newIndex) || index == newIndex)
        return false;
    const int nBefore = m_nCurrentImage;
    // The current picture keeps being current wherever the move takes it.
    int nAfter = nBefore;
    if (nBefore == index)
        nAfter = newIndex;
    else if (index < nBefore && nBefore <= newIndex)
        nAfter = nBefore - 1;
    else if (newIndex <= nBefore && nBefore < index)
        nAfter = nBefore + 1;
    PlaceImage(index, newIndex, nAfter);
    RecordStep(
        QCoreApplication::translate("History", "Move Picture"),
        [this, index, newIndex, nAfter] { PlaceImage(index, newIndex, nAfter); },
        [this, index, newIndex, nBefore] { PlaceImage(newIndex, index, nBefore); });
    return true;
}

void CTamselDoc::PutImage(int index, const ClipImage& image, int current)
{
    // The list keeps the name, size, caption and link; a bitmap goes to the
    // display bitmaps.
    m_pBitmaps->Hold(image.szFileName, image.hBitmap);
    HoldCopy(image.szFileName);
    ClipImage entry = image;
    entry.hBitmap = QImage();
    entry.size = image.size.isEmpty() ? image.hBitmap.size() : image.size;
    m_images.insert(m_images.begin() + index, std::move(entry));
    m_nCurrentImage = current;
    UpdateNearImages();
    UpdateStatusText();
    UpdateAllViews();
}

void CTamselDoc::TakeImage(int index, int current)
{
    const QString fileName = m_images[static_cast<size_t>(index)].szFileName;
    m_images.erase(m_images.begin() + index);
    if (!HasImageFile(fileName))
        m_pBitmaps->Forget(fileName);
    m_nCurrentImage = current;
    UpdateNearImages();
    UpdateStatusText();
    UpdateAllViews();
}

void CTamselDoc::PlaceImage(int index, int newIndex, int current)
{
    ClipImage image = std::move(m_images[static_cast<size_t>(index)]);
    m_images.erase(m_images.begin() + index);
    m_images.insert(m_images.begin() + newIndex, std::move(image));
    m_nCurrentImage = current;
    UpdateNearImages();
    UpdateStatusText();
    UpdateAllViews();
}

CTamselDoc::SettingsState CTamselDoc::GetSettingsState() const
{
    return {ClipSettings{m_strWorkDir, m_strClipName, m_parameters}, GetPathName(), GetTitle()};
}

void CTamselDoc::ApplySettingsState(const SettingsState& state)
{
    ChangeWorkDir(state.settings.workDir);
    m_strClipName = state.settings.clipName;
    m_parameters = state.settings.parameters;
    // Only a path the user saved or opened goes on the recent-file list.
    if (!state.pathName.isEmpty() && state.pathName != GetPathName())
        SetPathName(state.pathName, false);
    SetTitle(state.title);
    UpdateAllViews();
}

ClipImage CTamselDoc::ReadImageCopy(const ClipImage& entry) const
{
    const QString& fileName = entry.szFileName;
    const QString path = CopyPathOf(fileName);
    CPicture picture;
    // Read reduced, as an open checks a copy: the view decodes what it shows.
    picture.SetJpegDecodeSize(QSize(1, 1));
    if (!picture.Load(path, PictureFormat::Jpeg)) {
        // The picture comes back all the same, as an empty frame: the clip
        // keeps the order the user asked for.
        ReportError(LoadString(IDS_APP_TITLE),
                    QCoreApplication::translate("TamselDoc", "The copy of the picture\n%1\ncannot be read back:\n%2")
                        .arg(path, picture.GetLastError()));
        return ClipImage{QImage(), fileName, QSize(), entry.strCaption, entry.strLinkUrl};
    }
    return ClipImage{QImage(), fileName, picture.GetFullSize(), entry.strCaption, entry.strLinkUrl};
}
