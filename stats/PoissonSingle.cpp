/*
 * Single sampling plans that count defects in an inspected amount, built on the Poisson count for
 * lots of any size and the binomial count for a finite lot holding T defects. The acceptance
 * probabilities evaluate those cumulatives directly. The average-sample-number functions add the
 * expected stopping point when inspection is curtailed at the (c + 1)-th defect. The design and
 * sample-size searches all hand the shared search the poissonModel record.
 */
#include "stats/PoissonSingle.h"

#include "stats/DiscreteDistributions.h"
#include "stats/UnitDefectsLots.h"
#include "stats/WholeUnits.h"

#include <cmath>
#include <limits>

namespace Brosquin
{

namespace
{

// Only this method index curtails; every other value inspects the whole amount.
constexpr std::uint8_t curtailOnRejection = 1;

double PoissonPa(std::int64_t c, std::int64_t n, double q)
{
    return PoissonCumulative(c, static_cast<double>(n) * q);
}

// Estimate of the smallest n with exp(-n q) <= target.
double ZeroAcceptanceSize(double q, double target)
{
    // For example, q = 0.01 and target = 0.1 give ceil(2.3026 / 0.01) = 231, and exp(-2.31) ≈
    // 0.0993. q = 0 returns 1 rather than dividing by zero.
    return q == 0.0 ? 1.0 : std::ceil(std::log(target) / -q);
}

constexpr SinglePlanModel poissonModel = {PoissonPa, ZeroAcceptanceSize,
                                          std::numeric_limits<double>::max(), true};

} // namespace

const SinglePlanModel& PoissonSinglePlanModel()
{
    return poissonModel;
}

double PoissonSingleProbabilityAcceptance(double rate, double amount, int c)
{
    return PoissonCumulative(c, amount * rate);
}

double PoissonSingleProbabilityAcceptanceFiniteLot(std::int64_t T, double amount, int c, double lot)
{
    return BinomialCumulative(c, T, amount / lot);
}

double PoissonSingleAverageSampleNumber(double rate, double amount, int c, std::uint8_t method,
                                        Inspected inspected)
{
    // With rate 0 no defect ever arrives, so inspection always runs the full amount.
    if (method != curtailOnRejection || rate == 0.0)
        return amount;
    // The (c + 1)-th defect comes after (c + 1) / rate on average.
    const double mean = amount * rate;
    // The (c + 1)-th arrival time is gamma distributed, so its mean over paths that stop inside
    // the amount reduces to (c + 1) / rate times a Poisson upper tail.
    if (inspected == Inspected::material)
        return amount * PoissonCumulative(c, mean) +
               (c + 1.0) / rate * PoissonTails(c + std::int64_t{1}, mean).dUpper;
    // A single weight of 1 passes the one rate to the whole-unit path count. When RejectedPaths
    // carries no acceptance probability, the Poisson cumulative is used instead.
    const double certain[] = {1.0};
    const wholeUnits::RejectedPaths rejected =
        UnitDefectsAnyLot{{rate}}.RejectedUnits(certain, 0, amount, 0.0, c + 1);
    return rejected.units +
           amount * (rejected.notRejected ? *rejected.notRejected : PoissonCumulative(c, mean));
}

double PoissonSingleAverageSampleNumberFiniteLot(std::int64_t T, double amount, int c, double lot,
                                                 std::uint8_t method, Inspected inspected)
{
    // With T <= c, the (c + 1)-th defect cannot occur, so there is no curtailment.
    if (method != curtailOnRejection || T <= c)
        return amount;
    const double share = amount / lot;
    // The (c + 1)-th of T uniform positions in the lot has mean (c + 1) lot / (T + 1), which is
    // why the binomial tail uses T + 1 trials.
    if (inspected == Inspected::material)
        return amount * BinomialCumulative(c, T, share) +
               (c + 1.0) * lot / (static_cast<double>(T) + 1.0) *
                   BinomialTails(c + std::int64_t{1}, T + 1, share).dUpper;
    const double certain[] = {1.0};
    const wholeUnits::RejectedPaths rejected =
        UnitDefectsGivenLot{{T, lot}}.RejectedUnits(certain, 0, amount, 0.0, c + 1);
    return rejected.units + amount * (rejected.notRejected ? *rejected.notRejected
                                                           : BinomialCumulative(c, T, share));
}

void PoissonSingleDesignTwoLevels(double AQL, double LTPD, double PaAQL, double PaLTPD, int& n,
                                  int& c)
{
    DesignSinglePlanTwoLevels(poissonModel, AQL, LTPD, PaAQL, PaLTPD, n, c);
}

void PoissonSingleDesignThreeLevels(double AQL, double maximumAQL, double LTPD, double PaAQL,
                                    double PaLTPD, int& n, int& c)
{
    DesignSinglePlanThreeLevels(poissonModel, AQL, maximumAQL, LTPD, PaAQL, PaLTPD, n, c);
}

std::int64_t PoissonSingleMinimumSampleSize(std::int64_t c, double q, double target,
                                            std::int64_t lo, std::int64_t hi)
{
    return ModelSampleSize(poissonModel, c, q, target, std::nullopt, 0.0, lo, hi);
}

std::int64_t PoissonSingleMinimumSampleSizeTwoConditions(std::int64_t c, double q1, double target1,
                                                         double q2, double target2, std::int64_t lo,
                                                         std::int64_t hi)
{
    return ModelSampleSize(poissonModel, c, q1, target1, q2, target2, lo, hi);
}

} // namespace Brosquin
