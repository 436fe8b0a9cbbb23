/*
 * Keeps, for one quality level, the first sample's point probabilities and running sums in vectors
 * that Point grows on demand, and up to 64 rows of second-sample cumulatives found by n2 through
 * rowOf. vdStartFirstSample resets the first-sample state and must come before Point, Cumulative
 * or Continued. Continued joins both sides: it grows the points to its top count, takes a window
 * from SecondCumulatives, which reuses, extends or rebuilds a row through vdAppendSecond, and sums
 * the products. Both sides step each point from the one before through Next.
 */
#include "stats/LevelCounts.h"

#include "stats/IntegerSearch.h"
#include "stats/NegligibleCounts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Brosquin
{

std::int64_t LastRisingCount(std::int64_t n, double level)
{
    // For n = 40 and level 0.25: floor(10) - 1 = 9.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(n) * level)) - 1;
}

std::int64_t FirstNormalCount(const DoublePlanModel& model, std::int64_t n, double level,
                              std::int64_t from, std::int64_t to)
{
    if (from > to)
        return from;
    // The end passed is to + 1, so that value stands for none; zero, subnormal and NaN points all
    // fail the test.
    return FirstHolding(from, to + 1,
                        [&](std::int64_t k)
                        { return model.point(k, n, level) >= std::numeric_limits<double>::min(); });
}

void LevelCounts::vdStartFirstSample(std::int64_t n)
{
    firstSize = n;
    firstRatio = model.pointRatio(n, level);
    // A negative count is clamped, so the vectors never start below count 0.
    firstCounted = std::max<std::int64_t>(0, FirstNonNegligibleCount(n, level));
    points.clear();
    firstCumulatives.clear();
}

double LevelCounts::Point(std::int64_t x)
{
    if (x < firstCounted || (model.bCountsWithinSample && x > firstSize))
        return 0.0;
    // j is the first count not yet stored, so only counts j ... x are worked out and a repeated or
    // lower x costs a lookup.
    std::int64_t j = firstCounted + static_cast<std::int64_t>(points.size());
    if (j <= x)
    {
        const auto size = static_cast<std::size_t>(x - firstCounted + 1);
        points.resize(size, 0.0);
        firstCumulatives.resize(size, 0.0);
        const auto at = [&](std::int64_t count)
        { return static_cast<std::size_t>(count - firstCounted); };
        // Resumes from the last stored point and sum; with none stored, a previous of 0 makes Next
        // compute afresh.
        double previous = j > firstCounted ? points[at(j - 1)] : 0.0;
        double sum = j > firstCounted ? firstCumulatives[at(j - 1)] : 0.0;
        const std::int64_t rising = LastRisingCount(firstSize, level);
        for (; j <= x; ++j)
        {
            // While still rising, a previous point that is not normal means every count up to the
            // first normal one is taken as 0: those counts keep the zeros from resize, their
            // cumulatives keep the unchanged sum, and the loop jumps there, or ends if that lies
            // past x.
            if (j <= rising && !(previous >= std::numeric_limits<double>::min()))
            {
                const std::int64_t normal =
                    FirstNormalCount(model, firstSize, level, j, std::min(x, rising));
                std::fill(firstCumulatives.begin() + static_cast<std::ptrdiff_t>(at(j)),
                          firstCumulatives.begin() + static_cast<std::ptrdiff_t>(at(normal)), sum);
                j = normal;
                if (j > x)
                    break;
            }
            // Counted from firstCounted: with firstCounted 3, the counts 3, 35, 67 ... are
            // computed afresh.
            previous = Next(previous, j, firstSize, firstRatio, (j - firstCounted) % 32 == 0);
            sum += previous;
            points[at(j)] = previous;
            firstCumulatives[at(j)] = sum;
        }
    }
    return points[static_cast<std::size_t>(x - firstCounted)];
}

double LevelCounts::Cumulative(std::int64_t x)
{
    if (x < 0)
        return 0.0;
    if (model.bCountsWithinSample && x >= firstSize)
        return 1.0;
    if (x < firstCounted)
        return 0.0;
    Point(x);
    // Rounding can lift the running sum a little above 1.
    return std::min(1.0, firstCumulatives[static_cast<std::size_t>(x - firstCounted)]);
}

double LevelCounts::Continued(std::int64_t a1, std::int64_t r1, std::int64_t n2, std::int64_t a2)
{
    const std::int64_t top = std::min(r1 - 1, a2);
    // The counts below firstCounted add nothing.
    const std::int64_t lowest = std::max(a1 + 1, firstCounted);
    if (top < lowest)
        return 0.0;
    Point(top);
    const double* second = SecondCumulatives(n2, a2 - top, a2 - lowest);
    // Four sums side by side: one alone waits on each addition, and the counts run to
    // thousands.
    const double* point = points.data() + (lowest - firstCounted);
    const std::int64_t count = top - lowest + 1;
    // The window runs from a2 - top up, so last[-i] is B(a2 - lowest - i), the partner of count
    // lowest + i. With lowest 2, top 4 and a2 6, count 2 pairs with B(4) and count 4 with B(2).
    const double* last = second + (count - 1);
    std::array<double, 4> sums = {};
    std::int64_t i = 0;
    for (; i + 4 <= count; i += 4)
        for (std::size_t j = 0; j < 4; ++j)
            sums[j] +=
                point[i + static_cast<std::int64_t>(j)] * last[-(i + static_cast<std::int64_t>(j))];
    // Counts left over after the blocks of four go into the first sum.
    for (; i < count; ++i)
        sums[0] += point[i] * last[-i];
    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

double LevelCounts::Next(double previous, std::int64_t k, std::int64_t n, PointRatio ratio,
                         bool bAfresh) const
{
    if (!(previous >= std::numeric_limits<double>::min()) || bAfresh)
        return model.point(k, n, level);
    const auto count = static_cast<double>(k - 1);
    return previous * ((ratio.dIntercept - ratio.dSlope * count) / (count + 1.0));
}

const double* LevelCounts::SecondCumulatives(std::int64_t n2, std::int64_t from, std::int64_t to)
{
    // uses rises with every call, so lastUse orders the rows by how recently each was asked.
    ++uses;
    SecondRow* row = &secondRows[lastRow];
    if (row->size != n2)
    {
        const auto found = rowOf.find(n2);
        if (found != rowOf.end())
            row = &secondRows[found->second];
        else
        {
            // The row used longest ago makes way.
            row = &*std::min_element(secondRows.begin(), secondRows.end(),
                                     [](const SecondRow& a, const SecondRow& b)
                                     { return a.lastUse < b.lastUse; });
            // The evicted row keeps its old size, so the size check below sees n2 differ and
            // rebuilds it.
            rowOf.erase(row->size);
            rowOf[n2] = static_cast<std::size_t>(row - secondRows.data());
        }
    }
    row->lastUse = uses;
    lastRow = static_cast<std::size_t>(row - secondRows.data());
    auto& cumulatives = row->cumulatives;
    const auto kept = static_cast<std::int64_t>(cumulatives.size());
    if (n2 == row->size && from >= row->lowest && to < row->lowest + kept)
        return cumulatives.data() + (from - row->lowest);
    // The margin of 16 counts on each side, none below 0, lets neighbouring accept numbers hit the
    // row.
    const std::int64_t low = std::max<std::int64_t>(0, from - 16);
    const std::int64_t high = to + 16;
    if (n2 != row->size ||
        std::max(high, row->lowest + kept - 1) - std::min(low, row->lowest) >= 2 * (high - low))
    {
        row->size = n2;
        row->ratio = model.pointRatio(n2, level);
        row->lowest = low;
        cumulatives.clear();
        vdAppendSecond(*row, cumulatives, low, high, false, row->topPoint);
        return cumulatives.data() + (from - row->lowest);
    }
    if (low < row->lowest)
    {
        double point = 0.0;
        below.clear();
        // Built apart and afresh from low with a local point, so topPoint still belongs to the top
        // of the row.
        vdAppendSecond(*row, below, low, row->lowest - 1, false, point);
        cumulatives.insert(cumulatives.begin(), below.begin(), below.end());
        row->lowest = low;
    }
    const auto top = row->lowest + static_cast<std::int64_t>(cumulatives.size()) - 1;
    if (high > top)
        vdAppendSecond(*row, cumulatives, top + 1, high, true, row->topPoint);
    return cumulatives.data() + (from - row->lowest);
}

void LevelCounts::vdAppendSecond(const SecondRow& row, std::vector<double>& values,
                                 std::int64_t from, std::int64_t to, bool bOn, double& point) const
{
    // With bOn, values must not be empty; its last cumulative is read before the resize.
    double cumulative = bOn ? values.back() : 0.0;
    const bool bWithinSample = model.bCountsWithinSample;
    const std::int64_t counted = FirstNonNegligibleCount(row.size, level);
    const double mean = static_cast<double>(row.size) * level;
    // Past the mean the points only fall: once one is too small for a double, so are all
    // beyond it, which are not worked out afresh one by one.
    bool vanished = false;
    // Written in place, the point held apart from them, so that each step waits on the last
    // one's product alone.
    double current = point;
    const std::size_t start = values.size();
    values.resize(start + static_cast<std::size_t>(to - from + 1));
    double* out = values.data() + start;
    const std::int64_t rising = LastRisingCount(row.size, level);
    constexpr double leastNormal = std::numeric_limits<double>::min();
    for (std::int64_t k = from; k <= to; ++k)
    {
        if (bWithinSample && k >= row.size)
            cumulative = 1.0;
        else if (k < counted)
        {
            cumulative = 0.0;
            current = 0.0;
        }
        else if (!bOn && k == from)
        {
            cumulative = model.cumulative(k, row.size, level);
            current = model.point(k, row.size, level);
        }
        else
        {
            if (k <= rising && !(current >= leastNormal))
            {
                const std::int64_t normal =
                    FirstNormalCount(model, row.size, level, k, std::min(to, rising));
                // The skipped counts repeat the running cumulative; where the first normal count
                // lies past to, the output is already full.
                out = std::fill_n(out, normal - k, cumulative);
                k = normal;
                if (k > to)
                    break;
            }
            if (!vanished)
            {
                current = Next(current, k, row.size, row.ratio, false);
                // Only past mean + 1 does a point that is not normal stop the recurrence; from
                // then on current stays 0 and the cumulative stays as it is.
                vanished = !(current >= leastNormal) && static_cast<double>(k) > mean + 1.0;
                if (vanished)
                    current = 0.0;
            }
            cumulative += current;
        }
        *out++ = cumulative;
    }
    // Handed back so that the next append with bOn can go on from it.
    point = current;
}

} // namespace Brosquin
