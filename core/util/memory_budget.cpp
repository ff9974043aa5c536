/*
 * Lends a fixed number of bytes to threads, blocking each in Grow until its share fits. The static
 * calls find the thread's innermost Scope through t_pScope, and its destructor returns the whole
 * share through Give and wakes the waiting threads.
 */
#include "core/util/memory_budget.h"

namespace {

thread_local CMemoryBudget::Scope* t_pScope = nullptr;

}  // namespace

CMemoryBudget::CMemoryBudget(qint64 bytes) : m_nFree(bytes) {}

CMemoryBudget::Scope::Scope(CMemoryBudget& budget) : m_budget(budget), m_pOuter(t_pScope)
{
    t_pScope = this;
}

CMemoryBudget::Scope::~Scope()
{
    m_budget.Give(*this);
    t_pScope = m_pOuter;
}

void CMemoryBudget::Reserve(qint64 bytes)
{
    if (Scope* pScope = t_pScope)
        pScope->m_budget.Grow(*pScope, pScope->m_nInput + bytes);
}

void CMemoryBudget::HoldInput(qint64 bytes)
{
    if (Scope* pScope = t_pScope) {
        pScope->m_nInput = bytes;
        pScope->m_budget.Grow(*pScope, bytes);
    }
}

qint64 CMemoryBudget::GetFree() const
{
    const std::lock_guard lock(m_mutex);
    return m_nFree;
}

void CMemoryBudget::Grow(Scope& scope, qint64 wanted)
{
    std::unique_lock lock(m_mutex);
    if (wanted <= scope.m_nHeld)
        return;
    const qint64 extra = wanted - scope.m_nHeld;
    const bool bHolder = scope.m_nHeld > 0;
    if (bHolder) {
        ++m_nWaitingHolders;
        m_changed.notify_all();  // others may be waiting for every holder to wait
    }
    // With 10 bytes free and two holders each wanting 20 more, both counts reach 2 and one goes
    // on, taking m_nFree to -10; the other then waits, as the count drops to 1. A thread holding
    // nothing may overdraw only when there are no holders.
    m_changed.wait(lock,
                   [&] { return extra <= m_nFree || (bHolder ? m_nWaitingHolders == m_nHolders : m_nHolders == 0); });
    if (bHolder)
        --m_nWaitingHolders;
    else
        ++m_nHolders;
    m_nFree -= extra;
    scope.m_nHeld = wanted;
}

void CMemoryBudget::Give(Scope& scope)
{
    {
        const std::lock_guard lock(m_mutex);
        if (scope.m_nHeld == 0)
            return;
        m_nFree += scope.m_nHeld;
        --m_nHolders;
        scope.m_nHeld = 0;
    }
    m_changed.notify_all();
}
