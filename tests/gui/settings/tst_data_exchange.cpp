#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "gui/settings/data_exchange.h"

Q_DECLARE_METATYPE(std::optional<quint32>)

class TestDataExchange : public QObject
{
    Q_OBJECT

private slots:
    void parseUnsigned_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<quint32>>("number");
        const std::optional<quint32> none;
        QTest::newRow("zero") << "0" << std::optional<quint32>(0);
        QTest::newRow("blanks around") << "  42\t" << std::optional<quint32>(42);
        QTest::newRow("leading zeros") << "007" << std::optional<quint32>(7);
        QTest::newRow("largest") << "4294967295" << std::optional<quint32>(4294967295u);
        QTest::newRow("one too large") << "4294967296" << none;
        QTest::newRow("far too large") << "99999999999999999999999" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("only blanks") << "   " << none;
        QTest::newRow("minus") << "-1" << none;
        QTest::newRow("plus") << "+1" << none;
        QTest::newRow("letters") << "abc" << none;
        QTest::newRow("trailing letter") << "12a" << none;
        QTest::newRow("decimal point") << "1.5" << none;
        QTest::newRow("blank inside") << "1 2" << none;
        QTest::newRow("other script's digits") << QString::fromUtf8("\u0663") << none;
    }
    void parseUnsigned()
    {
        QFETCH(QString, text);
        QTEST(ParseUnsigned(text), "number");
    }

    void numbersAndTextsGoBothWays()
    {
        QDialog dialog;
        QLineEdit number(&dialog);
        QLineEdit text(&dialog);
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
        quint32 value = 5;

        QVERIFY(!CDataExchange(&dialog, true).Unsigned(&number, value, QStringLiteral("Delay")));
        QCOMPARE(value, 5u);
        QCOMPARE(dialog.focusWidget(), &number);
        QCOMPARE(number.selectedText(), QStringLiteral("ten"));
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
