/*
 * Moves one field at a time between its widget and its member, in the direction fixed at
 * construction. The result says whether the run may go on, so a dialog can chain the calls with
 * &&. Filling always succeeds; when reading, Link and Unsigned check the text first and leave the
 * member alone if Refuse is called.
 */
#include "gui/settings/data_exchange.h"

#include <optional>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "core/clip/clip_settings_rules.h"
#include "core/res/resource_ids.h"
#include "core/res/string_table.h"

CDataExchange::CDataExchange(QWidget* pDialog, bool bSaveAndValidate)
    : m_pDialog(pDialog),
      m_bSaveAndValidate(bSaveAndValidate)
{}

bool CDataExchange::Text(QLineEdit* pEdit, QString& value) const
{
    if (m_bSaveAndValidate)
        value = pEdit->text();
    else
        pEdit->setText(value);
    return true;
}

bool CDataExchange::Link(QLineEdit* pEdit, QString& value) const
{
    if (m_bSaveAndValidate) {
        if (const QString reason = LinkRefusalReason(pEdit->text()); !reason.isEmpty())
            return Refuse(
                pEdit,
                QCoreApplication::translate("DataExchange", "This text cannot be saved in the clip file.\n") + reason);
    }
    return Text(pEdit, value);
}

bool CDataExchange::Unsigned(QLineEdit* pEdit, quint32& value, const QString& fieldName, quint32 minimum) const
{
    if (!m_bSaveAndValidate) {
        pEdit->setText(QString::number(value));
        return true;
    }
    const std::optional<quint32> number = ParseWholeNumber(pEdit->text().trimmed());
    // With a minimum of 10, a text that is no number and the number 9 are both refused.
    if (!number || *number < minimum)
        return Refuse(pEdit, WholeNumberRangeText(fieldName, minimum));
    value = *number;
    return true;
}

bool CDataExchange::Refuse(QLineEdit* pEdit, const QString& message) const
{
    pEdit->setFocus();
    pEdit->selectAll();
    // open returns at once, so the box lives on the heap and deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Warning, LoadString(IDS_APP_TITLE), message, QMessageBox::Ok, m_pDialog);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}
