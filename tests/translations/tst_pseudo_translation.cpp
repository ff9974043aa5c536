// Every text the program shows passes through the translator: with a
// catalogue that marks each text it knows in ⟦ ⟧, every window, menu,
// toolbar, status text and message box shows only marked text, user data
// (paths, clip names, numbers) aside. The German and French catalogues in
// the same windows: every menu's mnemonics stay unique.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/app/about_dlg.h"
#include "gui/app/app_clip_ui.h"
#include "gui/app/main_frame.h"
#include "gui/app/tamsel_app.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/framework/menu_resource.h"
#include "gui/settings/clip_settings_dlg.h"
#include "gui/view/tamsel_view.h"
#include "gui/view/view_menu.h"
#include "tests/common/clip_files.h"
#include "tests/gui/app/modal_answers.h"
#include "tools/pseudo_translation/pseudo_text.h"

namespace {

// A text as the user sees it, and where it was found.
struct ShownText {
    QString where;
    QString text;
};

// The texts of a widget and all widgets inside it. Menus are walked from
// their bar; the contents of text fields are the user's, their placeholder
// is the program's; Qt's standard buttons carry Qt's own catalogue.
void CollectWidget(QWidget* pWidget, QList<ShownText>& texts)
{
    const QString where = QString::fromLatin1(pWidget->metaObject()->className()) + u' ' + pWidget->objectName();
    const auto add = [&](const QString& kind, const QString& text) {
        if (!text.isEmpty())
            texts.append({where + u' ' + kind, text});
    };
    if (pWidget->isWindow())
        add(QStringLiteral("title"), pWidget->windowTitle());
    add(QStringLiteral("tooltip"), pWidget->toolTip());
    add(QStringLiteral("status tip"), pWidget->statusTip());
    add(QStringLiteral("accessible name"), pWidget->accessibleName());
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        add(QStringLiteral("label"), pLabel->text());
    if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        add(QStringLiteral("group"), pGroup->title());
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        add(QStringLiteral("placeholder"), pEdit->placeholderText());
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget); pCombo && !pCombo->isEditable()) {
        for (int i = 0; i < pCombo->count(); ++i)
            add(QStringLiteral("item"), pCombo->itemText(i));
    }
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        auto* pBox = qobject_cast<QDialogButtonBox*>(pButton->parentWidget());
        const bool bStandard = pBox && pBox->standardButton(pButton) != QDialogButtonBox::NoButton;
        if (auto* pMessageBox = qobject_cast<QMessageBox*>(pButton->window());
            pMessageBox && pMessageBox->standardButton(pButton) != QMessageBox::NoButton)
            return;
        // The details button of a message box is Qt's too.
        if (pButton->text() == QCoreApplication::translate("QMessageBox", "Show Details...")
            || pButton->text() == QCoreApplication::translate("QMessageBox", "Hide Details..."))
            return;
        if (!bStandard)
            add(QStringLiteral("button"), pButton->text());
    }
    if (auto* pToolBar = qobject_cast<QToolBar*>(pWidget)) {
        for (QAction* pAction : pToolBar->actions()) {
            add(QStringLiteral("toolbar tooltip"), pAction->isSeparator() ? QString() : pAction->toolTip());
            add(QStringLiteral("toolbar prompt"), pAction->statusTip());
        }
    }
    if (auto* pBox = qobject_cast<QMessageBox*>(pWidget)) {
        add(QStringLiteral("message"), pBox->text());
        add(QStringLiteral("information"), pBox->informativeText());
        add(QStringLiteral("details"), pBox->detailedText());
    }
    for (QWidget* pChild : pWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A clip window's system menu is Qt's; the program's menus hang on the bar.
        if (!qobject_cast<QMenu*>(pChild))
            CollectWidget(pChild, texts);
    }
}

