#pragma once

#include "stats/DiscreteDistributions.h"
#include "stats/LogConcaveSequence.h"
#include "stats/ProbableCounts.h"
#include "stats/StagedLots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

// Defects counted in whole units. Curtailed on rejection, inspection stops after the unit in which
// the count reaches the reject number, since a unit once begun is inspected to its end: a stage of
// n units entered with count x inspects min(floor(Y) + 1, n) of them, Y the point at which its
// (r - x)-th defect lies, where material stops at min(Y, n). The expected units are the sum over
// j = 0 ... n - 1 of f(j) = P(x + D(j) < r), D(j) the defects of the stage's first j units;
// material's are the integral of f over [0, n], and whole units add the rest of the last unit,
// E[1 - frac(Y); Y < n] = sum f(j) - integral f.
//
// Up to 1.5 defects a unit, the rest comes from the Euler-Maclaurin formula, with d(p) the p-th
// derivative of f,
//   sum f(j) - integral f
//     = (f(0) - f(n)) / 2 + sum over m of B(2m) / (2m)! (d(2m-1)(n) - d(2m-1)(0)).
// f is P(x + D(t) < r), Poisson of mean t u or binomial of the T - x defects left at t / M, so each
// derivative is a difference of the stage's point probabilities: summed over the counts entered
// with, differences of the probabilities of the counts just below r at the stage's end and its
// start. The p-th derivative integrates to at most (2 rate)^(p - 1), rate the defects a unit left,
// so that the remainder after m terms is below (1.65 / rate) (rate / pi)^(2m), and so is the
// rounding of the differences. Above 1.5 defects a unit the count passes from surely below the
// reject number to surely at it within few units, whose chances are summed one by one.

