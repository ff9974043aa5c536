#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "gui/framework/cmd_target.h"

class CDocument;
class CMDIFrameWnd;
class CMultiDocTemplate;
class CRecentFileList;
class QPrinter;

// The application: where its settings are kept, its recent-file list,
// document templates and main window, and the commands the framework carries
// out itself (New, Print Setup, Exit, the recent files). It is last on every
// command route. The Qt application object must exist before it.
class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;

    // Sets the program up; false ends it at once.
    virtual bool InitInstance() { return true; }
    // InitInstance, then the event loop until the main window has closed.
    int Run();

    // The application name, string IDS_APP_TITLE: the settings' second part.
    const QString& GetAppName() const { return m_strAppName; }
    // The settings are kept under this organisation, then the application name.
    void SetSettingsOrganization(const QString& organization);
    // Reads the recent-file list, which holds at most nMaxMRU entries.
    void LoadStdProfileSettings(int nMaxMRU = 4);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    // A value kept in the program's settings under section/entry; empty when
    // none was written or no organisation is set.
    QString GetProfileString(const QString& section, const QString& entry) const;
    void WriteProfileString(const QString& section, const QString& entry, const QString& value);
    void AddToRecentFileList(const QString& path);

    void AddDocTemplate(std::unique_ptr<CMultiDocTemplate> pTemplate);
    CMultiDocTemplate* GetDocTemplate() const;
    // Opens the clip through the template in the main window (or activates it
    // when it is open already); null when it could not be opened.
    virtual CDocument* OpenDocumentFile(const QString& path);
    bool SaveAllModified();
    void CloseAllDocuments();

    CMDIFrameWnd* GetMainWnd() const { return m_pMainWnd.get(); }
    void SetMainWnd(std::unique_ptr<CMDIFrameWnd> pMainWnd);

    // The printer that Print Setup adjusts and printing uses.
    QPrinter& GetPrinter();

protected:
    void OnFileNew();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(int nID);
    void OnUpdateRecentFileMenu(CCmdUI& cmdUI) const;

private:
    QString m_strAppName;
    QString m_strOrganization;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<QPrinter> m_pPrinter;
    std::vector<std::unique_ptr<CMultiDocTemplate>> m_templates;
    // Declared last so that it goes first: its frames need the templates.
    std::unique_ptr<CMDIFrameWnd> m_pMainWnd;
};
