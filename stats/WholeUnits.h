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
#include <utility>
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
// of |g^(q)| (of |h^(q)|):
// - Each derivative of g is a difference of Poisson points, g' = P(k - 1; mu) - P(k; mu), each of
//   integral 1, so the integral is at most 2^q (for h, 2^q T'(T' - 1)...(T' - q + 1)).
//   The remainder after m terms is then below (1.65 / rate) (rate / pi)^(2m), rate the defects a
//   unit left, and so is the rounding of the differences: up to smoothestRate, the derivatives of
//   all counts entered with at once are differences of the probabilities of the counts just below
//   r at the stage's end and start.
// - By Rodrigues' formula g^(q)(mu) = q! mu^(k-q) e^-mu L_q^(k-q)(mu) / k!, L a Laguerre
//   polynomial, and Cauchy-Schwarz against its weight mu^(k-q) e^-mu with the norm of L_q bounds
//   the integral by C(k, q)^(-1/2) (q <= k); for h, with Jacobi polynomials of weight
//   v^(k-q) (1 - v)^(b-q), by (q! (T'-1)_q (T')_2q / ((k)_q (b)_q))^(1/2) (q <= k, b; (a)_q the
//   falling factorial). So for a count k at rate u the remainder is at most
//   |B(2m)| / (2m)! u^(2m-1) C(k, 2m - 1)^(-1/2), which falls with k: the E-M series serves any
//   rate where the point of the (k + 1)-th defect spreads over many units, as sharply as the
//   characteristic function at 2 pi suggests (at u = 2 from k = 33, at 50 from about 5,200).
//   With 2m - 1 <= k the derivatives at t = 0 vanish; those at n follow from the differential
//   equations mu g' = (k - mu) g and v (1 - v) h' = (k - (k + b) v) h by a recurrence over the
//   order, stable where g and h are not negligible, with no differences to round.
// The counts below both bounds lie within few units of the reject number, and the units in which
// they can reach it are few: their chances are summed one unit at a time.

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

// The most defects a unit at which the differences serve every count entered with.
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
    // The stage's chances of rejecting for each count entered with, which counts the Laguerre or
    // Jacobi bound serves, and the probabilities of reaching those counts (0 for the others).
    std::vector<double> rejecting;
    std::vector<char> smooth;
    std::vector<double> weights;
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

// The Euler-Maclaurin terms of the counts the Laguerre (Jacobi) bound serves, from
// sums[i] = the sum over x of reaching[x] (2 pi scale)^-2i times the 2i-th derivative of g (h) at
// the stage's end, scale the units over which the density of Y runs its course (1 / u, or M):
// the term of m = i + 1 is -B(2m) / (2m)! (2 pi)^2i sums[i] / scale.
inline double SmoothSum(const std::vector<double>& sums, double scale)
{
    double sum = 0.0;
    double power = 1.0;
    for (std::size_t i = 0; i < sums.size(); ++i)
    {
        sum += bernoulliOverFactorial[i] * power * sums[i];
        power *= 4.0 * std::numbers::pi * std::numbers::pi;
    }
    return -sum / scale;
}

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

// The least over m of the logarithm of the Laguerre bound at k, |B(2m)| / (2m)! u^(2m-1)
// C(k, 2m - 1)^(-1/2) for 2m - 1 <= k, and the m at which it is least.
inline std::pair<double, int> LeastLaguerreBound(double logRate, std::int64_t k)
{
    const auto distance = static_cast<double>(k);
    double bound = std::log(bernoulliOverFactorial[0]) + logRate - 0.5 * std::log(distance);
    std::pair<double, int> least = {bound, 1};
    for (int m = 1; m < static_cast<int>(std::size(bernoulliOverFactorial)) && 2 * m + 1 <= k; ++m)
    {
        // From q = 2m - 1 to q + 2: C(k, q + 2) = C(k, q) (k - q)(k - q - 1) / ((q + 1)(q + 2)).
        const double q = 2.0 * m - 1.0;
        bound +=
            std::log(-bernoulliOverFactorial[m] / bernoulliOverFactorial[m - 1] *
                     std::sqrt((q + 1.0) * (q + 2.0) / ((distance - q) * (distance - q - 1.0)))) +
            2.0 * logRate;
        if (bound < least.first)
            least = {bound, m + 1};
    }
    return least;
}

