/*
 * Turns a document's change signal into a repaint and hands painting to the derived class's
 * OnDraw.
 */
#include "gui/framework/view.h"

#include <QPainter>

#include "core/framework/document.h"

CView::CView(CDocument& document, QWidget* parent) : QWidget(parent), m_pDocument(&document)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(&document, &CDocument::contentChanged, this, &CView::OnUpdate);
}

void CView::OnUpdate(const QObject*)
{
    update();
}

void CView::OnActivateView(bool bActivate, CView* pActivateView, CView*)
{
    // A view losing the activation is called too, so both conditions are needed before taking the
    // focus.
    if (bActivate && pActivateView == this)
        setFocus(Qt::ActiveWindowFocusReason);
}

void CView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}