void CollectMenu(QMenu* pMenu, const QString& where, QList<ShownText>& texts)
{
    // As the user opens it: the commands' texts are brought up to date first.
    emit pMenu->aboutToShow();
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->isSeparator())
            continue;
        texts.append({where + QStringLiteral(" item"), pAction->text()});
        if (!pAction->statusTip().isEmpty())
            texts.append({where + QStringLiteral(" prompt"), pAction->statusTip()});
        if (pAction->menu())
            CollectMenu(pAction->menu(), where + u'/' + pAction->text(), texts);
    }
}

QList<ShownText> FrameTexts(CMainFrame& frame)
{
    QList<ShownText> texts;
    CollectWidget(&frame, texts);
    for (QAction* pPopup : frame.menuBar()->actions()) {
        texts.append({QStringLiteral("menu bar"), pPopup->text()});
        if (pPopup->menu())
            CollectMenu(pPopup->menu(), pPopup->text(), texts);
    }
    texts.append({QStringLiteral("status bar"), frame.GetMessageText()});
    return texts;
}

// What is left of a text once the user's data, a menu item's shortcut
// after its tab (the keys keep their names) and every marked part are taken
// out; a letter left over was never translated.
QString Unmarked(QString text, const QStringList& userData)
{
    static const QRegularExpression shortcut(QStringLiteral("\t[^\n]*"));
    text.remove(shortcut);
    for (const QString& data : userData)
        text.remove(data);
    // Innermost first: a translated text may carry another one, a history
    // step inside the Undo item.
    for (qsizetype open = text.lastIndexOf(kPseudoOpen); open >= 0; open = text.lastIndexOf(kPseudoOpen)) {
        const qsizetype close = text.indexOf(kPseudoClose, open);
        if (close < 0)
            break;
        text.remove(open, close - open + 1);
    }
    return text;
}

bool HasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The texts with anything unmarked, one per line.
QStringList Untranslated(const QList<ShownText>& texts, const QStringList& userData)
{
    QStringList found;
    for (const ShownText& shown : texts) {
        if (const QString left = Unmarked(shown.text, userData); HasLetter(left))
            found << QStringLiteral("%1: %2 (unmarked: %3)").arg(shown.where, shown.text, left);
    }
    return found;
}

// The mnemonic letter of a menu text, null when it has none.
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

// Items of one menu (or the bar) that share a mnemonic.
QStringList MnemonicClashes(const QList<QAction*>& actions, const QString& where)
{
    QStringList clashes;
    QHash<QChar, QString> taken;
    for (QAction* pAction : actions) {
        const QChar key = Mnemonic(pAction->text());
        if (key.isNull() || !pAction->isVisible())
            continue;
        if (taken.contains(key))
            clashes << QStringLiteral("%1: %2 and %3").arg(where, taken.value(key), pAction->text());
        taken.insert(key, pAction->text());
        if (pAction->menu())
            clashes << MnemonicClashes(pAction->menu()->actions(), pAction->text());
    }
    return clashes;
}

ModalAnswers::Handler Collect(QList<ShownText>& texts, bool bAccept = false)
{
    return [&texts, bAccept](QWidget* pModal) {
        CollectWidget(pModal, texts);
        if (auto* pDialog = qobject_cast<QDialog*>(pModal); pDialog && bAccept)
            pDialog->accept();
        else
            pModal->close();
    };
}

// Picks the file of the folder in the picture dialog.
ModalAnswers::Handler ChooseFile(const QString& folder, const QString& name)
{
    return [folder, name](QWidget* pModal) {
        auto* pDialog = qobject_cast<QFileDialog*>(pModal);
        QVERIFY(pDialog);
        pDialog->setDirectory(folder);
        pDialog->selectFile(u'"' + name + u'"');
        static_cast<QDialog*>(pDialog)->accept();
    };
}

}  // namespace

