#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include "core/clip/clip_image.h"
#include "core/clip/clip_parameters.h"
#include "core/clip/clip_settings.h"
#include "core/clip/clip_settings_rules.h"
#include "core/clip/clip_ui.h"
#include "core/clip/disk_stamp.h"
#include "core/clip/picture_load_failure.h"
#include "core/framework/document.h"
#include "core/publish/save_error.h"
#include "core/xml/slide_picture.h"

class CDisplayBitmaps;

// The clip document: one clip's settings, its pictures in playing order and the
// current position. It owns the pictures' bitmaps and reaches the user only
// through IClipUi.
class CTamselDoc : public CDocument
{
    Q_OBJECT

public:
    explicit CTamselDoc(IClipUi* pUi = nullptr);
    ~CTamselDoc() override;

    // Pictures
    void AddImage(const ClipImage& image);
    // Inserts before the picture at the index (-1 on an empty clip appends);
    // false when nothing was inserted.
    bool InsertImage(int index, const ClipImage& image);
    bool RemoveImage(int index);
    // Moves the picture at index to newIndex, the pictures between closing up;
    // the current picture stays current. False, with nothing changed, when
    // either index is outside the list or they are the same.
    bool MoveImage(int index, int newIndex);
    // The picture as the view draws it: at the display size when one is set
    // (held while near the current picture), else decoded at full size and
    // not kept. Null when the index is outside the list or the picture's copy
    // cannot be read.
    QImage GetImageBitmap(int index) const;
    // Whether GetImageBitmap answers at once, without waiting for a decode;
    // when not, the decode is under way.
    bool IsImageBitmapReady(int index) const;
    // The picture at full size for a printed page; nothing is kept.
    QImage GetFullSizeBitmap(int index) const;
    // The picture's own size; empty when not known (not yet read).
    QSize GetImageSize(int index) const;
    // The size of the frame the view stretches pictures into; empty (the
    // start) when nothing shows the clip, and then no bitmap is held.
    void SetDisplaySize(QSize size);
    QSize GetDisplaySize() const;
    // Whether the picture's bitmap is held now.
    bool IsImageBitmapHeld(int index) const;
    int GetHeldBitmapCount() const;
    bool HasImageFile(const QString& fileName) const;
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // The name of the picture's JPEG copy; empty outside the list.
    QString GetImageFileName(int index) const;
    // Every copy's name, in playing order.
    QStringList GetImageFileNames() const;
    // The full path of the picture's JPEG copy; empty outside the list.
    QString GetImageCopyPath(int index) const;
    // The index of the current picture; -1 when the clip is empty.
    int GetCurrentImage() const { return m_nCurrentImage; }

    // A picture's caption and its own link; empty outside the list and when
    // it has none (the web page then leads to the clip's link).
    QString GetImageCaption(int index) const;
    QString GetImageLinkUrl(int index) const;
    // Gives the picture its caption (line breaks kept, as LF) and its own link
    // (empty: none) as one step of the history, only when either changes.
    // Refused, with nothing changed, outside the list or when a changed text
    // cannot be kept in the clip file (picture_text_rules.h, LinkRefusalReason).
    [[nodiscard]] std::optional<SettingsRefusal> SetImageCaptionAndLink(int index, const QString& caption,
                                                                        const QString& linkUrl);
    // The pictures as the clip file names them, in playing order.
    std::vector<SlidePicture> GetSlidePictures() const;

    // What Sort Pictures orders by: the date taken that the copies keep
    // (EXIF), the copies' names as people read them (2 before 10), or the
    // copies' file dates (the originals' at import).
    enum class PictureSortKey { DateTaken, Name, FileDate };
    // Sorts the pictures, earliest or first first, as one step of the history;
    // pictures without the key keep their order at the end, and the current
    // picture stays current. False, with no step, when the order stays.
    bool SortImages(PictureSortKey key);

    // Where the clip file, the pictures' copies and the published package
    // live, with a trailing separator once a save, an open or the settings
    // set it.
    QString GetWorkDir() const { return m_strWorkDir; }
    void SetWorkDir(const QString& directory);
    QString GetClipName() const { return m_strClipName; }

