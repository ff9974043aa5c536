/*
 * Tests the dialog that shows a clip's HTML page and its embed code, first alone and then through
 * the program's command. The lone tests set the dialog's text members, show it, and read its
 * controls or send them input; the members have to be set before show, because the controls are
 * filled when the dialog starts. The last two tests build a whole program with one clip and run
 * the command, while an answer prepared beforehand reads the modal dialog and closes it.
 */
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/publish/player_page.h"
#include "core/res/resource_ids.h"
#include "gui/app/html_code_dlg.h"
#include "gui/app/main_frame.h"
#include "gui/app/tamsel_app.h"
#include "gui/framework/dialog_units.h"
#include "gui/framework/mdi_child_wnd.h"
#include "gui/settings/clip_settings_dlg.h"
#include "gui/view/tamsel_view.h"
#include "tests/common/clip_files.h"
#include "tests/common/dialog_keys.h"
#include "tests/gui/app/modal_answers.h"

namespace {

QPlainTextEdit* Edit(const CHtmlCodeDlg& dlg)
{
    return qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_HTML_CODE));
}

// Walks the document's blocks, so a blank line keeps its own entry. An empty document still has
// one block and gives one empty string.
QStringList Lines(const QPlainTextEdit& edit)
{
    QStringList lines;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// The program with one new clip in a temporary folder, its settings as the
// dialog proposed them.
struct ProgramWithClip {
    // Declared first and so destroyed last: the application is gone before its folder is removed.
    QTemporaryDir dir;
    CTamselApp app{CCommandLineInfo{}, CreateTamselView};
    QString strStartDir = QDir::currentPath();

    ProgramWithClip()
    {
        // The answer has to be in place before InitInstance, since the settings dialog comes up
        // while that call runs.
        ModalAnswers answers;
        answers.Then([this](QWidget* pModal) {
            auto* pDialog = qobject_cast<CClipSettingsDlg*>(pModal);
            QVERIFY(pDialog);
            qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_WORK_DIR))->setText(dir.path());
            pDialog->accept();
        });
        app.InitInstance();
    }
    // Runs before the members are destroyed, so the process has left the temporary folder when it
    // is removed; some platforms refuse to delete a current folder.
    ~ProgramWithClip() { QDir::setCurrent(strStartDir); }

    CMainFrame& Frame() const { return static_cast<CMainFrame&>(*app.GetMainWnd()); }
    // Gives null with no active clip window as well as with a document of another class, so
    // callers need one check.
    CTamselDoc* Clip() const
    {
        CMDIChildWnd* pFrame = Frame().MDIGetActive();
        return pFrame ? qobject_cast<CTamselDoc*>(pFrame->GetActiveDocument()) : nullptr;
    }

    // The lines the Show HTML code command shows.
    QStringList ShownHtml()
    {
        QStringList lines;
        ModalAnswers answers;
        // Runs while ExecuteCommand is still showing the dialog. The texts must be copied out
        // here, as the dialog does not outlast the command.
        answers.Then([this, &lines](QWidget* pModal) {
            auto* pDialog = qobject_cast<CHtmlCodeDlg*>(pModal);
            QVERIFY(pDialog);
            lines = Lines(*Edit(*pDialog));
            shownEmbedCode = qobject_cast<QPlainTextEdit*>(pDialog->GetDlgItem(IDC_WEB_EMBED_CODE))->toPlainText();
            pDialog->reject();
        });
        Frame().UpdateCommandUI();
        // A refused command gives a single entry, so the size check in the tests fails with 1
        // against 21.
        if (!Frame().ExecuteCommand(ID_SHOW_HTML_CODE))
            return {QStringLiteral("command did not run")};
        return lines;
    }

    QString shownEmbedCode;  // what the last ShownHtml showed below the page
};

}  // namespace

