#pragma once

#include "stats/WholeUnits.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

// The units of a stage summed one unit at a time, each unit's chance of going on a polynomial:
// where the units in which the counts entered with can reach the reject number are few and the
// counts near it few, this costs less than the closed forms of the material and of the rest of
// the last unit (RestOfLastUnits.h).
//
// With w(x) the probabilities of the counts x = first ... entered with and W(j) the probability of
// going on after j of the stage's n units, the sum over x of w(x) P(x + D(j) < r), curtailed on
// rejection the stage inspects the sum over j < n of W(j) units, and W(n) is its probability of
// not rejecting: a path inspects unit j + 1 if it went on after j units.

namespace Brosquin
{

namespace wholeUnits
{

// The most counts below the reject number whose polynomial is summed: its rounding stays within
// a few hundred units in the last place of each W(j).
inline constexpr std::int64_t mostUnitSumDegree = 100;

// The units to sum, W(n) among them, for counts up to degree below the reject number at perUnit
// defects a unit: up to where the count of the most counts left reaches a mean past which it is
// at most degree with a chance below 2^-60, Poisson or binomial (an estimate of the work).
double UnitsToSum(std::int64_t units, std::int64_t degree, double perUnit);

// Sums of no more work than this are taken without weighing the other sums' work.
inline constexpr double cheapUnitSums = 1500.0;

// The sum over j < n of W(j), and W(n).
struct UnitSum
{
    double inspected;
    double notRejected;
};

// The sums from going(j0, count, values), which sets values[i] = W(j0 + i) for i < count <=
// unitSumBlock, units in blocks so that their polynomials run side by side, or answers false where
// its numbers would leave the doubles. W falls with j: once n W(j) is at most least, the terms
// after it and W(n) are taken as 0, which leaves out at most (n - j - 1) W(j) of the sum and takes
// (j + 1) W(j) at most from the units on the rejected paths.
inline constexpr std::int64_t unitSumBlock = 8;

template <class Going>
std::optional<UnitSum> SumOverUnits(std::int64_t units, double least, Going going)
{
    double values[unitSumBlock];
    double sum = 0.0;
    for (std::int64_t j0 = 0; j0 <= units; j0 += unitSumBlock)
    {
        const std::int64_t count = std::min(unitSumBlock, units + 1 - j0);
        if (!going(j0, count, values))
            return std::nullopt;
        for (std::int64_t i = 0; i < count; ++i)
        {
            if (j0 + i == units)
                return UnitSum{sum, values[i]};
            sum += values[i];
            if (values[i] * static_cast<double>(units) <= least)
                return UnitSum{sum, 0.0};
        }
    }
    return UnitSum{sum, 0.0};
}

// What summing the stage's units costs, in steps of the polynomials (about an instruction each),
// where a tail or a point in closed form takes some 700, and whether the cheaper way takes a long
// stage's counts in closed form (lots of any size only): the sums go the way the cost was reckoned
// for.
struct UnitSumWork
{
    double cost;
    bool longStage = false;
};

// For lots of any size at rate defects a unit, and for a lot whose M units left hold T defects, of
// counts first ... last.
UnitSumWork PoissonUnitSumCost(std::int64_t first, std::int64_t last, std::int64_t reject,
                               std::int64_t units, double rate);
UnitSumWork BinomialUnitSumCost(std::int64_t first, std::int64_t last, std::int64_t reject,
                                std::int64_t units, std::int64_t T, double left);

// Lots of any size: W(j) = e^-ju sum over s <= r - 1 - first of c(s) (ju)^s / s!, c(s) the
// probability of the counts x <= r - 1 - s. None past mostUnitSumDegree, or where a mean would
// pass 600 before the sum ends.
//
// Or, in a stage long beside the counts, the units in closed form: where a count x can go on past
// the stage's end only with a chance that adds nothing (by P(D <= k) <= e^-mu (e mu / k)^k for
// k < mu), it inspects E[floor(Y) + 1] = (k + 1) / u + 1/2 + e(k) units, k = r - 1 - x,
// Y = G / u the point of its (k + 1)-th defect (WholeUnits.h). By the Fourier series of the
// sawtooth frac(y) - 1/2 = -sum over m >= 1 of sin(2 pi m y) / (pi m), whose partial sums are
// bounded, e(k) = E[1/2 - frac(Y)] is the sum over m of Im phi(2 pi m) / (pi m), phi(s) =
// (1 - i s / u)^-(k + 1) the characteristic function of Y: |phi(2 pi m)| <= (u / (2 pi m))^(k + 1),
// so the harmonics past the H-th add at most (u / (2 pi (H + 1)))^(k + 1) (1 / (H + 1) +
// 1 / (k + 1)) / pi. Taken where work says so, unless a count needs more than a few harmonics.
std::optional<UnitSum> PoissonUnitSums(std::span<const double> weights, std::int64_t first,
                                       std::int64_t reject, std::int64_t units, double rate,
                                       double least, const UnitSumWork& work, Scratch& scratch);

// A lot: W(j) = sum over x of w(x) P(B(T - x, j / M) <= r - 1 - x), the tails along x from the
// highest count's by P(B(T - x, q) <= k) = P(B(T - x - 1, q) <= k - 1) + (1 - q) b(k; T - x - 1,
// q) (StagedLots.h). None past mostUnitSumDegree, or where (1 - q)^(T - x) would come near the
// least double before the sum ends.
std::optional<UnitSum> BinomialUnitSums(std::span<const double> weights, std::int64_t first,
                                        std::int64_t reject, std::int64_t units, std::int64_t T,
                                        double left, double least, Scratch& scratch);

} // namespace wholeUnits

} // namespace Brosquin
