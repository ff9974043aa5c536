#include "gui/app/tamsel_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "core/clip/clip_lock.h"
#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "gui/app/about_dlg.h"
#include "gui/app/app_clip_ui.h"
#include "gui/app/clip_template.h"
#include "gui/app/main_frame.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/settings/clip_settings_dlg.h"

CTamselApp::CTamselApp(CCommandLineInfo cmdInfo, ViewFactory createView)
    : m_cmdInfo(std::move(cmdInfo)),
      m_createView(std::move(createView)),
      m_pClipUi(std::make_unique<CAppClipUi>(*this))
{
    // At start-up the main window is still hidden: the dialog then stands on
    // its own in the middle of the screen rather than over an unseen window.
    m_pClipUi->SetClipSettingsDialog([this](ClipSettings& values) {
        QWidget* pMainWnd = GetMainWnd();
        return RunClipSettingsDialog(values, pMainWnd && pMainWnd->isVisible() ? pMainWnd : nullptr);
    });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    MapCommand(ID_APP_HELP, [this] { OnHelp(); });
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

// The documents, which reach the user through the clip UI, go before it.
CTamselApp::~CTamselApp()
{
    SetMainWnd(nullptr);
    CloseAllDocuments();
}

bool CTamselApp::InitInstance()
{
    SetSettingsOrganization(QStringLiteral("Quorvane"));
    LoadStdProfileSettings(4);
    AddDocTemplate(CreateClipTemplate(*m_pClipUi, m_createView));
    SetMainWnd(std::make_unique<CMainFrame>(*this));
    // Back from another program (a terminal that ran vellix-cli), the active
    // clip checks its file as a window activated within the program does.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, GetMainWnd(), [this](Qt::ApplicationState state) {
        CMDIChildWnd* pActive = GetMainWnd() ? GetMainWnd()->MDIGetActive() : nullptr;
        auto* pDoc = pActive ? qobject_cast<CTamselDoc*>(pActive->GetActiveDocument()) : nullptr;
        if (state == Qt::ApplicationActive && pDoc)
            QMetaObject::invokeMethod(
                pDoc, [pDoc] { pDoc->CheckDiskChange(); }, Qt::QueuedConnection);
    });
    // Still hidden: without a file, the Clip settings dialog of New is the
    // first window on the screen.
    if (!ProcessShellCommand())
        return false;
    GetMainWnd()->show();
    return true;
}

CDocument* CTamselApp::OpenDocumentFile(const QString& path)
{
    const bool bOpenAlready = !path.isEmpty() && GetDocTemplate() && GetDocTemplate()->FindDocument(path);
    CDocument* pDocument = CWinApp::OpenDocumentFile(path);
    // Only a check: the program keeps clips open for hours, so holding their
    // lock would shut vellix-cli out of them all that time.
    if (pDocument && !bOpenAlready && !path.isEmpty()) {
        if (const auto holder = ClipLockHolder(path))
            m_pClipUi->ShowError(LoadString(IDS_APP_TITLE),
                                 QCoreApplication::translate("TamselApp",
                                                             "The clip %1 is being edited by another process (%2).\n"
                                                             "Saving it here may undo that process's changes.")
                                     .arg(path, *holder));
    }
    return pDocument;
}

bool CTamselApp::ProcessShellCommand()
{
    switch (m_cmdInfo.nShellCommand) {
        case CCommandLineInfo::Shell::FileNew:
            // A cancelled New leaves the empty main window, not a failure.
            OnFileNew();
            return true;
        case CCommandLineInfo::Shell::FileOpen:
            return OpenDocumentFile(m_cmdInfo.strFileName) != nullptr;
        default:
            // The terminal answers are given before the application is made.
            return false;
    }
}

void CTamselApp::OnFileOpen()
{
    // The dialog opens in the folder the user worked in last.
    const QString lastWorkDir = m_pClipUi->GetLastWorkDir();
    QFileDialog dialog(GetMainWnd(), QString(), lastWorkDir.isEmpty() ? QDir::currentPath() : lastWorkDir,
                       QCoreApplication::translate("TamselApp", "XML Files (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The clip's folder, once opened, is the work directory kept for the
    // next New and the next Open.
    OpenDocumentFile(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath());
}

void CTamselApp::OnHelp()
{
    const QString manual = HelpFilePath(QApplication::applicationFilePath());
    m_pClipUi->OpenWithShell(
        manual, LoadString(IDS_APP_TITLE),
        QCoreApplication::translate("TamselApp", "No program could be started to show the manual:\n"));
}

void CTamselApp::OnAppAbout()
{
    CAboutDlg dlg(GetMainWnd());
    dlg.exec();
}

QString HelpFilePath(const QString& executablePath)
{
    const QFileInfo executable(executablePath);
    const QString name = executable.completeBaseName() + QStringLiteral(".pdf");
    const QDir bin(executable.path());
    const QString beside = bin.filePath(name);
    const QString installed = QDir::cleanPath(bin.filePath(QStringLiteral("../share/doc/vellix/") + name));
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}
