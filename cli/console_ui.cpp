#include "cli/console_ui.h"

#include <cstdio>

#include "framework/path_parts.h"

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

bool CConsoleUi::RunClipSettingsDialog(ClipSettingsValues& values)
{
    if (m_strClipPath) {
        values.strWorkDir = DirectoryPart(*m_strClipPath);
        values.strClipName = FileNamePart(*m_strClipPath);
    }
    values.nImageWidth = m_options.nImageWidth.value_or(values.nImageWidth);
    values.nImageHeight = m_options.nImageHeight.value_or(values.nImageHeight);
    values.nPauseTime = m_options.nPauseTime.value_or(values.nPauseTime);
    values.nSpeed = m_options.nSpeed.value_or(values.nSpeed);
    values.nFxType = m_options.nFxType.value_or(values.nFxType);
    values.strLinkUrl = m_options.strLinkUrl.value_or(values.strLinkUrl);
    return true;
}
