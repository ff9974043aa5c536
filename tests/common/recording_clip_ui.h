/*
 * Stands in for the user interface a clip talks to: the overrides for messages and dialogs append
 * what they were given to public lists and answer from public members, so a test runs without
 * windows. A test sets the answers, hands the object to a document, acts on the document and then
 * compares the lists. The lists only grow, so a check on one step clears its list first or looks
 * at the last entry.
 */
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "core/clip/clip_settings.h"
#include "core/clip/clip_ui.h"

// An IClipUi that records what the clip shows and answers dialogs from the test.
class RecordingClipUi : public IClipUi
{
public:
    struct Message {
        QString strCaption;
        QString strText;
    };

    SaveAnswer AskSaveChanges(const QString& title) override
    {
        askedToSave << title;
        return saveAnswer;
    }
    void ShowError(const QString& caption, const QString& text) override { errors.push_back({caption, text}); }
    void AddToRecentFileList(const QString& path) override { recentFiles << path; }
    void SetStatusText(const QString& text) override { statusTexts << text; }
    bool RunClipSettingsDialog(ClipSettings& values) override
    {
        // Recorded before the callback runs, so the list keeps the values the dialog opened with,
        // not the callback's edits.
        shownSettings.push_back(values);
        // With no callback set, the answer is false and the values stay as they came.
        return settingsDialog ? settingsDialog(values) : false;
    }
    void OpenWithShell(const QString& path, const QString& caption, const QString& failureText) override
    {
        openedWithShell << path;
        // A failed open lands in the same list as ShowError, its text ending in the path.
        if (!shellOpens)
            errors.push_back({caption, failureText + path});
    }
    QString GetLastWorkDir() const override { return lastWorkDir; }
    void SetLastWorkDir(const QString& directory) override { lastWorkDir = directory; }
    DiskChangeAnswer AskDiskChanged(const QString& path, bool) override
    {
        askedDiskChanged << path;
        return diskChangeAnswer;
    }
    QString AskCopyPath(const QString& proposed) override
    {
        proposedCopyPaths << proposed;
        return copyPath ? copyPath(proposed) : proposed;
    }

    // What the test lets the dialogs answer.
    SaveAnswer saveAnswer = SaveAnswer::No;
    bool shellOpens = true;
    std::function<bool(ClipSettings&)> settingsDialog;
    // What the clip remembers as its last work directory, and proposes.
    QString lastWorkDir;
    DiskChangeAnswer diskChangeAnswer = DiskChangeAnswer::Cancel;
    std::function<QString(const QString& proposed)> copyPath;  // unset: the proposal

    // What the clip showed.
    QStringList askedToSave;
    std::vector<Message> errors;
    QStringList recentFiles;
    QStringList statusTexts;
    std::vector<ClipSettings> shownSettings;
    QStringList openedWithShell;
    QStringList askedDiskChanged;
    QStringList proposedCopyPaths;
};
