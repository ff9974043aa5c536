#pragma once

#include <QString>

// Why the text is not a value of the schema type xs:anyURI as the clip file's
// validator reads it (a percent sign without two hexadecimal digits after it,
// a second '#', a character a URI cannot hold); empty when it is one. The
// check is the validator's own, so a link it passes never fails a save.
QString AnyUriRefusalReason(const QString& text);
