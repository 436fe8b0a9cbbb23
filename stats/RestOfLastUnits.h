#pragma once

#include "stats/RemainderBounds.h"
#include "stats/UnitByUnit.h"
#include "stats/WholeUnitLot.h"
#include "stats/WholeUnits.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

namespace Brosquin
{

namespace wholeUnits
{

// The counts first ... last entered with that can reject in a stage: their probabilities of being
// reached and their chances of rejecting there, each from the first of them.
struct RejectingCounts
{
    std::int64_t first;
    std::int64_t last;
    std::span<const double> reaching;
    std::span<const double> chances;

    bool Empty() const { return last < first; }
    // The counts from x to y, first <= x <= y <= last.
    RejectingCounts Part(std::int64_t x, std::int64_t y) const
    {
        const auto offset = static_cast<std::size_t>(x - first);
        const auto count = static_cast<std::size_t>(y - x + 1);
        return {x, y, reaching.subspan(offset, count), chances.subspan(offset, count)};
    }
    // Half the probability of rejecting in the stage, the first Euler-Maclaurin term, over the
    // counts weighted as given (weights[x - first]).
    double HalfRejected(std::span<const double> weights) const
    {
        return 0.5 * std::inner_product(weights.begin(), weights.end(), chances.begin(), 0.0);
    }
    // A count entered with adds at most its chance of rejecting: below 2^-60 of it, the counts
    // from which rejection is less likely add nothing that shows.
    RejectingCounts Likely() const
    {
        const auto likely = std::find_if(chances.begin(), chances.end(),
                                         [](double chance) { return chance > 0x1p-60; });
        if (likely == chances.end())
            return {last + 1, last, {}, {}};
        return Part(first + (likely - chances.begin()), last);
    }
};

// The first of the counts at a rate up to smoothestRate (for a lot, those with the fewest defects
// left), last + 1 when none is, by bisection: the rate falls with the count.
template <WholeUnitLot Lot>
std::int64_t FirstCrudeCount(const Lot& lot, double before, const RejectingCounts& counts)
{
    std::int64_t crude = counts.first;
    std::int64_t beyond = counts.last + 1;
    while (crude < beyond)
    {
        const std::int64_t middle = crude + (beyond - crude) / 2;
        if (lot.Rate(before, middle) <= smoothestRate)
            beyond = middle;
        else
            crude = middle + 1;
    }
    return crude;
}

// The rest of the counts up to smoothestRate, by differences.
template <WholeUnitLot Lot>
double RestByDifferences(const Lot& lot, const RejectingCounts& counts, double size, double before,
                         std::int64_t reject, Scratch& scratch)
{
    return counts.HalfRejected(counts.reaching) +
           lot.EulerMaclaurinTerms(counts.reaching, counts.first, size, before, reject,
                                   TermsFor(lot.Rate(before, counts.first)), scratch);
}

// The rest of the counts above smoothestRate: by the recurrence over the order for those the
// Laguerre or Jacobi bound serves, the others unit by unit, each run of them apart. total: the
// probability of reaching the stage.
template <WholeUnitLot Lot>
double RestBySeriesOrUnits(const Lot& lot, const RejectingCounts& counts, double size,
                           double before, std::int64_t reject, double total, Scratch& scratch)
{
    const int terms =
        lot.MarkSmooth(counts.first, counts.last, size, before, reject, scratch.smooth);
    const auto smooth = [&](std::int64_t x)
    { return scratch.smooth[static_cast<std::size_t>(x - counts.first)] != 0; };
    double rest = 0.0;
    if (std::any_of(scratch.smooth.begin(), scratch.smooth.end(), [](char s) { return s != 0; }))
    {
        scratch.weights.resize(counts.reaching.size());
        for (std::size_t i = 0; i < counts.reaching.size(); ++i)
            scratch.weights[i] = scratch.smooth[i] != 0 ? counts.reaching[i] : 0.0;
        rest +=
            counts.HalfRejected(scratch.weights) +
            lot.SmoothTerms(scratch.weights, counts.first, size, before, reject, terms, scratch);
    }
    for (std::int64_t x = counts.first; x <= counts.last; ++x)
    {
        if (smooth(x))
            continue;
        std::int64_t last = x;
        while (last < counts.last && !smooth(last + 1))
            ++last;
        const RejectingCounts run = counts.Part(x, last);
        rest += UnitByUnit(lot, run.reaching, run.chances, x, size, before, reject, total, scratch);
        x = last;
    }
    return rest;
}

// Sum over the counts entered with of the rest of the last unit on the stage's rejected paths.
// total: the probability of reaching the stage.
template <WholeUnitLot Lot>
double RestOfLastUnits(const Lot& lot, const RejectingCounts& entered, double size, double before,
                       std::int64_t reject, double total, Scratch& scratch)
{
    const RejectingCounts counts = entered.Likely();
    if (counts.Empty())
        return 0.0;
    const std::int64_t crude = FirstCrudeCount(lot, before, counts);
    double rest = 0.0;
    if (crude <= counts.last)
        rest +=
            RestByDifferences(lot, counts.Part(crude, counts.last), size, before, reject, scratch);
    if (crude > counts.first)
        rest += RestBySeriesOrUnits(lot, counts.Part(counts.first, crude - 1), size, before, reject,
                                    total, scratch);
    return rest;
}

} // namespace wholeUnits

} // namespace Brosquin
