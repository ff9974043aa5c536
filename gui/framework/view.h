#pragma once

#include <QWidget>

#include "gui/framework/cmd_target.h"

class CDocument;
class QPainter;

// A view: the window inside a child frame that shows one document. It is
// first on the command route while its frame is active. The document outlives
// all of its views.
class CView : public QWidget, public CCmdTarget
{
    Q_OBJECT

public:
    explicit CView(CDocument& document, QWidget* parent = nullptr);

    CDocument* GetDocument() const { return m_pDocument; }

    // Once the frame holds the view, before it is shown.
    virtual void OnInitialUpdate() {}
    // When the view's frame becomes the active clip window or stops being it;
    // the view that lost the activation hears it first.
    virtual void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView);

protected:
    // When the document's content changed (UpdateAllViews); pSender is the
    // view that changed it, or null. The base redraws the whole view.
    virtual void OnUpdate(const QObject* pSender);

    // Draws the whole client area.
    virtual void OnDraw(QPainter& painter) = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    CDocument* m_pDocument;
};
