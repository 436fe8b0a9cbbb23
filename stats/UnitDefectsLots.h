#pragma once

#include "stats/StagedLots.h"

#include <cstdint>
#include <span>
#include <vector>

// The lot models of defects per unit counted in whole units: the lots of defects in material
// (StagedLots.h) that add the rest of the last unit inspected on a stage's rejected paths, with
// what wholeUnits::RestOfLastUnits (WholeUnitLot.h) asks of them to sum it.

namespace Brosquin
{

namespace wholeUnits
{
struct Scratch;
}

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
    double RestOfLastUnits(std::span<const double> reaching, std::int64_t lowest, Size size,
                           Size before, std::int64_t reject) const;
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
    double RestOfLastUnits(std::span<const double> reaching, std::int64_t lowest, Size size,
                           Size before, std::int64_t reject) const;
};

} // namespace Brosquin
