#include "stats/UnitSums.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace Brosquin
{

namespace wholeUnits
{

namespace
{

// 1 / s for s = 1 ... mostUnitSumDegree + 1.
constexpr std::array<double, mostUnitSumDegree + 2> inverses = []
{
    std::array<double, mostUnitSumDegree + 2> table{};
    for (std::size_t s = 1; s < table.size(); ++s)
        table[s] = 1.0 / static_cast<double>(s);
    return table;
}();

// The Poisson polynomials are summed up to this mean, where e^mu stays far from the largest
// double.
constexpr double farthestMean = 600.0;

// (1 - q)^(T - x) is kept above e^-500 in the units summed.
constexpr double mostExponent = 500.0;
const double leastPower = std::exp(-mostExponent);

// values[i] = sum over s of coefficients[s] x[i]^s for a block of points, by Horner's scheme; past
// a few terms the even and the odd powers apart, each in x^2, so that twice the independent
// products run at once. The terms are all of one sign here, so any order of the additions leaves
// each value within a few units in the last place per term.
[[gnu::always_inline]] inline void Polynomials(std::span<const double> coefficients,
                                               const double* x, double* values)
{
    constexpr std::size_t fewTerms = 8;
    const std::size_t count = coefficients.size();
    if (count <= fewTerms)
    {
        for (std::int64_t i = 0; i < unitSumBlock; ++i)
            values[i] = coefficients.back();
        for (std::size_t s = count - 1; s >= 1; --s)
        {
            const double coefficient = coefficients[s - 1];
#pragma GCC unroll 8
            for (std::int64_t i = 0; i < unitSumBlock; ++i)
                values[i] = values[i] * x[i] + coefficient;
        }
        return;
    }
    const std::size_t pairs = (count + 1) / 2;
    const double oddTop = 2 * pairs - 1 < count ? coefficients[2 * pairs - 1] : 0.0;
    double squares[unitSumBlock];
    double even[unitSumBlock];
    double odd[unitSumBlock];
    for (std::int64_t i = 0; i < unitSumBlock; ++i)
    {
        squares[i] = x[i] * x[i];
        even[i] = coefficients[2 * pairs - 2];
        odd[i] = oddTop;
    }
    for (std::size_t p = pairs - 1; p >= 1; --p)
    {
        const double evenCoefficient = coefficients[2 * p - 2];
        const double oddCoefficient = coefficients[2 * p - 1];
#pragma GCC unroll 8
        for (std::int64_t i = 0; i < unitSumBlock; ++i)
        {
            even[i] = even[i] * squares[i] + evenCoefficient;
            odd[i] = odd[i] * squares[i] + oddCoefficient;
        }
    }
    for (std::int64_t i = 0; i < unitSumBlock; ++i)
        values[i] = even[i] + x[i] * odd[i];
}

// (1 - j / M)^t for the units j = 0, 1, ... of a stage in blocks, by steps ((M - j - 1) /
// (M - j))^t: the power afresh every 64 units, the step every 16 and in between each from the one
// before by (1 - a)^t with a = 1 / (M - j - 1)^2, near 1: e^(t log(1 - a)) by their series, of
// six terms and of as many as leave out at most 2^-56 (at most ten), where M - j - 1 >= 16 and
// t a <= 1/16; what they leave out is below 2^-54 of the step. Each afresh where they do not
// serve. So a power holds the rounding of the exponent afresh (about a unit in the last place
// per unit of it), and at most 64 steps each of at most 17 units in the last place.
class LotPowers
{
public:
    LotPowers(double t, double M) : t(t), M(M) {}

    // powers[i] for the units j0 + i, i < count, j0 the first after the last block's; false
    // where one would come below e^-mostExponent.
    bool Block(std::int64_t j0, std::int64_t count, double* powers)
    {
        double changes[unitSumBlock];
        const double nearest = M - static_cast<double>(j0 + count);
        const bool stepping = nearest >= 16.0 && 16.0 * t <= nearest * nearest;
        if (stepping)
            Changes(j0, changes);
        for (std::int64_t i = 0; i < count; ++i)
        {
            const std::int64_t j = j0 + i;
            const auto unit = static_cast<double>(j);
            if (j > 0 && (!stepping || !held || j % 64 == 0))
            {
                const double exponent = unit < M ? t * std::log1p(-unit / M) : -INFINITY;
                if (exponent < -mostExponent && unit < M)
                    return false;
                power = Power(exponent, unit, M);
            }
            if (!stepping || !held || j % 16 == 0)
                step = unit + 1.0 < M ? std::exp(t * std::log1p(-1.0 / (M - unit))) : 0.0;
            held = stepping;
            powers[i] = power;
            power *= step;
            if (stepping)
                step *= changes[i];
        }
        return powers[count - 1] >= leastPower || powers[count - 1] == 0.0;
    }

private:
    // (1 - part / whole)^t = e^exponent, exponent = t log(1 - part / whole): its rounding leaves
    // a share of the power of its size, so past 64, in long double where that has more digits.
    double Power(double exponent, double part, double whole) const
    {
        if (exponent >= -64.0)
            return std::exp(exponent);
        if (part >= whole)
            return 0.0;
        return static_cast<double>(
            std::exp(static_cast<long double>(t) * std::log1p(-static_cast<long double>(part) /
                                                              static_cast<long double>(whole))));
    }

    // (1 - a)^t from the step of unit j0 + i to the next, a = 1 / (M - j0 - i - 1)^2.
    void Changes(std::int64_t j0, double* changes) const
    {
        double exponents[unitSumBlock];
        for (std::int64_t i = 0; i < unitSumBlock; ++i)
        {
            const double following = std::max(M - static_cast<double>(j0 + i) - 1.0, 16.0);
            const double a = 1.0 / (following * following);
            exponents[i] =
                -t * a *
                (1.0 + a * (0.5 + a * (1.0 / 3.0 + a * (0.25 + a * (0.2 + a * (1.0 / 6.0))))));
            changes[i] = 1.0;
        }
        // a grows with the unit, so the last exponent is the largest; the series of e^x leaves
        // out at most its first term omitted, |x|^(s + 1) / (s + 1)!.
        const double largest = -exponents[unitSumBlock - 1];
        std::size_t degree = 1;
        for (double left = largest * largest / 2.0; left > 0x1p-56 && degree < 10;
             left *= largest * inverses[degree + 1])
            ++degree;
        for (std::size_t s = degree; s >= 1; --s)
#pragma GCC unroll 8
            for (std::int64_t i = 0; i < unitSumBlock; ++i)
                changes[i] = 1.0 + changes[i] * exponents[i] * inverses[s];
    }

    double t;
    double M;
    double power = 1.0;
    double step = 1.0;
    // Whether the power and the step of the next unit go on from the last.
    bool held = false;
};

} // namespace

double UnitsToSum(std::int64_t units, std::int64_t degree, double perUnit)
{
    const auto counts = static_cast<double>(degree + 1);
    const double spread = counts + 10.0 * std::sqrt(counts) + 40.0;
    return std::min(static_cast<double>(units), std::ceil(spread / perUnit)) + 1.0;
}

namespace
{

// The most harmonics a count takes in a long stage, and what one costs in the steps of the sums.
constexpr int mostHarmonics = 8;
constexpr double harmonicCost = 250.0;

// The harmonics that leave the count k's e(k) within 2^-62, mostHarmonics + 1 where more would.
int Harmonics(std::int64_t k, double rate)
{
    const auto counts = static_cast<double>(k + 1);
    for (int h = 0; h <= mostHarmonics; ++h)
    {
        const double next = static_cast<double>(h + 1);
        const double tail = counts * std::log(rate / (2.0 * std::numbers::pi * next)) +
                            std::log((1.0 / next + 1.0 / counts) / std::numbers::pi);
        if (tail <= -62.0 * std::numbers::ln2)
            return h;
    }
    return mostHarmonics + 1;
}

// Whether no count up to degree below the reject number goes on past the stage's end with a
// chance that adds anything to the units: each adds at most ((degree + 1) / u + 1 + n) times the
// chance of at most degree + 1 defects in the stage, kept below 2^-62.
bool LongStage(std::int64_t degree, std::int64_t units, double rate)
{
    const double mean = static_cast<double>(units) * rate;
    const auto most = static_cast<double>(degree + 1);
    if (!(mean > most))
        return false;
    const double logChance = -mean + most * (1.0 + std::log(mean / most));
    return logChance + std::log(most / rate + 1.0 + static_cast<double>(units)) <=
           -62.0 * std::numbers::ln2;
}

// The long stage's cost: the check, and about as many harmonics a count as the highest count
// needs, (H + 1)^(k + 1) >= (u / 2 pi)^(k + 1) 2^62; infinite where it does not serve, or where
// that count would need more than mostHarmonics.
double LongStageCost(std::int64_t first, std::int64_t last, std::int64_t reject, std::int64_t units,
                     double rate)
{
    // First by e^z >= 1 + z + z^2 / 2 + z^3 / 6, which needs no logarithm.
    const auto counts = static_cast<double>(reject - last);
    const double z = 62.0 * std::numbers::ln2 / counts;
    const double least = rate / (2.0 * std::numbers::pi);
    if (least * (1.0 + z * (1.0 + z * (0.5 + z / 6.0))) > mostHarmonics)
        return INFINITY;
    const double harmonics = least * std::exp(z);
    if (!(harmonics <= mostHarmonics) || !LongStage(reject - 1 - first, units, rate))
        return INFINITY;
    return 200.0 + harmonicCost * std::ceil(harmonics) * static_cast<double>(last - first + 1);
}

// e(k) = E[1/2 - frac(Y)] by its first harmonics: Im (1 - i theta)^-(k + 1) = (1 +
// theta^2)^(-(k + 1) / 2) sin((k + 1) atan theta).
double FractionBelowHalf(std::int64_t k, double rate, int harmonics)
{
    const auto counts = static_cast<double>(k + 1);
    double sum = 0.0;
    for (int m = 1; m <= harmonics; ++m)
    {
        const double theta = 2.0 * std::numbers::pi * m / rate;
        sum += std::exp(-0.5 * counts * std::log1p(theta * theta)) *
               std::sin(counts * std::atan(theta)) / (std::numbers::pi * m);
    }
    return sum;
}

double PolynomialCost(std::int64_t first, std::int64_t reject, std::int64_t units, double rate)
{
    const auto degree = static_cast<double>(reject - 1 - first);
    return 400.0 + UnitsToSum(units, reject - 1 - first, rate) * (30.0 + 2.5 * degree);
}

} // namespace

UnitSumWork PoissonUnitSumCost(std::int64_t first, std::int64_t last, std::int64_t reject,
                               std::int64_t units, double rate)
{
    const double longStage = LongStageCost(first, last, reject, units, rate);
    const double polynomial = PolynomialCost(first, reject, units, rate);
    return longStage < polynomial ? UnitSumWork{longStage, true} : UnitSumWork{polynomial};
}

std::optional<UnitSum> PoissonUnitSums(std::span<const double> weights, std::int64_t first,
                                       std::int64_t reject, std::int64_t units, double rate,
                                       double least, const UnitSumWork& work, Scratch& scratch)
{
    const std::int64_t last = first + static_cast<std::int64_t>(weights.size()) - 1;
    if (work.longStage)
    {
        double inspected = 0.0;
        bool served = true;
        for (std::int64_t x = first; x <= last && served; ++x)
        {
            const std::int64_t k = reject - 1 - x;
            const int harmonics = Harmonics(k, rate);
            served = harmonics <= mostHarmonics;
            inspected +=
                weights[static_cast<std::size_t>(x - first)] *
                (static_cast<double>(k + 1) / rate + 0.5 + FractionBelowHalf(k, rate, harmonics));
        }
        if (served)
            return UnitSum{inspected, 0.0};
    }
    const std::int64_t degree = reject - 1 - first;
    if (degree > mostUnitSumDegree)
        return std::nullopt;
    // coefficients[s] = c(s) / s!.
    std::vector<double>& coefficients = scratch.coefficients;
    coefficients.resize(static_cast<std::size_t>(degree + 1));
    double cumulative = 0.0;
    for (std::int64_t s = degree; s >= 0; --s)
    {
        const std::int64_t x = reject - 1 - s;
        if (x <= last)
            cumulative += weights[static_cast<std::size_t>(x - first)];
        coefficients[static_cast<std::size_t>(s)] = cumulative;
    }
    double factorial = 1.0;
    for (std::size_t s = 1; s < coefficients.size(); ++s)
    {
        factorial *= inverses[s];
        coefficients[s] *= factorial;
    }
    // e^-ju by steps of e^-u, afresh every 64 units.
    const double step = std::exp(-rate);
    double power = 1.0;
    const auto going = [&](std::int64_t j0, std::int64_t count, double* values)
    {
        double means[unitSumBlock];
        double sums[unitSumBlock];
        for (std::int64_t i = 0; i < unitSumBlock; ++i)
            means[i] = static_cast<double>(j0 + i) * rate;
        if (means[count - 1] > farthestMean)
            return false;
        Polynomials(coefficients, means, sums);
        if (j0 > 0 && j0 % 64 == 0)
            power = std::exp(-means[0]);
        for (std::int64_t i = 0; i < count; ++i)
        {
            values[i] = power * sums[i];
            power *= step;
        }
        return true;
    };
    return SumOverUnits(units, least, going);
}

UnitSumWork BinomialUnitSumCost(std::int64_t first, std::int64_t last, std::int64_t reject,
                                std::int64_t units, std::int64_t T, double left)
{
    const std::int64_t degree = reject - 1 - first;
    const auto lowestDegree = static_cast<double>(reject - 1 - last);
    return {800.0 + UnitsToSum(units, degree, static_cast<double>(T - last) / left) *
                        (130.0 + 5.0 * lowestDegree + 4.0 * static_cast<double>(last - first))};
}

std::optional<UnitSum> BinomialUnitSums(std::span<const double> weights, std::int64_t first,
                                        std::int64_t reject, std::int64_t units, std::int64_t T,
                                        double left, double least, Scratch& scratch)
{
    const std::int64_t last = first + static_cast<std::int64_t>(weights.size()) - 1;
    const std::int64_t degree = reject - 1 - first;
    const std::int64_t lowestDegree = reject - 1 - last;
    const auto defects = static_cast<double>(T - last);
    // With fewer defects than the reject number, every count goes on.
    if (T < reject)
    {
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        return UnitSum{static_cast<double>(units) * total, total};
    }
    if (degree > mostUnitSumDegree)
        return std::nullopt;
    // coefficients[s] = C(T - last, s) / (T - last)^s for s = 0 ... lowestDegree + 1, of the
    // powers of the mean (T - last) q / (1 - q); then the steps (T - x) / (r - x) of
    // b(r - 1 - x; T - x - 1, q) / q from x to x - 1, x = last - 1 down.
    const auto steps = static_cast<std::size_t>(lowestDegree + 1);
    std::vector<double>& coefficients = scratch.coefficients;
    coefficients.resize(steps + 1 + static_cast<std::size_t>(last - first));
    coefficients[0] = 1.0;
    // Each factor apart from the product, which then waits on one multiplication a step.
    const double inverseDefects = 1.0 / defects;
    for (std::size_t s = 1; s <= steps; ++s)
        coefficients[s] = coefficients[s - 1] * ((defects - static_cast<double>(s) + 1.0) *
                                                 inverseDefects * inverses[s]);
    const auto ratioAt = [&](std::int64_t x)
    { return coefficients[steps + 1 + static_cast<std::size_t>(last - 1 - x)]; };
    for (std::int64_t x = last - 1; x >= first; --x)
        coefficients[steps + 1 + static_cast<std::size_t>(last - 1 - x)] =
            static_cast<double>(T - x) / static_cast<double>(reject - x);
    LotPowers lotPowers(defects, left);
    const auto going = [&](std::int64_t j0, std::int64_t count, double* values)
    {
        // Each unit's share q of the units left, (1 - q)^(T - last), the mean
        // (T - last) q / (1 - q), the tail of the highest count and the point of the next count's
        // step. At the end of the units left every defect is found, and every count rejects.
        double shares[unitSumBlock];
        double rests[unitSumBlock];
        double powers[unitSumBlock] = {};
        double means[unitSumBlock];
        double tails[unitSumBlock];
        double points[unitSumBlock];
        if (!lotPowers.Block(j0, count, powers))
            return false;
        for (std::int64_t i = 0; i < unitSumBlock; ++i)
        {
            // From the units inspected and left, each a whole number, with one rounding each.
            const auto unit = static_cast<double>(j0 + i);
            means[i] = i < count && unit < left ? defects * (unit / (left - unit)) : 0.0;
        }
        Polynomials(std::span<const double>(coefficients).first(steps), means, tails);
        for (std::int64_t i = 0; i < unitSumBlock; ++i)
        {
            tails[i] *= powers[i];
            values[i] = weights.back() * tails[i];
        }
        if (last == first)
            return true;
        // b(lowestDegree + 1; T - last, q), its power of the mean by squares.
        for (std::int64_t i = 0; i < unitSumBlock; ++i)
        {
            const auto unit = static_cast<double>(j0 + i);
            shares[i] = unit / left;
            rests[i] = (left - unit) / left;
            double power = 1.0;
            double square = means[i];
            for (auto e = static_cast<std::uint64_t>(steps); e > 0; e >>= 1)
            {
                if ((e & 1) != 0)
                    power *= square;
                square *= square;
            }
            points[i] = powers[i] * coefficients[steps] * power;
        }
        for (std::int64_t x = last - 1; x >= first; --x)
        {
            const double weight = weights[static_cast<std::size_t>(x - first)];
            const double ratio = ratioAt(x);
            for (std::int64_t i = 0; i < unitSumBlock; ++i)
            {
                tails[i] += rests[i] * points[i];
                values[i] += weight * tails[i];
                points[i] *= ratio * shares[i];
            }
        }
        return true;
    };
    return SumOverUnits(units, least, going);
}

} // namespace wholeUnits

} // namespace Brosquin
