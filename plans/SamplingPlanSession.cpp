/*
 * Keeps the session's plans as owned pointers in display order, with a parallel vector of each
 * plan's file-line bytes and their running sum, so that the file size is known without writing the
 * file again. Every change to the plans is made here first and then passed to each registered
 * listener through vdTellListeners. A move is reported as a delete, an insert and a re-add to the
 * lists that showed the plan. Reading appends plans one by one through vdAddPlan, and
 * vdEvaluateCheckedPlans gathers the checked positions into a new evaluation list once the bounds
 * allow it.
 */
#include "plans/SamplingPlanSession.h"

#include "core/RecordFields.h"
#include "core/RecordSize.h"
#include "plans/DefectivesSamplingPlan.h"
#include "plans/DefectsPerUnitSamplingPlan.h"
#include "plans/PlanSummaries.h"
#include "plans/SamplingPlanEvaluationList.h"
#include "plans/SessionBounds.h"

#include <algorithm>
#include <limits>
#include <ostream>

namespace Brosquin
{

namespace
{

void vdWriteCount(std::ostream& out, std::uint32_t count)
{
    // The count is written at the width of LargestSessionPlans, so that countLineBytes, measured
    // once in the constructor, holds for any count the session reaches.
    vdWriteMoving(out, count, DecimalWidth(LargestSessionPlans));
    out << EndLine;
}

void vdWritePlanLine(std::ostream& out, const SamplingPlan& plan)
{
    plan.vdWriteToStream(out);
    out << EndLine;
}

} // namespace

// The count line is measured with a count of zero and values at their widest, so it is never
// smaller than a real count line.
SamplingPlanSession::SamplingPlanSession()
    : countLineBytes(BytesWritten([](std::ostream& out) { vdWriteCount(out, 0); },
                                  RecordSize::Values::AtWidest))
{
}

SamplingPlanSession::~SamplingPlanSession()
{
    // An evaluation window may still be open: its list lets go of the plans before they go.
    for (SessionListener* listener : listeners)
        listener->vdSessionClosed();
    // The listeners are told first, so no list still refers to a plan when the plans are
    // destroyed, from last to first.
    while (!plans.empty())
        plans.pop_back();
}

SamplingPlan* SamplingPlanSession::Plan(std::uint32_t position) const
{
    // Position 0 also fails the check, which guards the position - 1 index used by the callers
    // below.
    return position >= 1 && position <= Count() ? plans[position - 1].get() : nullptr;
}

void SamplingPlanSession::vdAddPlan(std::unique_ptr<SamplingPlan> plan)
{
    // A rejected plan is destroyed with the parameter; callers can tell by Count() staying the
    // same, as vdReadFromStream does.
    if (!plan || Count() >= LargestSessionPlans)
        return;
    // The bytes are measured before the move, because afterwards plan is empty.
    const std::uint64_t bytes = PlanLineBytes(*plan);
    plans.push_back(std::move(plan));
    lineBytes.push_back(bytes);
    planBytes += bytes;
}

std::uint64_t SamplingPlanSession::PlanLineBytes(const SamplingPlan& plan)
{
    return BytesWritten([&plan](std::ostream& out) { vdWritePlanLine(out, plan); });
}

std::uint64_t SamplingPlanSession::PlanBytes(std::uint32_t position) const
{
    return Plan(position) ? lineBytes[position - 1] : 0;
}

std::uint64_t SamplingPlanSession::ViewBytes() const
{
    std::uint64_t bytes = 0;
    for (const SessionListener* listener : listeners)
        bytes += listener->RecordBytes();
    return bytes;
}

std::uint64_t SamplingPlanSession::RebuildGrowth(std::uint32_t position, SamplingPlan& plan) const
{
    std::uint64_t bytes = 0;
    for (const SessionListener* listener : listeners)
        bytes += listener->RebuildGrowth(position, plan);
    return bytes;
}

std::uint64_t SamplingPlanSession::CostTitlesGrowth() const
{
    std::uint64_t bytes = 0;
    for (const SessionListener* listener : listeners)
        bytes += listener->CostTitlesGrowth();
    return bytes;
}

std::uint64_t SamplingPlanSession::UnitsGrowth() const
{
    std::uint64_t bytes = 0;
    for (const SessionListener* listener : listeners)
        bytes += listener->UnitsGrowth();
    return bytes;
}

void SamplingPlanSession::vdDeletePlan(std::uint32_t position)
{
    // Lists renumber the plans above a deleted one, so a position that names no plan (0 above
    // all) must reach none of them.
    if (!Plan(position))
        return;
    // The lists are told while the plan still sits at its position, before anything is erased.
    vdTellListeners([position](SessionListener& list) { list.PlanDeleted(position); });
    plans.erase(plans.begin() + (position - 1));
    // The sum is reduced before the entry is erased, because the index no longer names it
    // afterwards.
    planBytes -= lineBytes[position - 1];
    lineBytes.erase(lineBytes.begin() + (position - 1));
}

void SamplingPlanSession::vdMovePlan(std::uint32_t from, std::uint32_t to)
{
    if (!Plan(from) || !Plan(to) || from == to)
        return;
    // A move is told as a delete, an insert and, to the lists that showed the plan, an add.
    std::vector<bool> showed;
    showed.reserve(listeners.size());
    // PlanDeleted reports whether that list showed the plan, and it is asked while the plan is
    // still at from.
    for (SessionListener* listener : listeners)
        showed.push_back(listener->PlanDeleted(from));
    std::unique_ptr<SamplingPlan> moved = std::move(plans[from - 1]);
    plans.erase(plans.begin() + (from - 1));
    // The insert goes into the shortened vector. With 5 plans, from 2 to 4: the erase leaves 4
    // plans, and inserting at index 3 puts the plan at position 4. Since to ≤ Count(), the index
    // is always in range.
    plans.insert(plans.begin() + (to - 1), std::move(moved));
    const std::uint64_t bytes = lineBytes[from - 1];
    lineBytes.erase(lineBytes.begin() + (from - 1));
    // lineBytes is moved the same way, so it stays parallel to plans.
    lineBytes.insert(lineBytes.begin() + (to - 1), bytes);
    vdTellListeners([to](SessionListener& list) { list.vdPlanInserted(to); });
    // showed is indexed in listener order, so notifications in between must not add or remove
    // listeners.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (showed[i])
            listeners[i]->vdAddPlan(to);
}

void SamplingPlanSession::vdReplacePlan(std::uint32_t position)
{
    if (!Plan(position))
        return;
    // When the line shrinks, bytes - old wraps around in unsigned arithmetic, but adding it to
    // planBytes wraps back. For example, 100 + (90 - 95) gives 95.
    const std::uint64_t bytes = PlanLineBytes(*plans[position - 1]);
    planBytes += bytes - lineBytes[position - 1];
    lineBytes[position - 1] = bytes;
    vdTellListeners([position](SessionListener& list) { list.vdPlanReplaced(position); });
}

void SamplingPlanSession::vdApplyDefinitions()
{
    // The summaries are updated before the lists are told, so the lists read up-to-date values.
    for (const auto& plan : plans)
        plan->vdUpdateSummary();
    vdTellListeners([](SessionListener& list) { list.vdDefinitionsChanged(); });
}

void SamplingPlanSession::vdSetUnits()
{
    for (const auto& plan : plans)
    {
        // Defects per quantity have no units rows: their unit is the user's own.
        if (plan->CharacteristicId() == SamplingPlan::DefectiveUnits)
            plan->vdSetUnits(
                static_cast<std::uint8_t>(DefectivesSamplingPlan::Units().CurrentIndex()));
        else if (plan->CharacteristicId() == SamplingPlan::DefectsPerUnit)
            plan->vdSetUnits(
                static_cast<std::uint8_t>(DefectsPerUnitSamplingPlan::Units().CurrentIndex()));
    }
    vdTellListeners([](SessionListener& list) { list.vdUnitsChanged(); });
}

void SamplingPlanSession::vdApplyCostParameters()
{
    for (const auto& plan : plans)
        plan->vdUpdateSummary();
    vdTellListeners([](SessionListener& list) { list.vdCostParametersChanged(); });
}

void SamplingPlanSession::vdWriteToStream(std::ostream& out) const
{
    // The same writers are used as for the byte measurements, so PlanListBytes() matches what is
    // written here.
    vdWriteCount(out, Count());
    for (const auto& plan : plans)
        vdWritePlanLine(out, *plan);
}

void SamplingPlanSession::vdReadFromStream(std::istream& in, double fileVersion)
{
    double count = 0;
    // LargestSessionPlans - Count() cannot go below zero, because vdAddPlan keeps Count() at or
    // below LargestSessionPlans.
    if (!ReadWhole(in, 0, std::numeric_limits<double>::max(), count) ||
        (count > LargestSessionPlans - Count() && !RefuseSize()))
        return;
    vdReadPlansWithSummaries(static_cast<std::int64_t>(count),
                             [&](bool& more)
                             {
                                 std::unique_ptr<SamplingPlan> plan =
                                     SamplingPlan::ReadPlanFromStream(in, fileVersion, true);
                                 SamplingPlan* const read = plan.get();
                                 const std::uint32_t before = Count();
                                 vdAddPlan(std::move(plan));
                                 // A read error ends the loop; the plans added before it stay in
                                 // the session.
                                 more = !ReadErrorOccurred();
                                 // If vdAddPlan rejected the plan, it has already been destroyed,
                                 // so read would dangle; null is returned instead.
                                 return Count() > before ? read : nullptr;
                             });
}

bool SamplingPlanSession::CheckAll()
{
    return SetAllChecks(true);
}

bool SamplingPlanSession::UncheckAll()
{
    return SetAllChecks(false);
}

bool SamplingPlanSession::SetAllChecks(bool on)
{
    bool changed = false;
    for (const auto& plan : plans)
    {
        // Once changed is true, only the comparison is skipped; every plan still gets its check
        // set.
        changed = changed || plan->IsChecked() != on;
        plan->vdSetChecked(on);
    }
    return changed;
}

std::unique_ptr<SamplingPlanEvaluationList>
SamplingPlanSession::vdEvaluateCheckedPlans(String& message)
{
    std::vector<std::uint32_t> positions;
    for (std::uint32_t position = 1; position <= Count(); ++position)
    {
        const SamplingPlan& plan = *plans[position - 1];
        if (!plan.IsChecked())
            continue;
        // Every checked plan is compared with the first checked one, so a single mismatch stops
        // the whole evaluation.
        if (!positions.empty() &&
            plan.CharacteristicId() != plans[positions.front() - 1]->CharacteristicId())
        {
            message = "The checked sampling plans have different characteristics and cannot be "
                      "plotted together.";
            return nullptr;
        }
        positions.push_back(position);
    }
    if (positions.empty())
    {
        message = "No sampling plan is checked.  Check one or more sampling plans and repeat.";
        return nullptr;
    }
    if (ListenerCount() >= LargestEvaluationWindows)
    {
        message = "Too many evaluation windows are open.  Close one or more and repeat.";
        return nullptr;
    }
    // PlanRows() with no exception sums the rows of all open lists, and the new list adds at least
    // LeastPlanRows per plan.
    if (positions.size() > LargestEvaluationPlans ||
        PlanRows() + positions.size() * LeastPlanRows > LargestPlanRows)
    {
        message = TooManyPlansToEvaluate;
        return nullptr;
    }
    return std::make_unique<SamplingPlanEvaluationList>(*this, std::move(positions));
}

void SamplingPlanSession::vdAddListener(SessionListener& listener)
{
    listeners.push_back(&listener);
}

void SamplingPlanSession::vdRemoveListener(SessionListener& listener)
{
    // All entries for this listener are removed, so a listener added twice is fully removed.
    std::erase(listeners, &listener);
}

std::uint64_t SamplingPlanSession::PlanRows(const SessionListener* except) const
{
    std::uint64_t rows = 0;
    for (const SessionListener* listener : listeners)
        if (listener != except)
            rows += listener->PlanRows();
    return rows;
}

template <class Notification> void SamplingPlanSession::vdTellListeners(Notification notification)
{
    // Notifications must not add or remove listeners, since the vector is iterated directly.
    for (SessionListener* listener : listeners)
        notification(*listener);
}

void SamplingPlanSession::vdSetVariablesSelection(bool sdKnown, bool twoSpecs, const char* cpText)
{
    variablesSdKnown = sdKnown;
    variablesTwoSpecs = twoSpecs;
    // A null Cp text is kept as an empty text.
    variablesCpText = cpText != nullptr ? cpText : "";
}

} // namespace Brosquin
