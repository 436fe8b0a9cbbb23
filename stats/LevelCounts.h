#pragma once

#include "stats/DoubleDesignSearch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The distributions' side of the double design search: the probabilities of the counts of a
// plan's two samples at one quality level, kept as the search reaches them.

namespace Brosquin
{

// Below the mean of a sample of n units at a level the point probabilities only rise, up to the
// count LastRisingCount gives. FirstNormalCount is the first count from `from` to `to` (none
// beyond that one) whose point probability is a normal double, to + 1 where none is: the points
// below it are under 1e-307 and taken as 0, and steps from one point to the next start there,
// from a number with all its digits.
std::int64_t LastRisingCount(std::int64_t n, double level);
std::int64_t FirstNormalCount(const DoublePlanModel& model, std::int64_t n, double level,
                              std::int64_t from, std::int64_t to);

// The counts of a double plan's two samples at one quality level: the point probabilities of
// the first sample's count, and the cumulative probabilities of the second sample's count for
// the last second sample size asked, each kept for the counts the search has reached.
class LevelCounts
{
public:
    LevelCounts(const DoublePlanModel& model, double level) : model(model), level(level) {}

    // Starts the counts of a first sample of n units.
    void vdStartFirstSample(std::int64_t n);
    // P(first count = x), for x from 0 up: 0 below firstCounted, the others each from the one
    // before, and every 32nd afresh. Kept from firstCounted on.
    double Point(std::int64_t x);
    // P(first count <= x): the sum of the point probabilities, as near to the distribution's own
    // as the sums of the search need.
    double Cumulative(std::int64_t x);
    // Σ P(first count = x) B(a2 - x; n2) over x from a1 + 1 to min(r1 - 1, a2): the probability
    // that the lot goes on to a second sample of n2 and is accepted there.
    double Continued(std::int64_t a1, std::int64_t r1, std::int64_t n2, std::int64_t a2);
    // The quality level whose counts these are.
    double Level() const { return level; }

private:
    // P(count = k) of a sample of n from previous, that of k - 1, or afresh where asked or where
    // previous is not a normal double.
    double Next(double previous, std::int64_t k, std::int64_t n, PointRatio ratio,
                bool bAfresh) const;
    // B(k; n2) for k from `from` to `to`, in that order. The counts of the last few n2 asked are
    // kept, a little wider than asked, for the neighbouring second accept numbers, and those
    // asked next to the ones kept are added to them.
    const double* SecondCumulatives(std::int64_t n2, std::int64_t from, std::int64_t to);
    // B(k; n2) of one second sample n2 for the counts k from lowest on.
    struct SecondRow
    {
        std::int64_t size = -1; // n2
        PointRatio ratio = {};
        std::int64_t lowest = 0;
        std::vector<double> cumulatives;
        double topPoint = 0.0; // P(count = k) of the last k kept, 0 where not known
        std::uint64_t lastUse = 0;
    };
    // Appends B(k; n2) of row's n2 for k from `from` to `to` to values: from the cumulative at
    // `from` worked out afresh, or with bOn from the last one in values; point is P(count = k) of
    // the last k, 0 where it is not known, and each from the one before (over so few counts the
    // steps keep every digit the sums need).
    void vdAppendSecond(const SecondRow& row, std::vector<double>& values, std::int64_t from,
                        std::int64_t to, bool bOn, double& point) const;

    const DoublePlanModel& model;
    double level;
    std::int64_t firstSize = 0;
    PointRatio firstRatio = {};
    std::int64_t firstCounted = 0;        // below it the points are negligible
    std::vector<double> points;           // from firstCounted on
    std::vector<double> firstCumulatives; // of the first count, from firstCounted on
    // The searches of neighbouring first samples and first accept numbers come back to a few
    // dozen second samples, found by their size.
    std::array<SecondRow, 64> secondRows;
    std::unordered_map<std::int64_t, std::size_t> rowOf;
    std::uint64_t uses = 0;
    std::size_t lastRow = 0;
    std::vector<double> below; // the counts added below those kept
};

} // namespace Brosquin
