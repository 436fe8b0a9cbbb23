/*
 * Evaluates and designs double plans for defects per unit, on a Poisson count whose mean is the
 * units inspected times u, or on UnitDefectsGivenLot for a lot of N units holding T defects. The
 * evaluators mirror those for defectives: each builds TwoStages from (n1, a1, r1, n2, a2) and asks
 * EvaluateStages for one measure, with the curtailing method used only for the ASN. The designs
 * hand poissonModel to vdDesignDoublePlan. That model carries the Poisson point, cumulative, ratio
 * and slope of the first sample, this file's evaluators, and the single-plan design and ASN of
 * DefectsPerUnitSingle.
 */
#include "stats/DefectsPerUnitDouble.h"

#include "stats/DefectsPerUnitSingle.h"
#include "stats/DiscreteDistributions.h"
#include "stats/DoubleDesignSearch.h"
#include "stats/StagedInspection.h"
#include "stats/Tails.h"
#include "stats/UnitDefectsLots.h"

#include <cmath>

namespace Brosquin
{

namespace
{

using Stages = TwoStages<int>;
// An empty curtailing, used for Pa and expected stages, which take no method.
constexpr StageCurtailing none = {};

double FirstSamplePoint(std::int64_t x, std::int64_t n, double u)
{
    return PoissonProbability(x, static_cast<double>(n) * u);
}

double FirstSampleCumulative(std::int64_t x, std::int64_t n, double u)
{
    return PoissonCumulative(x, static_cast<double>(n) * u);
}

// The Poisson ratio P(x + 1) / P(x) is n u / (x + 1), so the second entry is zero: no term falls
// with x as in the binomial. For example, n = 20 and u = 0.1 give 2 / 2 = 1 at x = 1.
PointRatio FirstSampleRatio(std::int64_t n, double u)
{
    return {static_cast<double>(n) * u, 0.0};
}

// Grouping the terms in t gives the pair: log(u / r) per defect and r - u per unit inspected.
LikelihoodSlope FirstSampleSlope(double u, double reference)
{
    // t log(u / r) - N (u - r).
    return {std::log(u / reference), reference - u};
}

// The last entry is false here and true in the binomial model of defectives.
constexpr DoublePlanModel poissonModel = {
    FirstSamplePoint,
    FirstSampleCumulative,
    FirstSampleRatio,
    FirstSampleSlope,
    DefectsPerUnitDoubleProbabilityAcceptance,
    DefectsPerUnitDoubleAverageSampleNumber,
    DefectsPerUnitDoubleExpectedStages,
    DefectsPerUnitSingleDesignTwoLevels,
    DefectsPerUnitSingleDesignThreeLevels,
    DefectsPerUnitSingleAverageSampleNumber,
    false,
};

} // namespace

const DoublePlanModel& PoissonDoublePlanModel()
{
    return poissonModel;
}

double DefectsPerUnitDoubleProbabilityAcceptance(double u, int n1, int a1, int r1, int n2, int a2)
{
    return EvaluateStages(UnitDefectsAnyLot{{u}}, Stages(n1, a1, r1, n2, a2).Plan(),
                          StagedMeasure::probabilityAcceptance, none);
}

double DefectsPerUnitDoubleProbabilityAcceptanceFiniteLot(std::int64_t T, int n1, int a1, int r1,
                                                          int n2, int a2, int N)
{
    // N becomes a double for the lot, and only this finite-lot Pa is passed through
    // ProbabilityInUnitRange.
    return ProbabilityInUnitRange(EvaluateStages(UnitDefectsGivenLot{{T, static_cast<double>(N)}},
                                                 Stages(n1, a1, r1, n2, a2).Plan(),
                                                 StagedMeasure::probabilityAcceptance, none));
}

// Only the ASN takes the method, mapped by DefectsDoubleStageCurtailing as for amounts of
// material.
double DefectsPerUnitDoubleAverageSampleNumber(double u, int n1, int a1, int r1, int n2, int a2,
                                               std::uint8_t method)
{
    return EvaluateStages(UnitDefectsAnyLot{{u}}, Stages(n1, a1, r1, n2, a2).Plan(),
                          StagedMeasure::averageSampleNumber, DefectsDoubleStageCurtailing(method));
}

double DefectsPerUnitDoubleAverageSampleNumberFiniteLot(std::int64_t T, int n1, int a1, int r1,
                                                        int n2, int a2, int N, std::uint8_t method)
{
    return EvaluateStages(UnitDefectsGivenLot{{T, static_cast<double>(N)}},
                          Stages(n1, a1, r1, n2, a2).Plan(), StagedMeasure::averageSampleNumber,
                          DefectsDoubleStageCurtailing(method));
}

double DefectsPerUnitDoubleExpectedStages(double u, int n1, int a1, int r1, int n2, int a2)
{
    return EvaluateStages(UnitDefectsAnyLot{{u}}, Stages(n1, a1, r1, n2, a2).Plan(),
                          StagedMeasure::expectedStages, none);
}

double DefectsPerUnitDoubleExpectedStagesFiniteLot(std::int64_t T, int n1, int a1, int r1, int n2,
                                                   int a2, int N)
{
    return EvaluateStages(UnitDefectsGivenLot{{T, static_cast<double>(N)}},
                          Stages(n1, a1, r1, n2, a2).Plan(), StagedMeasure::expectedStages, none);
}

// The outputs and the flag come from vdDesignDoublePlan; the design for defects per quantity runs
// this on cells of material.
bool DefectsPerUnitDoubleDesignTwoLevels(double AQL, double LTPD, double PaAQL, double PaLTPD,
                                         double p0, double C0, double C1, int& n1, int& a1, int& r1,
                                         int& n2, int& a2, std::uint8_t method,
                                         const DesignProgress& progress)
{
    return vdDesignDoublePlan(
        poissonModel, {AQL, std::nullopt, LTPD, PaAQL, PaLTPD, p0, C0, C1, method, progress}, n1,
        a1, r1, n2, a2);
}

bool DefectsPerUnitDoubleDesignThreeLevels(double AQL, double maximumAQL, double LTPD, double PaAQL,
                                           double PaLTPD, double p0, double C0, double C1, int& n1,
                                           int& a1, int& r1, int& n2, int& a2, std::uint8_t method,
                                           const DesignProgress& progress)
{
    return vdDesignDoublePlan(poissonModel,
                              {AQL, maximumAQL, LTPD, PaAQL, PaLTPD, p0, C0, C1, method, progress},
                              n1, a1, r1, n2, a2);
}

} // namespace Brosquin