namespace Brosquin
{

namespace wholeUnits
{

// B(2m) / (2m)! for m = 1 ... 30.
inline constexpr double bernoulliOverFactorial[] = {
    8.3333333333333333e-2,   -1.3888888888888889e-3,  3.3068783068783069e-5,
    -8.2671957671957672e-7,  2.0876756987868099e-8,   -5.2841901386874932e-10,
    1.3382536530684679e-11,  -3.3896802963225829e-13, 8.5860620562778446e-15,
    -2.1748686985580619e-16, 5.5090028283602295e-18,  -1.3954464685812523e-19,
    3.5347070396294675e-21,  -8.9535174270375469e-23, 2.2679524523376831e-24,
    -5.7447906688722024e-26, 1.4551724756148649e-27,  -3.6859949406653102e-29,
    9.3367342570950447e-31,  -2.3650224157006299e-32, 5.9906717624821343e-34,
    -1.5174548844682903e-35, 3.8437581254541882e-37,  -9.736353072646691e-39,
    2.466247044200681e-40,   -6.2470767418207437e-42, 1.5824030244644914e-43,
    -4.008273685948936e-45,  1.0153075855569556e-46,  -2.5718041582418717e-48};

// The most defects a unit at which the Euler-Maclaurin terms serve.
inline constexpr double smoothestRate = 1.5;

// What the remainder and the rounding may leave, beside the stage's probability of being entered:
// the stage inspects at least one unit on every path.
inline constexpr double negligible = 0x1p-56;

// The least number of Euler-Maclaurin terms whose remainder is negligible at the rate (0 < rate
// <= smoothestRate).
inline int TermsFor(double rate)
{
    const double step = (rate / std::numbers::pi) * (rate / std::numbers::pi);
    double bound = 1.65 / rate * step;
    int terms = 1;
    while (bound > negligible && terms < static_cast<int>(std::size(bernoulliOverFactorial)))
    {
        bound *= step;
        ++terms;
    }
    return terms;
}

struct Scratch
{
    std::vector<double> tails;
    std::vector<double> points;
    std::vector<double> differences;
    std::vector<double> factors;
};

// The thread's working storage, kept from one evaluation to the next.
inline Scratch& ScratchSpace()
{
    thread_local Scratch scratch;
    return scratch;
}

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
inline double EulerMaclaurinSum(const std::vector<double>& differences, double rate)
{
    double sum = 0.0;
    double power = rate;
    const auto depth = static_cast<std::int64_t>(differences.size()) - 1;
    for (std::int64_t q = 0; q <= depth; q += 2)
    {
        double difference = 0.0;
        double binomial = 1.0;
        for (std::int64_t i = 0; i <= q; ++i)
        {
            difference += ((q - i) % 2 == 0 ? binomial : -binomial) *
                          differences[static_cast<std::size_t>(i)];
            binomial = binomial * static_cast<double>(q - i) / static_cast<double>(i + 1);
        }
        sum += bernoulliOverFactorial[q / 2] * power * difference;
        power *= rate * rate;
    }
    return sum;
}

// Sum over the counts x entered with (reaching[x - lowest], all below reject) of the rest of the
// last unit on the stage's rejected paths. Lot gives Counted, Added, RejectionDiagonal and
// RejectionFactor (StagedLots.h), Rate(before, x) (the defects a unit left when x were found)
// and EulerMaclaurinTerms(reaching, lowest, size, before, reject, terms, scratch) (the sum of the
// derivatives' terms).
template <class Lot>
double RestOfLastUnits(const Lot& lot, std::span<const double> reaching, std::int64_t lowest,
                       double size, double before, std::int64_t reject)
{
    // Counts at or above the reject number reject at once, inspecting nothing; from those below
    // the counts the stage can add with a chance, the stage cannot reach it.
    const std::int64_t highest =
        std::min(lowest + static_cast<std::int64_t>(reaching.size()) - 1, reject - 1);
    const std::int64_t first = std::max(lowest, reject - 1 - lot.Added(size, before).hi);
    if (highest < first || !(lot.Rate(before, first) > 0.0))
        return 0.0;
    reaching = reaching.subspan(static_cast<std::size_t>(first - lowest),
                                static_cast<std::size_t>(highest - first + 1));
    lowest = first;
    Scratch& scratch = ScratchSpace();
    const double rejected =
        WeightedTails(reaching, lowest, lowest, highest, lot.Counted(size, before, reject - 1),
                      false, unweighted, scratch);
    const double rate = lot.Rate(before, lowest);
    if (rate <= smoothestRate)
    {
        // A count entered with adds at most its chance of rejecting here: below 2^-60 of it,
        // the counts from which rejection is less likely add nothing that shows.
        const auto rejecting = std::find_if(scratch.tails.begin(), scratch.tails.end(),
                                            [](double tail) { return tail > 0x1p-60; }) -
                               scratch.tails.begin();
        if (rejecting == static_cast<std::ptrdiff_t>(scratch.tails.size()))
            return 0.5 * rejected;
        return 0.5 * rejected +
               lot.EulerMaclaurinTerms(reaching.subspan(static_cast<std::size_t>(rejecting)),
                                       lowest + rejecting, size, before, reject, TermsFor(rate),
                                       scratch);
    }
    // Whole units one by one: the units on the rejected paths are the sum over j < n of
    // P(going on after j units) - P(going on after n) = rejected - (rejected within j units).
    // Up to the units within which no count can reach the reject number, each adds rejected.
    std::int64_t surelyBelow = 0;
    std::int64_t beyond = static_cast<std::int64_t>(size);
    while (beyond - surelyBelow > 1)
    {
        const std::int64_t middle = surelyBelow + (beyond - surelyBelow) / 2;
        (lot.Added(static_cast<double>(middle), before).hi <= reject - 1 - highest ? surelyBelow
                                                                                   : beyond) =
            middle;
    }
    const std::int64_t units = static_cast<std::int64_t>(size);
    double whole = static_cast<double>(surelyBelow + 1) * rejected;
    const double total = std::accumulate(reaching.begin(), reaching.end(), 0.0);
    for (std::int64_t j = surelyBelow + 1; j < units; ++j)
    {
        const double rejectedWithin = WeightedTails(
            reaching, lowest, lowest, highest,
            lot.Counted(static_cast<double>(j), before, reject - 1), false, unweighted, scratch);
        // The terms fall with j: past this one, the rest of them is below units left times it.
        const double term = std::max(rejected - rejectedWithin, 0.0);
        whole += term;
        if (term * static_cast<double>(units - j) <= negligible * 0x1p-4 * total)
            break;
    }
    const double material = WeightedTails(
        reaching, lowest, lowest, highest, lot.RejectionDiagonal(size, before, reject), false,
        [&](std::int64_t x)
        { return static_cast<double>(reject - x) * lot.RejectionFactor(size, before, x); },
        scratch);
    return whole - material;
}

} // namespace wholeUnits

// Defects per unit, lots of any size: Poisson at u defects a unit, counted in whole units.
struct UnitDefectsAnyLot : DefectsAnyLot
{
    double Rate(double, std::int64_t) const { return lambda; }

