/*
 * Edits one picture's caption and link, and lets OK close the dialog only when both pass their
 * rules. SetValues fills the fields and GetValues reads them back; accept reads through GetValues
 * too, so it checks the same trimmed link a caller receives. Each change of the caption runs
 * UpdateCaptionLength, which keeps the counter under the field current.
 */
#include "gui/view/picture_properties_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/clip/clip_settings_rules.h"
#include "core/clip/picture_text_rules.h"
#include "core/res/resource_ids.h"

CPicturePropertiesDlg::CPicturePropertiesDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("IDD_PICTURE_PROPERTIES"));
    m_editCaption = new QPlainTextEdit(this);
    // Tab moves on to the link: a caption has line breaks, never tabs to type.
    m_editCaption->setTabChangesFocus(true);
    m_editCaption->setAccessibleName(QCoreApplication::translate("PicturePropertiesDlg", "Caption"));
    m_editLink = new QLineEdit(this);
    m_editLink->setAccessibleName(QCoreApplication::translate("PicturePropertiesDlg", "Link"));
    m_editLink->setPlaceholderText(QCoreApplication::translate("PicturePropertiesDlg", "The clip's link"));
    m_captionLength = new QLabel(this);
    m_refusal = new QLabel(this);
    m_refusal->setWordWrap(true);
    m_refusal->setStyleSheet(QStringLiteral("color: #b00020"));
    m_refusal->hide();
    // The map only refers to the controls; the dialog owns them as their parent. It has to be
    // filled after they are created, since it stores the pointers' values at this point.
    m_controls = {{IDC_PICTURE_CAPTION, m_editCaption},
                  {IDC_PICTURE_LINK, m_editLink},
                  {IDC_PICTURE_CAPTION_LENGTH, m_captionLength},
                  {IDC_PICTURE_REFUSAL, m_refusal}};

    auto* pForm = new QFormLayout;
    auto* pCaptionLabel = new QLabel(QCoreApplication::translate("PicturePropertiesDlg", "&Caption:"), this);
    // The buddy is what lets the label's Alt shortcut move the focus to the field.
    pCaptionLabel->setBuddy(m_editCaption);
    pForm->addRow(pCaptionLabel, m_editCaption);
    pForm->addRow(QString(), m_captionLength);
    auto* pLinkLabel = new QLabel(QCoreApplication::translate("PicturePropertiesDlg", "&Link:"), this);
    pLinkLabel->setBuddy(m_editLink);
    pForm->addRow(pLinkLabel, m_editLink);
    pForm->addRow(QString(),
                  new QLabel(QCoreApplication::translate("PicturePropertiesDlg",
                                                         "Where a click leads in the web page while this picture "
                                                         "shows; empty: the clip's link."),
                             this));
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Connected to the override below, so OK goes through the checks before the dialog can close.
    connect(pButtons, &QDialogButtonBox::accepted, this, &CPicturePropertiesDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CPicturePropertiesDlg::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(m_refusal);
    pLayout->addWidget(pButtons);

    connect(m_editCaption, &QPlainTextEdit::textChanged, this, &CPicturePropertiesDlg::UpdateCaptionLength);
    // No textChanged signal has come yet, so the counter for the empty caption is filled in by
    // hand.
    UpdateCaptionLength();
    resize(480, 260);
}

void CPicturePropertiesDlg::SetValues(const PictureProperties& values)
{
    // The file name is put in last, so a %1 or %2 inside it is not taken for a place marker.
    setWindowTitle(QCoreApplication::translate("PicturePropertiesDlg", "Picture %1 Properties - %2")
                       .arg(values.nNumber)
                       .arg(values.fileName));
    // This emits textChanged when the text is set, which refreshes the counter as well.
    m_editCaption->setPlainText(values.caption);
    m_editLink->setText(values.linkUrl);
}

void CPicturePropertiesDlg::GetValues(PictureProperties& values) const
{
    // Only the caption and the link are written; the number and file name in values stay as the
    // caller had them. The caption is returned as typed, while accept applies NormalizedCaption
    // just for its check.
    values.caption = m_editCaption->toPlainText();
    values.linkUrl = m_editLink->text().trimmed();
}

QWidget* CPicturePropertiesDlg::GetDlgItem(int id) const
{
    const auto found = m_controls.find(id);
    // The lookup uses find rather than the index operator, which would add an entry for an unknown
    // id and cannot be used in a const method.
    return found == m_controls.end() ? nullptr : found->second;
}

void CPicturePropertiesDlg::UpdateCaptionLength()
{
    const qsizetype length = CaptionLength(m_editCaption->toPlainText());
    m_captionLength->setText(
        QCoreApplication::translate("PicturePropertiesDlg", "%1 of %2 characters").arg(length).arg(kMaxCaptionLength));
}

void CPicturePropertiesDlg::accept()
{
    PictureProperties values;
    GetValues(values);
    // An empty reason means the text is accepted. The link is checked only once the caption has
    // passed, so one reason shows at a time and pField names the field it belongs to.
    QString reason = CaptionRefusalReason(NormalizedCaption(values.caption));
    QWidget* pField = m_editCaption;
    if (reason.isEmpty()) {
        reason = LinkRefusalReason(values.linkUrl);
        pField = m_editLink;
    }
    if (!reason.isEmpty()) {
        m_refusal->setText(reason);
        m_refusal->show();
        // Puts the user in the field that was refused. The message stays visible until another OK
        // replaces it or closes the dialog.
        pField->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}
