// The German and French catalogues against the texts the sources hold now
// (extracted afresh by the build): every text translated and finished, and
// every translation keeps what the program relies on: its placeholders, its
// lines, a menu item's shortcut and a mnemonic where the source has one.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a catalogue, filled by ReadCatalogue and judged by Fault.
struct Message {
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty when done
};

// context + '\x1f' + source → its translation; empty with the error when
// the file cannot be read.
QHash<QString, Message> ReadCatalogue(const QString& path, QString& error)
{
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // Relies on the order within the file: a context's name comes before its messages, and a
    // source before its translation. Both variables keep the last text read, so one context serves
    // all messages up to the next name.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // Read before the text, because readElementText moves the reader to the end element,
            // which has no attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms are child elements; by default readElementText raises an error on them,
            // here their texts are joined. A later entry with the same context and source replaces
            // the earlier one.
            messages.insert(context + u'\x1f' + source,
                            {xml.readElementText(QXmlStreamReader::IncludeChildElements), type});
        }
    }
    // Damaged XML leaves the entries read so far in the result, so callers must look at error
    // first. It is left untouched on success.
    if (xml.hasError())
        error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// The placeholders of a text, in order of their numbers.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // The sort goes by text, so "%10" comes before "%2"; that is enough for comparing two lists
    // sorted alike. Repeats stay in, so "%1 %1" differs from "%1", while "%2: %1" matches "%1 of
    // %2".
    found.sort();
    return found;
}

QString ShortcutPart(const QString& text)
{
    const qsizetype tab = text.indexOf(u'\t');
    // The tab belongs to the result: "&New\tCtrl+N" gives "\tCtrl+N".
    return tab < 0 ? QString() : text.mid(tab);
}

bool HasMnemonic(QString text)
{
    // "&&" shows a plain ampersand, so it goes first: "A && B" has no mnemonic left. The text is
    // taken by value because remove changes it in place.
    return text.remove(QStringLiteral("&&")).contains(u'&');
}

// What is wrong with a translation of source, empty when nothing.
QString Fault(const QString& source, const Message& message)
{
    // The checks stop at the first fault, so a text is reported with one reason. An entry not
    // marked as done is named by its type, whatever its text.
    if (!message.type.isEmpty())
        return message.type;
    if (message.translation.isEmpty() && !source.isEmpty())
        return QStringLiteral("empty");
    // Both lists go into a single arg call, which fills the two places in one pass. With chained
    // calls, a "%2" inside the first list would be replaced by the second.
    if (Placeholders(source) != Placeholders(message.translation))
        return QStringLiteral("placeholders %1 instead of %2")
            .arg(Placeholders(message.translation).join(u' '), Placeholders(source).join(u' '));
    // Lines are newlines plus one: "Save it\nSave" against "Speichern" gives "1 lines instead of
    // 2".
    if (source.count(u'\n') != message.translation.count(u'\n'))
        return QStringLiteral("%1 lines instead of %2")
            .arg(message.translation.count(u'\n') + 1)
            .arg(source.count(u'\n') + 1);
    if (ShortcutPart(source) != ShortcutPart(message.translation))
        return QStringLiteral("shortcut changed");
    if (HasMnemonic(source) != HasMnemonic(message.translation))
        return QStringLiteral("mnemonic lost or added");
    return QString();
}

}  // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    // The rules themselves, on made-up pairs.
    void faultFindsWhatTheProgramWouldMiss_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("bFault");
        QTest::newRow("good") << QStringLiteral("%1 of %2") << QStringLiteral("%1 von %2") << false;
        QTest::newRow("reordered") << QStringLiteral("%1 of %2") << QStringLiteral("%2: %1") << false;
        QTest::newRow("placeholder lost") << QStringLiteral("%1 of %2") << QStringLiteral("%1 von") << true;
        QTest::newRow("placeholder doubled") << QStringLiteral("%1") << QStringLiteral("%1 %1") << true;
        QTest::newRow("tooltip lost") << QStringLiteral("Save it\nSave") << QStringLiteral("Speichern") << true;
        QTest::newRow("shortcut changed") << QStringLiteral("&New\tCtrl+N") << QStringLiteral("&Neu\tStrg+N") << true;
        QTest::newRow("mnemonic lost") << QStringLiteral("&Open") << QStringLiteral("Öffnen") << true;
        QTest::newRow("escaped ampersand") << QStringLiteral("A && B") << QStringLiteral("A und B") << false;
        QTest::newRow("empty") << QStringLiteral("Ready") << QString() << true;
    }

    void faultFindsWhatTheProgramWouldMiss()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, bFault);
        // The empty type marks the pair as done, so Fault goes on to compare the texts.
        QCOMPARE(!Fault(source, {translation, QString()}).isEmpty(), bFault);
    }

    void everyTextIsTranslatedAndKeepsItsPlaceholders_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }

    void everyTextIsTranslatedAndKeepsItsPlaceholders()
    {
        QFETCH(QString, language);
        QString error;
        // Only the keys of this file are used below; its own translations are not judged.
        const QHash<QString, Message> extracted = ReadCatalogue(QStringLiteral(VELLIX_EXTRACTED_TS), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QHash<QString, Message> catalogue =
            ReadCatalogue(QStringLiteral(VELLIX_TS_DIR "/vellix_%1.ts").arg(language), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A catalogue of nothing would pass every check below.
        QVERIFY(extracted.size() > 100);
        QStringList faults;
        // Goes by the extracted texts, so an entry found only in the catalogue is passed over.
        // Faults are gathered first, so one run lists them all.
        for (auto it = extracted.cbegin(); it != extracted.cend(); ++it) {
            const QString context = it.key().section(u'\x1f', 0, 0);
            // Takes everything after the first separator, not just the second field.
            const QString source = it.key().section(u'\x1f', 1);
            const auto translated = catalogue.constFind(it.key());
            const QString fault = translated == catalogue.cend() ? QStringLiteral("missing (run update_translations)")
                                                                 : Fault(source, *translated);
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 \"%2\": %3").arg(context, source, fault);
        }
        // QHash has no fixed order; sorting keeps the message the same from run to run and groups
        // it by context.
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    }
};

QTEST_APPLESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
