#pragma once

#include <functional>
#include <optional>
#include <span>

#include <QHash>
#include <QString>

// The state of a command in menus and on the toolbar, filled in by the update
// rule of the handler that would take the command.
class CCmdUI
{
public:
    explicit CCmdUI(int nID) : m_nID(nID) {}

    int GetID() const { return m_nID; }

    void Enable(bool bOn = true) { m_bEnabled = bOn; }
    void SetCheck(bool bChecked = true) { m_bChecked = bChecked; }
    void SetText(const QString& text) { m_strText = text; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }

    bool IsEnabled() const { return m_bEnabled; }
    const std::optional<bool>& GetCheck() const { return m_bChecked; }
    const std::optional<QString>& GetText() const { return m_strText; }
    const std::optional<bool>& GetVisible() const { return m_bVisible; }

private:
    int m_nID;
    bool m_bEnabled = true;
    std::optional<bool> m_bChecked;
    std::optional<QString> m_strText;
    std::optional<bool> m_bVisible;
};

// Something that takes commands: a handler per command id, each with an
// optional update rule. A command the target handles without a rule is enabled.
class CCmdTarget
{
public:
    using UpdateRule = std::function<void(CCmdUI&)>;

    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget();

    void MapCommand(int nID, std::function<void()> handler, UpdateRule rule = {});
    // One handler for the ids nFirst to nLast; it receives the id.
    void MapCommandRange(int nFirst, int nLast, std::function<void(int nID)> handler, UpdateRule rule = {});

    bool HasHandler(int nID) const { return m_handlers.contains(nID); }
    // Runs the command's update rule, if any; the command must be handled here.
    void UpdateCmdUI(CCmdUI& cmdUI) const;
    // Runs the command's handler; the command must be handled here.
    void Execute(int nID) const;

private:
    struct Entry {
        std::function<void(int)> handler;
        UpdateRule rule;
    };
    QHash<int, Entry> m_handlers;
};

// A command goes along a route of targets (view, document, child frame, main
// frame, application); the first target that handles it takes it. Null
// entries stand for a part of the route that is absent.
using CCommandRoute = std::span<CCmdTarget* const>;

CCmdTarget* FindCommandHandler(CCommandRoute route, int nID);

// The state the command shows: disabled when no target on the route handles it.
CCmdUI QueryCommandState(CCommandRoute route, int nID);

// Runs the command through the first target that handles it, unless its update
// rule disables it (a shortcut must not run a greyed command). False when
// nothing ran.
bool RouteCommand(CCommandRoute route, int nID);