// The log of what a count's remainder may leave, a hair below negligible for the rounding of the
// bounds' logarithms.
inline const double logNegligible = std::log(negligible) - 0x1p-20;

// SmoothCounts at a rate above smoothestRate; the last rate's are kept, since the stages of a plan
// on lots of any size share it.
inline SmoothCounts SmoothFrom(double rate)
{
    thread_local double lastRate = 0.0;
    thread_local SmoothCounts last = {};
    if (rate == lastRate)
        return last;
    const double logRate = std::log(rate);
    const auto serves = [&](std::int64_t k)
    { return LeastLaguerreBound(logRate, k).first <= logNegligible; };
    constexpr std::int64_t farthest = std::int64_t{1} << 62;
    std::int64_t above = 1;
    while (!serves(above))
    {
        if (above >= farthest || !std::isfinite(logRate))
            return {farthest, 1};
        above *= 2;
    }
    // The bound falls with k: the least k it serves by bisection.
    std::int64_t below = above / 2;
    while (above - below > 1)
    {
        const std::int64_t middle = below + (above - below) / 2;
        (serves(middle) ? above : below) = middle;
    }
    lastRate = rate;
    last = {above, LeastLaguerreBound(logRate, above).second};
    return last;
}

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

    // The counts at distance SmoothFrom(u).least or more from the reject number.
    int MarkSmooth(std::int64_t first, std::int64_t last, double, double, std::int64_t reject,
                   std::vector<char>& smooth) const
    {
        const wholeUnits::SmoothCounts from = wholeUnits::SmoothFrom(lambda);
        smooth.resize(static_cast<std::size_t>(last - first + 1));
        for (std::int64_t x = first; x <= last; ++x)
            smooth[static_cast<std::size_t>(x - first)] = reject - 1 - x >= from.least;
        return from.terms;
    }

    // With mu = n u, V(q) = (u / 2 pi)^q g^(q)(mu) for the count k = r - 1 - x: differentiated q
    // times, mu g' = (k - mu) g gives mu g^(q+1) = (k - q - mu) g^(q) - q g^(q-1), so
    // V(q + 1) = ((k - q - mu) V(q) - q (u / 2 pi) V(q - 1)) / (2 pi n).
    double SmoothTerms(std::span<const double> weights, std::int64_t lowest, double size, double,
                       std::int64_t reject, int terms, wholeUnits::Scratch& scratch) const
    {
        const std::int64_t highest = lowest + static_cast<std::int64_t>(weights.size()) - 1;
        const double mean = size * lambda;
        const double step = 2.0 * std::numbers::pi * size;
        const double scale = lambda / (2.0 * std::numbers::pi);
        FillLogConcave(reject - 1 - highest, reject - 1 - lowest, PoissonKernel{mean},
                       freshEveryUsedOnce, scratch.points);
        wholeUnits::SumEvenOrders(
            weights, lowest, reject, terms,
            [&](std::int64_t x) { return scratch.points[static_cast<std::size_t>(highest - x)]; },
            [&](double k, double q, double value, double previous)
            { return ((k - q - mean) * value - q * scale * previous) / step; },
            scratch.differences);
        return wholeUnits::SmoothSum(scratch.differences, 1.0 / lambda);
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

    // The counts at which the Jacobi bound, with the terms SmoothFrom gives at the highest rate,
    // leaves a remainder below negligible. Its logarithm at x,
    //   log |B(2m)| / (2m)! - q log M + (log q! + log (T'-1)_q + log (T')_2q - log (k)_q
    //   - log (b)_q) / 2,
    // q = 2m - 1, steps to x + 1 by half the log of (T'-1-q)(T'-2q) k / ((T'-1) T' (k-q)).
    int MarkSmooth(std::int64_t first, std::int64_t last, double, double before,
                   std::int64_t reject, std::vector<char>& smooth) const
    {
        smooth.assign(static_cast<std::size_t>(last - first + 1), 0);
        const double left = L - before;
        const std::int64_t beyond = T - reject;
        const auto fallingLog = [](double a, double q)
        { return std::lgamma(a + 1.0) - std::lgamma(a - q + 1.0); };
        const int terms = static_cast<int>(std::min<std::int64_t>(
            wholeUnits::SmoothFrom(Rate(before, first)).terms, (beyond + 1) / 2));
        if (terms < 1 || !(left > 0.0))
            return 0;
        const std::int64_t q = 2 * static_cast<std::int64_t>(terms) - 1;
        const auto order = static_cast<double>(q);
        const auto b = static_cast<double>(beyond);
        double bound = 0.0;
        for (std::int64_t x = first; x <= std::min(last, reject - 1 - q); ++x)
        {
            const auto k = static_cast<double>(reject - 1 - x);
            const auto defects = static_cast<double>(T - x);
            if (x == first)
                bound = std::log(std::fabs(wholeUnits::bernoulliOverFactorial[terms - 1])) -
                        order * std::log(left) +
                        0.5 * (std::lgamma(order + 1.0) + fallingLog(defects - 1.0, order) +
                               fallingLog(defects, 2.0 * order) - fallingLog(k, order) -
                               fallingLog(b, order));
            else
            {
                const double k1 = k + 1.0;
                const double defects1 = defects + 1.0;
                bound += 0.5 * std::log((defects1 - 1.0 - order) * (defects1 - 2.0 * order) * k1 /
                                        ((defects1 - 1.0) * defects1 * (k1 - order)));
            }
            smooth[static_cast<std::size_t>(x - first)] = bound <= wholeUnits::logNegligible;
        }
        return terms;
    }

    // With q = n / M, Z(p) = (2 pi M)^-p h^(p)(q) for the count k = r - 1 - x: differentiated p
    // times, v (1 - v) h' = (k - (k + b) v) h gives
    //   v (1 - v) h^(p+1) = (k - (k + b) v - p (1 - 2v)) h^(p) + p (p - 1 - k - b) h^(p-1),
    // so Z(p + 1) = ((k - (k + b) q - p (1 - 2q)) Z(p) + p (p - 1 - k - b) Z(p - 1) / (2 pi M))
    // / (2 pi n (1 - q)). At q = 1 every derivative of order below b is 0, and the counts served
    // have b above the highest order.
    double SmoothTerms(std::span<const double> weights, std::int64_t lowest, double size,
                       double before, std::int64_t reject, int terms,
                       wholeUnits::Scratch& scratch) const
    {
        const double q = Share(size, before);
        if (q >= 1.0)
            return 0.0;
        const std::int64_t highest = lowest + static_cast<std::int64_t>(weights.size()) - 1;
        const double left = L - before;
        const double step = 2.0 * std::numbers::pi * size * (1.0 - q);
        const double inverseScale = 1.0 / (2.0 * std::numbers::pi * left);
        const auto b = static_cast<double>(T - reject);
        // b(k; T' - 1, q), whose multiple T' is h(q).
        FillLogConcave(lowest, highest, DefectsBinomialDiagonal{T, q, reject - 1},
                       freshEveryUsedOnce, scratch.points);
        wholeUnits::SumEvenOrders(
            weights, lowest, reject, terms,
            [&](std::int64_t x) {
                return static_cast<double>(T - x) *
                       scratch.points[static_cast<std::size_t>(x - lowest)];
            },
            [&](double k, double p, double value, double previous)
            {
                return ((k - (k + b) * q - p * (1.0 - 2.0 * q)) * value +
                        p * (p - 1.0 - k - b) * inverseScale * previous) /
                       step;
            },
            scratch.differences);
        return wholeUnits::SmoothSum(scratch.differences, left);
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
