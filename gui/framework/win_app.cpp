/*
 * Ties the application's settings, document templates and main window together and handles the
 * commands that belong to no window. New and the recent-file items both go through the virtual
 * OpenDocumentFile, which needs a template and a main window and returns null without them.
 * SetSettingsOrganization has to come before LoadStdProfileSettings, because the recent-file list
 * takes its own copy of the organisation name when it is made.
 */
#include "gui/framework/win_app.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSettings>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/recent_file_list.h"

CWinApp::CWinApp() : m_strAppName(LoadString(IDS_APP_TITLE))
{
    // The update rule is evaluated at each update, not here, so New becomes available once a
    // template and the main window have been set.
    MapCommand(
        ID_FILE_NEW, [this] { OnFileNew(); },
        [this](CCmdUI& cmdUI) { cmdUI.Enable(!m_templates.empty() && m_pMainWnd); });
    MapCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    MapCommand(ID_APP_EXIT, [this] { OnAppExit(); });
}

CWinApp::~CWinApp()
{
    // The window goes while the templates, the recent-file list and the printer still exist; the
    // templates follow.
    m_pMainWnd.reset();
    m_templates.clear();
}

int CWinApp::Run()
{
    if (!InitInstance())
        return 1;
    return QApplication::exec();
}

void CWinApp::SetSettingsOrganization(const QString& organization)
{
    m_strOrganization = organization;
    QApplication::setOrganizationName(organization);
    QApplication::setApplicationName(m_strAppName);
}

void CWinApp::LoadStdProfileSettings(int nMaxMRU)
{
    m_pRecentFileList = std::make_unique<CRecentFileList>(m_strOrganization, m_strAppName, nMaxMRU);
    // The ids map one to one to list positions: with nMaxMRU 4 they run from ID_FILE_MRU_FIRST to
    // ID_FILE_MRU_FIRST + 3.
    MapCommandRange(
        ID_FILE_MRU_FIRST, ID_FILE_MRU_FIRST + nMaxMRU - 1, [this](int nID) { OnOpenRecentFile(nID); },
        [this](CCmdUI& cmdUI) { OnUpdateRecentFileMenu(cmdUI); });
}

QString CWinApp::GetProfileString(const QString& section, const QString& entry) const
{
    if (m_strOrganization.isEmpty())
        return QString();
    return QSettings(m_strOrganization, m_strAppName).value(section + u'/' + entry).toString();
}

void CWinApp::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    if (!m_strOrganization.isEmpty())
        QSettings(m_strOrganization, m_strAppName).setValue(section + u'/' + entry, value);
}

void CWinApp::AddToRecentFileList(const QString& path)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

void CWinApp::AddDocTemplate(std::unique_ptr<CMultiDocTemplate> pTemplate)
{
    m_templates.push_back(std::move(pTemplate));
}

CMultiDocTemplate* CWinApp::GetDocTemplate() const
{
    // The first template added is the one used for opening; the others still take part in
    // SaveAllModified and CloseAllDocuments.
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

CDocument* CWinApp::OpenDocumentFile(const QString& path)
{
    CMultiDocTemplate* pTemplate = GetDocTemplate();
    if (!pTemplate || !m_pMainWnd)
        return nullptr;
    return pTemplate->OpenDocumentFile(*m_pMainWnd, path);
}

bool CWinApp::SaveAllModified()
{
    // Stops at the first template that returns false, so the ones after it are not asked.
    return std::all_of(m_templates.begin(), m_templates.end(),
                       [](const auto& pTemplate) { return pTemplate->SaveAllModified(); });
}

void CWinApp::CloseAllDocuments()
{
    for (const auto& pTemplate : m_templates)
        pTemplate->CloseAllDocuments();
}

void CWinApp::SetMainWnd(std::unique_ptr<CMDIFrameWnd> pMainWnd)
{
    m_pMainWnd = std::move(pMainWnd);
}

QPrinter& CWinApp::GetPrinter()
{
    // Made on first use: asking the print system for its printers takes time.
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>();
    return *m_pPrinter;
}

void CWinApp::OnFileNew()
{
    OpenDocumentFile(QString());
}

void CWinApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&GetPrinter(), m_pMainWnd.get());
    dialog.exec();
}

void CWinApp::OnAppExit()
{
    // Closing goes through the frame's closeEvent, so the user can still cancel the exit there.
    if (m_pMainWnd)
        m_pMainWnd->close();
}

void CWinApp::OnOpenRecentFile(int nID)
{
    // Checked before opening, because OpenDocumentFile would also return null here and a good
    // entry would be dropped from the list.
    if (!GetDocTemplate() || !m_pMainWnd)
        return;
    const int nIndex = nID - ID_FILE_MRU_FIRST;
    // value() gives an empty string for a position beyond the list, which the test below ignores.
    const QString path = m_pRecentFileList->GetEntries().value(nIndex);
    // A file that cannot be opened any more leaves the list; why was reported.
    if (!path.isEmpty() && !OpenDocumentFile(path))
        m_pRecentFileList->Remove(nIndex);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI& cmdUI) const
{
    const int nIndex = cmdUI.GetID() - ID_FILE_MRU_FIRST;
    const int nEntries = static_cast<int>(m_pRecentFileList->GetEntries().size());
    // With an empty list the first item stays as the greyed placeholder.
    cmdUI.SetVisible(nIndex < nEntries || nIndex == 0);
    // With two entries and room for four, items 0 and 1 are shown and enabled, and 2 and 3 are
    // hidden.
    cmdUI.Enable(nIndex < nEntries);
    if (nIndex < nEntries)
        cmdUI.SetText(m_pRecentFileList->GetMenuText(nIndex));
}
