#pragma once

#include <QStringList>

// The name filters of the picture import dialog, the first one chosen when it
// opens. Each is "<display text> (<patterns>)"; the dialog shows the display
// text alone. The first takes every file, also one without an extension.
QStringList ImageNameFilters();
