#include "stats/RemainderBounds.h"

#include "stats/EulerMaclaurin.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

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

namespace
{

// The least over m of the logarithm of the Laguerre bound at k, |B(2m)| / (2m)! u^(2m-1)
// C(k, 2m - 1)^(-1/2) for 2m - 1 <= k, and the m at which it is least.
std::pair<double, int> LeastLaguerreBound(double logRate, std::int64_t k)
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

} // namespace

const double logNegligible = std::log(negligible) - 0x1p-20;

SmoothCounts SmoothFrom(double rate)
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

} // namespace wholeUnits

} // namespace Brosquin
