/*
 * Implements the multiple-stage plan for each characteristic family. vdApply, reached directly or
 * through vdReadFromStream, checks the stage texts, turns them into the numbers n, a and r, and
 * recomputes the summary. dPa, dASN and dExpectedStages each go through dMeasureAt to the base
 * dEvaluateAt, which calls MeasuresAt with either a quality level or a lot count. MeasuresAt keeps
 * one StagedMeasures per level in kept and prepares the conditional chances once per applied plan.
 * vdApply drops both, so nothing computed for the old numbers is reused.
 */
#include "plans/MultipleSamplingPlan.h"

#include "plans/DefectivesSamplingPlan.h"
#include "plans/DefectsPerQuantitySamplingPlan.h"
#include "plans/DefectsPerUnitSamplingPlan.h"
#include "plans/TextValidation.h"

#include <algorithm>

namespace Brosquin
{

template <class Family> std::uint8_t MultipleSamplingPlan<Family>::PlanTypeId() const
{
    return 2;
}

template <class Family> const char* MultipleSamplingPlan<Family>::PlanTypeName() const
{
    return "Multiple";
}

template <class Family> Real& MultipleSamplingPlan<Family>::dPa(const Real& p)
{
    return dMeasureAt(p, StagedMeasure::probabilityAcceptance,
                      &StagedMeasures::dProbabilityAcceptance);
}

template <class Family> Real& MultipleSamplingPlan<Family>::dASN(const Real& p)
{
    return dMeasureAt(p, StagedMeasure::averageSampleNumber, &StagedMeasures::dAverageSampleNumber);
}

template <class Family> Real& MultipleSamplingPlan<Family>::dExpectedStages(const Real& p)
{
    return dMeasureAt(p, StagedMeasure::expectedStages, &StagedMeasures::dExpectedStages);
}

template <class Family>
Real& MultipleSamplingPlan<Family>::dMeasureAt(const Real& p, StagedMeasure wanted,
                                               double StagedMeasures::*value)
{
    // One pointer to member picks the same field for both lot cases; the given-lot lambda turns
    // the count into a double, so it becomes the key in kept.
    return this->dEvaluateAt(
        p, this->dLevelOf(p), [&](double level) { return MeasuresAt(level, false, wanted).*value; },
        [&](std::int64_t count) { return MeasuresAt(count, true, wanted).*value; });
}

template <class Family>
const StagedMeasures& MultipleSamplingPlan<Family>::MeasuresAt(double level, bool givenLot,
                                                               StagedMeasure wanted)
{
    // A bound on the storage; a summary or an evaluation asks for far fewer.
    constexpr std::size_t mostKept = 4096;
    const auto found = kept.find(level);
    // A kept entry is reused only when what it was computed for covers the wanted measure;
    // otherwise the measures are computed again and the entry is overwritten.
    if (found != kept.end() && Holds(found->second.computed, wanted))
        return found->second.measures;
    // The whole map is cleared at the bound rather than trimmed: the 4097th distinct level starts
    // an empty map.
    if (kept.size() >= mostKept)
        kept.clear();
    const int S = Stages();
    // The flag is kept apart from the pointer because prepare may give null; without the flag, a
    // null result would be prepared again at every level.
    if (!conditionalsTried)
    {
        conditionals = statistics->prepare(S, n.data(), a.data(), r.data());
        conditionalsTried = true;
    }
    const auto method = static_cast<std::uint8_t>(this->method);
    // For a given lot, level carries the count that dMeasureAt passed in, so the cast back to
    // std::int64_t restores it exactly.
    const StagedMeasures measures =
        givenLot ? statistics->measuresGivenLot(static_cast<std::int64_t>(level), S, n.data(),
                                                a.data(), r.data(), this->LotNumber(), method,
                                                wanted, conditionals.get())
                 : statistics->measures(level, S, n.data(), a.data(), r.data(), method, wanted,
                                        conditionals.get());
    // The returned reference lasts only until kept is next cleared (here at the bound, by vdApply
    // or by vdReleaseSummaryLevels), so callers read the member from it at once.
    KeptMeasures& entry = kept[level];
    entry = {measures, wanted};
    return entry.measures;
}

template <class Family> void MultipleSamplingPlan<Family>::vdWriteToStream(std::ostream& out) const
{
    // The base part comes first because ReadPlanFromStream reads it before calling
    // vdReadFromStream for these texts.
    SamplingPlan::vdWriteToStream(out);
    vdWriteMultiplePlanTexts(out, texts);
}

template <class Family>
void MultipleSamplingPlan<Family>::vdReadFromStream(std::istream& in, double)
{
    MultiplePlanTexts read;
    // On a failed read, the plan keeps its previous texts and numbers.
    if (!ReadMultiplePlanTexts(in, read))
        return;
    // The units text came with the base part of the record.
    const String units(this->quantityUnitsText);
    vdApply(read.Stages(), read.n.data(), read.a.data(), read.r.data(), units.Text(), read.method,
            read.lotSizeGiven, read.lotSize.Text());
    if (!this->valid)
        SetReadError();
}

template <class Family>
void MultipleSamplingPlan<Family>::vdApply(int S, const String nTexts[], const String aTexts[],
                                           const String rTexts[], const char* unitsText,
                                           std::int8_t method, bool lotSizeGiven,
                                           const char* lotSize)
{
    // A negative S becomes 0, so the ranges copied below are empty rather than reversed.
    S = std::max(S, 0);
    // The texts are copied first: they may be this plan's own.
    MultiplePlanTexts normalised =
        NormalisedMultiplePlanTexts(S, nTexts, aTexts, rTexts, method, lotSizeGiven, lotSize);
    // The raw texts are used for checking and parsing; the normalised ones are kept and describe
    // the plan.
    const MultiplePlanTexts given{std::vector<String>(nTexts, nTexts + S),
                                  std::vector<String>(aTexts, aTexts + S),
                                  std::vector<String>(rTexts, rTexts + S),
                                  method,
                                  lotSizeGiven,
                                  String(lotSize)};
    const String units(unitsText);
    // The old numbers are gone, so measures and conditionals computed from them must not survive;
    // resetting the shared pointer drops only this plan's share.
    kept.clear();
    conditionals.reset();
    conditionalsTried = false;
    texts = std::move(normalised);
    // Zeroed first, so a plan that fails validation holds 0 at every stage.
    n.assign(given.n.size(), 0);
    a.assign(given.n.size(), 0);
    r.assign(given.n.size(), 0);
    if (rules->amounts)
        this->vdSetUnitsText(units.Text());
    this->method = method;
    this->lotSizeGiven = lotSizeGiven;
    this->lotSizeText = texts.lotSize;
    // A result of 0 means valid; otherwise the reason is left in description.
    this->valid = ValidateMultiplePlanTexts(*rules, S, given.n.data(), given.a.data(),
                                            given.r.data(), units.Text(), method, lotSizeGiven,
                                            given.lotSize.Text(), this->description) == 0;
    if (this->valid)
    {
        for (std::size_t k = 0; k < n.size(); ++k)
        {
            n[k] = Family::NumberOf(given.n[k].Text());
            // A no-acceptance text becomes -1, which no running count can be at or below.
            a[k] = IsNoAcceptance(given.a[k]) ? -1 : TextValidation::CountOf(given.a[k].Text());
            r[k] = TextValidation::CountOf(given.r[k].Text());
        }
        if (lotSizeGiven)
            this->vdSetLotNumber(Family::NumberOf(given.lotSize.Text()));
        this->description = MultiplePlanDescription(*rules, texts, this->quantityUnitsText);
    }
    this->vdUpdateSummary();
    // Runs after vdUpdateSummary, so the levels its searches filled kept with are let go.
    vdReleaseSummaryLevels();
}

// Swapping with an empty map frees the bucket array, which clear() would keep.
template <class Family> void MultipleSamplingPlan<Family>::vdReleaseSummaryLevels()
{
    // A session of many plans keeps each at what it needs.
    std::unordered_map<double, KeptMeasures>().swap(kept);
}

// The template members are defined in this file, so each family's class is instantiated here.
template class MultipleSamplingPlan<DefectivesSamplingPlan>;
template class MultipleSamplingPlan<DefectsPerUnitSamplingPlan>;
template class MultipleSamplingPlan<DefectsPerQuantitySamplingPlan>;

} // namespace Brosquin
