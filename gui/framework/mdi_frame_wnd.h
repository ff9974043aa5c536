#pragma once

#include <array>
#include <span>

#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "gui/framework/cmd_target.h"
#include "gui/framework/menu_resource.h"

class CMDIChildWnd;
class CMultiDocTemplate;
class CStatusBar;
class CView;
class CWinApp;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// A command and the keys that run it.
struct CAccelerator {
    int nID;
    QKeySequence keys;
};

// The main window of a multiple-document program: clip windows in an MDI
// area, one QAction per command id shared by menus, toolbar, accelerators and
// context menus, the command route (active view, its document, the active
// child frame, this frame, the application) and the update rules that enable,
// check and name the actions. The menu follows the active child frame's
// template; the message pane of the status bar shows prompts and "Ready".
class CMDIFrameWnd : public QMainWindow, public CCmdTarget
{
    Q_OBJECT

public:
    explicit CMDIFrameWnd(CWinApp& app, QWidget* parent = nullptr);
    ~CMDIFrameWnd() override;

    CWinApp& GetApp() const { return m_app; }
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CMDIChildWnd* pFrame);

    // The action of a command, made on first use with the command's prompt as
    // status tip and its tooltip from the string table.
    QAction* GetCommandAction(int nID);
    void LoadAccelTable(std::span<const CAccelerator> accelerators);
    // The menu shown while no child frame of a template is active.
    void SetDefaultMenu(const CMenuResource& menu);
    // A bar that the command nID shows and hides, with a check while shown.
    void AddControlBar(int nID, QWidget* pBar);

    // Active view, its document's commands, active child frame, this frame,
    // the application; absent parts are null.
    std::array<CCmdTarget*, 5> GetCommandRoute() const;
    bool ExecuteCommand(int nID);
    // Gives the keyboard to the active clip window's view, unless a dialog
    // or a menu is open.
    void FocusActiveView();
    // Brings every action, the menu and the title up to date; runs after a
    // command, before a menu opens, and when the program is about to wait for
    // input after something happened, at most a few times a second.
    void UpdateCommandUI();

    // The message pane: command prompts, "Ready" and texts of the program.
    void SetMessageText(const QString& text);
    QString GetMessageText() const;

    // The window title without the active document's.
    void SetBaseTitle(const QString& title);

protected:
    bool event(QEvent* event) override;
    // Notes that something happened since the last update of the command UI.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Asks about every modified document first; Cancel keeps the program open.
    void closeEvent(QCloseEvent* event) override;

private:
    struct BuiltMenu;

    CStatusBar* GetMessageBar() const;
    void OnAboutToBlock();
    void OnMDIActivate();
    void OnUpdateFrameMenu();
    void OnUpdateFrameTitle();
    const BuiltMenu& GetBuiltMenu(const CMenuResource& menu);
    void ShowMenu(const BuiltMenu& menu);
    void FillWindowList(QMenu* pMenu);
    bool HasActiveChild() const { return MDIGetActive() != nullptr; }
    void OnWindowNew();
    void OnArrangeIcons();

    CWinApp& m_app;
    QMdiArea* m_pMdiArea;
    QHash<int, QAction*> m_actions;
    QHash<int, QString> m_menuTexts;
    QHash<const CMenuResource*, BuiltMenu*> m_builtMenus;
    CMenuResource m_defaultMenu;
    const BuiltMenu* m_pShownMenu = nullptr;
    QList<QAction*> m_windowListActions;
    // Held as the base: a frame being destroyed activates the next one from
    // QMdiSubWindow's destructor, when it is no CMDIChildWnd any more.
    QPointer<QMdiSubWindow> m_pActiveFrame;
    QPointer<CView> m_pActiveView;
    QString m_strBaseTitle;
    QTimer m_idleUpdateTimer;
    QElapsedTimer m_sinceUpdate;
    bool m_bEventsSinceUpdate = true;
};