class TestHtmlCodeDlg : public QObject
{
    Q_OBJECT

private slots:
    void dialogTemplate()
    {
        CHtmlCodeDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Html code view"));
        QCOMPARE(dlg.objectName(), QStringLiteral("dialog165"));
        QVERIFY(dlg.m_strText.isEmpty());
        // The template is measured in dialog units, which scale with the font, so the expected
        // pixel size is worked out from the dialog's own font.
        const QSize baseUnits = GetDialogBaseUnits(dlg.font());
        // It opens at its template's size and can be made larger.
        QCOMPARE(dlg.size(), MapDialogRect(QRect(0, 0, 293, 330), baseUnits).size());
        // A dialog of fixed size would have a maximum equal to its size.
        QVERIFY(dlg.maximumSize().width() > dlg.width() && dlg.maximumSize().height() > dlg.height());
        QVERIFY(dlg.isSizeGripEnabled());

        QPlainTextEdit* pEdit = Edit(dlg);
        QVERIFY(pEdit);
        QVERIFY(!pEdit->isReadOnly());
        QCOMPARE(pEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(pEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(pEdit->toPlainText().isEmpty());
        // With no OK button to press, the dialog has to handle Enter itself; keysThatCloseIt tests
        // that.
        QVERIFY(!dlg.GetDlgItem(IDOK));

        auto* pEmbed = qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_WEB_EMBED_CODE));
        QVERIFY(pEmbed);
        QCOMPARE(pEmbed->lineWrapMode(), QPlainTextEdit::NoWrap);

        // Each box has its label, which leads to it, and a Copy button.
        QStringList labels;
        // Labels that lead to neither box are passed over. The comparison below is ordered, so it
        // also fixes which label comes first among the dialog's children.
        for (const QLabel* pLabel : dlg.findChildren<QLabel*>()) {
            if (pLabel->buddy() == pEdit || pLabel->buddy() == pEmbed)
                labels << pLabel->text();
        }
        QCOMPARE(labels, (QStringList{"&Classic page (needs a Flash player)", "&Web page embed code"}));
        dlg.show();
        QVERIFY(pEdit->geometry().bottom() < pEmbed->geometry().top());
        for (int nID : {IDC_COPY_HTML_CODE, IDC_COPY_WEB_EMBED_CODE})
            QVERIFY(qobject_cast<QPushButton*>(dlg.GetDlgItem(nID)));

        // The boxes grow with the window.
        const QSize editBefore = pEdit->size();
        dlg.resize(dlg.width() + 200, dlg.height() + 150);
        QTRY_VERIFY(pEdit->width() > editBefore.width() && pEdit->height() > editBefore.height());
    }

