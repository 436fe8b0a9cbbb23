/*
 * Evaluates and designs double sampling plans for defectives. Lots of any size use binomial
 * counts, and finite lots are N units holding D defectives. Each evaluator builds the two-stage
 * plan from (n1, a1, r1, n2, a2) and asks EvaluateStages for one measure, and only the ASN takes
 * the curtailing method. The designs pass the requirement to vdDesignDoublePlan with
 * binomialModel. That model bundles the first-sample distribution, its point ratio and likelihood
 * slope, this file's evaluators, and the single-plan designs and ASN of DefectivesSingle.
 */
#include "stats/DefectivesDouble.h"

#include "stats/DefectivesSingle.h"
#include "stats/DiscreteDistributions.h"
#include "stats/DoubleDesignSearch.h"
#include "stats/StagedInspection.h"
#include "stats/Tails.h"

#include <cmath>

namespace Brosquin
{

namespace
{

using Stages = TwoStages<int>;
// An empty curtailing, used for the measures that take no method: Pa and the expected number of
// stages.
constexpr StageCurtailing none = {};

double FirstSamplePoint(std::int64_t x, std::int64_t n, double p)
{
    return BinomialProbability(x, n, p);
}

double FirstSampleCumulative(std::int64_t x, std::int64_t n, double p)
{
    return BinomialCumulative(x, n, p);
}

// The ratio is split as (first - x × second) / (x + 1), where first is n × odds and second is
// odds. For example, n = 10 and p = 0.2 give odds 0.25 and the pair {2.5, 0.25}; at x = 2 this is
// (2.5 - 0.5) / 3 = 0.667, the binomial P(3) / P(2).
PointRatio FirstSampleRatio(std::int64_t n, double p)
{
    // (n - x) p / ((x + 1)(1 - p)); at p = 1 every count but n has probability 0.
    const double odds = p < 1.0 ? p / (1.0 - p) : 0.0;
    return {static_cast<double>(n) * odds, odds};
}

// Grouping the terms in t gives the pair: log(p / r) - log((1 - p) / (1 - r)) per defective, and
// log((1 - p) / (1 - r)) per unit inspected. log1p keeps the last digits when p and r are small.
LikelihoodSlope FirstSampleSlope(double p, double reference)
{
    // t log(p / r) + (N - t) log((1 - p) / (1 - r)).
    const double perUnit = std::log1p(-p) - std::log1p(-reference);
    return {std::log(p / reference) - perUnit, perUnit};
}

// The last entry is true here and false in the Poisson model of defects per unit; the other
// entries are this file's functions and the single-plan functions of DefectivesSingle.
constexpr DoublePlanModel binomialModel = {
    FirstSamplePoint,
    FirstSampleCumulative,
    FirstSampleRatio,
    FirstSampleSlope,
    DefectivesDoubleProbabilityAcceptance,
    DefectivesDoubleAverageSampleNumber,
    DefectivesDoubleExpectedStages,
    DefectivesSingleDesignTwoLevels,
    DefectivesSingleDesignThreeLevels,
    DefectivesSingleAverageSampleNumber,
    true,
};

} // namespace

const DoublePlanModel& BinomialDoublePlanModel()
{
    return binomialModel;
}

double DefectivesDoubleProbabilityAcceptance(double p, int n1, int a1, int r1, int n2, int a2)
{
    return EvaluateStages(DefectivesAnyLot{p}, Stages(n1, a1, r1, n2, a2).Plan(),
                          StagedMeasure::probabilityAcceptance, none);
}

double DefectivesDoubleProbabilityAcceptanceFiniteLot(std::int64_t D, int n1, int a1, int r1,
                                                      int n2, int a2, int N)
{
    // Only the finite-lot Pa is passed through ProbabilityInUnitRange before it is returned.
    return ProbabilityInUnitRange(EvaluateStages(DefectivesGivenLot{D, N},
                                                 Stages(n1, a1, r1, n2, a2).Plan(),
                                                 StagedMeasure::probabilityAcceptance, none));
}

// The ASN is the only measure that maps the method, through DefectivesStageCurtailing.
double DefectivesDoubleAverageSampleNumber(double p, int n1, int a1, int r1, int n2, int a2,
                                           std::uint8_t method)
{
    return EvaluateStages(DefectivesAnyLot{p}, Stages(n1, a1, r1, n2, a2).Plan(),
                          StagedMeasure::averageSampleNumber, DefectivesStageCurtailing(method));
}

double DefectivesDoubleAverageSampleNumberFiniteLot(std::int64_t D, int n1, int a1, int r1, int n2,
                                                    int a2, int N, std::uint8_t method)
{
    return EvaluateStages(DefectivesGivenLot{D, N}, Stages(n1, a1, r1, n2, a2).Plan(),
                          StagedMeasure::averageSampleNumber, DefectivesStageCurtailing(method));
}

double DefectivesDoubleExpectedStages(double p, int n1, int a1, int r1, int n2, int a2)
{
    return EvaluateStages(DefectivesAnyLot{p}, Stages(n1, a1, r1, n2, a2).Plan(),
                          StagedMeasure::expectedStages, none);
}

double DefectivesDoubleExpectedStagesFiniteLot(std::int64_t D, int n1, int a1, int r1, int n2,
                                               int a2, int N)
{
    return EvaluateStages(DefectivesGivenLot{D, N}, Stages(n1, a1, r1, n2, a2).Plan(),
                          StagedMeasure::expectedStages, none);
}

// The two-level design leaves the maximum AQL empty; the outputs n1 to a2 and the returned flag
// are those of vdDesignDoublePlan.
bool DefectivesDoubleDesignTwoLevels(double AQL, double LTPD, double PaAQL, double PaLTPD,
                                     double p0, double C0, double C1, int& n1, int& a1, int& r1,
                                     int& n2, int& a2, std::uint8_t method,
                                     const DesignProgress& progress)
{
    return vdDesignDoublePlan(
        binomialModel, {AQL, std::nullopt, LTPD, PaAQL, PaLTPD, p0, C0, C1, method, progress}, n1,
        a1, r1, n2, a2);
}

// Works as the two-level design does, with the maximum AQL as the third level of the requirement.
bool DefectivesDoubleDesignThreeLevels(double AQL, double maximumAQL, double LTPD, double PaAQL,
                                       double PaLTPD, double p0, double C0, double C1, int& n1,
                                       int& a1, int& r1, int& n2, int& a2, std::uint8_t method,
                                       const DesignProgress& progress)
{
    return vdDesignDoublePlan(
        binomialModel, {AQL, maximumAQL, LTPD, PaAQL, PaLTPD, p0, C0, C1, method, progress}, n1,
        a1, r1, n2, a2);
}

} // namespace Brosquin
