#pragma once

#include <map>

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// What Picture Properties shows and edits of one picture.
struct PictureProperties {
    int nNumber = 0;   // from 1, as the badge shows it
    QString fileName;  // of its copy, for the title
    QString caption;   // line breaks allowed
    QString linkUrl;   // empty: the clip's link
};

// The Picture Properties dialog (template IDD_PICTURE_PROPERTIES): a
// picture's caption and its own link. OK closes it only when the clip file
// can keep both; otherwise it says why beside the buttons and stays open, so
// nothing typed is lost.
class CPicturePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPicturePropertiesDlg(QWidget* pParent = nullptr);

    void SetValues(const PictureProperties& values);
    void GetValues(PictureProperties& values) const;

    // The control with the template's id; null for an id the template lacks.
    QWidget* GetDlgItem(int id) const;

    void accept() override;

private:
    void UpdateCaptionLength();

    QPlainTextEdit* m_editCaption = nullptr;
    QLineEdit* m_editLink = nullptr;
    QLabel* m_captionLength = nullptr;
    QLabel* m_refusal = nullptr;
    std::map<int, QWidget*> m_controls;
};
