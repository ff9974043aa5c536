#pragma once

#include <QString>

// The program's string table: the text of string resource `id`, empty when
// there is none.
QString LoadString(int id);
