#include "stats/DefectsPerQuantitySingle.h"

#include "stats/PoissonSingle.h"

#include "stats/DiscreteDistributions.h"
#include "stats/IntegerSearch.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace Brosquin
{

double DefectsPerQuantitySingleProbabilityAcceptance(double lambda, double s, int c)
{
    return PoissonSingleProbabilityAcceptance(lambda, s, c);
}

double DefectsPerQuantitySingleProbabilityAcceptanceFiniteLot(std::int64_t T, double s, int c,
                                                              double L)
{
    return PoissonSingleProbabilityAcceptanceFiniteLot(T, s, c, L);
}

double DefectsPerQuantitySingleAverageSampleNumber(double lambda, double s, int c,
                                                   std::uint8_t method)
{
    return PoissonSingleAverageSampleNumber(lambda, s, c, method);
}

double DefectsPerQuantitySingleAverageSampleNumberFiniteLot(std::int64_t T, double s, int c,
                                                            double L, std::uint8_t method)
{
    return PoissonSingleAverageSampleNumberFiniteLot(T, s, c, L, method);
}

namespace
{

// The decimal of the scientific text that std::to_chars writes ("-4.638e+00").
DecimalAmount DecimalOfText(const char* text, const char* end)
{
    DecimalAmount decimal = {0, 0};
    const bool negative = text < end && *text == '-';
    bool point = false;
    const char* character = negative ? text + 1 : text;
    for (; character < end && *character != 'e'; ++character)
    {
        if (*character == '.')
            point = true;
        else
        {
            decimal.digits = decimal.digits * 10 + (*character - '0');
            decimal.exponent -= point ? 1 : 0;
        }
    }
    int power = 0;
    if (end - character > 1)
        std::from_chars(character + (character[1] == '+' ? 2 : 1), end, power);
    decimal.exponent += power;
    if (negative)
        decimal.digits = -decimal.digits;
    return decimal;
}

// The least decimal of `significant` digits (up to 17) whose double is at least value, a finite
// number.
DecimalAmount RoundedUp(double value, int significant)
{
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                    significant - 1)
                          .ptr;
    // The nearest such decimal, or the next one up.
    DecimalAmount amount = DecimalOfText(text, end);
    if (amount.Value() < value)
        ++amount.digits;
    return amount;
}

// The smallest mean m at which P(at most c; m) <= target, to the last binary digit: P falls as
// m grows, and the bit patterns of positive doubles run in their order.
double SmallestMean(std::int64_t c, double target)
{
    double meeting = static_cast<double>(c) + 1.0;
    while (!(PoissonCumulative(c, meeting) <= target))
    {
        meeting *= 2.0;
        if (!std::isfinite(meeting))
            return meeting;
    }
    auto failing = std::uint64_t{0};
    auto meets = std::bit_cast<std::uint64_t>(meeting);
    while (meets - failing > 1)
    {
        const std::uint64_t middle = failing + (meets - failing) / 2;
        (PoissonCumulative(c, std::bit_cast<double>(middle)) <= target ? meets : failing) = middle;
    }
    return std::bit_cast<double>(meets);
}

} // namespace

double DecimalAmount::Value() const
{
    // Digits of up to 20 characters, 'e', an exponent of up to 11.
    char text[32];
    char* const mark = std::to_chars(text, text + 20, digits).ptr;
    *mark = 'e';
    const char* end = std::to_chars(mark + 1, text + sizeof text, exponent).ptr;
    double value = 0.0;
    // Out of range leaves value alone: past the largest double, or below the least.
    if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range)
        return exponent > 0 ? HUGE_VAL : 0.0;
    return value;
}

