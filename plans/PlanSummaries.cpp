#include "plans/PlanSummaries.h"

#include "stats/SearcherCount.h"
#include "stats/SearcherPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace Brosquin
{

namespace
{

// The plans read so far, from the thread that reads them to the threads that complete their
// summaries, each plan to one of them.
class ReadPlans
{
public:
    explicit ReadPlans(std::int64_t count) : plans(static_cast<std::size_t>(count)) {}

    void vdPut(SamplingPlan& plan)
    {
        {
            const std::lock_guard lock(mutex);
            plans[read++] = &plan;
        }
        wake.notify_one();
    }
    // No plan follows: all are read, or a failure stops the work and the plans not taken stay.
    void vdEnd(bool failed)
    {
        {
            const std::lock_guard lock(mutex);
            ended = true;
            stopped = stopped || failed;
        }
        wake.notify_all();
    }
    bool IsStopped()
    {
        const std::lock_guard lock(mutex);
        return stopped;
    }
    // The next plan to complete, once it is read; null when none is to come.
    SamplingPlan* Next()
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return taken < read || ended; });
        return taken < read && !stopped ? plans[taken++] : nullptr;
    }

private:
    std::mutex mutex; // over the rest
    std::condition_variable wake;
    std::vector<SamplingPlan*> plans;
    std::size_t read = 0;
    std::size_t taken = 0;
    bool ended = false;
    bool stopped = false;
};

} // namespace

void vdReadPlansWithSummaries(std::int64_t count,
                              const std::function<SamplingPlan*(bool& more)>& read)
{
    ReadPlans plans(count);
    std::atomic<bool> reading = false;
    // The first thread reads, then joins the others; the summaries take nearly all the time.
    const auto work = [&]
    {
        if (!reading.exchange(true))
        {
            bool more = true;
            for (std::int64_t record = 0; record < count && more && !plans.IsStopped(); ++record)
                if (SamplingPlan* plan = read(more))
                    plans.vdPut(*plan);
            plans.vdEnd(false);
        }
        while (SamplingPlan* plan = plans.Next())
            plan->vdCompleteSummary();
    };
    const std::int64_t threads = std::min(SearcherCount(), count);
    if (threads <= 1)
        work();
    else
        SearcherPool().vdRun(
            threads, work, [] {}, [&] { plans.vdEnd(true); });
}

} // namespace Brosquin
