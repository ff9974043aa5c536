#pragma once

#include <optional>

#include <QStringList>

#include "doc/clip_settings.h"
#include "doc/clip_ui.h"
#include "view/image_import.h"

// Settings given on the command line; what is not given stays as it was.
struct SettingsOptions {
    std::optional<quint32> nImageWidth;
    std::optional<quint32> nImageHeight;
    std::optional<quint32> nPauseTime;
    std::optional<quint32> nSpeed;
    std::optional<qint32> nFxType;
    std::optional<QString> strLinkUrl;
};

// The user interface of the command-line companion: messages go to stderr and
// are kept for `show --json`; the settings dialog is answered from the options.
class CConsoleUi : public IClipUi, public IImportObserver
{
public:
    SaveAnswer AskSaveChanges(const QString& title) override;
    void ShowError(const QString& caption, const QString& text) override;
    void AddToRecentFileList(const QString&) override {}
    void SetStatusText(const QString&) override {}
    bool RunClipSettingsDialog(ClipSettingsValues& values) override;
    void OpenWithShell(const QString&) override {}
    bool FileDone(int, int) override { return true; }

    // What the next settings dialog answers: the folder and name of the clip
    // file (for a new clip) and the options.
    void SetSettingsAnswer(const std::optional<QString>& clipPath, const SettingsOptions& options);

    const QStringList& GetMessages() const { return m_messages; }
    bool HasErrors() const { return !m_messages.isEmpty(); }

private:
    QStringList m_messages;
    std::optional<QString> m_strClipPath;
    SettingsOptions m_options;
};