    const ClipParameters& GetParameters() const { return m_parameters; }
    // Marks the clip modified when anything changes.
    void SetParameters(const ClipParameters& parameters);

    // Stepping; SetCurrentImage is false, with nothing changed, outside the list.
    bool SetCurrentImage(int index);
    bool NextImage();
    bool PrevImage();
    void FirstImage();
    void LastImage();

    // Every change of the pictures and the settings is a step of the history,
    // for Undo and Redo. Saving leaves it; the modified flag follows it, so
    // undoing back to the saved state clears the flag.
    QUndoStack& GetHistory() { return m_history; }
    // The changes made until EndEditGroup undo as one step named text (no
    // step when nothing changed). Groups may nest; the outermost names the step.
    void BeginEditGroup();
    void EndEditGroup(const QString& text);

    void UpdateStatusText();
    QString GetStatusText() const;

    // Asks the user for the clip's settings (the Clip settings dialog) and
    // applies them; false when the user cancels.
    bool EditSettings();
    // Applies settings entered for the clip: the clip name gets ".xml"
    // (ClipFileName), an empty work directory means the one kept last (the
    // home folder when none is), the work directory's last component is
    // created, and the title and path name follow. The change is a step of
    // the history and marks the clip modified, also when nothing changed;
    // the work directory is kept for the next new clip. Settings that
    // ValidateClipSettings refuses change nothing, and the refusal says why.
    [[nodiscard]] std::optional<SettingsRefusal> ApplySettings(const ClipSettings& settings);
    // Shows the clip as it is now, saved or not, in the desktop's browser: a
    // preview web page in the user's cache that names the pictures in the
    // work directory. The clip file and the published package stay untouched.
    void PlayClip();
    // Where PlayClip writes this clip's preview.
    QString GetPreviewPath() const;

    // The slide XML of the clip; empty when it cannot be written.
    QString BuildSlideXml() const;
    // Takes the settings of a clip file and reloads its pictures from the work
    // directory, reporting those it cannot load in one message; false, with
    // nothing changed, when the bytes are not a clip, and then why not in
    // pReason when given.
    bool LoadSlideXml(const char* bytes, qsizetype count, QString* pReason = nullptr);
    // The pictures the last load left out, in the clip file's order.
    const std::vector<PictureLoadFailure>& GetPictureLoadFailures() const { return m_pictureLoadFailures; }
    // The player page for the named clip file with this clip's size.
    QString BuildHtmlPage(const QString& clipFileName) const;
    // The web page as a save publishes it beside the clip file: the pictures
    // named relative to it. Empty when the program carries no web player.
    QString BuildWebPage() const;
    // The code that embeds the published web page into another page.
    QString BuildWebEmbedCode() const;

    // Reads a clip file being opened; a save does not come here.
    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& path) override;
    // Publishes the clip at the path: its folder becomes the work directory
    // and its name the clip's name, and the package is written there, every
    // file or none. A failure is reported, and the clip stays modified.
    bool OnSaveDocument(const QString& path) override;

    // The link a new clip starts with: it asks the user for the real one.
    static const QString& DefaultLinkUrl();

    // The clip file on disk. The clip remembers what it read or wrote last;
    // when another editor has changed the file since, CheckDiskChange (called
    // when a window of the clip is activated) and at the latest a save ask
    // the user what to do: Reload, Save as a copy… or Overwrite.
    void CheckDiskChange();
    // Reads the clip file again; the changes made here go. False, with the
    // reason reported, when it cannot be read as a clip.
    bool ReloadFromDisk();
    // The caller holds the clip's lock already (vellix-cli, from before it
    // read the clip): a save takes none of its own then.
    void SetHoldsClipLock(bool bHolds) { m_bHoldsClipLock = bHolds; }
    // The clip stays open for long (the program): an open records that this
    // process relies on its copies, so that no other editor's clean-up
    // removes one while it is shown here.
    void SetClaimsCopies(bool bClaims) { m_bClaimsCopies = bClaims; }
    // The copies this clip made or showed that no clip file of the folder
    // names any more are removed (see RemoveUnpublishedCopies).
    void OnCloseDocument() override;

