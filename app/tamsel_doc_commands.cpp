#include "app/tamsel_doc_commands.h"

#include <QApplication>

#include "app/html_code_dlg.h"
#include "doc/tamsel_doc.h"
#include "framework/cmd_target.h"
#include "res/resource_ids.h"

void MapTamselDocCommands(CTamselDoc& document, CCmdTarget& commands)
{
    // The result of the dialog is not looked at here.
    commands.MapCommand(ID_CLIP_SETTINGS, [&document] { document.EditSettings(); });
    commands.MapCommand(ID_SHOW_HTML_CODE, [&document] { ShowHtmlCode(document, QApplication::activeWindow()); });
}