    // The derivatives of f at t = n and 0 summed over x: -u^p times the (p - 1)-th backward
    // difference at r - 1 of g(y) = sum of reaching[x] P(D(n) = y - x), and of reaching itself.
    double EulerMaclaurinTerms(std::span<const double> reaching, std::int64_t lowest, double size,
                               double, std::int64_t reject, int terms,
                               wholeUnits::Scratch& scratch) const
    {
        const std::int64_t highest = lowest + static_cast<std::int64_t>(reaching.size()) - 1;
        const std::int64_t depth = 2 * static_cast<std::int64_t>(terms) - 2;
        const std::int64_t last = reject - 1 - lowest;
        const std::int64_t first = std::max<std::int64_t>(0, reject - 1 - depth - highest);
        FillLogConcave(first, last, PoissonKernel{size * lambda}, freshEveryUsedOnce,
                       scratch.points);
        scratch.differences.assign(static_cast<std::size_t>(depth + 1), 0.0);
        for (std::int64_t i = 0; i <= depth; ++i)
        {
            const std::int64_t y = reject - 1 - i;
            double atEnd = 0.0;
            for (std::int64_t x = lowest; x <= std::min(highest, y); ++x)
                atEnd += reaching[static_cast<std::size_t>(x - lowest)] *
                         scratch.points[static_cast<std::size_t>(y - x - first)];
            const double atStart =
                y >= lowest && y <= highest ? reaching[static_cast<std::size_t>(y - lowest)] : 0.0;
            scratch.differences[static_cast<std::size_t>(i)] = atStart - atEnd;
        }
        return wholeUnits::EulerMaclaurinSum(scratch.differences, lambda);
    }

    double RestOfLastUnits(std::span<const double> reaching, std::int64_t lowest, Size size,
                           Size before, std::int64_t reject) const
    {
        return wholeUnits::RestOfLastUnits(*this, reaching, lowest, size, before, reject);
    }
};

// Defects per unit, a lot of L units holding T defects, counted in whole units.
struct UnitDefectsGivenLot : DefectsGivenLot
{
    double Rate(double before, std::int64_t x) const
    {
        const double left = L - before;
        return T > x ? (left > 0.0 ? static_cast<double>(T - x) / left : INFINITY) : 0.0;
    }