protected:
    IClipUi* GetClipUi() const { return m_pClipUi; }
    qint64 GetMaxFileBytes() const override;
    void ReportOpenError(const CFileException& e) const override;

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < GetImageCount(); }
    bool StepTo(int index);
    // Keeps the current picture and its neighbours held and decodes those
    // one step further ahead in the background.
    void UpdateNearImages();
    QString CopyPathOf(const QString& fileName) const;
    // A new work directory moves no file: the copies already written stay
    // where they are and are read from there.
    void ChangeWorkDir(const QString& directory);

public:
    struct CopyCheck;

private:
    // Keeps the work directory for the next new clip.
    void RememberWorkDir() const;
    // The work directory kept last, while it is still a folder; else fallback.
    QString RememberedWorkDirOr(const QString& fallback) const;
    void ReloadImage(const SlidePicture& picture, const CopyCheck& check);
    // Builds the clip's package and writes it into the work directory, all
    // files or none, the clip file last, after the web copies its page shows;
    // why not when it cannot. The clip file's bytes go to clipBytes; the
    // pictures whose web copies could not be made to webCopyFailures, web
    // copies no longer used that could not be removed to unremovedWebCopies.
    std::optional<SaveError> WritePackage(QByteArray& clipBytes, QStringList& webCopyFailures,
                                          QStringList& unremovedWebCopies) const;
    enum class SaveStep { Saved, Failed, DiskChanged };
    // Under the clip's lock: stops when another editor changed the clip
    // file (changed then tells how it is now), else writes the package.
    SaveStep WriteUnderLock(const QString& path, DiskStamp& changed);
    bool IsStampPath(const QString& path) const;
    IClipUi::DiskChangeAnswer AskDiskChanged(const QString& path) const;
    bool SaveAsCopy();
    void HoldCopy(const QString& fileName);
    void ReleaseHeldCopies();
    void LoadClip(CArchive& ar);

    // What the settings dialog changes, and the path and title that follow it.
    struct SettingsState {
        ClipSettings settings;
        QString pathName;
        QString title;
    };
    SettingsState GetSettingsState() const;

    // The changes themselves, as doing, undoing and redoing a step make them.
    void PutImage(int index, const ClipImage& image, int current);
    void TakeImage(int index, int current);
    void PlaceImage(int index, int newIndex, int current);
    // order[i] is the index of the picture that goes to place i.
    void ArrangeImages(const std::vector<int>& order, int current);
    void PutImageTexts(int index, const QString& caption, const QString& linkUrl);
    void ApplySettingsState(const SettingsState& state);
    // A picture of the history brought back: its copy in the work directory,
    // which removing it left there, with the entry's caption and link.
    ClipImage ReadImageCopy(const ClipImage& entry) const;

    // Records a change just made as a step (or as part of the open group);
    // while recording is suspended only marks the clip modified.
    void RecordStep(const QString& text, std::function<void()> redo, std::function<void()> undo);
    void RecordInsert(const QString& text, int index, const ClipImage& entry, int currentBefore);
    void RecordSettingsChange(const SettingsState& before);
    void ConnectHistory();

    std::vector<ClipImage> m_images;
    std::unique_ptr<CDisplayBitmaps> m_pBitmaps;
    qint32 m_nCurrentImage = -1;
    QString m_strWorkDir;
    std::map<QString, QString> m_copyFolders;  // copies outside the work directory, by name
    QString m_strClipName;
    ClipParameters m_parameters;
    std::vector<PictureLoadFailure> m_pictureLoadFailures;
    IClipUi* m_pClipUi;
    QUndoStack m_history;
    std::unique_ptr<QUndoCommand> m_pEditGroup;
    int m_nEditGroupDepth = 0;
    // While a clip file is read and while a new clip gets its first settings:
    // no steps to undo.
    bool m_bHistorySuspended = false;
    DiskStamp m_diskStamp;       // the clip file as read or written last
    QString m_strStampPath;      // where
    QByteArray m_askedHash;      // a change the user was asked about on activation
    QByteArray m_overwriteHash;  // a change the user chose to overwrite
    bool m_bCheckingDisk = false;
    bool m_bHoldsClipLock = false;
    bool m_bClaimsCopies = false;
    std::set<QString> m_heldCopies;  // full paths, held in CopiesInUse
};
