#include "gui/framework/view.h"

#include <QPainter>

CView::CView(CDocument& document, QWidget* parent) : QWidget(parent), m_pDocument(&document)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CView::OnActivateView(bool bActivate, CView* pActivateView, CView*)
{
    if (bActivate && pActivateView == this)
        setFocus(Qt::ActiveWindowFocusReason);
}

void CView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}
