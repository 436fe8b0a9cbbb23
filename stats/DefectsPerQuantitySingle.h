#pragma once

#include <cstdint>
#include <optional>

// Single plans for defects per quantity (s, c): inspect an amount s of material (a length, an
// area, a volume), count its defects, accept when there are at most c. lambda is the mean
// number of defects per quantity unit; for a lot of amount L, T is its total number of
// defects, each lying in the sample with probability s / L.
//
// Method of curtailing: 0 "No Curtailing", 1 "Curtail on Rejection" (stop at the (c + 1)-th
// defect); any other index is treated as 0.

namespace Brosquin
{

// An amount as the text of a plan holds it: digits x 10^exponent.
struct DecimalAmount
{
    std::int64_t digits;
    int exponent;
    // The double nearest to it, which its text reads back as; infinite past the largest double.
    double Value() const;
};

// The single plan designed from a requirement: the smallest accept number c whose plan meets
// Pa(AQL) >= PaAQL and Pa(LTPD) <= PaLTPD (and Pa(maximum AQL) <= PaAQL). Its amount is the least
// one for c, where Pa at the LTPD (or at the maximum AQL) falls to its target, rounded up to 4
// significant digits, so at most 0.1 % above it; where that amount fails the AQL, to the fewest
// digits up to the 15 of plan texts that meet it. Pa depends on the amount and the level only
// through their product, so the same requirement in another unit of quantity gives the same
// digits.
struct QuantityPlan
{
    DecimalAmount amount;
    int c;
};
// None where the requirement has no plan (see DefectsPerUnitSingleDesignTwoLevels).
std::optional<QuantityPlan> QuantitySinglePlan(double AQL, std::optional<double> maximumAQL,
                                               double LTPD, double PaAQL, double PaLTPD);

// The double designs run those of defects per unit on cells of material of a power of ten of the
// quantity unit, a thousandth of the single plan's amount rounded down to one, so that their
// amounts are short decimals of the unit and the same requirement in another unit gives the same
// numbers of cells.
struct QuantityCells
{
    int exponent; // a cell is 10^exponent units
    // A value per quantity unit (a level, a cost) per cell: formed from the value's shortest
    // decimal, so that values whose decimals differ only in their exponent, as those of one
    // requirement in two units do, give the same double.
    double PerCell(double perUnit) const;
    DecimalAmount Amount(std::int64_t cells) const { return {cells, exponent}; }
};
QuantityCells CellsOfPlan(const QuantityPlan& single);

// Pa = P(at most c defects), Poisson with mean s lambda.
double DefectsPerQuantitySingleProbabilityAcceptance(double lambda, double s, int c);
// Pa for a lot of amount L holding T defects: binomial with T trials of probability s / L.
double DefectsPerQuantitySingleProbabilityAcceptanceFiniteLot(std::int64_t T, double s, int c,
                                                              double L);

// Average amount inspected, lots of any size.
double DefectsPerQuantitySingleAverageSampleNumber(double lambda, double s, int c,
                                                   std::uint8_t method);
// Average amount inspected for a lot of amount L holding T defects.
double DefectsPerQuantitySingleAverageSampleNumberFiniteLot(std::int64_t T, double s, int c,
                                                            double L, std::uint8_t method);

// QuantitySinglePlan's plan; s = c = 0 when there is none.
void DefectsPerQuantitySingleDesignTwoLevels(double AQL, double LTPD, double PaAQL, double PaLTPD,
                                             double& s, int& c);
void DefectsPerQuantitySingleDesignThreeLevels(double AQL, double maximumAQL, double LTPD,
                                               double PaAQL, double PaLTPD, double& s, int& c);

} // namespace Brosquin
