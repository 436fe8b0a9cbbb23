#pragma once

#include "stats/LogConcaveSequence.h"
#include "stats/ProbableCounts.h"
#include "stats/Tails.h"
#include "stats/UnitSums.h"
#include "stats/WholeUnits.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the whole-unit ASN (WholeUnits.h) asks of a lot model, checked where the staged
// evaluation counts a model's units whole and where the sums are instantiated.

namespace Brosquin
{

// A diagonal of a lot (LogConcaveSequence.h): the tails and points of the count of a stage
// entered with count x, along x.
template <class Diagonal>
concept LotDiagonal = requires(const Diagonal& diagonal, std::int64_t x)
{
    {
        diagonal.Tails(x)
        } -> std::same_as<TailProbabilities>;
    {
        diagonal.Point(x)
        } -> std::same_as<double>;
    {
        diagonal.Ratio(x)
        } -> std::same_as<StepRatio>;
    {
        diagonal.Coefficient(x)
        } -> std::same_as<double>;
};

// A lot of defects per unit whose units are counted whole, for a stage of `size` units after
// `before`, reject number r, the counts x entered with from lowest, with their probabilities
// (weights):
//   Counted, Added, RejectionDiagonal and RejectionFactor as the lot models in material give them
//     (StagedLots.h);
//   Rate(before, x): the defects a unit left when x were found, falling with x;
//   EulerMaclaurinTerms(weights, lowest, size, before, r, terms, scratch): the terms of the
//     derivatives by differences, up to smoothestRate;
//   MarkSmooth(first, last, size, before, r, smooth): which of those counts the Laguerre or Jacobi
//     bound serves, and with how many terms;
//   SmoothTerms(weights, lowest, size, before, r, terms, scratch): their terms by the recurrence;
//   UnitSumCost(first, last, size, before, r) and UnitSums(weights, first, size, before, r, least,
//     work, scratch): the work of summing the stage's units one unit at a time, and the sums the
//     way that work was reckoned for, none where they would leave the doubles (UnitSums.h);
//   RejectedUnits(weights, lowest, size, before, r): the units inspected on the stage's rejected
//     paths, counted whole (RejectedUnits.h).
template <class Lot>
concept WholeUnitLot = requires(const Lot& lot, std::span<const double> weights, std::int64_t count,
                                double units, int terms, const wholeUnits::UnitSumWork& work,
                                wholeUnits::Scratch& scratch, std::vector<char>& smooth)
{
    {
        lot.Counted(units, units, count)
        } -> LotDiagonal;
    {
        lot.Added(units, units)
        } -> std::same_as<ProbableCounts>;
    {
        lot.RejectionDiagonal(units, units, count)
        } -> LotDiagonal;
    {
        lot.RejectionFactor(units, units, count)
        } -> std::same_as<double>;
    {
        lot.Rate(units, count)
        } -> std::same_as<double>;
    {
        lot.EulerMaclaurinTerms(weights, count, units, units, count, terms, scratch)
        } -> std::same_as<double>;
    {
        lot.MarkSmooth(count, count, units, units, count, smooth)
        } -> std::same_as<int>;
    {
        lot.SmoothTerms(weights, count, units, units, count, terms, scratch)
        } -> std::same_as<double>;
    {
        lot.UnitSumCost(count, count, units, units, count)
        } -> std::same_as<wholeUnits::UnitSumWork>;
    {
        lot.UnitSums(weights, count, units, units, count, units, work, scratch)
        } -> std::same_as<std::optional<wholeUnits::UnitSum>>;
    {
        lot.RejectedUnits(weights, count, units, units, count)
        } -> std::same_as<wholeUnits::RejectedPaths>;
};

} // namespace Brosquin
