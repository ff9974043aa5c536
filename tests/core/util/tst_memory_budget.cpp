#include <atomic>
#include <chrono>
#include <thread>

#include <QTest>

#include "core/util/memory_budget.h"

using namespace std::chrono_literals;

class TestMemoryBudget : public QObject
{
    Q_OBJECT

private slots:
    // A worker whose step does not fit waits until another gives its share back.
    void stepThatDoesNotFitWaits()
    {
        CMemoryBudget budget(100);
        std::atomic<bool> bSecondIn = false;
        std::atomic<bool> bFirstDone = false;
        std::thread first([&] {
            const CMemoryBudget::Scope scope(budget);
            CMemoryBudget::Reserve(70);
            std::this_thread::sleep_for(100ms);
            QVERIFY(!bSecondIn);
            bFirstDone = true;
        });
        std::this_thread::sleep_for(20ms);
        std::thread second([&] {
            const CMemoryBudget::Scope scope(budget);
            CMemoryBudget::Reserve(70);
            bSecondIn = true;
            QVERIFY(bFirstDone);
        });
        first.join();
        second.join();
        QVERIFY(bSecondIn);
        QCOMPARE(budget.GetFree(), 100);
    }

    // A step counts its peak, input included, and asks only for the part it
    // does not hold yet; outside every scope nothing is counted.
    void stepsAskForTheirPeak()
    {
        CMemoryBudget budget(100);
        CMemoryBudget::Reserve(1000);
        QCOMPARE(budget.GetFree(), 100);
        {
            const CMemoryBudget::Scope scope(budget);
            CMemoryBudget::HoldInput(10);
            QCOMPARE(budget.GetFree(), 90);
            CMemoryBudget::Reserve(40);
            QCOMPARE(budget.GetFree(), 50);
            CMemoryBudget::Reserve(20);
            QCOMPARE(budget.GetFree(), 50);
        }
        QCOMPARE(budget.GetFree(), 100);
    }

    // Two workers that each hold a share and need more than is left never
    // wait for each other for ever: one goes on.
    void holdersThatAllWaitDoNotDeadlock()
    {
        CMemoryBudget budget(100);
        std::atomic<int> nHolding = 0;
        const auto work = [&] {
            const CMemoryBudget::Scope scope(budget);
            CMemoryBudget::Reserve(45);
            ++nHolding;
            while (nHolding < 2)
                std::this_thread::yield();
            CMemoryBudget::Reserve(80);
        };
        std::thread first(work);
        std::thread second(work);
        first.join();
        second.join();
        QCOMPARE(budget.GetFree(), 100);
    }
};

QTEST_GUILESS_MAIN(TestMemoryBudget)
#include "tst_memory_budget.moc"