class TestPseudoTranslation : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_userData;
    int m_nStarts = 0;

    // Starts the program, confirms the Clip settings dialog of its New with
    // a clip in the temporary folder and adds one picture.
    std::unique_ptr<CTamselApp> StartWithPicture(QList<ShownText>& texts)
    {
        // Each start makes its clip in a folder of its own, named by a number.
        const QString workDir = m_dir.filePath(QString::number(++m_nStarts));
        auto pApp = std::make_unique<CTamselApp>(CCommandLineInfo(), CreateTamselView);
        {
            ModalAnswers answers;
            answers.Then([&](QWidget* pModal) {
                CollectWidget(pModal, texts);
                auto* pDialog = qobject_cast<CClipSettingsDlg*>(pModal);
                QVERIFY(pDialog);
                qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_WORK_DIR))->setText(workDir);
                qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_CLIP_NAME))->setText(QStringLiteral("qzclip"));
                pDialog->accept();
            });
            if (!pApp->InitInstance())
                return nullptr;
        }
        auto& frame = static_cast<CMainFrame&>(*pApp->GetMainWnd());
        ModalAnswers picture;
        picture.Then(ChooseFile(m_dir.path(), QStringLiteral("qzpicture.jpg")));
        frame.ExecuteCommand(ID_ADD_IMAGE);
        return pApp;
    }

    void Check(const QList<ShownText>& texts)
    {
        // Every menu, toolbar button and dialog was reached: several hundred texts.
        QVERIFY2(texts.size() > 300, qPrintable(QString::number(texts.size())));
        const QStringList untranslated = Untranslated(texts, m_userData);
        QVERIFY2(untranslated.isEmpty(), qPrintable(u'\n' + untranslated.join(u'\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(WriteJpeg(m_dir.filePath(QStringLiteral("qzpicture.jpg")), 40, 30, Qt::darkYellow));
        // The user's own data: the clip's folder, name and files.
        const QString folder = QDir::cleanPath(m_dir.path());
        m_userData = {folder + u'/',
                      folder,
                      QStringLiteral("qzclip.xml"),
                      QStringLiteral("qzbroken.xml"),
                      QStringLiteral("qzpicture.jpg"),
                      QStringLiteral("qzpicture"),
                      QStringLiteral("qzclip")};
    }

    // The rule itself: marked parts, nested ones and user data go, anything
    // else is left.
    void unmarkedLeavesOnlyWhatIsNotTranslated_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bTranslated");
        QTest::newRow("marked") << QStringLiteral("⟦Ready⟧") << true;
        QTest::newRow("plain") << QStringLiteral("Ready") << false;
        QTest::newRow("nested") << QStringLiteral("⟦&Undo ⟦Add Picture⟧⟧\tCtrl+Z") << true;
        QTest::newRow("user data inside")
            << QStringLiteral("⟦Save changes to %1?⟧").arg(QStringLiteral("qzclip")) << true;
        QTest::newRow("numbers") << QStringLiteral("⟦Picture⟧ 3 / 12") << true;
        QTest::newRow("one word outside") << QStringLiteral("⟦Picture⟧ of") << false;
    }

    void unmarkedLeavesOnlyWhatIsNotTranslated()
    {
        QFETCH(QString, text);
        QFETCH(bool, bTranslated);
        QCOMPARE(!HasLetter(Unmarked(text, {QStringLiteral("qzclip")})), bTranslated);
    }

    void everyWindowShowsOnlyTranslatedText()
    {
        QTranslator pseudo;
        QVERIFY(pseudo.load(QStringLiteral(VELLIX_PSEUDO_QM)));
        QVERIFY(QCoreApplication::installTranslator(&pseudo));
        QList<ShownText> texts;

        // The frame without a clip, menu 128.
        {
            auto pApp = std::make_unique<CTamselApp>(CCommandLineInfo(), CreateTamselView);
            ModalAnswers answers;
            answers.Then([](QWidget* pModal) { pModal->close(); });
            QVERIFY(pApp->InitInstance());
            texts << FrameTexts(static_cast<CMainFrame&>(*pApp->GetMainWnd()));
        }

        // A clip with a picture: the settings dialog, menu 129, the toolbar
        // and the status text.
        auto pApp = StartWithPicture(texts);
        QVERIFY(pApp);
        auto& frame = static_cast<CMainFrame&>(*pApp->GetMainWnd());
        QVERIFY(frame.MDIGetActive());
        auto* pDoc = qobject_cast<CTamselDoc*>(frame.MDIGetActive()->GetActiveDocument());
        QVERIFY(pDoc);
        QCOMPARE(pDoc->GetImageCount(), 1);
        // Undo then names the step.
        texts << FrameTexts(frame);
        QVERIFY(frame.GetMessageText().contains(kPseudoOpen));

        // The dialogs of the commands.
        for (const int id : {ID_APP_ABOUT, ID_SHOW_HTML_CODE, ID_PICTURE_PROPERTIES, ID_CLIP_SETTINGS}) {
            ModalAnswers answers;
            answers.Then(Collect(texts));
            QVERIFY2(frame.ExecuteCommand(id), qPrintable(QString::number(id)));
            QCOMPARE(answers.seen.size(), 1);
        }
        // The light table, in the frame or a window of its own.
        QVERIFY(frame.ExecuteCommand(ID_VIEW_LIGHT_TABLE));
        texts << FrameTexts(frame);
        for (QWidget* pWindow : QApplication::topLevelWidgets()) {
            if (pWindow != &frame && pWindow->isVisible() && !qobject_cast<QMenu*>(pWindow))
                CollectWidget(pWindow, texts);
        }

        // The view's context menu.
        for (const CMenuItem& item : ViewPopupMenu().front().items) {
            if (item.nID != 0)
                texts.append({QStringLiteral("context menu"), TranslatedMenuText(item.strText)});
        }

        // Message boxes: the questions and an error.
        CollectWidget(CreateSaveChangesBox(QStringLiteral("qzclip"), &frame).get(), texts);
        for (const bool bModified : {false, true})
            CollectWidget(CreateDiskChangedBox(m_dir.filePath(QStringLiteral("qzclip.xml")), bModified, &frame).get(),
                          texts);
        const QString broken = m_dir.filePath(QStringLiteral("qzbroken.xml"));
        // A document type declaration, refused with a message of the program's
        // own; libxml2's messages of a damaged file are in its own English.
        QVERIFY(WriteBytes(broken, "<!DOCTYPE slide><slide/>"));
        {
            ModalAnswers answers;
            answers.Then(Collect(texts));
            pApp->OpenDocumentFile(broken);
            QCOMPARE(answers.seen.size(), 1);
        }

        // Closing the modified clip asks first.
        QVERIFY(frame.ExecuteCommand(ID_REMOVE_IMAGE));
        {
            ModalAnswers answers;
            answers.Then([&texts](QWidget* pModal) {
                CollectWidget(pModal, texts);
                auto* pBox = qobject_cast<QMessageBox*>(pModal);
                QVERIFY(pBox);
                pBox->button(QMessageBox::No)->click();
            });
            frame.ExecuteCommand(ID_FILE_CLOSE);
            QCOMPARE(answers.seen.size(), 1);
        }
        QCoreApplication::removeTranslator(&pseudo);
        Check(texts);
    }

    void mnemonicsStayUniqueInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }

    void mnemonicsStayUniqueInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral("vellix_") + language, QStringLiteral(VELLIX_TRANSLATIONS_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        QList<ShownText> texts;
        auto pApp = StartWithPicture(texts);
        QVERIFY(pApp);
        auto& frame = static_cast<CMainFrame&>(*pApp->GetMainWnd());
        QStringList clashes = MnemonicClashes(frame.menuBar()->actions(), QStringLiteral("clip menu"));
        // Without a clip window, the frame's own menu.
        {
            ModalAnswers answers;
            answers.Then([](QWidget* pModal) {
                if (auto* pBox = qobject_cast<QMessageBox*>(pModal))
                    pBox->button(QMessageBox::No)->click();
            });
            frame.ExecuteCommand(ID_FILE_CLOSE);
        }
        QVERIFY(!frame.MDIGetActive());
        clashes << MnemonicClashes(frame.menuBar()->actions(), QStringLiteral("frame menu"));
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }
};

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudo_translation.moc"
