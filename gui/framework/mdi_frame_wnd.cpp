/*
 * Hosts the clip windows and keeps menus, titles and command states in step with the active one. A
 * triggered action calls ExecuteCommand, which builds a route from the active view to the
 * application and runs the first handler on it. UpdateCommandUI asks the same kind of route for
 * the state of each action; it runs after a command, on activation, when a popup opens and when
 * the event loop is about to sleep. Activation ends in OnMDIActivate, which compares with
 * m_pActiveFrame so that the views hear of a change once.
 */
#include "gui/framework/mdi_frame_wnd.h"

#include <functional>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>

#include "core/framework/document.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/frame_titles.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/recent_file_list.h"
#include "gui/framework/status_bar.h"
#include "gui/framework/view.h"
#include "gui/framework/win_app.h"

// The popups are children of the frame. The texts give the wording this menu uses for a command
// id, as the actions themselves are shared between menus.
struct CMDIFrameWnd::BuiltMenu {
    QList<QMenu*> popups;
    QHash<int, QString> texts;
};

namespace {

// Idle updates of the command UI come at most this often: a storm of events,
// such as a moving pointer, costs a few updates a second, not one per event.
constexpr int kIdleUpdateIntervalMs = 100;

bool IsWindowPopup(const CMenuPopup& popup)
{
    return std::any_of(popup.items.begin(), popup.items.end(), [](const CMenuItem& item) {
        return item.nID == ID_WINDOW_NEW || item.nID == ID_WINDOW_CASCADE;
    });
}

// A window's title as its title bar shows it: "[*]" becomes the modified
// mark, "[*][*]" a literal "[*]".
QString DisplayedTitle(const QMdiSubWindow& window)
{
    const QString placeholder = QStringLiteral("[*]");
    const QString title = window.windowTitle();
    QString shown;
    for (qsizetype i = 0; i < title.size();) {
        // The six-character form is tested first, or an escaped "[*][*]" would count as two marks.
        // A modified window titled "a[*][*][*]" shows "a[*]*".
        if (title.mid(i, 6) == placeholder + placeholder) {
            shown += placeholder;
            i += 6;
        } else if (title.mid(i, 3) == placeholder) {
            shown += window.isWindowModified() ? QStringLiteral("*") : QString();
            i += 3;
        } else {
            shown += title[i++];
        }
    }
    return shown;
}

// The Window menu's item of a clip window: '&' is no mnemonic there.
QString WindowMenuText(int nIndex, const QMdiSubWindow& window)
{
    const QString title = DisplayedTitle(window).replace(u'&', QStringLiteral("&&"));
    // The first nine get a digit as mnemonic: index 0 gives "&1 name", index 9 just the name. The
    // title is filled in last, so a "%1" inside it stays as it is.
    return nIndex < 9 ? QStringLiteral("&%1 %2").arg(nIndex + 1).arg(title) : title;
}

}  // namespace

CMDIFrameWnd::CMDIFrameWnd(CWinApp& app, QWidget* parent)
    : QMainWindow(parent),
      m_app(app),
      m_pMdiArea(new QMdiArea(this))
{
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMDIFrameWnd::OnMDIActivate);
    m_idleUpdateTimer.setSingleShot(true);
    connect(&m_idleUpdateTimer, &QTimer::timeout, this, &CMDIFrameWnd::OnAboutToBlock);
    // The application and its event dispatcher must exist before the frame is made.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CMDIFrameWnd::OnAboutToBlock);
    qApp->installEventFilter(this);

    const auto hasActiveChild = [this](CCmdUI& cmdUI) { cmdUI.Enable(HasActiveChild()); };
    MapCommand(
        ID_WINDOW_NEW, [this] { OnWindowNew(); }, hasActiveChild);
    MapCommand(
        ID_WINDOW_CASCADE, [this] { m_pMdiArea->cascadeSubWindows(); }, hasActiveChild);
    MapCommand(
        ID_WINDOW_TILE_HORZ, [this] { m_pMdiArea->tileSubWindows(); }, hasActiveChild);
    MapCommand(
        ID_WINDOW_ARRANGE, [this] { OnArrangeIcons(); }, hasActiveChild);
}

// The disconnect keeps the dying area from calling OnMDIActivate, which would ask that same area
// for its current window.
CMDIFrameWnd::~CMDIFrameWnd()
{
    // The clip windows go while this frame is whole: their going activates others.
    disconnect(m_pMdiArea, nullptr, this, nullptr);
    delete m_pMdiArea;
    qDeleteAll(m_builtMenus);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    QMdiSubWindow* pWindow = m_pMdiArea->currentSubWindow();
    // currentSubWindow still answers while another application has the focus, so commands keep
    // their target. A window that is hidden, such as one being created, does not count as active.
    return pWindow && pWindow->isVisible() ? qobject_cast<CMDIChildWnd*>(pWindow) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pFrame)
{
    m_pMdiArea->setActiveSubWindow(pFrame);
    // Called directly so that the views and menus are up to date on return; if the signal has
    // already done it, OnMDIActivate sees the same frame and stops.
    OnMDIActivate();
}

