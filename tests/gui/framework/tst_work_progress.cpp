/*
 * Checks that a progress window appears only when work takes longer than a set delay, and what it
 * then shows. The tests play the part of the work: they report the current file with SetFile and
 * call KeepResponding in between. The dialog is looked up as a child of the owner window, so its
 * absence can be checked as well as its texts, values and Cancel button.
 */
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "gui/framework/work_progress.h"

namespace {

QProgressDialog* FindDialog(QWidget& owner)
{
    // Gives null while no dialog has been created, which the test of quick work relies on.
    return owner.findChild<QProgressDialog*>();
}

// Keeps the work responding until the dialog's delay has passed.
void WaitPastTheDelay(CWorkProgress& progress)
{
    QElapsedTimer timer;
    timer.start();
    // Calls the object all the time instead of sleeping, as real work would. The extra 100 ms put
    // the last calls clearly beyond the delay.
    while (timer.elapsed() < CWorkProgress::kDelayMs + 100)
        progress.KeepResponding();
}

}  // namespace

class TestWorkProgress : public QObject
{
    Q_OBJECT

private slots:
    void quickWorkShowsNothing()
    {
        QWidget owner;
        owner.show();
        CWorkProgress progress(&owner, QStringLiteral("Adding images"), true);
        progress.SetFile(0, 3, QStringLiteral("/pictures/a.png"));
        progress.KeepResponding();
        QVERIFY(!progress.IsShown());
        QVERIFY(!FindDialog(owner));
        QVERIFY(!progress.WasCancelled());
    }

    void longWorkShowsCountAndNameAndCanBeCancelled_data()
    {
        QTest::addColumn<bool>("canCancel");
        QTest::newRow("import, with Cancel") << true;
        QTest::newRow("open, without Cancel") << false;
    }
    void longWorkShowsCountAndNameAndCanBeCancelled()
    {
        QFETCH(bool, canCancel);
        QWidget owner;
        owner.show();
        CWorkProgress progress(&owner, QStringLiteral("Adding images"), canCancel);
        progress.SetFile(0, 40, QStringLiteral("/pictures/first.png"));
        WaitPastTheDelay(progress);
        QVERIFY(progress.IsShown());
        // The index counts from zero: 6 is shown as "7 of 40" while the bar stands at 6, for the
        // six files already done. The folder is left out of the label.
        progress.SetFile(6, 40, QStringLiteral("/pictures/seventh picture.jpg"));
        QProgressDialog* pDialog = FindDialog(owner);
        QVERIFY(pDialog);
        QCOMPARE(pDialog->windowTitle(), QStringLiteral("Adding images"));
        QCOMPARE(pDialog->labelText(), QStringLiteral("7 of 40\nseventh picture.jpg"));
        QCOMPARE(pDialog->maximum(), 40);
        QCOMPARE(pDialog->value(), 6);
        // The dialog's only push button is Cancel, so finding none means that the work cannot be
        // cancelled.
        QCOMPARE(pDialog->findChild<QPushButton*>() != nullptr, canCancel);
        QVERIFY(!progress.WasCancelled());
        if (canCancel) {
            QTest::mouseClick(pDialog->findChild<QPushButton*>(), Qt::LeftButton);
            QVERIFY(progress.WasCancelled());
        }
    }
};

QTEST_MAIN(TestWorkProgress)
#include "tst_work_progress.moc"
