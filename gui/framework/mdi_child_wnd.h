#pragma once

#include <QMdiSubWindow>
#include <QPointer>

#include "gui/framework/cmd_target.h"
#include "gui/framework/doc_template.h"
#include "gui/framework/view.h"

class CDocument;

// A clip window inside the main frame's client area: one view of one
// document. The document template creates it, puts the view in and destroys
// the document with its last frame.
class CMDIChildWnd : public QMdiSubWindow, public CCmdTarget
{
    Q_OBJECT

public:
    explicit CMDIChildWnd(QWidget* parent = nullptr);
    ~CMDIChildWnd() override;

    CView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const { return m_pDocument; }
    CMultiDocTemplate* GetDocTemplate() const { return m_pTemplate; }

    // The frame holds its view and sits, still hidden, in the client area.
    virtual void OnCreate() {}

protected:
    // The last frame of a modified document asks whether to save it first.
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CMultiDocTemplate;
    void Attach(CMultiDocTemplate& docTemplate, CDocument& document, CView* pView);

    QPointer<CMultiDocTemplate> m_pTemplate;
    CDocument* m_pDocument = nullptr;
    QPointer<CView> m_pView;
};
