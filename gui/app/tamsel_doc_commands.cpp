#include "gui/app/tamsel_doc_commands.h"

#include <QApplication>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/app/html_code_dlg.h"
#include "gui/framework/cmd_target.h"

void MapTamselDocCommands(CTamselDoc& document, CCmdTarget& commands)
{
    // The result of the dialog is not looked at here.
    commands.MapCommand(ID_CLIP_SETTINGS, [&document] { document.EditSettings(); });
    commands.MapCommand(ID_SHOW_HTML_CODE, [&document] { ShowHtmlCode(document, QApplication::activeWindow()); });
}
