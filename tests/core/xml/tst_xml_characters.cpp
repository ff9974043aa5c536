/*
 * Runs one table of strings through ForbiddenXmlCharacterReason and ReplaceForbiddenXmlCharacters,
 * so that the check and the replacement are held to the same rules. A row gives the text, a part
 * of the expected reason and the text after replacement; an empty reason means that the text must
 * be accepted and stay unchanged.
 */
#include <QTest>

#include "core/xml/xml_characters.h"

class TestXmlCharacters : public QObject
{
    Q_OBJECT

private slots:
    void forbiddenCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");    // what the reason must name; empty: storable
        QTest::addColumn<QString>("replaced");  // the text with '_' for each forbidden character
        // Starts at U+0000, so the functions must go by the string's length and not stop at a null
        // character.
        for (char16_t c = 0; c < 0x20; ++c) {
            // The character stands between two letters at index 1, which the reason reports as
            // position 2, counting from 1.
            const QString text = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
            const bool allowed = c == u'\t' || c == u'\n' || c == u'\r';
            QTest::addRow("U+%04X", unsigned(c))
                << text
                << (allowed ? QString()
                            : QStringLiteral("control character U+%1 at position 2")
                                  .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0')))
                << (allowed ? text : QStringLiteral("a_b"));
        }
        QTest::newRow("U+FFFE") << QStringLiteral("x\uFFFE") << QStringLiteral("non-character U+FFFE at position 2")
                                << QStringLiteral("x_");
        QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) << QStringLiteral("non-character U+FFFF at position 1")
                                << QStringLiteral("_");
        QTest::newRow("lone high surrogate")
            << QStringLiteral("ab") + QChar(0xD83D) << QStringLiteral("unpaired surrogate U+D83D at position 3")
            << QStringLiteral("ab_");
        QTest::newRow("lone low surrogate")
            << QChar(0xDE00) + QStringLiteral("z") << QStringLiteral("unpaired surrogate U+DE00 at position 1")
            << QStringLiteral("_z");
        // Neither half has its partner behind it, so both are replaced, while the reason names the
        // first.
        QTest::newRow("pair in the wrong order")
            << QString(QChar(0xDE00)) + QChar(0xD83D) << QStringLiteral("U+DE00 at position 1") << QStringLiteral("__");
        QTest::newRow("surrogate pair") << QStringLiteral("a😀b") << QString() << QStringLiteral("a😀b");
        // U+FEFF is allowed, unlike its byte-swapped twin U+FFFE above.
        QTest::newRow("byte-order mark character")
            << QStringLiteral("\uFEFFname") << QString() << QStringLiteral("\uFEFFname");
        // Markup characters can be stored once escaped, so they are not forbidden.
        QTest::newRow("markup characters") << QStringLiteral("<&>\"']]>") << QString() << QStringLiteral("<&>\"']]>");
        QTest::newRow("U+FFFD") << QStringLiteral("\uFFFD") << QString() << QStringLiteral("\uFFFD");
        QTest::newRow("first of two is named")
            << QStringLiteral("ok\x01\x02") << QStringLiteral("U+0001 at position 3") << QStringLiteral("ok__");
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void forbiddenCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QFETCH(QString, replaced);
        const QString actual = ForbiddenXmlCharacterReason(text);
        // Every string contains the empty one, so an accepted text needs an exact comparison;
        // otherwise a wrongly given reason would pass.
        if (reason.isEmpty())
            QCOMPARE(actual, QString());
        else
            QVERIFY2(actual.contains(reason), qPrintable(actual));
        QCOMPARE(ReplaceForbiddenXmlCharacters(text, u'_'), replaced);
        // The line above has shown that this equals the function's output, so replacing once must
        // leave nothing forbidden.
        QCOMPARE(ForbiddenXmlCharacterReason(replaced), QString());
    }
};

QTEST_MAIN(TestXmlCharacters)
#include "tst_xml_characters.moc"
