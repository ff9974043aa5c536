#pragma once

#include <QDialog>
#include <QString>

class CTamselDoc;
class QPlainTextEdit;

// The Html code view (dialog IDD_HTML_CODE): the player page in one multi-line edit,
// to select and copy, and below it the code that puts the clip's web page into
// a page of one's own. It has no buttons: Enter, Escape and the close box
// close it, and what the user types there is dropped.
class CHtmlCodeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CHtmlCodeDlg(QWidget* pParent = nullptr);
    ~CHtmlCodeDlg() override;

    // The edit controls IDC_HTML_CODE and IDC_WEB_EMBED_CODE; null for any other id.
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

    QPlainTextEdit* CreateCodeEdit(const QRect& dialogUnits, const QSize& baseUnits);

    QString m_strEdit;
    QString m_strEmbedEdit;
    QPlainTextEdit* m_editHtml;
    QPlainTextEdit* m_editEmbed;
    bool m_bInitialized = false;
};

// The document's Show HTML code command: the page exactly as the next save
// would write it, and the embedding code of the web page, with the clip's
// current, maybe unsaved, settings.
void ShowHtmlCode(const CTamselDoc& document, QWidget* pParent);
