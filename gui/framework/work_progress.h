#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// Progress of work over many files that runs on the user-interface thread and
// waits for workers: after about a second a dialog shows "N of M" and the
// current file's name (with Cancel when the work can stop), and the windows
// keep painting while the work goes on. Input reaches only the dialog.
class CWorkProgress
{
public:
    // The dialog shows after this long; quicker work shows nothing.
    static constexpr int kDelayMs = 1000;

    CWorkProgress(QWidget* pOwner, QString title, bool bCanCancel);
    ~CWorkProgress();
    CWorkProgress(const CWorkProgress&) = delete;
    CWorkProgress& operator=(const CWorkProgress&) = delete;

    // Working on the file at path, the index-th (from 0) of total.
    void SetFile(int index, int total, const QString& path);
    // Lets the windows paint; shows the dialog once the delay has passed.
    void KeepResponding();
    bool WasCancelled() const;
    bool IsShown() const;

private:
    void ShowText();

    QPointer<QWidget> m_pOwner;
    QString m_strTitle;
    bool m_bCanCancel;
    QElapsedTimer m_timer;
    std::unique_ptr<QProgressDialog> m_pDialog;
    int m_nIndex = 0;
    int m_nTotal = 0;
    QString m_strPath;
};
