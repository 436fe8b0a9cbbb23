#include "stats/UnitDefectsLots.h"

#include "stats/EulerMaclaurin.h"
#include "stats/RejectedUnits.h"
#include "stats/RemainderBounds.h"
#include "stats/UnitSums.h"
#include "stats/WholeUnitLot.h"
#include "stats/WholeUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace Brosquin
{

static_assert(WholeUnitLot<UnitDefectsAnyLot> && WholeUnitLot<UnitDefectsGivenLot>);

double UnitDefectsAnyLot::Rate(double, std::int64_t) const
{
    return lambda;
}

// The derivatives of f at t = n and 0 summed over x: -u^p times the (p - 1)-th backward
// difference at r - 1 of g(y) = sum of reaching[x] P(D(n) = y - x), and of reaching itself.
double UnitDefectsAnyLot::EulerMaclaurinTerms(std::span<const double> reaching, std::int64_t lowest,
                                              double size, double, std::int64_t reject, int terms,
                                              wholeUnits::Scratch& scratch) const
{
    const std::int64_t highest = lowest + static_cast<std::int64_t>(reaching.size()) - 1;
    const std::int64_t depth = 2 * static_cast<std::int64_t>(terms) - 2;
    const std::int64_t last = reject - 1 - lowest;
    const std::int64_t first = std::max<std::int64_t>(0, reject - 1 - depth - highest);
    FillLogConcave(first, last, PoissonKernel{size * lambda}, freshEveryUsedOnce, scratch.points);
    // Below the lowest count entered with, both ends are 0.
    const std::int64_t entries = std::min(depth, reject - 1 - lowest) + 1;
    scratch.sequence.assign(static_cast<std::size_t>(entries), 0.0);
    double largest = 0.0;
    for (std::int64_t i = 0; i < entries; ++i)
    {
        const std::int64_t y = reject - 1 - i;
        double atEnd = 0.0;
        for (std::int64_t x = lowest; x <= std::min(highest, y); ++x)
            atEnd += reaching[static_cast<std::size_t>(x - lowest)] *
                     scratch.points[static_cast<std::size_t>(y - x - first)];
        const double atStart =
            y >= lowest && y <= highest ? reaching[static_cast<std::size_t>(y - lowest)] : 0.0;
        scratch.sequence[static_cast<std::size_t>(i)] = atStart - atEnd;
        largest = std::max(largest, std::fabs(atStart - atEnd));
    }
    // The q-th difference is at most 2^q of the largest entry, and the sum over q of
    // |B(q + 2)| / (q + 2)! u^(q + 1) 2^q below 1/4 up to smoothestRate (0.149 there): below
    // 2^-60 of the counts' probability, the terms add nothing that shows.
    if (4.0 * largest <= 0x1p-60 * std::accumulate(reaching.begin(), reaching.end(), 0.0))
        return 0.0;
    return wholeUnits::EulerMaclaurinSum(scratch.sequence, lambda, depth);
}

// The counts at distance SmoothFrom(u).least or more from the reject number.
int UnitDefectsAnyLot::MarkSmooth(std::int64_t first, std::int64_t last, double, double,
                                  std::int64_t reject, std::vector<char>& smooth) const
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
double UnitDefectsAnyLot::SmoothTerms(std::span<const double> weights, std::int64_t lowest,
                                      double size, double, std::int64_t reject, int terms,
                                      wholeUnits::Scratch& scratch) const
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
        scratch.orderSums);
    return wholeUnits::SmoothSum(scratch.orderSums, 1.0 / lambda);
}

wholeUnits::UnitSumWork UnitDefectsAnyLot::UnitSumCost(std::int64_t first, std::int64_t last,
                                                       double size, double,
                                                       std::int64_t reject) const
{
    return wholeUnits::PoissonUnitSumCost(first, last, reject, static_cast<std::int64_t>(size),
                                          lambda);
}

std::optional<wholeUnits::UnitSum> UnitDefectsAnyLot::UnitSums(std::span<const double> weights,
                                                               std::int64_t first, double size,
                                                               double, std::int64_t reject,
                                                               double least,
                                                               const wholeUnits::UnitSumWork& work,
                                                               wholeUnits::Scratch& scratch) const
{
    return wholeUnits::PoissonUnitSums(weights, first, reject, static_cast<std::int64_t>(size),
                                       lambda, least, work, scratch);
}

