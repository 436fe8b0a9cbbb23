#pragma once

#include "stats/LogConcaveSequence.h"
#include "stats/RemainderBounds.h"
#include "stats/WholeUnits.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

namespace Brosquin
{

namespace wholeUnits
{

// Whole units less material for the counts entered with lowest ... (reaching, their chances of
// rejecting in the stage rejecting), one unit at a time: the units on the rejected paths are the
// sum over j < n of P(going on after j units) - P(going on after n) = rejected - (rejected within
// j units). Up to the units within which the counts reach the reject number with a chance below
// negligible / 16 of total (the probability of reaching the stage) over n, each adds rejected;
// terms below negligible / 16 of total over the units left stop it.
template <class Lot>
double UnitByUnit(const Lot& lot, std::span<const double> reaching,
                  std::span<const double> rejecting, std::int64_t lowest, double size,
                  double before, std::int64_t reject, double total, Scratch& scratch)
{
    const std::int64_t highest = lowest + static_cast<std::int64_t>(reaching.size()) - 1;
    const double rejected =
        std::inner_product(reaching.begin(), reaching.end(), rejecting.begin(), 0.0);
    const std::int64_t units = static_cast<std::int64_t>(size);
    const auto one = [](std::int64_t) { return 1.0; };
    const auto rejectedWithin = [&](std::int64_t j)
    {
        return WeightedDiagonalTails(reaching, lowest, lowest, highest,
                                     lot.Counted(static_cast<double>(j), before, reject - 1), false,
                                     one, scratch.tails, scratch.points);
    };
    // The last unit within which the counts reach the reject number with a chance that adds
    // nothing, by bisection: the chance rises with j.
    const double least = negligible * 0x1p-4 * total;
    const double unlikely = least / size;
    std::int64_t surelyBelow = 0;
    std::int64_t beyond = units;
    while (beyond - surelyBelow > 1)
    {
        const std::int64_t middle = surelyBelow + (beyond - surelyBelow) / 2;
        (rejectedWithin(middle) <= unlikely ? surelyBelow : beyond) = middle;
    }
    double whole = static_cast<double>(surelyBelow + 1) * rejected;
    for (std::int64_t j = surelyBelow + 1; j < units; ++j)
    {
        // The terms fall with j: past this one, the rest of them is below units left times it.
        const double term = std::max(rejected - rejectedWithin(j), 0.0);
        whole += term;
        if (term * static_cast<double>(units - j) <= least)
            break;
    }
    const double material = WeightedDiagonalTails(
        reaching, lowest, lowest, highest, lot.RejectionDiagonal(size, before, reject), false,
        [&](std::int64_t x)
        { return static_cast<double>(reject - x) * lot.RejectionFactor(size, before, x); },
        scratch.tails, scratch.points);
    return whole - material;
}

} // namespace wholeUnits

} // namespace Brosquin
