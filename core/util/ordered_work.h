#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>

#include <QThread>
#include <QThreadPool>

// How many workers a pool of nWorkers means: 0 asks for one per core.
inline int WorkerCount(int nWorkers)
{
    return nWorkers > 0 ? nWorkers : std::max(1, QThread::idealThreadCount());
}

// Runs work(i) for i = 0 .. count - 1 on nWorkers threads (0: one per core)
// and hands each result to take(i, result) on the calling thread in the order
// of i, exactly as one worker would. At most two results per worker are in
// flight at once, so memory stays a few items' worth whatever count is.
// take answers false to stop: what is in flight then is still handed over,
// nothing further is begun. While the next result is not ready, waiting() is
// called every few milliseconds (the program repaints there). Returns how many
// items were handed to take.
template <typename Result>
int RunInOrder(int count, int nWorkers, const std::function<Result(int)>& work,
               const std::function<bool(int, Result&&)>& take, const std::function<void()>& waiting)
{
    QThreadPool pool;
    pool.setMaxThreadCount(WorkerCount(nWorkers));
    const int nMaxInFlight = 2 * pool.maxThreadCount();
    std::deque<std::future<Result>> inFlight;
    int nextToStart = 0;
    int nextToTake = 0;
    bool bStopped = false;
    while (nextToTake < nextToStart || (!bStopped && nextToStart < count)) {
        while (!bStopped && nextToStart < count && int(inFlight.size()) < nMaxInFlight) {
            auto pTask = std::make_shared<std::packaged_task<Result()>>([&work, i = nextToStart] { return work(i); });
            inFlight.push_back(pTask->get_future());
            pool.start([pTask] { (*pTask)(); });
            ++nextToStart;
        }
        std::future<Result>& next = inFlight.front();
        while (next.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready)
            waiting();
        Result result = next.get();
        inFlight.pop_front();
        if (!take(nextToTake++, std::move(result)))
            bStopped = true;
    }
    return nextToTake;
}
