// The program's own dialogs of the clip view, driven while they are open.

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/view/image_file_filter.h"
#include "gui/view/qt_view_ui.h"
#include "tests/common/clip_files.h"

namespace {

// Runs act on the first widget of type T that shows up, polling until it
// does; gives up after five seconds, closing whatever is modal so that the
// test fails instead of hanging.
template <typename T>
void WhenShown(std::function<void(T*)> act, bool* pFound)
{
    // The timer has no parent, so both ways out free it with deleteLater(); a plain delete would
    // destroy it while its own timeout signal is still running.
    auto* pTimer = new QTimer;
    // The captures of a lambda that is not mutable are const, so the count sits behind a pointer.
    // At one tick every 10 ms the 501st miss comes after about five seconds.
    auto nTries = std::make_shared<int>(0);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, act, pFound, nTries] {
        // A menu is a popup while a dialog is modal, and a popup opened over a dialog lies on top
        // of it, so the popup is asked for first.
        QWidget* pWidget =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (auto* pShown = qobject_cast<T*>(pWidget)) {
            *pFound = true;
            pTimer->deleteLater();
            // Stopped before act runs, because act may let events through, and a second tick would
            // then run it again.
            pTimer->stop();
            act(pShown);
        } else if (++*nTries > 500) {
            pTimer->deleteLater();
            pTimer->stop();
            if (pWidget)
                pWidget->close();
        }
    });
    pTimer->start(10);
}

}  // namespace

// Each test arms WhenShown() first and then makes the call, which blocks until the armed action
// answers the dialog or menu. The found flag is checked afterwards, as a call that returned
// without showing anything would leave it false.
class TestQtViewUi : public QObject
{
    Q_OBJECT

private slots:
    void fileDialogOffersTheFiltersAndReturnsEveryChosenFile()
    {
        QTemporaryDir dir;
        const QStringList names{"b.png", "a.gif"};
        for (const QString& name : names)
            QVERIFY(WriteJpeg(dir.filePath(name), 2, 2, Qt::red));
        QWidget owner;
        bool bFound = false;
        // The start values differ from the expected ones, so an action that did not run cannot
        // pass the comparisons below.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptSave;
        QStringList nameFilters;
        QString selectedFilter;
        bool bHidesPatterns = false;
        WhenShown<QFileDialog>(
            [&](QFileDialog* pDialog) {
                mode = pDialog->fileMode();
                acceptMode = pDialog->acceptMode();
                nameFilters = pDialog->nameFilters();
                selectedFilter = pDialog->selectedNameFilter();
                bHidesPatterns = pDialog->testOption(QFileDialog::HideNameFilterDetails);
                pDialog->setDirectory(dir.path());
                // Quoted names with a space between them are how the dialog's name field takes
                // several files. b.png stands before a.gif here and in the result, so the order
                // typed has to be kept, not sorted.
                pDialog->selectFile(QStringLiteral("\"b.png\" \"a.gif\""));
                // accept() is protected in QFileDialog but public in QDialog; being virtual, the
                // call through the base still reaches the file dialog's own.
                static_cast<QDialog*>(pDialog)->accept();
            },
            &bFound);
        const QStringList chosen = CQtViewUi().GetOpenImageFiles(&owner);
        QVERIFY(bFound);
        QCOMPARE(chosen, (QStringList{dir.filePath("b.png"), dir.filePath("a.gif")}));
        QCOMPARE(mode, QFileDialog::ExistingFiles);
        QCOMPARE(acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(nameFilters, ImageNameFilters());
        // The list shows the display texts alone; the first one is chosen.
        QVERIFY(bHidesPatterns);
        QCOMPARE(selectedFilter, QStringLiteral("All Picture Files (*.*)"));
    }

    void cancelledFileDialogGivesNothing()
    {
        QWidget owner;
        bool bFound = false;
        WhenShown<QFileDialog>([](QFileDialog* pDialog) { pDialog->reject(); }, &bFound);
        QVERIFY(CQtViewUi().GetOpenImageFiles(&owner).isEmpty());
        QVERIFY(bFound);
    }

    void errorBoxHasTheErrorIconAndOk()
    {
        QWidget owner;
        bool bFound = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::CursorShape cursorShape = Qt::BlankCursor;
        WhenShown<QMessageBox>(
            [&](QMessageBox* pBox) {
                title = pBox->windowTitle();
                text = pBox->text();
                icon = pBox->icon();
                buttons = pBox->standardButtons();
                cursorShape = QGuiApplication::overrideCursor()->shape();
                pBox->button(QMessageBox::Ok)->click();
            },
            &bFound);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        CQtViewUi().ShowError(&owner, QStringLiteral("Adding image"),
                              QStringLiteral("Incorrect or unknown file format of file: \n/pics/x"));
        QVERIFY(bFound);
        QCOMPARE(title, QStringLiteral("Adding image"));
        QCOMPARE(text, QStringLiteral("Incorrect or unknown file format of file: \n/pics/x"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Answered with the normal pointer even inside the wait, which goes on after it.
        QCOMPARE(cursorShape, Qt::ArrowCursor);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Taken off again, since the override cursor belongs to the whole application and would
        // carry over into the tests that follow.
        QGuiApplication::restoreOverrideCursor();
    }

    void popupOpensAtThePointer()
    {
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        QMenu menu(&owner);
        menu.addAction(QStringLiteral("Next image"));
        QAction* pChosen = menu.addAction(QStringLiteral("Add image"));
        // A position on the screen. It has to leave room for the menu, as Qt shifts a menu that
        // would run over the edge.
        const QPoint point(300, 200);
        bool bFound = false;
        QRect shownAt;
        WhenShown<QMenu>(
            [&](QMenu* pMenu) {
                shownAt = pMenu->geometry();
                // Return triggers the active item, so the second one is made active first;
                // TrackPopupMenu() then has to hand back that very action.
                pMenu->setActiveAction(pChosen);
                QTest::keyClick(pMenu, Qt::Key_Return);
            },
            &bFound);
        QCOMPARE(CQtViewUi().TrackPopupMenu(menu, point), pChosen);
        QVERIFY(bFound);
        QCOMPARE(shownAt.topLeft(), point);
    }
};

QTEST_MAIN(TestQtViewUi)
#include "tst_qt_view_ui.moc"
