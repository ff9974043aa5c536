#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "gui/app/command_line.h"
#include "gui/framework/win_app.h"

class CAppClipUi;
class CDocument;
class CView;

// The application: sets the program up in the order the framework expects
// (settings key, recent files, the clip template, the main window, the command
// line, showing the window) and takes the commands that need no clip: Open,
// Help and About. New, Print Setup, Exit and the recent files are the
// framework's.
class CTamselApp : public CWinApp
{
public:
    using ViewFactory = std::function<CView*(CDocument&)>;

    // The command line has been parsed already; createView makes the view of
    // every clip window.
    CTamselApp(CCommandLineInfo cmdInfo, ViewFactory createView);
    ~CTamselApp() override;

    bool InitInstance() override;
    // Warns when another process is editing the clip it opens.
    CDocument* OpenDocumentFile(const QString& path) override;

protected:
    void OnFileOpen();
    void OnHelp();
    void OnAppAbout();

private:
    bool ProcessShellCommand();

    CCommandLineInfo m_cmdInfo;
    ViewFactory m_createView;
    std::unique_ptr<CAppClipUi> m_pClipUi;
};

// The manual: the executable's name with the extension, if any, replaced by
// ".pdf"; beside the executable (a build tree), else in share/doc/vellix of
// the installed tree, else the path beside it that a missing manual shows.
QString HelpFilePath(const QString& executablePath);
