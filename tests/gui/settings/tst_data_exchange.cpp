/*
 * Checks that CDataExchange carries numbers and texts between variables and line edits in the
 * direction its second constructor argument gives: false fills the fields, true reads them back.
 * The first test makes a round trip through the same fields and variables. The second feeds in a
 * text that is no number and looks at what the refusal leaves behind.
 */
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "gui/settings/data_exchange.h"

class TestDataExchange : public QObject
{
    Q_OBJECT

private slots:
    void numbersAndTextsGoBothWays()
    {
        QDialog dialog;
        QLineEdit number(&dialog);
        QLineEdit text(&dialog);
        // The largest quint32, 2^32 - 1; a detour through a signed int would show it as -1.
        quint32 nValue = 4294967295u;
        QString strValue = QStringLiteral("clip");

        const CDataExchange toFields(&dialog, false);
        QVERIFY(toFields.Unsigned(&number, nValue, QStringLiteral("Width")));
        QVERIFY(toFields.Text(&text, strValue));
        QCOMPARE(number.text(), QStringLiteral("4294967295"));
        QCOMPARE(text.text(), QStringLiteral("clip"));

        number.setText(QStringLiteral(" 12 "));
        text.setText(QStringLiteral("  other "));
        const CDataExchange toMembers(&dialog, true);
        QVERIFY(toMembers.Unsigned(&number, nValue, QStringLiteral("Width")));
        QVERIFY(toMembers.Text(&text, strValue));
        QCOMPARE(nValue, 12u);
        QCOMPARE(strValue, QStringLiteral("  other "));  // texts are taken as typed
    }

    void unreadableNumberIsRefusedWithoutBlocking()
    {
        QDialog dialog;
        QLineEdit number(&dialog);
        dialog.show();
        number.setText(QStringLiteral("ten"));
        // Differs from 0, so a refused read that cleared the variable would be noticed.
        quint32 value = 5;

        QVERIFY(!CDataExchange(&dialog, true).Unsigned(&number, value, QStringLiteral("Delay")));
        QCOMPARE(value, 5u);
        QCOMPARE(dialog.focusWidget(), &number);
        QCOMPARE(number.selectedText(), QStringLiteral("ten"));
        // Still visible after Unsigned has returned, so the message was opened without waiting for
        // an answer.
        auto* box = dialog.findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->text(), QStringLiteral("Delay must be a whole number from 0 to 4294967295."));
        box->close();
    }
};

QTEST_MAIN(TestDataExchange)
#include "tst_data_exchange.moc"
