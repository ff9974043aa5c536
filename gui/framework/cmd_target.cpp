/*
 * Keeps a table from command ID to handler and optional update rule, and routes a command along a
 * list of targets to the first one that handles it. The same search serves both the query of a
 * command's state and its execution.
 */
#include "gui/framework/cmd_target.h"

CCmdTarget::~CCmdTarget() = default;

void CCmdTarget::MapCommand(int nID, std::function<void()> handler, UpdateRule rule)
{
    // Mapping an ID again replaces its earlier handler and rule.
    m_handlers.insert(nID, Entry{[handler = std::move(handler)](int) { handler(); }, std::move(rule)});
}

void CCmdTarget::MapCommandRange(int nFirst, int nLast, std::function<void(int nID)> handler, UpdateRule rule)
{
    // Both ends of the range are included.
    for (int nID = nFirst; nID <= nLast; ++nID)
        m_handlers.insert(nID, Entry{handler, rule});
}

void CCmdTarget::UpdateCmdUI(CCmdUI& cmdUI) const
{
    const auto it = m_handlers.constFind(cmdUI.GetID());
    if (it != m_handlers.constEnd() && it->rule)
        it->rule(cmdUI);
}

void CCmdTarget::Execute(int nID) const
{
    const auto it = m_handlers.constFind(nID);
    if (it == m_handlers.constEnd())
        return;
    // The handler may destroy this target (Close does), so run a copy.
    const auto handler = it->handler;
    handler(nID);
}

CCmdTarget* FindCommandHandler(CCommandRoute route, int nID)
{
    for (CCmdTarget* pTarget : route) {
        // Null entries in the route are skipped, and earlier targets win over later ones.
        if (pTarget && pTarget->HasHandler(nID))
            return pTarget;
    }
    return nullptr;
}

CCmdUI QueryCommandState(CCommandRoute route, int nID)
{
    CCmdUI cmdUI(nID);
    if (CCmdTarget* pTarget = FindCommandHandler(route, nID))
        pTarget->UpdateCmdUI(cmdUI);
    else
        cmdUI.Enable(false);
    return cmdUI;
}

bool RouteCommand(CCommandRoute route, int nID)
{
    CCmdTarget* pTarget = FindCommandHandler(route, nID);
    if (!pTarget)
        return false;
    CCmdUI cmdUI(nID);
    pTarget->UpdateCmdUI(cmdUI);
    // The rule is asked again just before running, so a disabled command does nothing and reports
    // false.
    if (!cmdUI.IsEnabled())
        return false;
    pTarget->Execute(nID);
    return true;
}
