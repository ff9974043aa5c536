#include "cli/console_ui.h"

#include <cstdio>

#include "util/path_parts.h"

IDocumentUi::SaveAnswer CConsoleUi::AskSaveChanges(const QString&)
{
    // Every command that changes a clip saves it itself.
    return SaveAnswer::No;
}

void CConsoleUi::ShowError(const QString& caption, const QString& text)
{
    const QString message = caption + QStringLiteral(": ") + text;
    m_messages << text;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void CConsoleUi::SetSettingsAnswer(const std::optional<QString>& clipPath, const SettingsOptions& options)
{
    m_strClipPath = clipPath;
    m_options = options;
}

bool CConsoleUi::RunClipSettingsDialog(ClipSettings& values)
{
    if (m_strClipPath) {
        values.workDir = DirectoryPart(*m_strClipPath);
        values.clipName = FileNamePart(*m_strClipPath);
    }
    ClipParameters& parameters = values.parameters;
    parameters.width = m_options.width.value_or(parameters.width);
    parameters.height = m_options.height.value_or(parameters.height);
    parameters.pauseTime = m_options.pauseTime.value_or(parameters.pauseTime);
    parameters.speed = m_options.speed.value_or(parameters.speed);
    parameters.effect = m_options.effect.value_or(parameters.effect);
    parameters.linkUrl = m_options.linkUrl.value_or(parameters.linkUrl);
    return true;
}
