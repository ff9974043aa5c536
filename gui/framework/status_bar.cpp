/*
 * Builds one label per id and keeps the labels of indicator ids in step with a state source, by
 * default the keyboard locks. m_ids and m_panes run in parallel, so an index found through an id
 * also addresses its label. An application-wide event filter triggers the refresh, and
 * SetIndicators and SetIndicatorSource refresh at once.
 */
#include "gui/framework/status_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "core/res/resource_ids.h"
#include "core/res/string_table.h"
#include "gui/framework/keyboard_locks.h"

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent), m_indicatorSource(&KeyboardIndicatorState)
{
    // The lock states change with keys pressed anywhere, also while another
    // program had the focus.
    qApp->installEventFilter(this);
}

void CStatusBar::SetIndicators(std::span<const int> ids)
{
    // Deleting the labels also takes them out of the bar, so the method can be called again with
    // another set of ids.
    qDeleteAll(m_panes);
    m_panes.clear();
    m_ids = QList<int>(ids.begin(), ids.end());
    for (int nID : m_ids) {
        auto* pPane = new QLabel(this);
        if (nID == ID_SEPARATOR) {
            addWidget(pPane, 1);
        } else {
            pPane->setAlignment(Qt::AlignCenter);
            pPane->setFrameShape(QFrame::Panel);
            pPane->setFrameShadow(QFrame::Sunken);
            // Room for the text is reserved even while the lock is off and the label empty, so the
            // neighbouring panes do not shift when it is switched.
            pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(LoadString(nID)) + 8);
            addPermanentWidget(pPane);
        }
        m_panes << pPane;
    }
    UpdateIndicators();
}

void CStatusBar::SetPaneText(int nIndex, const QString& text, bool bUpdate)
{
    if (nIndex < 0 || nIndex >= m_panes.size())
        return;
    m_panes[nIndex]->setText(text);
    // An immediate repaint shows the text even when the caller keeps the event loop busy
    // afterwards.
    if (bUpdate)
        m_panes[nIndex]->repaint();
}

QString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_panes.size() ? m_panes[nIndex]->text() : QString();
}

bool CStatusBar::IsPaneShown(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_panes.size() && !m_panes[nIndex]->isHidden();
}

void CStatusBar::SetIndicatorSource(IndicatorSource source)
{
    m_indicatorSource = std::move(source);
    UpdateIndicators();
}

void CStatusBar::UpdateIndicators()
{
    for (qsizetype i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == ID_SEPARATOR)
            continue;
        const std::optional<bool> bOn = m_indicatorSource(m_ids[i]);
        // Three outcomes: no value hides the pane, false leaves it visible but blank, true shows
        // its string.
        m_panes[i]->setHidden(!bOn.has_value());
        m_panes[i]->setText(bOn.value_or(false) ? LoadString(m_ids[i]) : QString());
    }
}

bool CStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationActivate) {
        UpdateIndicators();
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateIndicators();
    }
    // The event is only observed here; the base decides whether it goes on to its receiver.
    return QStatusBar::eventFilter(watched, event);
}

std::optional<bool> CStatusBar::KeyboardIndicatorState(int nID)
{
    switch (nID) {
        case ID_INDICATOR_CAPS:
            return IsKeyboardLockOn(KeyboardLock::Caps);
        case ID_INDICATOR_NUM:
            return IsKeyboardLockOn(KeyboardLock::Num);
        case ID_INDICATOR_SCRL:
            return IsKeyboardLockOn(KeyboardLock::Scroll);
        default:
            return std::nullopt;
    }
}