    // With M units left, q = n / M and T' = T - x: f = B(k; T', t / M), whose p-th derivative is
    // -T'(T' - 1)...(T' - p + 1) / M^p times the (p - 1)-th backward difference of b(k; T' - p, q)
    // at k = r - 1 - x. The points b(r - 1 - i - x; T' - p, q) are b(r - 1 - i - x; T', q) times
    // (T - r + 1 + i)(T - r + i)...(T - r + 2 + i - p) / (T'(T' - 1)...(T' - p + 1) (1 - q)^p),
    // whose falling factorial does not depend on x: summed over x, the derivatives are those
    // factors times the probabilities G(y) of the counts y = r - 1 - i at the stage's end. At t = 0
    // all of b is at 0, and G is reaching itself.
    double EulerMaclaurinTerms(std::span<const double> reaching, std::int64_t lowest, double size,
                               double before, std::int64_t reject, int terms,
                               wholeUnits::Scratch& scratch) const
    {
        const std::int64_t highest = lowest + static_cast<std::int64_t>(reaching.size()) - 1;
        const std::int64_t orders = 2 * static_cast<std::int64_t>(terms) - 1;
        const double left = L - before;
        const double q = Share(size, before);
        // G(r - 1 - i) for i = 0 ... orders - 1, from the points at the highest count with any
        // defect left down, each by b(y - 1 - x) / b(y - x) = (y - x)(1 - q) / ((T - y + 1) q).
        std::vector<double>& atEnd = scratch.differences;
        atEnd.assign(static_cast<std::size_t>(orders), 0.0);
        const std::int64_t top = std::min(reject - 1, T);
        if (q < 1.0 && top >= lowest)
        {
            FillLogConcave(lowest, highest, DefectsBinomialDiagonal{T + 1, q, top},
                           freshEveryUsedOnce, scratch.points);
            const double odds = (1.0 - q) / q;
            for (std::int64_t y = top; y >= std::max(reject - orders, lowest); --y)
            {
                const double step = odds / static_cast<double>(T - y);
                if (y < top)
                    for (std::int64_t x = lowest; x <= std::min(highest, y); ++x)
                        scratch.points[static_cast<std::size_t>(x - lowest)] *=
                            static_cast<double>(y + 1 - x) * step;
                double sum = 0.0;
                for (std::int64_t x = lowest; x <= std::min(highest, y); ++x)
                    sum += reaching[static_cast<std::size_t>(x - lowest)] *
                           scratch.points[static_cast<std::size_t>(x - lowest)];
                atEnd[static_cast<std::size_t>(reject - 1 - y)] = sum;
            }
        }
        // factors[i]: (T - r + 1 + i)(T - r + i)...(T - r + 2 + i - p) / M^p, 0 where fewer than p
        // defects are left beside the count r - 1 - i; from one odd p to the next, two more.
        std::vector<double>& factors = scratch.factors;
        factors.assign(static_cast<std::size_t>(orders), 1.0 / left);
        for (std::int64_t i = 0; i < orders; ++i)
            factors[static_cast<std::size_t>(i)] *=
                PositivePart(static_cast<double>(T - reject + 1 + i));
        const double inverseSquare = 1.0 / (left * left);
        double sum = 0.0;
        for (std::int64_t p = 1; p <= orders; p += 2)
        {
            if (p > 1)
                for (std::int64_t i = 0; i < orders; ++i)
                {
                    const auto m = static_cast<double>(T - reject + 1 + i - p);
                    factors[static_cast<std::size_t>(i)] *=
                        PositivePart(m + 2.0) * PositivePart(m + 1.0) * inverseSquare;
                }
            const double scale = q < 1.0 ? std::pow(1.0 - q, -static_cast<double>(p)) : 0.0;
            double difference = 0.0;
            double binomial = 1.0;
            for (std::int64_t i = 0; i < p; ++i)
            {
                const double factor = factors[static_cast<std::size_t>(i)];
                const std::int64_t y = reject - 1 - i;
                const double start = y >= lowest && y <= highest
                                         ? reaching[static_cast<std::size_t>(y - lowest)]
                                         : 0.0;
                const double end = factor == 0.0 ? 0.0 : scale * atEnd[static_cast<std::size_t>(i)];
                difference +=
                    ((p - 1 - i) % 2 == 0 ? binomial : -binomial) * factor * (start - end);
                binomial = binomial * static_cast<double>(p - 1 - i) / static_cast<double>(i + 1);
            }
            if (q >= 1.0)
                difference -= EndOfTheLot(reaching, lowest, reject, p, left);
            sum += wholeUnits::bernoulliOverFactorial[p / 2] * difference;
        }
        return sum;
    }

    // A stage that inspects every unit left finds every defect left: b(k - i; T' - p, 1) is 1 at
    // i = r - 1 - T + p alone, whatever x, and the sum of the derivatives over x is that term's
    // coefficient times the sum of reaching[x] T'(T' - 1)...(T' - p + 1) / M^p.
    double EndOfTheLot(std::span<const double> reaching, std::int64_t lowest, std::int64_t reject,
                       std::int64_t p, double left) const
    {
        const std::int64_t i = reject - 1 - T + p;
        if (i < 0 || i > p - 1)
            return 0.0;
        double binomial = 1.0;
        for (std::int64_t j = 0; j < i; ++j)
            binomial = binomial * static_cast<double>(p - 1 - j) / static_cast<double>(j + 1);
        double sum = 0.0;
        for (std::size_t at = 0; at < reaching.size(); ++at)
        {
            double factor = reaching[at];
            for (std::int64_t s = 0; s < p; ++s)
                factor *= PositivePart(
                              static_cast<double>(T - lowest - static_cast<std::int64_t>(at) - s)) /
                          left;
            sum += factor;
        }
        return ((p - 1 - i) % 2 == 0 ? binomial : -binomial) * sum;
    }

    double RestOfLastUnits(std::span<const double> reaching, std::int64_t lowest, Size size,
                           Size before, std::int64_t reject) const
    {
        return wholeUnits::RestOfLastUnits(*this, reaching, lowest, size, before, reject);
    }
};

} // namespace Brosquin
