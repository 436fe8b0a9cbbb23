/*
 * Evaluates multiple plans for defects per unit, with k stages given by the arrays n, a and r.
 * Counts are Poisson for any lot, or drawn from a lot of N units holding T defects. Each
 * single-measure function wraps the arrays and k in a StagedPlan and asks EvaluateStages for one
 * measure. Only the ASN takes the curtailing method, through DefectsMultipleStageCurtailing. The
 * two Measures functions instead ask EvaluateStagedMeasures for the measures that wanted selects,
 * passing prepared through as given.
 */
#include "stats/DefectsPerUnitMultiple.h"

#include "stats/StagedInspection.h"
#include "stats/UnitDefectsLots.h"

namespace Brosquin
{

namespace
{

using Plan = StagedPlan<int, int>;
// An empty curtailing, used for Pa and expected stages.
constexpr StageCurtailing none = {};

} // namespace

// Only the three array pointers and k reach the plan, so k must match the number of stages the
// arrays describe.
double DefectsPerUnitMultipleProbabilityAcceptance(double u, int k, const int n[], const int a[],
                                                   const int r[])
{
    return EvaluateStages(UnitDefectsAnyLot{{u}}, Plan{k, n, a, r},
                          StagedMeasure::probabilityAcceptance, none);
}

double DefectsPerUnitMultipleProbabilityAcceptanceFiniteLot(std::int64_t T, int k, const int n[],
                                                            const int a[], const int r[], int N)
{
    // N becomes a double for UnitDefectsGivenLot, as in the double plans.
    return EvaluateStages(UnitDefectsGivenLot{{T, static_cast<double>(N)}}, Plan{k, n, a, r},
                          StagedMeasure::probabilityAcceptance, none);
}

// Curtailing here uses DefectsMultipleStageCurtailing, a mapping of its own rather than the one
// the double plans use.
double DefectsPerUnitMultipleAverageSampleNumber(double u, int k, const int n[], const int a[],
                                                 const int r[], std::uint8_t method)
{
    return EvaluateStages(UnitDefectsAnyLot{{u}}, Plan{k, n, a, r},
                          StagedMeasure::averageSampleNumber,
                          DefectsMultipleStageCurtailing(method));
}

double DefectsPerUnitMultipleAverageSampleNumberFiniteLot(std::int64_t T, int k, const int n[],
                                                          const int a[], const int r[], int N,
                                                          std::uint8_t method)
{
    return EvaluateStages(UnitDefectsGivenLot{{T, static_cast<double>(N)}}, Plan{k, n, a, r},
                          StagedMeasure::averageSampleNumber,
                          DefectsMultipleStageCurtailing(method));
}

double DefectsPerUnitMultipleExpectedStages(double u, int k, const int n[], const int a[],
                                            const int r[])
{
    return EvaluateStages(UnitDefectsAnyLot{{u}}, Plan{k, n, a, r}, StagedMeasure::expectedStages,
                          none);
}

double DefectsPerUnitMultipleExpectedStagesFiniteLot(std::int64_t T, int k, const int n[],
                                                     const int a[], const int r[], int N)
{
    return EvaluateStages(UnitDefectsGivenLot{{T, static_cast<double>(N)}}, Plan{k, n, a, r},
                          StagedMeasure::expectedStages, none);
}

// wanted chooses the measures formed together in one call, and prepared is passed unchanged to
// EvaluateStagedMeasures.
StagedMeasures DefectsPerUnitMultipleMeasures(double u, int k, const int n[], const int a[],
                                              const int r[], std::uint8_t method,
                                              StagedMeasure wanted,
                                              const StagedConditionals* prepared)
{
    return EvaluateStagedMeasures(UnitDefectsAnyLot{{u}}, Plan{k, n, a, r},
                                  DefectsMultipleStageCurtailing(method), wanted, prepared);
}

// The finite-lot form of the same call, on T defects in N units, with the same curtailing, wanted
// and prepared.
StagedMeasures DefectsPerUnitMultipleMeasuresFiniteLot(std::int64_t T, int k, const int n[],
                                                       const int a[], const int r[], int N,
                                                       std::uint8_t method, StagedMeasure wanted,
                                                       const StagedConditionals* prepared)
{
    return EvaluateStagedMeasures(UnitDefectsGivenLot{{T, static_cast<double>(N)}},
                                  Plan{k, n, a, r}, DefectsMultipleStageCurtailing(method), wanted,
                                  prepared);
}

} // namespace Brosquin
