#pragma once

#include "stats/LogConcaveSequence.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

// Defects counted in whole units. Curtailed on rejection, inspection stops after the unit in which
// the count reaches the reject number, since a unit once begun is inspected to its end: a stage of
// n units entered with count x inspects min(floor(Y) + 1, n) of them, Y the point at which its
// (r - x)-th defect lies, where material stops at min(Y, n). The expected units are the sum over
// j = 0 ... n - 1 of f(j) = P(x + D(j) < r) = P(Y > j), D(j) the defects of the stage's first j
// units; material's are the integral of f over [0, n], and whole units add the rest of the last
// unit, E[1 - frac(Y); Y < n] = sum f(j) - integral f.
//
// The Euler-Maclaurin formula gives the rest from f's derivatives d(p) at the stage's ends:
//   sum f(j) - integral f
//     = (f(0) - f(n)) / 2 + sum over i = 1 ... m of B(2i) / (2i)! (d(2i-1)(n) - d(2i-1)(0)) + R,
//   |R| <= |B(2m)| / (2m)! integral over [0, n] of |d(2m)|.
// d(p) is minus the (p - 1)-th derivative of Y's density: for lots of any size Y = G / u, G of
// density g(mu) = mu^k e^-mu / k! (Gamma(k + 1), k = r - 1 - x); for a lot of M units left holding
// T' = T - x defects Y = M V, V of density h(v) = v^k (1 - v)^b / B(k + 1, b + 1) (Beta, the
// (k + 1)-th of T' uniform points; b = T - r, the same for every x). Two bounds on the integral
// of |g^(q)| (of |h^(q)|), proved in WholeUnits.cpp, choose how each count's terms are summed: by
// differences up to smoothestRate (TermsFor), by a recurrence over the order where the point of
// its (k + 1)-th defect spreads over many units (SmoothFrom).
// The counts below both bounds lie within few units of the reject number, and the units in which
// they can reach it are few: their chances are summed one unit at a time.

