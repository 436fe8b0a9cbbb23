#pragma once

#include "stats/LogConcaveSequence.h"
#include "stats/RemainderBounds.h"
#include "stats/RestOfLastUnits.h"
#include "stats/UnitSums.h"
#include "stats/WholeUnitLot.h"
#include "stats/WholeUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>

namespace Brosquin
{

namespace wholeUnits
{

// What the material and the rest of the last unit of the counts first ... last cost, in the steps
// of UnitSums.h, as RestOfLastUnits sums them: a tail and points in closed form, the terms by
// differences or by the recurrence over the order, and unit by unit the counts neither serves,
// each unit a tail and points in closed form. Only the choice of the sums rests on it.
template <WholeUnitLot Lot>
double RestCost(const Lot& lot, std::int64_t first, std::int64_t last, double size, double before,
                std::int64_t reject)
{
    constexpr double closedForm = 700.0;
    const auto counts = static_cast<double>(last - first + 1);
    const double rate = lot.Rate(before, first);
    if (rate <= smoothestRate)
    {
        const auto orders = static_cast<double>(2 * TermsFor(rate));
        const double entries = std::min(orders, static_cast<double>(reject - first));
        return 3.5 * closedForm + orders * (20.0 + 5.0 * entries + counts);
    }
    const SmoothCounts smooth = SmoothFrom(rate);
    double cost = 3.0 * closedForm + 4.0 * counts * smooth.terms;
    // The counts nearer the reject number than the least the series serves.
    const std::int64_t near = std::max(first, reject - smooth.least);
    if (near <= last)
        cost += (std::log2(size) +
                 UnitsToSum(static_cast<std::int64_t>(size), reject - 1 - near, rate)) *
                (2.0 * closedForm + static_cast<double>(last - near + 1));
    return cost;
}

// The first count entered with from which the stage can reject: below it, the counts the stage
// adds with any chance a double holds do not reach the reject number. Where the counts up to it
// are few, the first of them.
template <WholeUnitLot Lot>
std::int64_t FirstThatCanReject(const Lot& lot, std::int64_t lowest, std::int64_t last, double size,
                                double before, std::int64_t reject)
{
    constexpr std::int64_t fewCounts = 32;
    if (last - lowest < fewCounts)
        return lowest;
    return std::max(lowest, reject - 1 - lot.Added(size, before).hi);
}

// RejectedPaths from the counts x entered with (reaching[x - lowest]), counted whole: summed unit
// by unit where that costs little (UnitSums.h), else the material up to the rejecting defect plus
// the rest of the last unit (RestOfLastUnits.h). The sums over the units stop where the terms
// left add below negligible / 16 of the probability of reaching the stage. Counts at or above the
// reject number reject at once, inspecting nothing.
template <WholeUnitLot Lot>
RejectedPaths RejectedUnits(const Lot& lot, std::span<const double> reaching, std::int64_t lowest,
                            double size, double before, std::int64_t reject)
{
    Scratch& scratch = ScratchSpace();
    const std::int64_t highest = lowest + static_cast<std::int64_t>(reaching.size()) - 1;
    const std::int64_t last = std::min(highest, reject - 1);
    const std::int64_t first = FirstThatCanReject(lot, lowest, last, size, before, reject);
    if (!(size >= 1.0) || last < first || !(lot.Rate(before, first) > 0.0))
        return {0.0, std::nullopt};
    const double total = std::accumulate(reaching.begin(), reaching.end(), 0.0);
    const double unreachable =
        std::accumulate(reaching.begin(), reaching.begin() + (first - lowest), 0.0);
    const std::span<const double> weights = reaching.subspan(
        static_cast<std::size_t>(first - lowest), static_cast<std::size_t>(last - first + 1));
    const UnitSumWork work = lot.UnitSumCost(first, last, size, before, reject);
    if (work.cost <= cheapUnitSums || work.cost <= RestCost(lot, first, last, size, before, reject))
        if (const auto sum = lot.UnitSums(weights, first, size, before, reject,
                                          negligible * 0x1p-4 * total, work, scratch))
            return {sum->inspected - size * sum->notRejected, unreachable + sum->notRejected};
    // One diagonal's upper tails from first - 1 serve both sums: the chance of rejecting from x
    // is its tail at x, and the tail of the count of the rejecting defect from x along the
    // rejection diagonal, one defect more beside x (StagedLots.h), its tail at x - 1.
    DiagonalTails(lot.Counted(size, before, reject - 1), first - 1, last, false, scratch.tails,
                  scratch.points);
    scratch.rejecting.assign(scratch.tails.begin() + 1, scratch.tails.end());
    double material = 0.0;
    double rejected = 0.0;
    for (std::int64_t x = first; x <= last; ++x)
    {
        const auto i = static_cast<std::size_t>(x - first);
        material += weights[i] * static_cast<double>(reject - x) *
                    lot.RejectionFactor(size, before, x) * scratch.tails[i];
        rejected += weights[i] * scratch.rejecting[i];
    }
    const RejectingCounts counts = {first, last, weights, scratch.rejecting};
    return {material + RestOfLastUnits(lot, counts, size, before, reject, total, scratch),
            unreachable + std::accumulate(weights.begin(), weights.end(), 0.0) - rejected};
}

} // namespace wholeUnits

} // namespace Brosquin