std::optional<QuantityPlan> QuantitySinglePlan(double AQL, std::optional<double> maximumAQL,
                                               double LTPD, double PaAQL, double PaLTPD)
{
    const auto probability = [](double value) { return value > 0.0 && value < 1.0; };
    if (!(AQL >= 0.0 && AQL < LTPD && std::isfinite(LTPD) && probability(PaAQL) &&
          probability(PaLTPD) &&
          (!maximumAQL || (AQL < *maximumAQL && std::isfinite(*maximumAQL)))))
        return std::nullopt;
    // The smallest amount sits where Pa at an upper level falls to its target; it is taken where
    // Pa falls a little further, beyond the last digits the cumulative is good for, so that the
    // plan meets its targets in exact arithmetic too.
    constexpr double safety = 1.0 - 1e-12;
    const double ltpdTarget = PaLTPD * safety;
    const double maximumTarget = PaAQL * safety;
    // The mean number of defects at the LTPD of the smallest sample for c: where Pa at the LTPD
    // reaches its target, or further where Pa at the maximum AQL has not yet.
    const auto defects = [&](std::int64_t c)
    {
        const double atLtpd = SmallestMean(c, ltpdTarget);
        return maximumAQL ? std::fmax(atLtpd, SmallestMean(c, maximumTarget) / *maximumAQL * LTPD)
                          : atLtpd;
    };
    // Each of these plans is the most powerful test of its amount, and the amount grows with c, so
    // Pa at the AQL rises with c: the smallest c meeting the AQL requirement is bisected.
    const auto meets = [&](std::int64_t c)
    { return PoissonCumulative(c, AQL / LTPD * defects(c)) >= PaAQL; };
    constexpr std::int64_t largest = 2147483647;
    for (std::int64_t c = FirstHolding(0, largest + 1, meets); c <= largest; ++c)
    {
        // Pa as the plan's evaluation forms it.
        const auto pa = [c](double amount, double level)
        { return PoissonCumulative(c, amount * level); };
        const auto meetsUpper = [&](double amount)
        {
            return std::isfinite(amount) && pa(amount, LTPD) <= ltpdTarget &&
                   (!maximumAQL || pa(amount, *maximumAQL) <= maximumTarget);
        };
        const double least = defects(c) / LTPD;
        // The mean only grows with c: past the largest double here, it stays past it.
        if (!std::isfinite(least))
            return std::nullopt;
        // More digits bring the amount down to the least, and Pa at the AQL up.
        for (int significant = 4; significant <= 15; ++significant)
        {
            DecimalAmount amount = RoundedUp(least, significant);
            double value = amount.Value();
            // Where the least amount sits on a short decimal, its double may fall a hair short.
            if (!meetsUpper(value))
            {
                ++amount.digits;
                value = amount.Value();
            }
            if (meetsUpper(value) && pa(value, AQL) >= PaAQL)
                return QuantityPlan{amount, static_cast<int>(c)};
        }
    }
    return std::nullopt;
}

double QuantityCells::PerCell(double perUnit) const
{
    if (!std::isfinite(perUnit))
        return perUnit;
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, perUnit, std::chars_format::scientific).ptr;
    DecimalAmount decimal = DecimalOfText(text, end);
    decimal.exponent += exponent;
    return decimal.Value();
}

QuantityCells CellsOfPlan(const QuantityPlan& single)
{
    // The power of ten of the amount's leading digit, less 3.
    int leading = single.amount.exponent;
    for (std::int64_t digits = single.amount.digits; digits >= 10; digits /= 10)
        ++leading;
    return {leading - 3};
}

void DefectsPerQuantitySingleDesignTwoLevels(double AQL, double LTPD, double PaAQL, double PaLTPD,
                                             double& s, int& c)
{
    const std::optional<QuantityPlan> plan =
        QuantitySinglePlan(AQL, std::nullopt, LTPD, PaAQL, PaLTPD);
    s = plan ? plan->amount.Value() : 0.0;
    c = plan ? plan->c : 0;
}

void DefectsPerQuantitySingleDesignThreeLevels(double AQL, double maximumAQL, double LTPD,
                                               double PaAQL, double PaLTPD, double& s, int& c)
{
    const std::optional<QuantityPlan> plan =
        QuantitySinglePlan(AQL, maximumAQL, LTPD, PaAQL, PaLTPD);
    s = plan ? plan->amount.Value() : 0.0;
    c = plan ? plan->c : 0;
}

} // namespace Brosquin
