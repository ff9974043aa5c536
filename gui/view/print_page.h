#pragma once

#include <functional>

class QPainter;
class QPrinter;

// Prints one page on the printer as draw paints it, in the printer's pixels
// from the page's top-left corner. False when the job could not start or the
// printer reported an error (a PDF file that cannot be written).
bool PrintPage(QPrinter& printer, const std::function<void(QPainter&)>& draw);
