/*
 * Supplies the parts of Euler-Maclaurin terms: a table of coefficients, backward differences built
 * from a Pascal's triangle made at compile time, and two sums that take the table's entries in
 * order. EulerMaclaurinSum pairs entry q / 2 with rate^(q + 1) and the q-th backward difference.
 * SmoothSum pairs entry i with (4 pi^2)^i and sums[i].
 */
#include "stats/EulerMaclaurin.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <numbers>

namespace Brosquin
{

namespace wholeUnits
{

const double bernoulliOverFactorial[] = {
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

namespace
{

// The most orders whose differences the terms take, and C(q, i) for q, i up to it.
constexpr std::size_t mostOrder = 2 * std::size(bernoulliOverFactorial) - 2;
using PascalRow = std::array<double, mostOrder + 1>;
// Each row comes from the one above, C(q, i) = C(q - 1, i - 1) + C(q - 1, i) with C(q - 1, q)
// taken as 0, so row 1 = 1, 1 gives row 2 = 1, 2, 1. Row 0 runs no inner loop, so no row before it
// is ever read.
constexpr std::array<PascalRow, mostOrder + 1> binomials = []
{
    std::array<PascalRow, mostOrder + 1> rows{};
    for (std::size_t q = 0; q <= mostOrder; ++q)
    {
        rows[q][0] = 1.0;
        for (std::size_t i = 1; i <= q; ++i)
            rows[q][i] = rows[q - 1][i - 1] + (i < q ? rows[q - 1][i] : 0.0);
    }
    return rows;
}();

} // namespace

double BackwardDifference(std::span<const double> sequence, std::int64_t order)
{
    const PascalRow& binomial = binomials[static_cast<std::size_t>(order)];
    // Stopping at the sequence's last entry makes every entry past its end count as 0.
    const std::size_t last = std::min(static_cast<std::size_t>(order), sequence.size() - 1);
    double even = 0.0;
    double odd = 0.0;
    for (std::size_t i = 0; i <= last; i += 2)
        even += binomial[i] * sequence[i];
    for (std::size_t i = 1; i <= last; i += 2)
        odd += binomial[i] * sequence[i];
    // For order 2 on {a, b, c}: even is a + c, odd is 2b, and the result is a - 2b + c.
    return even - odd;
}

double EulerMaclaurinSum(std::span<const double> sequence, double rate, std::int64_t depth)
{
    double sum = 0.0;
    double power = rate;
    for (std::int64_t q = 0; q <= depth; q += 2)
    {
        // depth must stay at or below 58 so that q / 2 stays within the table.
        sum += bernoulliOverFactorial[q / 2] * power * BackwardDifference(sequence, q);
        power *= rate * rate;
    }
    return sum;
}

double SmoothSum(std::span<const double> sums, double scale)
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

} // namespace wholeUnits

} // namespace Brosquin