namespace Brosquin
{

namespace wholeUnits
{

// B(2m) / (2m)! for m = 1 ... 30.
extern const double bernoulliOverFactorial[30];

// The most defects a unit at which the differences serve every count entered with.
inline constexpr double smoothestRate = 1.5;

// What the remainder and the rounding may leave, beside the stage's probability of being entered:
// the stage inspects at least one unit on every path.
inline constexpr double negligible = 0x1p-56;

// The least number of Euler-Maclaurin terms whose remainder is negligible at the rate (0 < rate
// <= smoothestRate).
int TermsFor(double rate);

struct Scratch
{
    std::vector<double> tails;
    std::vector<double> points;
    std::vector<double> differences;
    std::vector<double> factors;
    // The stage's chances of rejecting for each count entered with, which counts the Laguerre or
    // Jacobi bound serves, and the probabilities of reaching those counts (0 for the others).
    std::vector<double> rejecting;
    std::vector<char> smooth;
    std::vector<double> weights;
};

// The thread's working storage, kept from one evaluation to the next.
Scratch& ScratchSpace();

// Sum over x = first ... last of reaching[x - lowest] factor(x) tail(x), the lower or upper tails
// of the diagonal (LogConcaveSequence.h).
template <class Diagonal, class Factor>
double WeightedTails(std::span<const double> reaching, std::int64_t lowest, std::int64_t first,
                     std::int64_t last, const Diagonal& diagonal, bool lower, Factor factor,
                     Scratch& scratch)
{
    if (last < first)
        return 0.0;
    DiagonalTails(diagonal, first, last, lower, scratch.tails, scratch.points);
    const double* const weights = reaching.data() + (first - lowest);
    double sum = 0.0;
    for (std::size_t i = 0; i < scratch.tails.size(); ++i)
        sum += weights[i] * factor(first + static_cast<std::int64_t>(i)) * scratch.tails[i];
    return sum;
}

inline constexpr auto unweighted = [](std::int64_t) { return 1.0; };

// Sum over the even q <= differences.size() - 1 of the coefficient of the term m = q / 2 + 1 times
// rate^(q + 1) times the q-th backward difference of d at its first entry, d(i) = differences[i]
// (the entry of the count r - 1 - i).
double EulerMaclaurinSum(const std::vector<double>& differences, double rate);

// The Euler-Maclaurin terms of the counts the Laguerre (Jacobi) bound serves, from
// sums[i] = the sum over x of reaching[x] (2 pi scale)^-2i times the 2i-th derivative of g (h) at
// the stage's end, scale the units over which the density of Y runs its course (1 / u, or M):
// the term of m = i + 1 is -B(2m) / (2m)! (2 pi)^2i sums[i] / scale.
double SmoothSum(const std::vector<double>& sums, double scale);

// sums[i] = the sum over the counts x = lowest ... of weights[x - lowest] value(2i) for
// i = 0 ... terms - 1, with value(0) = first(x) and value(p + 1) = next(k, p, value(p), value(p -
// 1)) for the count k = r - 1 - x.
template <class First, class Next>
void SumEvenOrders(std::span<const double> weights, std::int64_t lowest, std::int64_t reject,
                   int terms, First first, Next next, std::vector<double>& sums)
{
    sums.assign(static_cast<std::size_t>(terms), 0.0);
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        const std::int64_t x = lowest + static_cast<std::int64_t>(i);
        const auto k = static_cast<double>(reject - 1 - x);
        double value = first(x);
        if (weights[i] == 0.0 || value == 0.0)
            continue;
        double previous = 0.0;
        sums[0] += weights[i] * value;
        for (int p = 0; p + 1 <= 2 * terms - 2; ++p)
        {
            const double following = next(k, static_cast<double>(p), value, previous);
            previous = value;
            value = following;
            if (p % 2 == 1)
                sums[static_cast<std::size_t>((p + 1) / 2)] += weights[i] * value;
        }
    }
}

// The number of terms and the least count distance k from the reject number (r - 1 - x) at which
// the Laguerre bound leaves a remainder below negligible at the rate, for every larger k too.
struct SmoothCounts
{
    std::int64_t least;
    int terms;
};

// The log of what a count's remainder may leave, a hair below negligible for the rounding of the
// bounds' logarithms.
extern const double logNegligible;

// SmoothCounts at a rate above smoothestRate; the last rate's are kept, since the stages of a plan
// on lots of any size share it.
SmoothCounts SmoothFrom(double rate);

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
    const auto rejectedWithin = [&](std::int64_t j)
    {
        return WeightedTails(reaching, lowest, lowest, highest,
                             lot.Counted(static_cast<double>(j), before, reject - 1), false,
                             unweighted, scratch);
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
    const double material = WeightedTails(
        reaching, lowest, lowest, highest, lot.RejectionDiagonal(size, before, reject), false,
        [&](std::int64_t x)
        { return static_cast<double>(reject - x) * lot.RejectionFactor(size, before, x); },
        scratch);
    return whole - material;
}

// Sum over the counts x entered with (reaching[x - lowest], all below reject) of the rest of the
// last unit on the stage's rejected paths. Lot gives Counted, Added, RejectionDiagonal and
// RejectionFactor (StagedLots.h), Rate(before, x) (the defects a unit left when x were found,
// falling with x), EulerMaclaurinTerms(reaching, lowest, size, before, reject, terms, scratch)
// (the derivatives' terms by differences, up to smoothestRate), MarkSmooth(first, last, size,
// before, reject, smooth) (which of those counts the Laguerre or Jacobi bound serves, and with how
// many terms) and SmoothTerms(weights, lowest, size, before, reject, terms, scratch) (their terms
// by the recurrence).
template <class Lot>
double RestOfLastUnits(const Lot& lot, std::span<const double> reaching, std::int64_t lowest,
                       double size, double before, std::int64_t reject)
{
    // Counts at or above the reject number reject at once, inspecting nothing; from those below
    // the counts the stage can add with a chance, the stage cannot reach it.
    const std::int64_t highest =
        std::min(lowest + static_cast<std::int64_t>(reaching.size()) - 1, reject - 1);
    std::int64_t first = std::max(lowest, reject - 1 - lot.Added(size, before).hi);
    if (!(size >= 1.0) || highest < first || !(lot.Rate(before, first) > 0.0))
        return 0.0;
    const double total = std::accumulate(reaching.begin(), reaching.end(), 0.0);
    Scratch& scratch = ScratchSpace();
    DiagonalTails(lot.Counted(size, before, reject - 1), first, highest, false, scratch.tails,
                  scratch.points);
    // A count entered with adds at most its chance of rejecting here: below 2^-60 of it, the
    // counts from which rejection is less likely add nothing that shows.
    const auto rejecting = std::find_if(scratch.tails.begin(), scratch.tails.end(),
                                        [](double tail) { return tail > 0x1p-60; });
    if (rejecting == scratch.tails.end())
        return 0.0;
    scratch.rejecting.assign(rejecting, scratch.tails.end());
    first += rejecting - scratch.tails.begin();
    const auto from = [&](std::int64_t x, std::int64_t last)
    {
        return reaching.subspan(static_cast<std::size_t>(x - lowest),
                                static_cast<std::size_t>(last - x + 1));
    };
    const auto chances = [&](std::int64_t x, std::int64_t last)
    {
        return std::span<const double>(scratch.rejecting)
            .subspan(static_cast<std::size_t>(x - first), static_cast<std::size_t>(last - x + 1));
    };
    const auto halfRejected = [&](std::span<const double> weights, std::int64_t x)
    {
        const std::span<const double> tails =
            chances(x, x + static_cast<std::int64_t>(weights.size()) - 1);
        return 0.5 * std::inner_product(weights.begin(), weights.end(), tails.begin(), 0.0);
    };
    // The counts at a rate up to smoothestRate (for a lot, those with the fewest defects left).
    std::int64_t crude = first;
    std::int64_t beyondCrude = highest + 1;
    while (crude < beyondCrude)
    {
        const std::int64_t middle = crude + (beyondCrude - crude) / 2;
        if (lot.Rate(before, middle) <= smoothestRate)
            beyondCrude = middle;
        else
            crude = middle + 1;
    }
    double rest = 0.0;
    if (crude <= highest)
    {
        const std::span<const double> weights = from(crude, highest);
        rest += halfRejected(weights, crude) +
                lot.EulerMaclaurinTerms(weights, crude, size, before, reject,
                                        TermsFor(lot.Rate(before, crude)), scratch);
    }
    if (first == crude)
        return rest;
    const int terms = lot.MarkSmooth(first, crude - 1, size, before, reject, scratch.smooth);
    const auto smooth = [&](std::int64_t x)
    { return scratch.smooth[static_cast<std::size_t>(x - first)] != 0; };
    if (std::any_of(scratch.smooth.begin(), scratch.smooth.end(), [](char s) { return s != 0; }))
    {
        const std::span<const double> all = from(first, crude - 1);
        scratch.weights.resize(all.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            scratch.weights[i] = scratch.smooth[i] != 0 ? all[i] : 0.0;
        rest += halfRejected(scratch.weights, first) +
                lot.SmoothTerms(scratch.weights, first, size, before, reject, terms, scratch);
    }
    // The others unit by unit, each run of them apart.
    for (std::int64_t x = first; x < crude;)
    {
        if (smooth(x))
        {
            ++x;
            continue;
        }
        std::int64_t last = x;
        while (last + 1 < crude && !smooth(last + 1))
            ++last;
        rest += UnitByUnit(lot, from(x, last), chances(x, last), x, size, before, reject, total,
                           scratch);
        x = last + 1;
    }
    return rest;
}

} // namespace wholeUnits

} // namespace Brosquin
