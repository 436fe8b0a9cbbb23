/*
 * Runs several searcher threads while the calling thread reports on their progress. The calling
 * thread wakes on a condition variable when a search asks for a report, when a thread ends, or
 * once per interval. mutex guards running, bReportAsked and failure. vdFail expects that lock to
 * be held: it keeps the first exception and calls stop. Every started thread is joined before the
 * kept failure is rethrown.
 */
#include "stats/SearcherPool.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace Brosquin
{

void SearcherPool::vdFail(std::exception_ptr thrown, const std::function<void()>& stop)
{
    // Only the first failure is kept; a later one is dropped, but stop is still called for it.
    if (!failure)
        failure = std::move(thrown);
    stop();
}

void SearcherPool::vdReportSoon()
{
    {
        const std::lock_guard lock(mutex);
        bReportAsked = true;
    }
    // The flag is set under the lock so that the waiting predicate cannot miss it; the notify
    // needs no lock.
    wake.notify_all();
}

void SearcherPool::vdRun(std::int64_t count, const std::function<void()>& search,
                         const std::function<void()>& report, const std::function<void()>& stop,
                         std::chrono::milliseconds interval)
{
    {
        // What an earlier run left: its failure, and a request that its end overtook.
        const std::lock_guard lock(mutex);
        failure = nullptr;
        bReportAsked = false;
    }
    std::vector<std::thread> threads;
    try
    {
        const std::int64_t searchers = std::max<std::int64_t>(1, count);
        threads.reserve(static_cast<std::size_t>(searchers));
        for (std::int64_t i = 0; i < searchers; ++i)
        {
            {
                const std::lock_guard lock(mutex);
                ++running;
            }
            try
            {
                threads.emplace_back(
                    [&]
                    {
                        try
                        {
                            search();
                        }
                        catch (...)
                        {
                            const std::lock_guard lock(mutex);
                            vdFail(std::current_exception(), stop);
                        }
                        const std::lock_guard lock(mutex);
                        --running;
                        wake.notify_all();
                    });
            }
            catch (...)
            {
                const std::lock_guard lock(mutex);
                --running;
                throw;
            }
            report();
        }
        std::unique_lock lock(mutex);
        for (;;)
        {
            wake.wait_for(lock, interval, [&] { return running == 0 || bReportAsked; });
            const bool bAsked = std::exchange(bReportAsked, false);
            const bool bEnded = running == 0;
            // While threads run, every wake reports; once all have ended, a report is made only if
            // one was asked for, so a final request is not lost.
            if (!bEnded || bAsked)
            {
                // Reporting without the lock lets searches call vdReportSoon and end meanwhile.
                lock.unlock();
                report();
                lock.lock();
            }
            if (bEnded)
                break;
        }
    }
    catch (...)
    {
        // A failed start or report stops the searches already running, so the joins below return.
        const std::lock_guard lock(mutex);
        vdFail(std::current_exception(), stop);
    }
    // The threads refer to this call's arguments, so all must end before it returns or throws.
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Brosquin
