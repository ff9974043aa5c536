#pragma once

#include <QString>
#include <QtGlobal>

class QLineEdit;
class QWidget;

// One run of a dialog's data exchange, either from the members into the fields
// or from the fields into the members. A field that does not hold what its
// member needs stops the run: it gets the focus, its text is selected and the
// user is told what it must hold, in a message box that does not block the
// caller (it is modal to the dialog only).
class CDataExchange
{
public:
    CDataExchange(QWidget* pDialog, bool bSaveAndValidate);

    bool Text(QLineEdit* pEdit, QString& value) const;
    // The clip's link: one that a clip file cannot hold is refused, saying why.
    bool Link(QLineEdit* pEdit, QString& value) const;
    // A whole number, by the clip settings' rule; blanks around it are
    // allowed. The field's name is what a refusal calls the field.
    bool Unsigned(QLineEdit* pEdit, quint32& value, const QString& fieldName, quint32 minimum = 0) const;

private:
    bool Refuse(QLineEdit* pEdit, const QString& message) const;

    QWidget* m_pDialog;
    bool m_bSaveAndValidate;
};
