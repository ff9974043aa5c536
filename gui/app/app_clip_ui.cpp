#include "gui/app/app_clip_ui.h"


#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "gui/app/main_frame.h"
#include "gui/app/shell_opener.h"
#include "gui/framework/win_app.h"

CAppClipUi::CAppClipUi(CWinApp& app) : m_app(app), m_runClipSettingsDialog([](ClipSettings&) { return false; }) {}

void CAppClipUi::SetClipSettingsDialog(ClipSettingsDialog dialog)
{
    m_runClipSettingsDialog = std::move(dialog);
}

IDocumentUi::SaveAnswer CAppClipUi::AskSaveChanges(const QString& title)
{
    const auto pBox = CreateSaveChangesBox(title, m_app.GetMainWnd());
    return SaveAnswerFor(static_cast<QMessageBox::StandardButton>(pBox->exec()));
}

void CAppClipUi::ShowError(const QString& caption, const QString& text)
{
    CreateErrorBox(caption, text)->exec();
}

void CAppClipUi::AddToRecentFileList(const QString& path)
{
    m_app.AddToRecentFileList(path);
}

void CAppClipUi::SetStatusText(const QString& text)
{
    if (auto* pMainFrame = qobject_cast<CMainFrame*>(m_app.GetMainWnd()))
        pMainFrame->SetStatusText(text);
}

bool CAppClipUi::RunClipSettingsDialog(ClipSettings& values)
{
    return m_runClipSettingsDialog(values);
}

void CAppClipUi::OpenWithShell(const QString& path, const QString& caption, const QString& failureText)
{
    OpenWithDesktop(path, m_app.GetMainWnd(), [this, path, caption, failureText](const QString& reason) {
        ShowError(caption, failureText + path + u'\n' + reason);
    });
}

namespace {

const QString kSettingsSection = QStringLiteral("Settings");
const QString kWorkDirEntry = QStringLiteral("WorkDir");

}  // namespace

QString CAppClipUi::GetLastWorkDir() const
{
    return m_app.GetProfileString(kSettingsSection, kWorkDirEntry);
}

void CAppClipUi::SetLastWorkDir(const QString& directory)
{
    m_app.WriteProfileString(kSettingsSection, kWorkDirEntry, directory);
}

std::unique_ptr<QMessageBox> CreateSaveChangesBox(const QString& title, QWidget* pParent)
{
    auto pBox = std::make_unique<QMessageBox>(QMessageBox::Warning, LoadString(IDS_APP_TITLE),
                                              QStringLiteral("Save changes to %1?").arg(title),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, pParent);
    pBox->setDefaultButton(QMessageBox::Yes);
    pBox->setEscapeButton(QMessageBox::Cancel);
    return pBox;
}

IDocumentUi::SaveAnswer SaveAnswerFor(QMessageBox::StandardButton button)
{
    switch (button) {
        case QMessageBox::Yes:
            return IDocumentUi::SaveAnswer::Yes;
        case QMessageBox::No:
            return IDocumentUi::SaveAnswer::No;
        default:
            return IDocumentUi::SaveAnswer::Cancel;
    }
}

CWorkProgress& CAppClipUi::OpenProgress()
{
    if (!m_pOpenProgress)
        m_pOpenProgress = std::make_unique<CWorkProgress>(m_app.GetMainWnd(), QStringLiteral("Opening clip"), false);
    return *m_pOpenProgress;
}

void CAppClipUi::ShowOpenProgress(int done, int total, const QString& path)
{
    if (done >= total) {
        m_pOpenProgress.reset();
        return;
    }
    OpenProgress().SetFile(done - 1, total, path);
}

void CAppClipUi::KeepResponding()
{
    OpenProgress().KeepResponding();
}
