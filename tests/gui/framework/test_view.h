#pragma once

#include <QPainter>
#include <QStringList>

#include "gui/framework/view.h"

// A view that draws nothing but white and records its activations; a test maps
// the commands it should take.
class CTestView : public CView
{
public:
    using CView::CView;

    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override
    {
        CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
        activations << (bActivate ? QStringLiteral("activate") : QStringLiteral("deactivate"));
    }

    QStringList activations;

protected:
    void OnDraw(QPainter& painter) override { painter.fillRect(rect(), Qt::white); }
};
