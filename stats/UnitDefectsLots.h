#pragma once

#include "stats/StagedLots.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The lot models of defects per unit counted in whole units: the lots of defects in material
// (StagedLots.h) that count the last unit inspected on a stage's rejected paths whole, with what
// wholeUnits::RejectedUnits (WholeUnitLot.h) asks of them to sum it.

namespace Brosquin
{

namespace wholeUnits
{
struct Scratch;
struct UnitSum;
struct RejectedPaths;
struct UnitSumWork;
} // namespace wholeUnits

// Defects per unit, lots of any size: Poisson at u defects a unit, counted in whole units.
struct UnitDefectsAnyLot : DefectsAnyLot
{
    double Rate(double, std::int64_t) const;
    double EulerMaclaurinTerms(std::span<const double> reaching, std::int64_t lowest, double size,
                               double, std::int64_t reject, int terms,
                               wholeUnits::Scratch& scratch) const;
    int MarkSmooth(std::int64_t first, std::int64_t last, double, double, std::int64_t reject,
                   std::vector<char>& smooth) const;
    double SmoothTerms(std::span<const double> weights, std::int64_t lowest, double size, double,
                       std::int64_t reject, int terms, wholeUnits::Scratch& scratch) const;
    wholeUnits::UnitSumWork UnitSumCost(std::int64_t first, std::int64_t last, double size,
                                        double, std::int64_t reject) const;
    std::optional<wholeUnits::UnitSum> UnitSums(std::span<const double> weights, std::int64_t first,
                                                double size, double, std::int64_t reject,
                                                double least, const wholeUnits::UnitSumWork& work,
                                                wholeUnits::Scratch& scratch) const;
    wholeUnits::RejectedPaths RejectedUnits(std::span<const double> reaching, std::int64_t lowest,
                                            Size size, Size before, std::int64_t reject) const;
};

// Defects per unit, a lot of L units holding T defects, counted in whole units.
struct UnitDefectsGivenLot : DefectsGivenLot
{
    double Rate(double before, std::int64_t x) const;
    double EulerMaclaurinTerms(std::span<const double> reaching, std::int64_t lowest, double size,
                               double before, std::int64_t reject, int terms,
                               wholeUnits::Scratch& scratch) const;
    int MarkSmooth(std::int64_t first, std::int64_t last, double, double before,
                   std::int64_t reject, std::vector<char>& smooth) const;
    double SmoothTerms(std::span<const double> weights, std::int64_t lowest, double size,
                       double before, std::int64_t reject, int terms,
                       wholeUnits::Scratch& scratch) const;
    double EndOfTheLot(std::span<const double> reaching, std::int64_t lowest, std::int64_t p,
                       double left) const;
    wholeUnits::UnitSumWork UnitSumCost(std::int64_t first, std::int64_t last, double size,
                                        double before, std::int64_t reject) const;
    std::optional<wholeUnits::UnitSum> UnitSums(std::span<const double> weights, std::int64_t first,
                                                double size, double before, std::int64_t reject,
                                                double least, const wholeUnits::UnitSumWork&,
                                                wholeUnits::Scratch& scratch) const;
    wholeUnits::RejectedPaths RejectedUnits(std::span<const double> reaching, std::int64_t lowest,
                                            Size size, Size before, std::int64_t reject) const;
};

} // namespace Brosquin