QAction* CMDIFrameWnd::GetCommandAction(int nID)
{
    if (QAction* pAction = m_actions.value(nID))
        return pAction;
    // "Opens a clip\nOpen" gives the status tip, then the tool tip and text. With one part the
    // text stays empty until a menu or an update rule supplies it.
    const QStringList parts = LoadString(nID).split(u'\n');
    auto* pAction = new QAction(this);
    pAction->setStatusTip(parts.value(0));
    if (parts.size() > 1) {
        pAction->setToolTip(parts[1]);
        pAction->setText(parts[1]);
    }
    m_menuTexts.insert(nID, pAction->text());
    // Added to the window so that its keys work also when it is in no menu.
    addAction(pAction);
    connect(pAction, &QAction::triggered, this, [this, nID] { ExecuteCommand(nID); });
    m_actions.insert(nID, pAction);
    return pAction;
}

void CMDIFrameWnd::LoadAccelTable(std::span<const CAccelerator> accelerators)
{
    // setShortcuts replaces the whole list, so the keys of a command are gathered first; two rows
    // for one command would otherwise leave just the second.
    QHash<int, QList<QKeySequence>> keysByCommand;
    for (const CAccelerator& accelerator : accelerators)
        keysByCommand[accelerator.nID] << accelerator.keys;
    for (auto it = keysByCommand.cbegin(); it != keysByCommand.cend(); ++it)
        GetCommandAction(it.key())->setShortcuts(it.value());
}

void CMDIFrameWnd::SetDefaultMenu(const CMenuResource& menu)
{
    // m_defaultMenu keeps its address, which is the cache key, so the old menu would be found
    // again if the cache were kept. m_pShownMenu points into the cache and must be reset with it.
    qDeleteAll(m_builtMenus);
    m_builtMenus.clear();
    m_pShownMenu = nullptr;
    m_defaultMenu = menu;
    OnUpdateFrameMenu();
}

void CMDIFrameWnd::AddControlBar(int nID, QWidget* pBar)
{
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // main window is not shown. The bar must outlive this mapping.
    MapCommand(
        nID, [pBar] { pBar->setVisible(pBar->isHidden()); },
        [pBar](CCmdUI& cmdUI) { cmdUI.SetCheck(!pBar->isHidden()); });
}

std::array<CCmdTarget*, 5> CMDIFrameWnd::GetCommandRoute() const
{
    CMDIChildWnd* pFrame = MDIGetActive();
    CView* pView = pFrame ? pFrame->GetActiveView() : nullptr;
    CDocument* pDocument = pFrame ? pFrame->GetActiveDocument() : nullptr;
    CMultiDocTemplate* pTemplate = pFrame ? pFrame->GetDocTemplate() : nullptr;
    CCmdTarget* pDocCommands = pTemplate && pDocument ? pTemplate->GetDocumentCommands(*pDocument) : nullptr;
    // Without an active clip window the first three entries are null, and commands reach just this
    // frame and the application.
    return {pView, pDocCommands, pFrame, const_cast<CMDIFrameWnd*>(this), &m_app};
}

bool CMDIFrameWnd::ExecuteCommand(int nID)
{
    const auto route = GetCommandRoute();
    const bool bRan = RouteCommand(route, nID);
    // The update builds a route of its own, since the command may have closed or switched the clip
    // window.
    if (bRan) {
        UpdateCommandUI();
        FocusActiveView();
    }
    return bRan;
}

void CMDIFrameWnd::FocusActiveView()
{
    // Once a command's dialogs have gone, the keys go to the clip again, not
    // to nowhere; while one is still open, it keeps them.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    CMDIChildWnd* pFrame = MDIGetActive();
    CView* pView = pFrame ? pFrame->GetActiveView() : nullptr;
    if (pView && focusWidget() != pView)
        pView->setFocus(Qt::OtherFocusReason);
}

void CMDIFrameWnd::OnAboutToBlock()
{
    // At rest nothing happens, so nothing is updated and the loop sleeps.
    if (!m_bEventsSinceUpdate || m_idleUpdateTimer.isActive())
        return;
    // The first update runs at once. After that, 30 ms since the last one starts the timer for the
    // other 70, and its timeout comes back here.
    const qint64 elapsed = m_sinceUpdate.isValid() ? m_sinceUpdate.elapsed() : kIdleUpdateIntervalMs;
    if (elapsed >= kIdleUpdateIntervalMs)
        UpdateCommandUI();
    else
        m_idleUpdateTimer.start(int(kIdleUpdateIntervalMs - elapsed));
}

