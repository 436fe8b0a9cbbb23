#include "stats/DefectsPerQuantityDouble.h"
#include "stats/DefectsPerQuantityMultiple.h"
#include "stats/DefectsPerQuantitySingle.h"
#include "stats/DefectsPerUnitDouble.h"
#include "stats/DefectsPerUnitMultiple.h"
#include "stats/DefectsPerUnitSingle.h"
#include "stats/StagedConditionals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

// The curtailed ASN of plans for defects per unit, which counts whole units, beside the same plans
// read as defects per quantity, whose curtailed ASN counts material up to the rejecting defect in
// closed form: an ASN curve of 201 levels from 0.001 to 10 defects a unit, evenly spaced as a plot
// draws them, curtailed on rejection at every stage. Each iteration draws both curves; the
// counters give each curve's time and the ratio of the first to the second (goal: at most 1.5 in
// the geometric mean over the plans, at most 2.5 for any). Arguments: the kind (0 single, 1
// double, 2 multiple), the plan of that kind (below), and lots of any size (0) or a lot of 1000
// units holding the level times 1000 defects, rounded (1).

namespace Brosquin
{
namespace
{

struct Plan
{
    std::vector<int> n, a, r;
};

// Single (13, 1), (125, 10), (500, 50); double (13, 0, 2, 13, 1), (80, 2, 6, 80, 7), (200, 7, 11,
// 200, 18); three stages of 20 (#/2, 1/3, 3/4), five of 20 (#/2, 0/3, 1/4, 2/5, 4/5) and seven of
// 50 (0/4, 1/6, 3/8, 5/10, 7/11, 10/12, 13/14).
const Plan plans[3][3] = {
    {{{13}, {1}, {2}}, {{125}, {10}, {11}}, {{500}, {50}, {51}}},
    {{{13, 13}, {0, 1}, {2, 2}}, {{80, 80}, {2, 7}, {6, 8}}, {{200, 200}, {7, 18}, {11, 19}}},
    {{{20, 20, 20}, {-1, 1, 3}, {2, 3, 4}},
     {{20, 20, 20, 20, 20}, {-1, 0, 1, 2, 4}, {2, 3, 4, 5, 5}},
     {{50, 50, 50, 50, 50, 50, 50}, {0, 1, 3, 5, 7, 10, 13}, {4, 6, 8, 10, 11, 12, 14}}}};

constexpr int levels = 201;
constexpr int lot = 1000;
constexpr std::uint8_t curtailed = 1;

double Level(int i)
{
    return 0.001 + (10.0 - 0.001) * i / (levels - 1);
}

std::int64_t DefectsInLot(double level)
{
    return std::llround(level * lot);
}

// The ASN of the plan at a level, as the plan's class computes it, in units or in material.
class Curves
{
public:
    Curves(const Plan& plan, bool given) : plan(plan), given(given)
    {
        const int k = Stages();
        if (k < 3)
            return;
        std::vector<double> amounts(plan.n.begin(), plan.n.end());
        unitChances = PrepareDefectsConditionals(k, plan.n.data(), plan.a.data(), plan.r.data());
        amountChances = PrepareDefectsConditionals(k, amounts.data(), plan.a.data(), plan.r.data());
        s = std::move(amounts);
    }

    double Units(double u) const
    {
        const auto& [n, a, r] = plan;
        const std::int64_t T = DefectsInLot(u);
        switch (Stages())
        {
        case 1:
            return given ? DefectsPerUnitSingleAverageSampleNumberFiniteLot(T, n[0], a[0], lot,
                                                                            curtailed)
                         : DefectsPerUnitSingleAverageSampleNumber(u, n[0], a[0], curtailed);
        case 2:
            return given ? DefectsPerUnitDoubleAverageSampleNumberFiniteLot(
                               T, n[0], a[0], r[0], n[1], a[1], lot, curtailed)
                         : DefectsPerUnitDoubleAverageSampleNumber(u, n[0], a[0], r[0], n[1], a[1],
                                                                   curtailed);
        default:
            return (given ? DefectsPerUnitMultipleMeasuresFiniteLot(
                                T, Stages(), n.data(), a.data(), r.data(), lot, curtailed,
                                StagedMeasure::averageSampleNumber, unitChances.get())
                          : DefectsPerUnitMultipleMeasures(
                                u, Stages(), n.data(), a.data(), r.data(), curtailed,
                                StagedMeasure::averageSampleNumber, unitChances.get()))
                .dAverageSampleNumber;
        }
    }

    double Material(double u) const
    {
        const auto& [n, a, r] = plan;
        const std::int64_t T = DefectsInLot(u);
        switch (Stages())
        {
        case 1:
            return given ? DefectsPerQuantitySingleAverageSampleNumberFiniteLot(T, n[0], a[0], lot,
                                                                                curtailed)
                         : DefectsPerQuantitySingleAverageSampleNumber(u, n[0], a[0], curtailed);
        case 2:
            return given ? DefectsPerQuantityDoubleAverageSampleNumberFiniteLot(
                               T, n[0], a[0], r[0], n[1], a[1], lot, curtailed)
                         : DefectsPerQuantityDoubleAverageSampleNumber(u, n[0], a[0], r[0], n[1],
                                                                       a[1], curtailed);
        default:
            return (given ? DefectsPerQuantityMultipleMeasuresFiniteLot(
                                T, Stages(), s.data(), a.data(), r.data(), lot, curtailed,
                                StagedMeasure::averageSampleNumber, amountChances.get())
                          : DefectsPerQuantityMultipleMeasures(
                                u, Stages(), s.data(), a.data(), r.data(), curtailed,
                                StagedMeasure::averageSampleNumber, amountChances.get()))
                .dAverageSampleNumber;
        }
    }

private:
    int Stages() const { return static_cast<int>(plan.n.size()); }

    const Plan& plan;
    bool given;
    std::vector<double> s;
    std::unique_ptr<StagedConditionals> unitChances;
    std::unique_ptr<StagedConditionals> amountChances;
};

void WholeUnitAsnBesideMaterial(benchmark::State& state)
{
    const Curves curves(plans[state.range(0)][state.range(1)], state.range(2) != 0);
    using Clock = std::chrono::steady_clock;
    Clock::duration units{};
    Clock::duration material{};
    for (auto _ : state)
    {
        const auto start = Clock::now();
        for (int i = 0; i < levels; ++i)
            benchmark::DoNotOptimize(curves.Units(Level(i)));
        const auto middle = Clock::now();
        for (int i = 0; i < levels; ++i)
            benchmark::DoNotOptimize(curves.Material(Level(i)));
        units += middle - start;
        material += Clock::now() - middle;
    }
    const auto perCurve = [&](Clock::duration total)
    {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["units_us"] = perCurve(units);
    state.counters["material_us"] = perCurve(material);
    state.counters["ratio"] = perCurve(units) / perCurve(material);
}
BENCHMARK(WholeUnitAsnBesideMaterial)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Brosquin
