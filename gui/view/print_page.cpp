/*
 * Prints through one painter, ending it before asking the printer for errors, since finishing can
 * itself fail.
 */
#include "gui/view/print_page.h"

#include <QPainter>
#include <QPrinter>

bool PrintPage(QPrinter& printer, const std::function<void(QPainter&)>& draw)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    draw(painter);
    return painter.end() && printer.printerState() != QPrinter::Error;
}
