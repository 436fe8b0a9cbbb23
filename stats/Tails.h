#pragma once

namespace Brosquin
{

// The two tails of a distribution at one point, each computed to full relative precision,
// so that a tiny tail never has to be formed as 1 minus a value close to 1.
struct TailProbabilities
{
    double dLower; // P(X <= c), or I_x(a, b)
    double dUpper; // P(X > c), or 1 - I_x(a, b)
};

// A probability formed by sums or quadratures, kept in [0, 1] (anything else, a NaN included,
// is 0): their rounding may carry a value near an end past it.
inline double ProbabilityInUnitRange(double pa)
{
    if (pa >= 1.0)
        return 1.0;
    return pa > 0.0 ? pa : 0.0;
}

} // namespace Brosquin
