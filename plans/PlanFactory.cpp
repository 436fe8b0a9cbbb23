// The plan factory: the class of every plan a session file can hold, by its characteristic and
// plan type codes.
#include "core/RealOf.h"
#include "core/RecordFields.h"
#include "plans/DefectivesChainSamplingPlan.h"
#include "plans/DefectivesDoubleSamplingPlan.h"
#include "plans/DefectivesMultipleSamplingPlan.h"
#include "plans/DefectivesSingleSamplingPlan.h"
#include "plans/DefectivesVariablesSingleSamplingPlan.h"
#include "plans/DefectsPerQuantityDoubleSamplingPlan.h"
#include "plans/DefectsPerQuantityMultipleSamplingPlan.h"
#include "plans/DefectsPerQuantitySingleSamplingPlan.h"
#include "plans/DefectsPerUnitDoubleSamplingPlan.h"
#include "plans/DefectsPerUnitMultipleSamplingPlan.h"
#include "plans/DefectsPerUnitSingleSamplingPlan.h"
#include "plans/SamplingPlan.h"

#include <iterator>
#include <span>
#include <vector>

namespace Brosquin
{

namespace
{

// Both codes are held as double so they compare directly with the numbers read from the file.
struct Creator
{
    double characteristic;
    double planType;
    std::unique_ptr<SamplingPlan> (*create)();
};

template <class Plan> std::unique_ptr<SamplingPlan> Create()
{
    return std::make_unique<Plan>();
}

// One row per class: characteristic, plan type code, class.
constexpr Creator creators[] = {
    {SamplingPlan::DefectiveUnits, 0, &Create<DefectivesSingleSamplingPlan>},
    {SamplingPlan::DefectiveUnits, 1, &Create<DefectivesDoubleSamplingPlan>},
    {SamplingPlan::DefectiveUnits, 2, &Create<DefectivesMultipleSamplingPlan>},
    {SamplingPlan::DefectiveUnits, 6, &Create<DefectivesVariablesSingleSamplingPlan>},
    {SamplingPlan::DefectiveUnits, 12, &Create<DefectivesChainSamplingPlan>},
    {SamplingPlan::DefectsPerUnit, 0, &Create<DefectsPerUnitSingleSamplingPlan>},
    {SamplingPlan::DefectsPerUnit, 1, &Create<DefectsPerUnitDoubleSamplingPlan>},
    {SamplingPlan::DefectsPerUnit, 2, &Create<DefectsPerUnitMultipleSamplingPlan>},
    {SamplingPlan::DefectsPerQuantity, 0, &Create<DefectsPerQuantitySingleSamplingPlan>},
    {SamplingPlan::DefectsPerQuantity, 1, &Create<DefectsPerQuantityDoubleSamplingPlan>},
    {SamplingPlan::DefectsPerQuantity, 2, &Create<DefectsPerQuantityMultipleSamplingPlan>},
};

// The classes added from above the plan model.
std::vector<Creator>& AddedCreators()
{
    // A function-local static is built on first use, so registrations from other files never find
    // it unconstructed.
    static std::vector<Creator> added;
    return added;
}

// The codes are compared as the numbers read, so that no value can wrap into a valid code.
std::unique_ptr<SamplingPlan> CreatePlan(double characteristic, double planType)
{
    // The built-in table is searched first, so one of its rows wins over an added row with the
    // same codes.
    for (const auto& list :
         {std::span<const Creator>(creators), std::span<const Creator>(AddedCreators())})
        for (const Creator& creator : list)
            if (creator.characteristic == characteristic && creator.planType == planType)
                return creator.create();
    return nullptr;
}

} // namespace

void SamplingPlan::vdAddPlanClass(std::uint8_t characteristic, std::uint8_t planType,
                                  std::unique_ptr<SamplingPlan> (*create)())
{
    std::vector<Creator>& added = AddedCreators();
    // Any earlier class added for these codes is removed, so the latest one registered is the one
    // created.
    std::erase_if(
        added, [&](const Creator& creator)
        { return creator.characteristic == characteristic && creator.planType == planType; });
    added.push_back({static_cast<double>(characteristic), static_cast<double>(planType), create});
}

std::unique_ptr<SamplingPlan> SamplingPlan::ReadPlanFromStream(std::istream& in, double fileVersion,
                                                               bool summaryHeld)
{
    double characteristic = 0, planType = 0, checked = 0;
    // The characteristic code must fall in 0 to 2 and the plan type code in 0 to 14, the counts
    // less one.
    if (!ReadTruncated(in, 0, CharacteristicCount - 1, characteristic) ||
        !ReadTruncated(in, 0, PlanTypeCount - 1, planType))
        return nullptr;
    std::unique_ptr<SamplingPlan> plan = CreatePlan(characteristic, planType);
    if (!plan)
    {
        // A record the program cannot place leaves the rest of the file unreadable.
        RefuseField();
        return nullptr;
    }
    // A checked value other than 0 or 1 (say 0.5) calls RefuseField; reading goes on, with the
    // plan unchecked, only when RefuseField returns true.
    if (!ReadNumber(in, checked) ||
        (RealOf(checked) != RealOf(0.0) && RealOf(checked) != RealOf(1.0) && !RefuseField()))
        return nullptr;
    plan->checked = RealOf(checked) == RealOf(1.0);
    // Units are read before the class's own fields because a multiple plan's vdReadFromStream
    // takes them from quantityUnitsText.
    if (HasQuantityUnits(plan->CharacteristicId()))
    {
        String units;
        if (!ReadText(in, units))
            return nullptr;
        plan->vdSetUnitsText(units.Text());
    }
    // Held before the fields are read, so the summary recomputation in vdApply only notes that it
    // is due.
    if (summaryHeld)
        plan->vdHoldSummary();
    plan->vdReadFromStream(in, fileVersion);
    // A plan whose own fields were bad is still returned, with the read-error flag set.
    return plan;
}

} // namespace Brosquin