bool CMDIFrameWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The idle timer's own tick is no news.
    if (watched != &m_idleUpdateTimer)
        m_bEventsSinceUpdate = true;
    return QMainWindow::eventFilter(watched, event);
}

void CMDIFrameWnd::UpdateCommandUI()
{
    m_sinceUpdate.start();
    m_idleUpdateTimer.stop();
    // The menu comes before the loop: building it can add actions to m_actions and showing it
    // changes m_menuTexts, and both are read below. An update rule must not create actions, as
    // that would alter the container being walked.
    OnUpdateFrameMenu();
    OnUpdateFrameTitle();
    const auto route = GetCommandRoute();
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const CCmdUI state = QueryCommandState(route, it.key());
        QAction* pAction = it.value();
        pAction->setEnabled(state.IsEnabled());
        // A rule's text lasts while the rule sets it, but check mark and visibility keep their
        // last value when a rule says nothing about them.
        if (state.GetCheck()) {
            pAction->setCheckable(true);
            pAction->setChecked(*state.GetCheck());
        }
        pAction->setText(state.GetText().value_or(m_menuTexts.value(it.key())));
        if (state.GetVisible())
            pAction->setVisible(*state.GetVisible());
    }
    // What this update itself caused needs no update of its own.
    m_bEventsSinceUpdate = false;
}

void CMDIFrameWnd::SetMessageText(const QString& text)
{
    if (CStatusBar* pBar = GetMessageBar())
        pBar->SetPaneText(0, text);
}

QString CMDIFrameWnd::GetMessageText() const
{
    const CStatusBar* pBar = GetMessageBar();
    return pBar ? pBar->GetPaneText(0) : QString();
}

void CMDIFrameWnd::SetBaseTitle(const QString& title)
{
    m_strBaseTitle = title;
    OnUpdateFrameTitle();
}

bool CMDIFrameWnd::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // A prompt while the mouse is over a menu item or button; "Ready" once it leaves.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        SetMessageText(tip.isEmpty() ? LoadString(AFX_IDS_IDLEMESSAGE) : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMDIFrameWnd::closeEvent(QCloseEvent* event)
{
    // Nothing is closed before the questions are done, so a refusal leaves the documents open.
    if (!m_app.SaveAllModified()) {
        event->ignore();
        return;
    }
    m_app.CloseAllDocuments();
    QMainWindow::closeEvent(event);
}

CStatusBar* CMDIFrameWnd::GetMessageBar() const
{
    return findChild<CStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
}

void CMDIFrameWnd::OnMDIActivate()
{
    CMDIChildWnd* pFrame = MDIGetActive();
    if (pFrame == m_pActiveFrame)
        return;
    // The view that loses the activation hears it before the new one.
    const QPointer<CView> pOldView = m_pActiveView;
    const QPointer<CView> pNewView = pFrame ? pFrame->GetActiveView() : nullptr;
    // Both members are set before the views are told, so a nested call from a view finds the
    // change already made. The QPointers turn null if a view is destroyed by the other's handler.
    m_pActiveFrame = pFrame;
    m_pActiveView = pNewView;
    if (pOldView)
        pOldView->OnActivateView(false, pNewView, pOldView);
    if (pNewView)
        pNewView->OnActivateView(true, pNewView, pOldView);
    UpdateCommandUI();
}

void CMDIFrameWnd::OnUpdateFrameMenu()
{
    CMDIChildWnd* pFrame = MDIGetActive();
    const CMultiDocTemplate* pTemplate = pFrame ? pFrame->GetDocTemplate() : nullptr;
    const BuiltMenu& menu = GetBuiltMenu(pTemplate ? pTemplate->GetMenu() : m_defaultMenu);
    if (&menu != m_pShownMenu)
        ShowMenu(menu);
}

void CMDIFrameWnd::OnUpdateFrameTitle()
{
    CMDIChildWnd* pFrame = MDIGetActive();
    const CDocument* pDocument = pFrame ? pFrame->GetActiveDocument() : nullptr;
    // While a clip window is maximised Qt keeps the same "name - [clip]"
    // form in step with the clip window's title, so both agree and neither
    // sets it again.
    const QString title = MainFrameTitle(m_strBaseTitle, pDocument ? pFrame->windowTitle() : QString(),
                                         pDocument && pFrame->isMaximized());
    // Every set reaches the window system, whose answer wakes the loop
    // again, so set only what changed.
    if (title != windowTitle())
        setWindowTitle(title);
    const bool bModified = pDocument && pDocument->IsModified();
    if (bModified != isWindowModified())
        setWindowModified(bModified);
}

