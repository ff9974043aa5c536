#include "gui/app/html_code_dlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/framework/dialog_units.h"

namespace {

const QSize kTemplateSize(293, 330);
const QRect kEditBox(7, 7, 279, 248);
const QRect kEmbedLabel(7, 260, 279, 10);
const QRect kEmbedBox(7, 272, 279, 51);

}  // namespace

CHtmlCodeDlg::CHtmlCodeDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Named after its template, as the main frame names its bars.
    setObjectName(QStringLiteral("dialog%1").arg(IDD_HTML_CODE));
    setWindowTitle(QStringLiteral("Html code view"));
    // The template's font does not exist here; the desktop's font sets the units.
    const QSize baseUnits = GetDialogBaseUnits(font());
    setFixedSize(MapDialogRect(QRect(QPoint(0, 0), kTemplateSize), baseUnits).size());

    m_editHtml = CreateCodeEdit(kEditBox, baseUnits);
    m_editHtml->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* pEmbedLabel =
        new QLabel(QStringLiteral("&Web page, plays in every browser: put this into your own page"), this);
    pEmbedLabel->setGeometry(MapDialogRect(kEmbedLabel, baseUnits));
    m_editEmbed = CreateCodeEdit(kEmbedBox, baseUnits);
    pEmbedLabel->setBuddy(m_editEmbed);
    DoDataExchange();
}

QPlainTextEdit* CHtmlCodeDlg::CreateCodeEdit(const QRect& dialogUnits, const QSize& baseUnits)
{
    auto* pEdit = new QPlainTextEdit(this);
    pEdit->setGeometry(MapDialogRect(dialogUnits, baseUnits));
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
