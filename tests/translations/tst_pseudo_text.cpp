#include <QTest>

#include "tools/pseudo_translation/pseudo_text.h"

class TestPseudoText : public QObject
{
    Q_OBJECT

private slots:
    // The program splits a command's string at "\n" and a menu item at
    // "\t": each part it shows is marked, the shortcut stays as it is.
    void marksEveryShownPart_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("pseudo");
        QTest::newRow("plain") << QStringLiteral("Ready") << QStringLiteral("⟦Ready⟧");
        QTest::newRow("placeholder") << QStringLiteral("%1 of %2") << QStringLiteral("⟦%1 of %2⟧");
        QTest::newRow("menu item") << QStringLiteral("&New\tCtrl+N") << QStringLiteral("⟦&New⟧\tCtrl+N");
        QTest::newRow("prompt and tooltip")
            << QStringLiteral("Create a new document\nNew") << QStringLiteral("⟦Create a new document⟧\n⟦New⟧");
        QTest::newRow("empty fields") << QStringLiteral("\nTamse\n\nDoc") << QStringLiteral("\n⟦Tamse⟧\n\n⟦Doc⟧");
        QTest::newRow("empty") << QString() << QString();
    }

    void marksEveryShownPart()
    {
        QFETCH(QString, source);
        QFETCH(QString, pseudo);
        QCOMPARE(PseudoText(source), pseudo);
    }
};

QTEST_APPLESS_MAIN(TestPseudoText)
#include "tst_pseudo_text.moc"
