/*
 * Runs CTamselDoc::EditSettings against the real settings dialog and checks what reaches the
 * document. EditSettings asks the RecordingClipUi, whose settingsDialog hook hands the values to
 * the dialog; the test's act then types or presses keys, and OK or Cancel ends the run. An
 * accepted run returns true and its values land in the document, while a cancelled one returns
 * false. Temporary folders show what was created on disk. The last test goes through the program's
 * modal run instead of RunAsUser.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/clip/tamsel_doc.h"
#include "dialog_driver.h"
#include "tests/common/clip_name_rule.h"
#include "tests/common/recording_clip_ui.h"

namespace {

using UserActions = std::function<void(CClipSettingsDlg&)>;

// A clip whose settings dialog is the real one, acted on by the test.
struct ClipWithDialog {
    ClipWithDialog()
    {
        // act and button are read when the dialog is asked for, not here, so a test may set them
        // after construction. The hook keeps this, and doc keeps the address of ui, so an instance
        // has to stay where it was built.
        ui.settingsDialog = [this](ClipSettings& values) { return RunAsUser(values, act, button); };
    }

    // Declared before doc, which is given its address: members are built in this order and
    // destroyed in reverse, so ui outlives doc.
    RecordingClipUi ui;
    CTamselDoc doc{&ui};
    UserActions act;
    int button = IDOK;
};

// Changes the clip's parameters the way the program does: as one value.
template <typename Change>
void ChangeParameters(CTamselDoc& doc, Change change)
{
    // The change is made on a local copy, so the document takes it over in SetParameters and not
    // field by field.
    ClipParameters parameters = doc.GetParameters();
    change(parameters);
    doc.SetParameters(parameters);
}

}  // namespace

class TestEditSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // The rows and their "entered" and "expected" columns come from the shared header
    // clip_name_rule.h, so a change of the rule there reaches this test too.
    void clipNameTyped_data() { AddClipNameRuleRows(); }
    void clipNameTyped()
    {
        QFETCH(QString, entered);
        QTemporaryDir root;
        ClipWithDialog clip;
        clip.act = [&](CClipSettingsDlg& dialog) {
            Retype(dialog, IDC_WORK_DIR, root.path());
            Retype(dialog, IDC_CLIP_NAME, entered);
        };
        QVERIFY(clip.doc.EditSettings());
        QTEST(clip.doc.GetClipName(), "expected");
        // The path is put together from a folder typed without a trailing separator, so exactly
        // one slash has to stand between folder and name.
        QCOMPARE(clip.doc.GetPathName(), root.path() + u'/' + clip.doc.GetClipName());
        QCOMPARE(clip.doc.GetTitle(), clip.doc.GetClipName());
    }

    void workDirectoryTyped_data()
    {
        QTest::addColumn<QString>("typed");  // below a fresh folder; empty stays empty
        QTest::addColumn<QString>("workDir");
        QTest::newRow("no trailing separator") << "clips"
                                               << "clips/";
        QTest::newRow("trailing separator") << "clips/"
                                            << "clips/";
        QTest::newRow("empty is the folder worked in last") << ""
                                                            << "last/";
    }
    void workDirectoryTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, workDir);
        QTemporaryDir root;
        const QString base = root.path() + u'/';
        // "last" is made beforehand but "clips" is not, so in the "clips" rows the isDir check at
        // the end shows that accepting the dialog created the folder.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("last")));
        ClipWithDialog clip;
        clip.ui.lastWorkDir = base + QStringLiteral("last");
        clip.act = [&](CClipSettingsDlg& dialog) {
            // An empty entry has to stay empty: with base in front it would name the temporary
            // folder itself, and the fallback to lastWorkDir would go untested.
            Retype(dialog, IDC_WORK_DIR, typed.isEmpty() ? QString() : base + typed);
        };
        QVERIFY(clip.doc.EditSettings());
        QCOMPARE(clip.doc.GetWorkDir(), base + workDir);
        QVERIFY(QFileInfo(base + workDir).isDir());
    }

    void okWithoutChangeMarksModifiedAndCreatesTheFolder()
    {
        QTemporaryDir root;
        // Just a path, with nothing made on disk; act stays unset as well, so the folder can come
        // from nothing but the accepted dialog.
        const QString missing = root.filePath(QStringLiteral("not-yet"));
        ClipWithDialog clip;
        clip.doc.SetWorkDir(missing);
        // Taken before the dialog runs, because accepting it adds the ".xml" ending even to a name
        // nobody touched.
        const QString name = clip.doc.GetClipName();
        QVERIFY(clip.doc.EditSettings());
        QVERIFY(clip.doc.IsModified());
        QVERIFY(QFileInfo(missing).isDir());
        QCOMPARE(clip.doc.GetClipName(), name + QStringLiteral(".xml"));
        // Nothing is written yet: the recent-file list waits for the save.
        QVERIFY(clip.ui.recentFiles.isEmpty());
        // The starting values have to survive the trip into the fields and back.
        QCOMPARE(clip.doc.GetParameters().width, 130);
        QCOMPARE(clip.doc.GetParameters().height, 100);
        QCOMPARE(clip.doc.GetParameters().effect, 11);
        QCOMPARE(clip.doc.GetParameters().linkUrl, CTamselDoc::DefaultLinkUrl());
    }

    void cancelChangesNothingAndCreatesNothing_data()
    {
        QTest::addColumn<bool>("browseFirst");
        QTest::newRow("fields typed over") << false;
        QTest::newRow("folder chosen with ...") << true;
    }
    void cancelChangesNothingAndCreatesNothing()
    {
        QFETCH(bool, browseFirst);
        QTemporaryDir root;
        const QString wanted = root.filePath(QStringLiteral("wanted"));
        ClipWithDialog clip;
        // This folder does not exist either, so the empty listing at the end covers both the
        // folder the document had and the one entered.
        clip.doc.SetWorkDir(root.filePath(QStringLiteral("missing")));
        clip.button = IDCANCEL;
        clip.act = [&](CClipSettingsDlg& dialog) {
            if (browseFirst) {
                // Stands in for the folder picker and answers at once with the wanted path,
                // whatever it is asked.
                dialog.SetFolderChooser([&](QWidget*, const QString&, const QString&) { return wanted; });
                Press(dialog, IDC_BROWSE_WORK_DIR);
                // A failing QCOMPARE returns from this lambda, not from the test: the failure is
                // recorded, the fields below stay untouched and the test function runs on.
                QCOMPARE(Edit(dialog, IDC_WORK_DIR)->text(), wanted);
            } else {
                Retype(dialog, IDC_WORK_DIR, wanted);
            }
            Retype(dialog, IDC_CLIP_NAME, QStringLiteral("other"));
            Retype(dialog, IDC_LINK_URL, QStringLiteral("http://example.org/"));
            // The numbers typed here differ from the starting values 130, 100, 2 and 2, and index
            // 5 from effect 11, so a value that leaked through Cancel would be seen.
            Retype(dialog, IDC_IMAGE_WIDTH, QStringLiteral("1"));
            Retype(dialog, IDC_IMAGE_HEIGHT, QStringLiteral("2"));
            Retype(dialog, IDC_PAUSE_TIME, QStringLiteral("3"));
            Retype(dialog, IDC_SPEED, QStringLiteral("4"));
            dialog.GetEffectList()->setCurrentIndex(5);
        };
        const QString name = clip.doc.GetClipName();
        QVERIFY(!clip.doc.EditSettings());
        QCOMPARE(clip.doc.GetWorkDir(), root.filePath(QStringLiteral("missing")) + u'/');
        QCOMPARE(clip.doc.GetClipName(), name);
        QCOMPARE(clip.doc.GetParameters().linkUrl, CTamselDoc::DefaultLinkUrl());
        QCOMPARE(clip.doc.GetParameters().width, 130);
        QCOMPARE(clip.doc.GetParameters().height, 100);
        QCOMPARE(clip.doc.GetParameters().pauseTime, 2);
        QCOMPARE(clip.doc.GetParameters().speed, 2);
        QCOMPARE(clip.doc.GetParameters().effect, 11);
        QVERIFY(!clip.doc.IsModified());
        QVERIFY(clip.ui.recentFiles.isEmpty());
        QVERIFY(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void signedNumbersShowBitForBit()
    {
        QTemporaryDir root;
        ClipWithDialog clip;
        clip.doc.SetWorkDir(root.path());
        // The fields hold unsigned 32-bit numbers: -1 is shown as 2^32 - 1 = 4294967295 and -2 as
        // 4294967294. Reading them back has to give the same bits, hence the same negative values.
        ChangeParameters(clip.doc, [](ClipParameters& parameters) {
            parameters.width = -1;
            parameters.speed = -2;
        });
        QString shownWidth;
        QString shownSpeed;
        clip.act = [&](CClipSettingsDlg& dialog) {
            shownWidth = Edit(dialog, IDC_IMAGE_WIDTH)->text();
            shownSpeed = Edit(dialog, IDC_SPEED)->text();
        };
        QVERIFY(clip.doc.EditSettings());
        QCOMPARE(shownWidth, QStringLiteral("4294967295"));
        QCOMPARE(shownSpeed, QStringLiteral("4294967294"));
        QCOMPARE(clip.doc.GetParameters().width, -1);
        QCOMPARE(clip.doc.GetParameters().speed, -2);
    }

    void fadeShownAndZoomInChosen()
    {
        QTemporaryDir root;
        ClipWithDialog clip;
        clip.doc.SetWorkDir(root.path());
        QString selected;
        bool pictureShown = false;
        clip.act = [&](CClipSettingsDlg& dialog) {
            selected = dialog.GetEffectList()->currentText();
            // Taken before the keys are pressed, while effect 11 is still selected; afterwards the
            // picture could belong to another effect.
            pictureShown =
                SamePixels(dialog.GetEffectPicture()->pixmap().toImage(), CClipSettingsDlg::GetEffectBitmaps()[11]);
            // Two steps down from index 11 select 13, the effect expected in the document.
            QTest::keyClick(dialog.GetEffectList(), Qt::Key_Down);
            QTest::keyClick(dialog.GetEffectList(), Qt::Key_Down);
        };
        QVERIFY(clip.doc.EditSettings());
        QCOMPARE(selected, QStringLiteral("fade"));
        QVERIFY(pictureShown);
        QCOMPARE(clip.doc.GetParameters().effect, 13);
    }

    void effectOutsideTheCatalogueGoesBackUnchanged()
    {
        QTemporaryDir root;
        ClipWithDialog clip;
        clip.doc.SetWorkDir(root.path());
        ChangeParameters(clip.doc, [](ClipParameters& parameters) { parameters.effect = 40; });
        // Starts at 0 so that the -1 expected below, Qt's index for no selection, has to come from
        // the combo box. OK must then leave effect 40 alone instead of storing -1.
        int selectedIndex = 0;
        clip.act = [&](CClipSettingsDlg& dialog) { selectedIndex = dialog.GetEffectList()->currentIndex(); };
        QVERIFY(clip.doc.EditSettings());
        QCOMPARE(selectedIndex, -1);
        QCOMPARE(clip.doc.GetParameters().effect, 40);
    }

    // The modal run the program uses, ended by the test once the dialog is up;
    // a guard rejects it should the test fail to find it, so nothing hangs.
    void modalRunReturnsWhatWasEntered()
    {
        QTemporaryDir root;
        RecordingClipUi ui;
        ui.settingsDialog = [](ClipSettings& values) { return RunClipSettingsDialog(values, nullptr); };
        CTamselDoc doc(&ui);
        doc.SetWorkDir(root.path());
        bool found = false;
        // Has to be queued before EditSettings, which does not return until the dialog closes. The
        // timer fires once the dialog's own event loop runs, and the locals captured by reference
        // are still alive then.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CClipSettingsDlg*>(QApplication::activeModalWidget());
            // Leaving found false lets the guard end the run after 10 seconds; its reject makes
            // EditSettings return false and the test fail.
            if (!dialog)
                return;
            found = true;
            Retype(*dialog, IDC_CLIP_NAME, QStringLiteral("modal"));
            Retype(*dialog, IDC_IMAGE_WIDTH, QStringLiteral("320"));
            Press(*dialog, IDOK);
        });
        // A local object, so leaving the test stops the timer and it cannot reject a later dialog.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        guard.start(10000);

        QVERIFY(doc.EditSettings());
        QVERIFY(found);
        QCOMPARE(doc.GetClipName(), QStringLiteral("modal.xml"));
        QCOMPARE(doc.GetParameters().width, 320);
    }
};

QTEST_MAIN(TestEditSettingsDialog)
#include "tst_edit_settings_dialog.moc"
