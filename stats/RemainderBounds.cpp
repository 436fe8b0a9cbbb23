#include "stats/RemainderBounds.h"

#include "stats/EulerMaclaurin.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

// The remainder R of the Euler-Maclaurin formula (g, h, k, b and T' as in WholeUnits.h): two
// bounds on the integral of |g^(q)| (of |h^(q)|):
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

namespace Brosquin
{

namespace wholeUnits
{

int TermsFor(double rate)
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

const double logNegligible = std::log(negligible) - 0x1p-20;

namespace
{

// The Laguerre bound serves the count k at rate u when for some m with 2m - 1 <= k
//   log |B(2m)| / (2m)! + (2m - 1) log u - log C(k, 2m - 1) / 2 <= logNegligible,
// that is when log u is at most (logNegligible - log |B(2m)| / (2m)! + log C(k, 2m - 1) / 2) /
// (2m - 1) for that m. The largest of these over m is the count's threshold, and the terms with
// it serve the count at any rate up to it. For each m the bound falls as k rises, so a rate that
// serves a count with some terms serves every larger count with them: each tabled count takes the
// larger threshold of its own and the count before it, and the counts a rate serves are those
// from the first whose threshold reaches it.
struct Threshold
{
    double logRate;
    int terms;
};

// Every count up to exactCounts is tabled, with log C(k, q) from the logarithms of the
// factorials; above, counts rising by a factor 2^(1/64) up to 2^62, each standing for those up to
// the next, with log C(k, q) >= q log(k - q + 1) - log q! >= q (log k - (q - 1) / (k - q + 1)) -
// log q!, which leaves their thresholds at most a little low.
constexpr std::int64_t exactCounts = 4096;
constexpr int stepsPerDoubling = 64;
constexpr int doublings = 50;

std::int64_t TabledCount(std::size_t index)
{
    if (index < static_cast<std::size_t>(exactCounts))
        return static_cast<std::int64_t>(index) + 1;
    const double step = static_cast<double>(index + 1 - exactCounts);
    return static_cast<std::int64_t>(
        std::ceil(static_cast<double>(exactCounts) * std::exp2(step / stepsPerDoubling)));
}

const std::vector<Threshold>& Thresholds()
{
    static const std::vector<Threshold> thresholds = []
    {
        std::vector<double> logFactorial(static_cast<std::size_t>(exactCounts) + 1, 0.0);
        for (std::size_t i = 1; i < logFactorial.size(); ++i)
            logFactorial[i] = logFactorial[i - 1] + std::log(static_cast<double>(i));
        // What the threshold of m takes beside the binomial: logNegligible - log |B(2m)| / (2m)!.
        std::vector<double> margins;
        for (double coefficient : bernoulliOverFactorial)
            margins.push_back(logNegligible - std::log(std::fabs(coefficient)));
        std::vector<Threshold> table(static_cast<std::size_t>(exactCounts) +
                                     stepsPerDoubling * doublings);
        Threshold before = {-INFINITY, 1};
        for (std::size_t i = 0; i < table.size(); ++i)
        {
            const std::int64_t k = TabledCount(i);
            const auto count = static_cast<double>(k);
            const double logCount = std::log(count);
            Threshold best = before;
            for (std::int64_t m = 1;
                 m <= static_cast<std::int64_t>(margins.size()) && 2 * m - 1 <= k; ++m)
            {
                const std::int64_t q = 2 * m - 1;
                const auto order = static_cast<double>(q);
                const double logBinomial =
                    k <= exactCounts ? logFactorial[static_cast<std::size_t>(k)] -
                                           logFactorial[static_cast<std::size_t>(q)] -
                                           logFactorial[static_cast<std::size_t>(k - q)]
                                     : order * (logCount - (order - 1.0) / (count - order + 1.0)) -
                                           logFactorial[static_cast<std::size_t>(q)];
                const double logRate =
                    (margins[static_cast<std::size_t>(m - 1)] + 0.5 * logBinomial) / order;
                if (logRate > best.logRate)
                    best = {logRate, static_cast<int>(m)};
            }
            table[i] = before = best;
        }
        return table;
    }();
    return thresholds;
}

} // namespace

SmoothCounts SmoothFrom(double rate)
{
    constexpr std::int64_t farthest = std::int64_t{1} << 62;
    const double logRate = std::log(rate);
    const std::vector<Threshold>& thresholds = Thresholds();
    const auto least = std::partition_point(thresholds.begin(), thresholds.end(),
                                            [&](const Threshold& threshold)
                                            { return threshold.logRate < logRate; });
    if (!std::isfinite(logRate) || least == thresholds.end())
        return {farthest, 1};
    return {TabledCount(static_cast<std::size_t>(least - thresholds.begin())), least->terms};
}

} // namespace wholeUnits

} // namespace Brosquin
