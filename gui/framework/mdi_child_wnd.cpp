/*
 * Binds one view and document to a sub-window and lets the template decide over its closing and
 * learn of its end.
 */
#include "gui/framework/mdi_child_wnd.h"

#include <QCloseEvent>

#include "gui/framework/doc_template.h"

CMDIChildWnd::CMDIChildWnd(QWidget* parent) : QMdiSubWindow(parent)
{
    // A closed window is deleted, not just hidden, so its destructor runs and the template can let
    // the document go.
    setAttribute(Qt::WA_DeleteOnClose);
}

CMDIChildWnd::~CMDIChildWnd()
{
    // The view goes before the document it shows may go with this frame.
    delete m_pView;
    if (m_pTemplate)
        m_pTemplate->OnFrameDestroyed(this);
}

void CMDIChildWnd::Attach(CMultiDocTemplate& docTemplate, CDocument& document, CView* pView)
{
    m_pTemplate = &docTemplate;
    m_pDocument = &document;
    m_pView = pView;
    setWidget(pView);
}

void CMDIChildWnd::closeEvent(QCloseEvent* event)
{
    if (m_pTemplate && !m_pTemplate->CanCloseFrame(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}
