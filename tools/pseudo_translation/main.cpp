// Reads a catalogue that lupdate extracted and writes it back with every
// message translated into its pseudo-translation, for lrelease to compile:
//   vellix-pseudo-translation <extracted.ts> <pseudo.ts>
#include <cstdio>

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "tools/pseudo_translation/pseudo_text.h"

namespace {

// Copies the catalogue element by element; a message's translation is
// replaced by the pseudo-translation of its source.
bool Convert(QXmlStreamReader& in, QXmlStreamWriter& out)
{
    // Carries the latest source text forward to the translation element after it, so the catalogue
    // must list a message's source before its translation.
    QString source;
    bool bNumerus = false;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && in.name() == QLatin1String("message")) {
            // Read afresh at each message, so a plural message does not make the next one plural.
            bNumerus = in.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            out.writeCurrentToken(in);
        } else if (in.isStartElement() && in.name() == QLatin1String("source")) {
            // Consumes everything up to the closing tag, so the whole element has to be written
            // here; no end token reaches the copying branch.
            source = in.readElementText();
            out.writeTextElement(QStringLiteral("source"), source);
        } else if (in.isStartElement() && in.name() == QLatin1String("translation")) {
            // Drops the old translation with its child elements and closing tag. The new start tag
            // gets no attributes, so a mark such as type="unfinished" is not carried over.
            in.skipCurrentElement();
            out.writeStartElement(QStringLiteral("translation"));
            if (bNumerus) {
                // Both plural forms get the same text.
                out.writeTextElement(QStringLiteral("numerusform"), PseudoText(source));
                out.writeTextElement(QStringLiteral("numerusform"), PseudoText(source));
            } else
                out.writeCharacters(PseudoText(source));
            out.writeEndElement();
        } else if (!in.isDTD())
            out.writeCurrentToken(in);
    }
    // A malformed or truncated catalogue also ends the loop, so only the error state tells it from
    // a complete one.
    return !in.hasError();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: vellix-pseudo-translation EXTRACTED.ts PSEUDO.ts\n", stderr);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vellix-pseudo-translation: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader in(&input);
    QXmlStreamWriter out(&output);
    out.setAutoFormatting(true);
    // When conversion fails, commit is not reached, and QSaveFile leaves a file already at the
    // output path as it was.
    if (!Convert(in, out) || !output.commit()) {
        std::fprintf(stderr, "vellix-pseudo-translation: %s is no catalogue: %s\n", argv[1],
                     qPrintable(in.errorString()));
        return 1;
    }
    return 0;
}
