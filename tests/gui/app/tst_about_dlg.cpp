/*
 * Checks the About dialog against fixed expectations: its title, texts and icon, the place and
 * size of its controls in dialog units, and the keys that close it. The first test reads the built
 * dialog and then shows it once to test the hidden OK button. The second is driven by shared key
 * rows and works on a shown, active window.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "gui/app/about_dlg.h"
#include "gui/framework/dialog_units.h"
#include "tests/common/dialog_keys.h"

class TestAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void dialogTemplate()
    {
        CAboutDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("About VELLIX"));
        QCOMPARE(dlg.objectName(), QStringLiteral("dialog100"));
        // Expected rectangles are mapped with base units taken from the dialog's own font, so the
        // comparisons hold whatever font the platform picks.
        const QSize baseUnits = GetDialogBaseUnits(dlg.font());
        QCOMPARE(dlg.size(), MapDialogRect(QRect(0, 0, 240, 55), baseUnits).size());
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());

        QCOMPARE(dlg.GetVersionLabel()->text(), QStringLiteral("VELLIX Version 2.9"));
        QCOMPARE(dlg.GetVersionLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(dlg.GetVersionLabel()->pos(), MapDialogRect(QRect(40, 10, 119, 8), baseUnits).topLeft());

        // The application icon at its own size.
        QCOMPARE(dlg.GetIcon()->pos(), MapDialogRect(QRect(11, 17, 20, 20), baseUnits).topLeft());
        const QImage icon(ResourcePath(QStringLiteral("ICON"), IDR_MAINFRAME));
        QCOMPARE(icon.size(), QSize(32, 32));
        // QImage comparison takes the format into account, so both sides are brought to ARGB32
        // first.
        QCOMPARE(dlg.GetIcon()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 icon.convertToFormat(QImage::Format_ARGB32));

        auto* pOk = qobject_cast<QPushButton*>(dlg.GetDlgItem(IDOK));
        QVERIFY(pOk);
        QCOMPARE(pOk->text(), QStringLiteral("OK"));
        QVERIFY(pOk->isDefault());
        QCOMPARE(pOk->geometry(), MapDialogRect(QRect(183, 7, 50, 14), baseUnits));
        // A child of an unshown window is never visible, so the check on OK means something only
        // after show().
        dlg.show();
        QVERIFY(!pOk->isVisible());
    }

    // Enter presses the hidden OK.
    void keysThatCloseIt_data() { AddKeysThatCloseADialog(); }

    void keysThatCloseIt()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // An ordinary letter must leave the dialog open; only then is the row's key tried.
        QTest::keyClick(&dlg, Qt::Key_A);
        QVERIFY(dlg.isVisible());
        QTest::keyClick(&dlg, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), result);
    }
};

QTEST_MAIN(TestAboutDlg)
#include "tst_about_dlg.moc"
