#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class CTamselDoc;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The Html code view (dialog IDD_HTML_CODE): the classic player page in one
// labelled multi-line edit, and below it the code that puts the clip's web
// page into a page of one's own, each with a Copy button. It can be resized;
// Enter, Escape and the close box close it, and what the user types there is
// dropped.
class CHtmlCodeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CHtmlCodeDlg(QWidget* pParent = nullptr);
    ~CHtmlCodeDlg() override;

    // The edit controls IDC_HTML_CODE and IDC_WEB_EMBED_CODE and their Copy
    // buttons IDC_COPY_HTML_CODE and IDC_COPY_WEB_EMBED_CODE; null for any
    // other id.
    QWidget* GetDlgItem(int id) const;

    // The texts to show, set by the caller before the dialog is shown.
    QString m_strText;
    QString m_strEmbedCode;

protected:
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnInitDialog();
    void DoDataExchange();

    QPlainTextEdit* CreateCodeEdit();
    // The box's label above it, with the Copy button at its right.
    void AddLabelledBox(QVBoxLayout& layout, const QString& label, QPlainTextEdit* pEdit, const QString& copyName);

    QString m_strEdit;
    QString m_strEmbedEdit;
    QPlainTextEdit* m_editHtml;
    QPlainTextEdit* m_editEmbed;
    QList<QPushButton*> m_copyButtons;
    bool m_bInitialized = false;
};

// The document's Show HTML code command: the page exactly as the next save
// would write it, and the embedding code of the web page, with the clip's
// current, maybe unsaved, settings.
void ShowHtmlCode(const CTamselDoc& document, QWidget* pParent);
