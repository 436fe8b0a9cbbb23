#pragma once

#include <cstdint>

// How many Euler-Maclaurin terms the whole-unit ASN (WholeUnits.h) takes, and for which counts,
// from the two bounds on its remainder proved in RemainderBounds.cpp.

namespace Brosquin
{

namespace wholeUnits
{

// The most defects a unit at which the differences serve every count entered with.
inline constexpr double smoothestRate = 1.5;

// What the remainder and the rounding may leave, beside the stage's probability of being entered:
// the stage inspects at least one unit on every path.
inline constexpr double negligible = 0x1p-56;

// The log of what a count's remainder may leave, a hair below negligible for the rounding of the
// bounds' logarithms.
extern const double logNegligible;

// The least number of Euler-Maclaurin terms whose remainder is negligible at the rate (0 < rate
// <= smoothestRate).
int TermsFor(double rate);

// The number of terms and the least count distance k from the reject number (r - 1 - x) at which
// the Laguerre bound leaves a remainder below negligible at the rate, for every larger k too.
struct SmoothCounts
{
    std::int64_t least;
    int terms;
};

// SmoothCounts at a rate above smoothestRate, from a table of the counts' thresholds.
SmoothCounts SmoothFrom(double rate);

} // namespace wholeUnits

} // namespace Brosquin
