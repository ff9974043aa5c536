/*
 * Switches between two kinds of window on one document. Both entry points go through
 * ShowWindowOfKind, which climbs from the given view to its child frame and main frame, then
 * searches the template's frames for that document. A frame of the wanted kind is activated; the
 * callback that makes a new window runs only when the search finds none.
 */
#include "gui/view/light_table_window.h"

#include <functional>

#include "gui/framework/doc_template.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/view.h"
#include "gui/view/light_table_view.h"

namespace {

template <typename Window>
Window* Enclosing(const QWidget& widget)
{
    // The climb starts at the parent, so the widget itself is never the result.
    for (QWidget* pWidget = widget.parentWidget(); pWidget; pWidget = pWidget->parentWidget()) {
        if (auto* pWindow = qobject_cast<Window*>(pWidget))
            return pWindow;
    }
    return nullptr;
}

bool IsLightTable(const CMDIChildWnd& frame)
{
    // qobject_cast passes a null pointer through as null, so a frame without an active view counts
    // as a film window.
    return qobject_cast<CLightTableView*>(frame.GetActiveView()) != nullptr;
}

// Activates a window of the view's document whose view is a light table or
// not, as wanted; else makes one through create.
void ShowWindowOfKind(CView& from, bool bLightTable,
                      const std::function<void(CMultiDocTemplate&, CMDIFrameWnd&, CDocument&)>& create)
{
    CMDIChildWnd* pFrame = Enclosing<CMDIChildWnd>(from);
    CMDIFrameWnd* pMainFrame = Enclosing<CMDIFrameWnd>(from);
    CMultiDocTemplate* pTemplate = pFrame ? pFrame->GetDocTemplate() : nullptr;
    CDocument* pDocument = from.GetDocument();
    // Checked before the search because the template and document are dereferenced there.
    if (!pMainFrame || !pTemplate || !pDocument)
        return;
    for (CMDIChildWnd* pOther : pTemplate->GetFrames(*pDocument)) {
        if (IsLightTable(*pOther) == bLightTable) {
            pMainFrame->MDIActivate(pOther);
            pMainFrame->FocusActiveView();
            return;
        }
    }
    create(*pTemplate, *pMainFrame, *pDocument);
}

}  // namespace

void ShowLightTable(CView& from)
{
    ShowWindowOfKind(from, true, [](CMultiDocTemplate& docTemplate, CMDIFrameWnd& mainFrame, CDocument& document) {
        // Passing the factory is what makes the new window a light table; ShowFilmView leaves it
        // out.
        docTemplate.CreateNewWindow(mainFrame, document, CreateLightTableView);
    });
}

void ShowFilmView(CView& from)
{
    ShowWindowOfKind(from, false, [](CMultiDocTemplate& docTemplate, CMDIFrameWnd& mainFrame, CDocument& document) {
        docTemplate.CreateNewWindow(mainFrame, document);
    });
}
