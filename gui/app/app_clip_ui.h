#pragma once

#include <functional>
#include <memory>

#include <QMessageBox>

#include "core/clip/clip_ui.h"
#include "gui/framework/error_box.h"
#include "gui/framework/work_progress.h"

class CWinApp;

// How the program shows a clip to the user: the status text in the main
// window, message boxes, the recent-file list of the application, the Clip
// settings dialog and the desktop's programs for files.
class CAppClipUi : public IClipUi
{
public:
    // Runs the Clip settings dialog on the values; true on OK.
    using ClipSettingsDialog = std::function<bool(ClipSettings& values)>;

    explicit CAppClipUi(CWinApp& app);

    // Until the application gives the dialog, it counts as cancelled.
    void SetClipSettingsDialog(ClipSettingsDialog dialog);

    SaveAnswer AskSaveChanges(const QString& title) override;
    void ShowError(const QString& caption, const QString& text) override;
    void AddToRecentFileList(const QString& path) override;
    void SetStatusText(const QString& text) override;
    bool RunClipSettingsDialog(ClipSettings& values) override;
    void OpenWithShell(const QString& path, const QString& caption, const QString& failureText) override;
    void ShowOpenProgress(int done, int total, const QString& path) override;
    void KeepResponding() override;
    QString GetLastWorkDir() const override;
    void SetLastWorkDir(const QString& directory) override;
    DiskChangeAnswer AskDiskChanged(const QString& path, bool bModified) override;
    QString AskCopyPath(const QString& proposed) override;
    void ShowLockWait(const QString& text) override;

private:
    CWorkProgress& OpenProgress();

    CWinApp& m_app;
    std::unique_ptr<CWorkProgress> m_pOpenProgress;  // while a clip's pictures are read
    ClipSettingsDialog m_runClipSettingsDialog;
};

// The question before a modified clip is closed: Yes, No and Cancel.
std::unique_ptr<QMessageBox> CreateSaveChangesBox(const QString& title, QWidget* pParent);
// The answer that a button of that box gives; Cancel for any other.
IDocumentUi::SaveAnswer SaveAnswerFor(QMessageBox::StandardButton button);

// The question when another editor changed a clip's file: Reload, Save as a
// copy… and Overwrite, and Cancel on Escape. The default loses nothing: Save
// as a copy… for a clip with changes, Reload for one without.
std::unique_ptr<QMessageBox> CreateDiskChangedBox(const QString& path, bool bModified, QWidget* pParent);
// The answer that a button of that box gives.
IClipUi::DiskChangeAnswer DiskChangeAnswerFor(const QMessageBox& box);
