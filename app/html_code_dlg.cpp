#include "app/html_code_dlg.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include "doc/tamsel_doc.h"
#include "framework/dialog_units.h"
#include "res/resource_ids.h"

namespace {

const QSize kTemplateSize(293, 262);
const QRect kEditBox(7, 7, 279, 248);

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

    m_editHtml = new QPlainTextEdit(this);
    m_editHtml->setGeometry(MapDialogRect(kEditBox, baseUnits));
    // Long lines scroll sideways instead of wrapping; Tab leaves the control
    // as in any dialog.
    m_editHtml->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editHtml->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_editHtml->setTabChangesFocus(true);
    m_editHtml->installEventFilter(this);
    DoDataExchange();
}

CHtmlCodeDlg::~CHtmlCodeDlg() = default;

QWidget* CHtmlCodeDlg::GetDlgItem(int id) const
{
    return id == IDC_HTML_CODE ? m_editHtml : nullptr;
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
    if (pWatched == m_editHtml && pEvent->type() == QEvent::KeyPress) {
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
    DoDataExchange();
    m_editHtml->setFocus();
}

void CHtmlCodeDlg::DoDataExchange()
{
    // The CR LF breaks of the page become the edit's lines.
    m_editHtml->setPlainText(m_strEdit);
}

void ShowHtmlCode(const CTamselDoc& document, QWidget* pParent)
{
    CHtmlCodeDlg dlg(pParent);
    dlg.m_strText = document.BuildHtmlPage(document.GetClipName());
    dlg.exec();  // the answer and the edited text are of no use
}