    void copyButtonsPutTheirBoxOnTheClipboard_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        // Plain LF is expected although the test puts CR LF into m_strText: the copied line ends
        // are those of the edit box.
        QTest::newRow("classic page") << int(IDC_COPY_HTML_CODE) << "<HTML>\n<BODY>\n</BODY>\n</HTML>";
        QTest::newRow("embed code") << int(IDC_COPY_WEB_EMBED_CODE) << "<iframe src=\"a.xml.web.html\"></iframe>";
    }
    void copyButtonsPutTheirBoxOnTheClipboard()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        CHtmlCodeDlg dlg;
        dlg.m_strText = QStringLiteral("<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>");
        dlg.m_strEmbedCode = QStringLiteral("<iframe src=\"a.xml.web.html\"></iframe>");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Emptied so that text left by the previous row cannot pass for the result.
        QGuiApplication::clipboard()->clear();
        auto* pButton = qobject_cast<QPushButton*>(dlg.GetDlgItem(button));
        QVERIFY(pButton);
        QTest::mouseClick(pButton, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // The dialog stays open, and Enter still closes it.
        QVERIFY(dlg.isVisible());
        // Sent to the edit box itself, which is editable and would take Return as a line break if
        // the dialog did not catch it.
        QTest::keyClick(Edit(dlg), Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
    }

    void showsTheTextWithItsLineBreaks()
    {
        CHtmlCodeDlg dlg;
        dlg.m_strText = QStringLiteral("<HTML>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>");
        // Nothing reaches the control before the dialog starts.
        QVERIFY(Edit(dlg)->toPlainText().isEmpty());
        dlg.show();
        // Four CR LF pairs make five lines, the blank one included. Reading CR and LF as separate
        // breaks would give nine.
        QCOMPARE(Lines(*Edit(dlg)), (QStringList{"<HTML>", "<BODY>", "", "</BODY>", "</HTML>"}));
        QCOMPARE(Edit(dlg)->toPlainText(), QStringLiteral("<HTML>\n<BODY>\n\n</BODY>\n</HTML>"));
        // No widget has the focus while the application has no active window, so the check below
        // has to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(QApplication::focusWidget(), Edit(dlg));
    }

    void keysThatCloseIt_data() { AddKeysThatCloseADialog(); }

    void keysThatCloseIt()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        CHtmlCodeDlg dlg;
        dlg.m_strText = QStringLiteral("<HTML>\r\n</HTML>");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // The letter adds no line, so the two blocks set at the start are still two at the end; an
        // Enter taken as text would make three.
        QTest::keyClick(Edit(dlg), Qt::Key_A);  // typing does not close it
        QVERIFY(dlg.isVisible());
        QTest::keyClick(Edit(dlg), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), result);
        // Enter is not a line break in the page.
        QCOMPARE(Edit(dlg)->document()->blockCount(), 2);
    }

    void showHtmlCodeOfANewClip()
    {
        ProgramWithClip program;
        CTamselDoc* pClip = program.Clip();
        QVERIFY(pClip);
        const QStringList lines = program.ShownHtml();
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines, BuildPlayerPage(130, 100, pClip->GetClipName()).split(QStringLiteral("\r\n")));
        QCOMPARE(lines.at(4), QStringLiteral("WIDTH=\"130\" HEIGHT=\"100\" id=\"xml\" ALIGN=\"\">"));
        // The number is left open, and the checks that follow take the real name from the clip.
        QVERIFY2(QRegularExpression(QStringLiteral("^Untitled\\d+\\.xml$")).match(pClip->GetClipName()).hasMatch(),
                 qPrintable(pClip->GetClipName()));
        QCOMPARE(lines.at(5), QStringLiteral("<PARAM NAME=FLASHVARS VALUE=\"xml_name=%1\">").arg(pClip->GetClipName()));
        // The page on disk is the same text.
        QCOMPARE(QString::fromUtf8(ReadBytes(pClip->GetPathName() + QStringLiteral(".html"))),
                 lines.join(QStringLiteral("\r\n")));
        // Below it, the code that shows the web page published beside it.
        QCOMPARE(program.shownEmbedCode,
                 QStringLiteral("<iframe src=\"%1.web.html\" width=\"130\" height=\"100\" title=\"%1\" "
                                "loading=\"lazy\" allow=\"fullscreen\" allowfullscreen style=\"display:block;"
                                "width:100%;max-width:130px;height:auto;aspect-ratio:130/100;border:0\"></iframe>")
                     .arg(pClip->GetClipName()));
        QVERIFY(QFileInfo::exists(pClip->GetPathName() + QStringLiteral(".web.html")));
    }

    void showHtmlCodeReflectsUnsavedSettings()
    {
        ProgramWithClip program;
        CTamselDoc* pClip = program.Clip();
        QVERIFY(pClip);
        {
            // The inner block ends these answers before ShownHtml sets up its own.
            ModalAnswers answers;
            answers.Then([](QWidget* pModal) {
                auto* pDialog = qobject_cast<CClipSettingsDlg*>(pModal);
                QVERIFY(pDialog);
                qobject_cast<QLineEdit*>(pDialog->GetDlgItem(IDC_IMAGE_WIDTH))->setText(QStringLiteral("320"));
                pDialog->accept();
            });
            QVERIFY(program.Frame().ExecuteCommand(ID_CLIP_SETTINGS));
        }
        // Accepting the settings changes the clip in memory without saving it, and the rest of the
        // test rests on that difference.
        QVERIFY(pClip->IsModified());

        const QStringList lines = program.ShownHtml();
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.at(4), QStringLiteral("WIDTH=\"320\" HEIGHT=\"100\" id=\"xml\" ALIGN=\"\">"));
        // The file still has the width of 130 while the dialog showed 320, so the shown text comes
        // from the clip in memory and showing it does not rewrite the page.
        const QString onDisk = QString::fromUtf8(ReadBytes(pClip->GetPathName() + QStringLiteral(".html")));
        QVERIFY(onDisk.contains(QStringLiteral("WIDTH=\"130\" HEIGHT=\"100\" id=\"xml\"")));
        QVERIFY(program.shownEmbedCode.contains(QStringLiteral("width=\"320\" height=\"100\"")));
    }
};

// QTEST_MAIN supplies a main with the QApplication that widgets need. The .moc include has to
// follow because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestHtmlCodeDlg)
#include "tst_html_code_dlg.moc"
