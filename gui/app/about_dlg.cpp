#include "gui/app/about_dlg.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "gui/framework/dialog_units.h"

namespace {

const QSize kTemplateSize(240, 55);
constexpr int kIconSize = 32;  // an icon control shows the icon at its own size

}  // namespace

CAboutDlg::CAboutDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Named after its template, as the main frame names its bars.
    setObjectName(QStringLiteral("dialog%1").arg(IDD_ABOUTBOX));
    setWindowTitle(QCoreApplication::translate("AboutDlg", "About VELLIX"));
    // The template's font does not exist here; the desktop's font sets the units.
    const QSize baseUnits = GetDialogBaseUnits(font());
    setFixedSize(MapDialogRect(QRect(QPoint(0, 0), kTemplateSize), baseUnits).size());

    m_picIcon = new QLabel(this);
    m_picIcon->setPixmap(QIcon(ResourcePath(QStringLiteral("ICON"), IDR_MAINFRAME)).pixmap(kIconSize, kIconSize));
    m_picIcon->setGeometry(
        QRect(MapDialogRect(QRect(11, 17, 20, 20), baseUnits).topLeft(), QSize(kIconSize, kIconSize)));

    m_staticVersion = new QLabel(QCoreApplication::translate("AboutDlg", "VELLIX Version 2.9"), this);
    m_staticVersion->setTextFormat(Qt::PlainText);
    m_staticVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box was measured with another font: a wider text runs on rather than losing its end.
    QRect box = MapDialogRect(QRect(40, 10, 119, 8), baseUnits);
    box.setWidth(qMax(box.width(), m_staticVersion->sizeHint().width()));
    box.setHeight(qMax(box.height(), m_staticVersion->sizeHint().height()));
    m_staticVersion->setGeometry(box);

    m_btnOk = new QPushButton(QCoreApplication::translate("AboutDlg", "OK"), this);
    m_btnOk->setGeometry(MapDialogRect(QRect(183, 7, 50, 14), baseUnits));
    m_btnOk->setDefault(true);
    m_btnOk->hide();
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* CAboutDlg::GetDlgItem(int id) const
{
    return id == IDOK ? m_btnOk : nullptr;
}

void CAboutDlg::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bEnter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (bEnter && !(pEvent->modifiers() & ~Qt::KeypadModifier)) {
        m_btnOk->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}
