#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

#include "gui/framework/mdi_frame_wnd.h"

class CStatusBar;
class CWinApp;
class QToolBar;

// The program's main window: menus IDR_MAINFRAME and IDR_TAMSETYPE, accelerators IDR_MAINFRAME, the
// dockable toolbar IDR_MAINFRAME with its three image lists, and the status bar with
// the message pane and the CAP, NUM and SCRL indicators. Clip files dropped on
// it are opened; pictures dropped on it while no clip is open make a new clip
// (with a clip open they go to the clip view they are dropped on).
class CMainFrame : public CMDIFrameWnd
{
    Q_OBJECT

public:
    explicit CMainFrame(CWinApp& app);

    // Shows the text in the message pane at once; it stays until a command
    // prompt or "Ready" replaces it.
    void SetStatusText(const QString& text);

    QToolBar* GetToolBar() const { return m_wndToolBar; }
    CStatusBar* GetStatusBar() const { return m_wndStatusBar; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AcceptDrag(QDropEvent* event);
    void AddToNewClip(const QStringList& pictureFiles);
    void CreateToolBar();
    void CreateStatusBar();
    void SetToolbarImageLists(int nNormalBitmap, int nDisabledBitmap, int nHotBitmap);

    CStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QList<QPixmap> m_imlDisabled;
    QList<QPixmap> m_imlHot;
    QList<QPixmap> m_imlNormal;
};
