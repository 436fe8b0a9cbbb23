#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The terms of the Euler-Maclaurin formula of the whole-unit ASN (WholeUnits.h), from the
// derivatives at a stage's end: by backward differences of the probabilities of the counts just
// below the reject number, or, summed over the counts, by a recurrence over the order.

namespace Brosquin
{

namespace wholeUnits
{

// B(2m) / (2m)! for m = 1 ... 30.
extern const double bernoulliOverFactorial[30];

// The order-th backward difference of a sequence at its first entry, the sequence given from that
// entry down and 0 past its last (order <= 58): the sum over i = 0 ... order of (-1)^i C(order, i)
// sequence[i].
double BackwardDifference(std::span<const double> sequence, std::int64_t order);

// Sum over the even q <= depth of the coefficient of the term m = q / 2 + 1 times rate^(q + 1)
// times the q-th backward difference of the sequence at its first entry.
double EulerMaclaurinSum(std::span<const double> sequence, double rate, std::int64_t depth);

// The Euler-Maclaurin terms of the counts the Laguerre (Jacobi) bound serves, from
// sums[i] = the sum over x of reaching[x] (2 pi scale)^-2i times the 2i-th derivative of g (h) at
// the stage's end, scale the units over which the density of Y runs its course (1 / u, or M):
// the term of m = i + 1 is -B(2m) / (2m)! (2 pi)^2i sums[i] / scale.
double SmoothSum(std::span<const double> sums, double scale);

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

} // namespace wholeUnits

} // namespace Brosquin
