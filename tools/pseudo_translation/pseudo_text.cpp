/*
 * Splits a text into lines, brackets what stands before each line's first tab and rejoins them;
 * empty parts get no brackets.
 */
#include "tools/pseudo_translation/pseudo_text.h"

#include <QStringList>

QString PseudoText(const QString& source)
{
    QStringList lines = source.split(u'\n');
    for (QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        const QString text = tab < 0 ? line : line.left(tab);
        if (!text.isEmpty())
            line = kPseudoOpen + text + kPseudoClose + (tab < 0 ? QString() : line.mid(tab));
    }
    return lines.join(u'\n');
}
