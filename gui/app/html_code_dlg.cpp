#include "gui/app/html_code_dlg.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/framework/dialog_units.h"

namespace {

// The opening size, in dialog units; the user may make it larger or smaller.
const QSize kTemplateSize(293, 330);

}  // namespace

CHtmlCodeDlg::CHtmlCodeDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMaximizeButtonHint)
{
    // Named after its template, as the main frame names its bars.
    setObjectName(QStringLiteral("dialog%1").arg(IDD_HTML_CODE));
    setWindowTitle(QCoreApplication::translate("HtmlCodeDlg", "Html code view"));
    setSizeGripEnabled(true);
    // The template's font does not exist here; the desktop's font sets the units.
    const QSize baseUnits = GetDialogBaseUnits(font());

    m_editHtml = CreateCodeEdit();
    m_editHtml->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editEmbed = CreateCodeEdit();

    auto* pLayout = new QVBoxLayout(this);
    AddLabelledBox(*pLayout, QCoreApplication::translate("HtmlCodeDlg", "&Classic page (needs a Flash player)"),
                   m_editHtml, QCoreApplication::translate("HtmlCodeDlg", "Copy the classic page"));
    pLayout->addWidget(m_editHtml, 4);
    AddLabelledBox(*pLayout, QCoreApplication::translate("HtmlCodeDlg", "&Web page embed code"), m_editEmbed,
                   QCoreApplication::translate("HtmlCodeDlg", "Copy the web page embed code"));
    pLayout->addWidget(m_editEmbed, 1);

    resize(MapDialogRect(QRect(QPoint(0, 0), kTemplateSize), baseUnits).size());
    DoDataExchange();
}

void CHtmlCodeDlg::AddLabelledBox(QVBoxLayout& layout, const QString& label, QPlainTextEdit* pEdit,
                                  const QString& copyName)
{
    auto* pRow = new QHBoxLayout;
    auto* pLabel = new QLabel(label, this);
    pLabel->setBuddy(pEdit);
    pEdit->setAccessibleName(QString(label).remove(u'&'));
    auto* pCopy = new QPushButton(QCoreApplication::translate("HtmlCodeDlg", "Copy"), this);
    // Enter belongs to the dialog, never to a button that has the focus.
    pCopy->setAutoDefault(false);
    pCopy->setAccessibleName(copyName);
    pCopy->setToolTip(copyName);
    connect(pCopy, &QPushButton::clicked, this, [pEdit] {
        // Selected as well, so the user sees what went to the clipboard.
        pEdit->selectAll();
        QGuiApplication::clipboard()->setText(pEdit->toPlainText());
    });
    m_copyButtons << pCopy;
    pRow->addWidget(pLabel, 1);
    pRow->addWidget(pCopy);
    layout.addLayout(pRow);
}

QPlainTextEdit* CHtmlCodeDlg::CreateCodeEdit()
{
    auto* pEdit = new QPlainTextEdit(this);
    // Long lines scroll sideways instead of wrapping; Tab leaves the control
    // as in any dialog.
    pEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    pEdit->setTabChangesFocus(true);
    pEdit->installEventFilter(this);
    return pEdit;
}

CHtmlCodeDlg::~CHtmlCodeDlg() = default;

QWidget* CHtmlCodeDlg::GetDlgItem(int id) const
{
    switch (id) {
        case IDC_HTML_CODE:
            return m_editHtml;
        case IDC_WEB_EMBED_CODE:
            return m_editEmbed;
        case IDC_COPY_HTML_CODE:
            return m_copyButtons.value(0);
        case IDC_COPY_WEB_EMBED_CODE:
            return m_copyButtons.value(1);
        default:
            return nullptr;
    }
}

void CHtmlCodeDlg::showEvent(QShowEvent* pEvent)
{
    if (!m_bInitialized) {
        m_bInitialized = true;
        OnInitDialog();
    }
    QDialog::showEvent(pEvent);
}

bool CHtmlCodeDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Enter is the dialog's, not a new line: the edit does not want returns.
    if ((pWatched == m_editHtml || pWatched == m_editEmbed) && pEvent->type() == QEvent::KeyPress) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const bool bEnter = pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter;
        if (bEnter && !(pKey->modifiers() & ~Qt::KeypadModifier)) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void CHtmlCodeDlg::OnInitDialog()
{
    m_strEdit = m_strText;
    m_strEmbedEdit = m_strEmbedCode;
    DoDataExchange();
    m_editHtml->setFocus();
}

void CHtmlCodeDlg::DoDataExchange()
{
    // The CR LF breaks of the page become the edit's lines.
    m_editHtml->setPlainText(m_strEdit);
    m_editEmbed->setPlainText(m_strEmbedEdit);
}

void ShowHtmlCode(const CTamselDoc& document, QWidget* pParent)
{
    CHtmlCodeDlg dlg(pParent);
    dlg.m_strText = document.BuildHtmlPage(document.GetClipName());
    dlg.m_strEmbedCode = document.BuildWebEmbedCode();
    dlg.exec();  // the answer and the edited text are of no use
}
