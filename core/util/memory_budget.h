#pragma once

#include <condition_variable>
#include <mutex>

#include <QtGlobal>

// Working memory shared by the workers of a pool: what the pictures in
// flight need together stays within it, and a picture that does not fit
// waits until others are done. A worker takes its share through a Scope;
// the steps it runs ask for their peak with Reserve before they take the
// memory (the picture kit does so where it checks a picture's size).
class CMemoryBudget
{
public:
    explicit CMemoryBudget(qint64 bytes);
    CMemoryBudget(const CMemoryBudget&) = delete;
    CMemoryBudget& operator=(const CMemoryBudget&) = delete;

    // The calling thread works within the budget while this lives; what it
    // reserved is given back when it goes.
    class Scope
    {
    public:
        explicit Scope(CMemoryBudget& budget);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CMemoryBudget& m_budget;
        Scope* m_pOuter;
        qint64 m_nHeld = 0;
        qint64 m_nInput = 0;
        friend class CMemoryBudget;
    };

    // The next step of the calling thread's work holds at most bytes of
    // working memory at once, besides its input: waits until that fits. A
    // thread outside every Scope returns at once. When every worker that
    // holds memory waits for more, one goes on rather than none.
    static void Reserve(qint64 bytes);
    // The input the calling thread holds (a file's bytes) for the rest of
    // its work.
    static void HoldInput(qint64 bytes);

    qint64 GetFree() const;

private:
    void Grow(Scope& scope, qint64 wanted);
    void Give(Scope& scope);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_nFree;
    int m_nHolders = 0;
    int m_nWaitingHolders = 0;
};
