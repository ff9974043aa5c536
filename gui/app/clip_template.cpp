/*
 * Bundles the factories for a clip's document, frame and view with its menu and command map into
 * one template, which calls them whenever it needs a new piece.
 */
#include "gui/app/clip_template.h"

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/app/child_frame.h"
#include "gui/app/frame_resources.h"
#include "gui/app/tamsel_doc_commands.h"
#include "gui/framework/doc_template.h"

std::unique_ptr<CMultiDocTemplate> CreateClipTemplate(IClipUi& ui, std::function<CView*(CDocument&)> createView)
{
    CMultiDocTemplate::Classes classes;
    // The factory keeps a reference to ui and each document gets its address, so ui must outlive
    // both the template and its documents.
    classes.createDocument = [&ui] {
        auto pDoc = std::make_unique<CTamselDoc>(&ui);
        // The program keeps clips open for hours: their copies are claimed.
        pDoc->SetClaimsCopies(true);
        return pDoc;
    };
    // The template makes only clip documents.
    classes.mapDocumentCommands = [](CDocument& document, CCmdTarget& commands) {
        MapTamselDocCommands(static_cast<CTamselDoc&>(document), commands);
    };
    classes.createFrame = [] { return new CChildFrame; };
    classes.createView = std::move(createView);
    return std::make_unique<CMultiDocTemplate>(IDR_TAMSETYPE, std::move(classes), ClipWindowMenu());
}