wholeUnits::RejectedPaths UnitDefectsAnyLot::RejectedUnits(std::span<const double> reaching,
                                                           std::int64_t lowest, Size size,
                                                           Size before, std::int64_t reject) const
{
    return wholeUnits::RejectedUnits(*this, reaching, lowest, size, before, reject);
}

double UnitDefectsGivenLot::Rate(double before, std::int64_t x) const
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
double UnitDefectsGivenLot::EulerMaclaurinTerms(std::span<const double> reaching,
                                                std::int64_t lowest, double size, double before,
                                                std::int64_t reject, int terms,
                                                wholeUnits::Scratch& scratch) const
{
    const std::int64_t highest = lowest + static_cast<std::int64_t>(reaching.size()) - 1;
    const std::int64_t orders = 2 * static_cast<std::int64_t>(terms) - 1;
    const double left = L - before;
    const double q = Share(size, before);
    // Below the lowest count entered with, every derivative is 0: i = 0 ... entries - 1.
    const std::int64_t entries = std::min(orders, reject - lowest);
    // G(r - 1 - i) from the points at the highest count with any defect left down, each by
    // b(y - 1 - x) / b(y - x) = (y - x)(1 - q) / ((T - y + 1) q).
    std::vector<double>& atEnd = scratch.atEnd;
    atEnd.assign(static_cast<std::size_t>(entries), 0.0);
    const std::int64_t top = std::min(reject - 1, T);
    if (q < 1.0 && top >= lowest)
    {
        FillLogConcave(lowest, highest, DefectsBinomialDiagonal{T + 1, q, top}, freshEveryUsedOnce,
                       scratch.points);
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
    // Each term is at most |B(p + 1)| / (p + 1)! 2^(p - 1) (rest)^p times the largest entry, rest
    // the most defects a unit the units after the stage hold beside the counts within the entries
    // of the reject number (the factors below over (1 - q)^p): where no count entered with lies
    // within the entries and the probabilities at the stage's end leave their sum below 2^-60 of
    // the counts' probability, the terms add nothing that shows.
    const bool starting = reject - 1 - highest < entries;
    if (!starting && q < 1.0)
    {
        const double rest = (static_cast<double>(T - reject + entries)) / (left * (1.0 - q));
        double bound = 0.0;
        double power = rest;
        for (std::int64_t p = 1; p <= orders; p += 2)
        {
            bound += std::fabs(wholeUnits::bernoulliOverFactorial[p / 2]) * power;
            power *= 4.0 * rest * rest;
        }
        const double largest = *std::max_element(atEnd.begin(), atEnd.end());
        if (largest * bound <= 0x1p-60 * std::accumulate(reaching.begin(), reaching.end(), 0.0))
            return 0.0;
    }
    // factors[i]: (T - r + 1 + i)(T - r + i)...(T - r + 2 + i - p) / M^p, 0 where fewer than p
    // defects are left beside the count r - 1 - i; from one odd p to the next, two more.
    std::vector<double>& factors = scratch.factors;
    factors.assign(static_cast<std::size_t>(entries), 1.0 / left);
    for (std::int64_t i = 0; i < entries; ++i)
        factors[static_cast<std::size_t>(i)] *=
            PositivePart(static_cast<double>(T - reject + 1 + i));
    const double inverseSquare = 1.0 / (left * left);
    // The p-th derivatives summed over x, as a sequence over i from r - 1 down whose (p - 1)-th
    // backward difference the term takes.
    std::vector<double>& sequence = scratch.sequence;
    // (1 - q)^-p, from one odd p to the next.
    const double inverseOdds = q < 1.0 ? 1.0 / ((1.0 - q) * (1.0 - q)) : 0.0;
    double scale = q < 1.0 ? 1.0 / (1.0 - q) : 0.0;
    double sum = 0.0;
    for (std::int64_t p = 1; p <= orders; p += 2)
    {
        if (p > 1)
        {
            for (std::int64_t i = 0; i < entries; ++i)
            {
                const auto m = static_cast<double>(T - reject + 1 + i - p);
                factors[static_cast<std::size_t>(i)] *=
                    PositivePart(m + 2.0) * PositivePart(m + 1.0) * inverseSquare;
            }
            scale *= inverseOdds;
        }
        sequence.resize(static_cast<std::size_t>(std::min(p, entries)));
        for (std::int64_t i = 0; i < std::min(p, entries); ++i)
        {
            const double factor = factors[static_cast<std::size_t>(i)];
            const std::int64_t y = reject - 1 - i;
            const double start =
                y >= lowest && y <= highest ? reaching[static_cast<std::size_t>(y - lowest)] : 0.0;
            const double end = factor == 0.0 ? 0.0 : scale * atEnd[static_cast<std::size_t>(i)];
            sequence[static_cast<std::size_t>(i)] = factor * (start - end);
        }
        // A stage that inspects every unit left: every count ends at T - p, i = r - 1 - T + p
        // (past the entries, (T - x)_p is 0 for every count).
        const std::int64_t last = reject - 1 - T + p;
        if (q >= 1.0 && last >= 0 && last < std::min(p, entries))
            sequence[static_cast<std::size_t>(last)] -= EndOfTheLot(reaching, lowest, p, left);
        sum += wholeUnits::bernoulliOverFactorial[p / 2] *
               wholeUnits::BackwardDifference(sequence, p - 1);
    }
    return sum;
}

// The counts at which the Jacobi bound, with the terms SmoothFrom gives at the highest rate,
// leaves a remainder below negligible. Its logarithm at x,
//   log |B(2m)| / (2m)! - q log M + (log q! + log (T'-1)_q + log (T')_2q - log (k)_q
//   - log (b)_q) / 2,
// q = 2m - 1, steps to x + 1 by half the log of (T'-1-q)(T'-2q) k / ((T'-1) T' (k-q)).
int UnitDefectsGivenLot::MarkSmooth(std::int64_t first, std::int64_t last, double, double before,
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
double UnitDefectsGivenLot::SmoothTerms(std::span<const double> weights, std::int64_t lowest,
                                        double size, double before, std::int64_t reject, int terms,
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
    FillLogConcave(lowest, highest, DefectsBinomialDiagonal{T, q, reject - 1}, freshEveryUsedOnce,
                   scratch.points);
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
        scratch.orderSums);
    return wholeUnits::SmoothSum(scratch.orderSums, left);
}

// A stage that inspects every unit left finds every defect left: b(k - i; T' - p, 1) is 1 at
// i = r - 1 - T + p alone, whatever x, and the sum over x of the p-th derivatives there is that
// of reaching[x] T'(T' - 1)...(T' - p + 1) / M^p.
double UnitDefectsGivenLot::EndOfTheLot(std::span<const double> reaching, std::int64_t lowest,
                                        std::int64_t p, double left) const
{
    double sum = 0.0;
    for (std::size_t at = 0; at < reaching.size(); ++at)
    {
        double factor = reaching[at];
        for (std::int64_t s = 0; s < p; ++s)
            factor *=
                PositivePart(static_cast<double>(T - lowest - static_cast<std::int64_t>(at) - s)) /
                left;
        sum += factor;
    }
    return sum;
}

wholeUnits::UnitSumWork UnitDefectsGivenLot::UnitSumCost(std::int64_t first, std::int64_t last,
                                                         double size, double before,
                                                         std::int64_t reject) const
{
    return wholeUnits::BinomialUnitSumCost(first, last, reject, static_cast<std::int64_t>(size), T,
                                           L - before);
}

std::optional<wholeUnits::UnitSum> UnitDefectsGivenLot::UnitSums(std::span<const double> weights,
                                                                 std::int64_t first, double size,
                                                                 double before, std::int64_t reject,
                                                                 double least,
                                                                 const wholeUnits::UnitSumWork&,
                                                                 wholeUnits::Scratch& scratch) const
{
    return wholeUnits::BinomialUnitSums(weights, first, reject, static_cast<std::int64_t>(size), T,
                                        L - before, least, scratch);
}

wholeUnits::RejectedPaths UnitDefectsGivenLot::RejectedUnits(std::span<const double> reaching,
                                                             std::int64_t lowest, Size size,
                                                             Size before, std::int64_t reject) const
{
    return wholeUnits::RejectedUnits(*this, reaching, lowest, size, before, reject);
}

} // namespace Brosquin
