#pragma once

#include <QStringList>

#include "core/clip/clip_ui.h"
#include "core/import/image_import.h"

// The user interface of the command-line companion: messages go to stderr and
// are kept for `show --json`. There is no settings dialog: new and set apply
// the options with CTamselDoc::ApplySettings. On a terminal, a line on stderr
// shows the progress of imports and opens; an import stops at Ctrl-C while a
// CCtrlCStop lives.
class CConsoleUi : public IClipUi, public IImportObserver
{
public:
    CConsoleUi();

    SaveAnswer AskSaveChanges(const QString& title) override;
    void ShowError(const QString& caption, const QString& text) override;
    void AddToRecentFileList(const QString&) override {}
    void SetStatusText(const QString&) override {}
    bool RunClipSettingsDialog(ClipSettings&) override { return false; }
    // The command line opens nothing on the desktop.
    void OpenWithShell(const QString&, const QString&, const QString&) override {}
    bool FileDone(int done, int total) override;
    void WorkingOn(int index, int total, const QString& path) override;
    void ShowOpenProgress(int done, int total, const QString& path) override;
    // Clears the progress line, if one shows.
    void EndProgress();
    // Every command names its clip: there is no folder to propose.
    QString GetLastWorkDir() const override { return QString(); }
    void SetLastWorkDir(const QString&) override {}

    const QStringList& GetMessages() const { return m_messages; }
    bool HasErrors() const { return !m_messages.isEmpty(); }

private:
    void ShowProgress(const QString& text);

    bool m_bTerminal;
    bool m_bProgressShown = false;
    QStringList m_messages;
};
