#include "gui/settings/data_exchange.h"

#include <limits>

#include <QLineEdit>
#include <QMessageBox>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "core/xml/xml_characters.h"

std::optional<quint32> ParseUnsigned(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<quint32>::max())
            return std::nullopt;
    }
    return quint32(value);
}

CDataExchange::CDataExchange(QWidget* pDialog, bool bSaveAndValidate)
    : m_pDialog(pDialog), m_bSaveAndValidate(bSaveAndValidate)
{
}

bool CDataExchange::Text(QLineEdit* pEdit, QString& value) const
{
    if (m_bSaveAndValidate)
        value = pEdit->text();
    else
        pEdit->setText(value);
    return true;
}

bool CDataExchange::XmlText(QLineEdit* pEdit, QString& value) const
{
    if (m_bSaveAndValidate) {
        if (const QString reason = ForbiddenXmlCharacterReason(pEdit->text()); !reason.isEmpty())
            return Refuse(pEdit, QStringLiteral("This text cannot be saved in the clip file.\n") + reason);
    }
    return Text(pEdit, value);
}

bool CDataExchange::Unsigned(QLineEdit* pEdit, quint32& value, const QString& fieldName) const
{
    if (!m_bSaveAndValidate) {
        pEdit->setText(QString::number(value));
        return true;
    }
    const std::optional<quint32> number = ParseUnsigned(pEdit->text());
    if (!number)
        return Refuse(pEdit, QStringLiteral("%1 must be a whole number from 0 to 4294967295.").arg(fieldName));
    value = *number;
    return true;
}

bool CDataExchange::Refuse(QLineEdit* pEdit, const QString& message) const
{
    pEdit->setFocus();
    pEdit->selectAll();
    auto* box = new QMessageBox(QMessageBox::Warning, LoadString(IDS_APP_TITLE), message, QMessageBox::Ok, m_pDialog);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}
