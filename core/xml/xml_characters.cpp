/*
 * Finds the UTF-16 code units that XML cannot hold, to explain the first one or to replace them
 * all. Both public functions rely on IsForbiddenAt, so they agree on what is forbidden.
 */
#include "core/xml/xml_characters.h"

#include <QCoreApplication>

namespace {

// Whether the code unit at index is (part of) a character XML forbids; the
// halves of a surrogate pair are allowed.
bool IsForbiddenAt(const QString& text, qsizetype index)
{
    const char16_t c = text.at(index).unicode();
    if (c < 0x20)
        return c != u'\t' && c != u'\n' && c != u'\r';
    if (c == 0xFFFE || c == 0xFFFF)
        return true;
    // A high surrogate needs a low one right after it, and a low one needs a high one right before
    // it. In high, high, low only the first unit is forbidden.
    if (QChar::isHighSurrogate(c))
        return index + 1 >= text.size() || !text.at(index + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return index == 0 || !text.at(index - 1).isHighSurrogate();
    return false;
}

}  // namespace

QString ForbiddenXmlCharacterReason(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsForbiddenAt(text, i))
            continue;
        const QChar c = text.at(i);
        const QString what = c.isSurrogate() ? QCoreApplication::translate("XmlCharacters", "an unpaired surrogate")
                             : c.unicode() < 0x20
                                 ? QCoreApplication::translate("XmlCharacters", "the control character")
                                 : QCoreApplication::translate("XmlCharacters", "the non-character");
        // Padded to four digits: "ab" followed by U+000B is reported as U+000B at position 3.
        const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        return QCoreApplication::translate("XmlCharacters",
                                           "It holds %1 U+%2 at position %3, which a clip file (XML) cannot store.")
            .arg(what, code)
            .arg(i + 1);
    }
    return QString();
}

QString ReplaceForbiddenXmlCharacters(const QString& text, QChar replacement)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        // Judged on the untouched input, so a replacement already written cannot affect its
        // neighbour. Units are swapped one for one, which keeps the length.
        if (IsForbiddenAt(text, i))
            result[i] = replacement;
    }
    return result;
}
