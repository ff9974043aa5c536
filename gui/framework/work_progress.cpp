#include "gui/framework/work_progress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressDialog>

namespace {

// What a title bar's buttons and icon take, at most, beside the title.
constexpr int kTitleBarButtonsWidth = 160;

}  // namespace

CWorkProgress::CWorkProgress(QWidget* pOwner, QString title, bool bCanCancel)
    : m_pOwner(pOwner),
      m_strTitle(std::move(title)),
      m_bCanCancel(bCanCancel)
{
    m_timer.start();
}

CWorkProgress::~CWorkProgress() = default;

void CWorkProgress::SetFile(int index, int total, const QString& path)
{
    m_nIndex = index;
    m_nTotal = total;
    m_strPath = path;
    if (m_pDialog)
        ShowText();
    KeepResponding();
}

void CWorkProgress::KeepResponding()
{
    if (!m_pDialog && m_timer.elapsed() >= kDelayMs) {
        m_pDialog = std::make_unique<QProgressDialog>(m_pOwner ? m_pOwner->window() : nullptr);
        m_pDialog->setWindowTitle(m_strTitle);
        // The window manager draws the title in a font of its own beside its
        // buttons: leave room for both, or it shows "Addin…mages".
        const int nTitleWidth = m_pDialog->fontMetrics().horizontalAdvance(m_strTitle);
        m_pDialog->setMinimumWidth(qMax(m_pDialog->minimumWidth(), 2 * nTitleWidth + kTitleBarButtonsWidth));
        m_pDialog->setWindowModality(m_pOwner ? Qt::WindowModal : Qt::ApplicationModal);
        m_pDialog->setAutoReset(false);
        m_pDialog->setAutoClose(false);
        m_pDialog->setMinimumDuration(0);
        if (!m_bCanCancel)
            m_pDialog->setCancelButton(nullptr);
        ShowText();
        m_pDialog->show();
        // A wait cursor would say that Cancel cannot be pressed.
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
    }
    // Before the dialog stands between the user and the windows, only their
    // painting is let through.
    QCoreApplication::processEvents(m_pDialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void CWorkProgress::ShowText()
{
    m_pDialog->setMaximum(m_nTotal);
    m_pDialog->setValue(m_nIndex);
    m_pDialog->setLabelText(
        QCoreApplication::translate("WorkProgress", "%1 of %2\n%3")
            .arg(QString::number(m_nIndex + 1), QString::number(m_nTotal), QFileInfo(m_strPath).fileName()));
}

bool CWorkProgress::WasCancelled() const
{
    return m_pDialog && m_pDialog->wasCanceled();
}

bool CWorkProgress::IsShown() const
{
    return m_pDialog && m_pDialog->isVisible();
}
