/*
 * Evaluates double plans on amounts of material, (s1, a1, r1, s2, a2), through EvaluateStages,
 * using Poisson counts for any lot and a lot of amount L holding T defects for finite lots. The
 * designs first find the single plan, cut its unit into cells of a power of ten, and run the
 * defects-per-unit double design on whole cells, with the levels, p0 and C0 restated per cell. The
 * double plan found is turned back into amounts. It is kept only where, at those amounts, it still
 * meets the requirement and costs less than the single plan; otherwise the single plan comes back
 * in the same outputs.
 */
#include "stats/DefectsPerQuantityDouble.h"

#include "stats/DefectsPerQuantitySingle.h"
#include "stats/DefectsPerUnitDouble.h"
#include "stats/StagedInspection.h"
#include "stats/Tails.h"

namespace Brosquin
{

namespace
{

using Stages = TwoStages<double>;
// An empty curtailing, used for Pa and expected stages, which take no method.
constexpr StageCurtailing none = {};

// The defects-per-unit design on the cells of the requirement: levels, p0 and C0 per cell, since a
// cell is an amount of material; without a cost per stage the criterion is the ASN, counted in
// cells whatever C0, so that the same requirement in any unit gives the same search. Its plan is
// the design where it meets the levels and costs less than the single plan, whose amount no cells
// confine.
bool DesignOnCells(double AQL, std::optional<double> maximumAQL, double LTPD, double PaAQL,
                   double PaLTPD, double p0, double C0, double C1, double& s1, int& a1, int& r1,
                   double& s2, int& a2, std::uint8_t method, const DesignProgress& progress)
{
    // The outputs start at zero, so where the requirement has no single plan they stay zero and
    // the design returns true.
    s1 = s2 = 0.0;
    a1 = r1 = a2 = 0;
    const std::optional<QuantityPlan> single =
        QuantitySinglePlan(AQL, maximumAQL, LTPD, PaAQL, PaLTPD);
    if (!single)
        return true;
    // Example: a single amount of 123.4 (digits 1234, exponent -1) has its leading digit at 10^2,
    // so a cell is 10^-1 units and that amount is 1234 cells.
    const QuantityCells cells = CellsOfPlan(*single);
    int n1 = 0;
    int n2 = 0;
    // With no cost per stage and a positive C0, each cell costs 1, so the search minimises the ASN
    // in cells. Otherwise C0 is restated per cell: 5 per unit on cells of 10^-2 units gives 0.05.
    const double cellCost = C1 == 0.0 && C0 > 0.0 ? 1.0 : cells.PerCell(C0);
    const bool complete =
        maximumAQL ? DefectsPerUnitDoubleDesignThreeLevels(
                         cells.PerCell(AQL), cells.PerCell(*maximumAQL), cells.PerCell(LTPD), PaAQL,
                         PaLTPD, cells.PerCell(p0), cellCost, C1, n1, a1, r1, n2, a2, method,
                         progress)
                   : DefectsPerUnitDoubleDesignTwoLevels(cells.PerCell(AQL), cells.PerCell(LTPD),
                                                         PaAQL, PaLTPD, cells.PerCell(p0), cellCost,
                                                         C1, n1, a1, r1, n2, a2, method, progress);
    // An n2 of zero means the search returned no two-stage plan, and the single plan is kept.
    if (n2 > 0)
    {
        // Amounts are read from cells and exponent as decimals, so 250 cells of 10^-1 units give
        // exactly 25 rather than the product 250 × 0.1.
        s1 = cells.Amount(n1).Value();
        s2 = cells.Amount(n2).Value();
        // The search judged Pa from means per cell, which may differ in the last digit from the
        // plan's amounts times the levels: the plan is judged again as it will be evaluated.
        const auto pa = [&](double level)
        { return DefectsPerQuantityDoubleProbabilityAcceptance(level, s1, a1, r1, s2, a2); };
        // The costs compare like with like: C0 times the ASN plus C1 per expected stage for the
        // double plan, against C0 times the single plan's ASN plus C1 for its one stage.
        const double cost =
            C0 * DefectsPerQuantityDoubleAverageSampleNumber(p0, s1, a1, r1, s2, a2, method) +
            C1 * DefectsPerQuantityDoubleExpectedStages(p0, s1, a1, r1, s2, a2);
        // Here Pa at the maximum AQL must fall strictly below PaAQL, and the double plan must cost
        // strictly less, so a tie keeps the single plan.
        if (pa(AQL) >= PaAQL && pa(LTPD) <= PaLTPD && (!maximumAQL || pa(*maximumAQL) < PaAQL) &&
            cost < C0 * DefectsPerQuantitySingleAverageSampleNumber(p0, single->amount.Value(),
                                                                    single->c, method) +
                       C1)
            return complete;
    }
    // The single plan goes into the first stage with r1, a2 and s2 at zero, and the flag from the
    // search is still returned.
    s1 = single->amount.Value();
    a1 = single->c;
    r1 = a2 = 0;
    s2 = 0.0;
    return complete;
}

} // namespace

double DefectsPerQuantityDoubleProbabilityAcceptance(double lambda, double s1, int a1, int r1,
                                                     double s2, int a2)
{
    return EvaluateStages(DefectsAnyLot{lambda}, Stages(s1, a1, r1, s2, a2).Plan(),
                          StagedMeasure::probabilityAcceptance, none);
}

// Only the finite-lot Pa is passed through ProbabilityInUnitRange; T defects lie in a lot of
// amount L.
double DefectsPerQuantityDoubleProbabilityAcceptanceFiniteLot(std::int64_t T, double s1, int a1,
                                                              int r1, double s2, int a2, double L)
{
    return ProbabilityInUnitRange(EvaluateStages(DefectsGivenLot{T, L},
                                                 Stages(s1, a1, r1, s2, a2).Plan(),
                                                 StagedMeasure::probabilityAcceptance, none));
}

// The ASN alone takes the method, mapped by the same DefectsDoubleStageCurtailing as the per-unit
// double plans.
double DefectsPerQuantityDoubleAverageSampleNumber(double lambda, double s1, int a1, int r1,
                                                   double s2, int a2, std::uint8_t method)
{
    return EvaluateStages(DefectsAnyLot{lambda}, Stages(s1, a1, r1, s2, a2).Plan(),
                          StagedMeasure::averageSampleNumber, DefectsDoubleStageCurtailing(method));
}

double DefectsPerQuantityDoubleAverageSampleNumberFiniteLot(std::int64_t T, double s1, int a1,
                                                            int r1, double s2, int a2, double L,
                                                            std::uint8_t method)
{
    return EvaluateStages(DefectsGivenLot{T, L}, Stages(s1, a1, r1, s2, a2).Plan(),
                          StagedMeasure::averageSampleNumber, DefectsDoubleStageCurtailing(method));
}

double DefectsPerQuantityDoubleExpectedStages(double lambda, double s1, int a1, int r1, double s2,
                                              int a2)
{
    return EvaluateStages(DefectsAnyLot{lambda}, Stages(s1, a1, r1, s2, a2).Plan(),
                          StagedMeasure::expectedStages, none);
}

double DefectsPerQuantityDoubleExpectedStagesFiniteLot(std::int64_t T, double s1, int a1, int r1,
                                                       double s2, int a2, double L)
{
    return EvaluateStages(DefectsGivenLot{T, L}, Stages(s1, a1, r1, s2, a2).Plan(),
                          StagedMeasure::expectedStages, none);
}

// Two levels leave the maximum AQL empty; DesignOnCells fills every output whichever plan it
// keeps.
bool DefectsPerQuantityDoubleDesignTwoLevels(double AQL, double LTPD, double PaAQL, double PaLTPD,
                                             double p0, double C0, double C1, double& s1, int& a1,
                                             int& r1, double& s2, int& a2, std::uint8_t method,
                                             const DesignProgress& progress)
{
    return DesignOnCells(AQL, std::nullopt, LTPD, PaAQL, PaLTPD, p0, C0, C1, s1, a1, r1, s2, a2,
                         method, progress);
}

bool DefectsPerQuantityDoubleDesignThreeLevels(double AQL, double maximumAQL, double LTPD,
                                               double PaAQL, double PaLTPD, double p0, double C0,
                                               double C1, double& s1, int& a1, int& r1, double& s2,
                                               int& a2, std::uint8_t method,
                                               const DesignProgress& progress)
{
    return DesignOnCells(AQL, maximumAQL, LTPD, PaAQL, PaLTPD, p0, C0, C1, s1, a1, r1, s2, a2,
                         method, progress);
}

} // namespace Brosquin