const CMDIFrameWnd::BuiltMenu& CMDIFrameWnd::GetBuiltMenu(const CMenuResource& resource)
{
    // The key is the address of the resource, so it must stay in place and unchanged while the
    // cache holds it.
    if (const BuiltMenu* pBuilt = m_builtMenus.value(&resource))
        return *pBuilt;
    auto* pBuilt = new BuiltMenu;
    const CRecentFileList* pRecentFiles = m_app.GetRecentFileList();
    // One item at least, so that an empty list still has its placeholder.
    const int nRecentItems = pRecentFiles ? qMax(pRecentFiles->GetSize(), 1) : 1;
    for (const CMenuPopup& popup : resource) {
        auto* pMenu = new QMenu(TranslatedMenuText(popup.strTitle), this);
        const std::function<void(QMenu*, const std::vector<CMenuItem>&)> addItems =
            [&](QMenu* pTo, const std::vector<CMenuItem>& items) {
                for (const CMenuItem& item : items) {
                    if (!item.subItems.empty()) {
                        addItems(pTo->addMenu(TranslatedMenuText(item.strText)), item.subItems);
                        continue;
                    }
                    if (item.nID == 0) {
                        pTo->addSeparator();
                        continue;
                    }
                    // The recent-file placeholder stands for the whole list.
                    const int nItems = item.nID == ID_FILE_MRU_FIRST ? nRecentItems : 1;
                    // The ids of the recent files follow one another: with a size of 4 the items
                    // get the first id and the next three. The resource text goes to the first of
                    // them.
                    for (int i = 0; i < nItems; ++i)
                        pTo->addAction(GetCommandAction(item.nID + i));
                    pBuilt->texts.insert(item.nID, TranslatedMenuText(item.strText));
                }
            };
        addItems(pMenu, popup.items);
        connect(pMenu, &QMenu::aboutToShow, this, &CMDIFrameWnd::UpdateCommandUI);
        if (IsWindowPopup(popup))
            connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] { FillWindowList(pMenu); });
        pBuilt->popups << pMenu;
    }
    m_builtMenus.insert(&resource, pBuilt);
    return *pBuilt;
}

void CMDIFrameWnd::ShowMenu(const BuiltMenu& menu)
{
    // clear takes the popups off the bar without deleting them, so a cached menu can be shown
    // again.
    menuBar()->clear();
    for (QMenu* pMenu : menu.popups)
        menuBar()->addMenu(pMenu);
    for (auto it = menu.texts.cbegin(); it != menu.texts.cend(); ++it)
        m_menuTexts.insert(it.key(), it.value());
    m_pShownMenu = &menu;
}

void CMDIFrameWnd::FillWindowList(QMenu* pMenu)
{
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* pWindow : m_pMdiArea->subWindowList()) {
        if (pWindow->isVisible())
            windows << pWindow;
    }
    if (windows.isEmpty())
        return;
    m_windowListActions << pMenu->addSeparator();
    QMdiSubWindow* pActive = MDIGetActive();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* pWindow = windows[i];
        QAction* pAction = pMenu->addAction(WindowMenuText(i, *pWindow));
        pAction->setCheckable(true);
        pAction->setChecked(pWindow == pActive);
        pAction->setStatusTip(LoadString(AFX_IDS_MDICHILD));
        connect(pAction, &QAction::triggered, this, [this, pWindow = QPointer<QMdiSubWindow>(pWindow)] {
            if (pWindow)
                m_pMdiArea->setActiveSubWindow(pWindow);
        });
        m_windowListActions << pAction;
    }
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pFrame = MDIGetActive();
    CMultiDocTemplate* pTemplate = pFrame ? pFrame->GetDocTemplate() : nullptr;
    if (pTemplate && pFrame->GetActiveDocument())
        pTemplate->CreateNewWindow(*this, *pFrame->GetActiveDocument());
}

void CMDIFrameWnd::OnArrangeIcons()
{
    // Minimised clip windows in rows along the bottom of the client area.
    const QRect area = m_pMdiArea->viewport()->rect();
    // bottomLeft is the last pixel row inside, so one is added: in an area 300 high at 0, y starts
    // at 300 and a window 30 high goes to 270.
    QPoint next = area.bottomLeft() + QPoint(0, 1);
    int nRowHeight = 0;
    for (QMdiSubWindow* pWindow : m_pMdiArea->subWindowList()) {
        if (!pWindow->isMinimized())
            continue;
        const QSize size = pWindow->size();
        // In an area 400 wide with windows of 160, the third would end at 480 and so starts a new
        // row, above the tallest window of the last one. A window wider than the area stays at the
        // start of its row.
        if (next.x() > area.left() && next.x() + size.width() > area.right() + 1) {
            next = QPoint(area.left(), next.y() - nRowHeight);
            nRowHeight = 0;
        }
        nRowHeight = qMax(nRowHeight, size.height());
        pWindow->move(next.x(), next.y() - size.height());
        next.rx() += size.width();
    }
}
