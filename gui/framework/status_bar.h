#pragma once

#include <functional>
#include <optional>
#include <span>

#include <QList>
#include <QStatusBar>

class QLabel;

// A status bar of panes given by id: ID_SEPARATOR is the message pane, which
// stretches; an indicator id shows its string while its keyboard lock is on.
// An indicator whose state the platform cannot tell is not shown at all.
class CStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int ID_SEPARATOR = 0;
    // The state of an indicator; empty when it cannot be told.
    using IndicatorSource = std::function<std::optional<bool>(int nID)>;

    explicit CStatusBar(QWidget* parent = nullptr);

    void SetIndicators(std::span<const int> ids);
    int CommandToIndex(int nID) const { return static_cast<int>(m_ids.indexOf(nID)); }
    // Sets the pane's text and, unless asked not to, repaints it at once.
    void SetPaneText(int nIndex, const QString& text, bool bUpdate = true);
    QString GetPaneText(int nIndex) const;
    // Whether the pane takes room in the bar (false for indicators the
    // platform cannot tell).
    bool IsPaneShown(int nIndex) const;

    // The keyboard locks by default; tests give their own.
    void SetIndicatorSource(IndicatorSource source);
    void UpdateIndicators();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::optional<bool> KeyboardIndicatorState(int nID);

    QList<int> m_ids;
    QList<QLabel*> m_panes;
    IndicatorSource m_indicatorSource;
};
