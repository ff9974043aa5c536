#pragma once

#include <QString>

// The player page: the HTML that embeds xml.swf in a box of width × height
// pixels and passes it the clip file's name. 21 lines joined by CR LF, no
// line break after the last.
QString BuildPlayerPage(qint32 width, qint32 height, const QString& clipFileName);
