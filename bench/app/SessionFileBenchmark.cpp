// Saving and opening a session of a thousand plans offscreen through the main window, as File >
// Save and File > Open do: the whole file written and replaced, or read, checked and shown in
// the plan list with an evaluation window of ten of its plans; opening a session of one large
// staged plan with its evaluation window; and a session of evaluation windows of plans for
// defects per unit, curtailed and not.
#include "bench/LargeStagedPlans.h"
#include "bench/app/OffscreenProgram.h"
#include "plans/DefectsPerUnitDoubleSamplingPlan.h"
#include "plans/DefectsPerUnitMultipleSamplingPlan.h"
#include "plans/DefectsPerUnitSingleSamplingPlan.h"
#include "plans/SessionFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace Brosquin
{
namespace
{

struct SessionOnDisk
{
    SessionOnDisk() : program(1000)
    {
        program.list->Session().UncheckAll();
        for (std::uint32_t plan = 1; plan <= 10; ++plan)
            program.list->Session().Plan(plan)->vdSetChecked(true);
        program.list->EvaluateButtonClick();
        path = folder.filePath(QStringLiteral("thousand plans.vlx"));
        program.window->SaveSessionFile(path);
    }

    OffscreenProgram program;
    QTemporaryDir folder;
    QString path;
};

SessionOnDisk& Disk()
{
    static SessionOnDisk disk;
    return disk;
}

void SaveSessionOfAThousandPlans(benchmark::State& state)
{
    SessionOnDisk& disk = Disk();
    for (auto _ : state)
        benchmark::DoNotOptimize(disk.program.window->SaveSessionFile(disk.path));
}
BENCHMARK(SaveSessionOfAThousandPlans)->Unit(benchmark::kMillisecond);

void OpenSessionOfAThousandPlans(benchmark::State& state)
{
    SessionOnDisk& disk = Disk();
    for (auto _ : state)
    {
        disk.program.window->vdOpenSessionFile(disk.path);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenSessionOfAThousandPlans)->Unit(benchmark::kMillisecond);

// The multiple plan for defective units of 1000 stages of 100 units saved alone with its
// evaluation window; the session on disk makes way for it (its own benchmarks open their file
// anew).
void OpenSessionOfLargeStagedPlan(benchmark::State& state)
{
    SessionOnDisk& disk = Disk();
    SamplingPlanSession& session = disk.program.list->Session();
    while (session.Count() > 0)
        session.vdDeletePlan(session.Count());
    disk.program.window->vdUpdateEvaluationWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    session.vdAddPlan(LargeStagedPlan(LargePlan::defectivesMultiple, 100, 0));
    disk.program.list->EvaluateButtonClick();
    const QString path = disk.folder.filePath(QStringLiteral("large staged plan.vlx"));
    disk.program.window->SaveSessionFile(path);
    disk.program.window->vdOpenSessionFile(path);
    for (auto _ : state)
    {
        disk.program.window->vdOpenSessionFile(path);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenSessionOfLargeStagedPlan)->Unit(benchmark::kMillisecond)->Iterations(1);

// Plans for defects per unit, each on lots of any size and on a lot of 1000 units: the single
// plans (13, 1), (125, 10) and (500, 50), the double plans (13, 0, 2, 13, 1), (80, 2, 6, 80, 7)
// and (200, 7, 11, 200, 18), and the multiple plans of three stages of 20 (#/2, 1/3, 3/4), five
// of 20 (#/2, 0/3, 1/4, 2/5, 4/5) and seven of 50 (0/4, 1/6, 3/8, 5/10, 7/11, 10/12, 13/14).
void vdAddPerUnitPlans(SamplingPlanSession& session, std::int8_t method)
{
    const char* singles[3][2] = {{"13", "1"}, {"125", "10"}, {"500", "50"}};
    const char* doubles[3][5] = {
        {"13", "0", "2", "13", "1"}, {"80", "2", "6", "80", "7"}, {"200", "7", "11", "200", "18"}};
    const std::vector<String> multiples[3][3] = {
        {{"20", "20", "20"}, {"#", "1", "3"}, {"2", "3", "4"}},
        {{"20", "20", "20", "20", "20"}, {"#", "0", "1", "2", "4"}, {"2", "3", "4", "5", "5"}},
        {std::vector<String>(7, String("50")),
         {"0", "1", "3", "5", "7", "10", "13"},
         {"4", "6", "8", "10", "11", "12", "14"}}};
    for (const bool given : {false, true})
    {
        const char* lot = given ? "1000" : "";
        for (int plan = 0; plan < 3; ++plan)
        {
            auto single = std::make_unique<DefectsPerUnitSingleSamplingPlan>();
            single->vdDescribe(singles[plan][0], singles[plan][1], method, given, lot);
            session.vdAddPlan(std::move(single));
            auto twoStages = std::make_unique<DefectsPerUnitDoubleSamplingPlan>();
            const auto& d = doubles[plan];
            twoStages->vdDescribe(d[0], d[1], d[2], d[3], d[4], method, given, lot);
            session.vdAddPlan(std::move(twoStages));
            auto stages = std::make_unique<DefectsPerUnitMultipleSamplingPlan>();
            const auto& [n, a, r] = multiples[plan];
            stages->vdDescribe(static_cast<int>(n.size()), n.data(), a.data(), r.data(), method,
                               given, lot);
            session.vdAddPlan(std::move(stages));
        }
    }
}

// The file of those plans curtailed on rejection (method 1) or not (0), and 20 evaluation
// windows, each of a single, a double and a multiple plan in turn, their four plots drawn from 0
// to 10 defects a unit (1000 in the session's units, defects per hundred units).
QString PerUnitWindowsFile(std::int8_t method)
{
    SamplingPlanSession session;
    vdAddPerUnitPlans(session, method);
    std::ostringstream out;
    vdWriteSessionFileHead(out);
    session.vdWriteToStream(out);
    vdWritePlanListRecord(out, {{0, 20, 20, 348, 922}, {20, 120, 372, 75, 75, 60, 120, 70}});
    EvaluationWindowLayout layout{{0, 158, 261, 480, 857}, 0, {}, {}};
    layout.tableSizes.fill(SizeMode::FixedSizeNormal);
    for (std::uint32_t window = 0; window < 20; ++window)
    {
        const std::uint32_t first = 1 + 3 * (window % 6);
        SamplingPlanEvaluationList list(session, {first, first + 1, first + 2});
        for (Plot* plot : {list.OCPlot(), list.ASNPlot(), list.CostPlot(), list.AOQPlot()})
        {
            Real most;
            most = 1000.0;
            plot->vdSetXAxisMaximum(most);
        }
        vdWriteEvaluationWindowRecord(out, layout, list);
    }
    vdWriteSessionFileEnd(out);
    const QString path = Disk().folder.filePath(
        QStringLiteral("per unit windows, method %1.vlx").arg(static_cast<int>(method)));
    QFile file(path);
    const std::string text = out.str();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
        std::abort();
    return path;
}

// File > Open of the curtailed session and of the uncurtailed one in turn, each timed; the
// counters give each one's time and their ratio (goal: at most 1.3).
void OpenSessionOfCurtailedPerUnitWindows(benchmark::State& state)
{
    SessionOnDisk& disk = Disk();
    const QString curtailed = PerUnitWindowsFile(1);
    const QString uncurtailed = PerUnitWindowsFile(0);
    using Clock = std::chrono::steady_clock;
    Clock::duration times[2] = {};
    for (auto _ : state)
        for (int method : {1, 0})
        {
            const auto start = Clock::now();
            disk.program.window->vdOpenSessionFile(method == 1 ? curtailed : uncurtailed);
            times[method] += Clock::now() - start;
            state.PauseTiming();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            state.ResumeTiming();
        }
    const auto milliseconds = [&](Clock::duration total)
    {
        return std::chrono::duration<double, std::milli>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["curtailed_ms"] = milliseconds(times[1]);
    state.counters["uncurtailed_ms"] = milliseconds(times[0]);
    state.counters["ratio"] = milliseconds(times[1]) / milliseconds(times[0]);
}
BENCHMARK(OpenSessionOfCurtailedPerUnitWindows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Brosquin
