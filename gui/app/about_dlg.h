#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box (dialog IDD_ABOUTBOX): the application icon and the version line. Its
// OK button is the default but hidden, so Enter, Escape and the close box
// close it.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    // The control with the template's id (IDOK); null for any other id.
    QWidget* GetDlgItem(int id) const;
    QLabel* GetIcon() const { return m_picIcon; }
    QLabel* GetVersionLabel() const { return m_staticVersion; }

protected:
    // A hidden default button is not pressed by Enter on its own.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    QLabel* m_picIcon;
    QLabel* m_staticVersion;
    QPushButton* m_btnOk;
};
