#pragma once

#include <QString>
#include <QStringList>

// The filter of the image import dialog: pairs of display text and patterns,
// all separated by "|", ending in "||".
const QString& ImageFileFilter();

// A filter of that form as Qt's name filters: "display (patterns)" with the
// patterns separated by spaces. "*.*" becomes "*", so that files without an
// extension show too, as they do where "*.*" means every file.
QStringList QtNameFilters(const QString& filter);
