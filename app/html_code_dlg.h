#pragma once

#include <QDialog>
#include <QString>

class CTamselDoc;
class QPlainTextEdit;

// The Html code view (dialog IDD_HTML_CODE): the player page in one multi-line edit,
// to select and copy. It has no buttons: Enter, Escape and the close box
// close it, and what the user types there is dropped.
class CHtmlCodeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CHtmlCodeDlg(QWidget* pParent = nullptr);
    ~CHtmlCodeDlg() override;

    // The edit control 1026; null for any other id.
    QWidget* GetDlgItem(int id) const;

    // The text to show, set by the caller before the dialog is shown.
    QString m_strText;

protected:
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnInitDialog();
    void DoDataExchange();

    QString m_strEdit;
    QPlainTextEdit* m_editHtml;
    bool m_bInitialized = false;
};

// The document's Show HTML code command: the page exactly as the next save
// would write it, with the clip's current, maybe unsaved, settings.
void ShowHtmlCode(const CTamselDoc& document, QWidget* pParent);
