#pragma once

#include <QChar>
#include <QString>

// Characters an XML 1.0 document cannot hold, not even as a character
// reference: C0 controls other than tab, line feed and carriage return,
// U+FFFE, U+FFFF and surrogates that are not part of a pair. A clip file
// with one of them is refused by every reader, so none may be written.

// Why the text cannot be stored in a clip file, naming the first such
// character and its position (counted from 1); empty when it can.
QString ForbiddenXmlCharacterReason(const QString& text);

// The text with each such character replaced by the replacement.
QString ReplaceForbiddenXmlCharacters(const QString& text, QChar replacement);
