/*
 * Checks, normalises, describes, writes and reads the texts of a multiple sampling plan: S stages,
 * each with a sample size n, accept number a and reject number r, plus units, method of curtailing
 * and lot size. MultiplePlanRules picks the checks that apply: counted plans need whole sizes,
 * plans on amounts need units, and countsWithinSample bounds each reject number by the cumulative
 * sample. Validation works on the raw entry texts, while the description and the writer work on a
 * stored MultiplePlanTexts. ReadMultiplePlanTexts takes the fields in the order
 * vdWriteMultiplePlanTexts puts them: stage count, the quoted triples, then method and lot.
 */
#include "plans/MultiplePlanTexts.h"

#include "core/RealOf.h"
#include "core/RecordFields.h"
#include "plans/PlanTextFields.h"
#include "plans/TextValidation.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

namespace Brosquin
{

namespace
{

// "Stage 3 sample size ..." and the like: the pieces around the stage number.
String StageMessage(const char* before, int stage, const char* after)
{
    String message(before);
    message += std::to_string(stage).c_str();
    message += after;
    return message;
}

} // namespace

bool IsNoAcceptance(const String& acceptText)
{
    // A trimmed copy is compared, so "  #  " also counts as no acceptance while the caller's text
    // stays as entered.
    String trimmed(acceptText);
    trimmed.vdTrim();
    return std::strcmp(trimmed.Text(), "#") == 0;
}

int ValidateMultiplePlanTexts(const MultiplePlanRules& rules, int S, const String n[],
                              const String a[], const String r[], const char* unitsText,
                              std::int8_t method, bool lotSizeGiven, const char* lotSize,
                              String& message)
{
    const bool counted = !rules.amounts;
    const Real zero = RealOf(0.0);
    const Real one = RealOf(1.0);
    TextValidation check(message);
    // With fewer than two stages the error goes to field 1, and no stage is checked.
    if (S < 2)
        return check.Require(false, 1, "Number of stages must be an integer between 2 to 1000.")
            .Result();
    // These start values let stage 1 use the same ordering checks as later stages: its accept
    // number must be at least -1 and its reject number at least 1.
    Real previousAccept = RealOf(-1.0);
    Real previousReject = one;
    Real inspected = zero;
    String failure;
    // Once a stage fails, check.Result() is nonzero and no later stage is examined.
    for (int k = 1; k <= S && check.Result() == 0; ++k)
    {
        // Each stage has three field numbers; stage 2, for example, has 4 for n, 5 for a and 6 for
        // r.
        const int field = 3 * (k - 1);
        const bool last = k == S;
        // Builds the message for the current stage into failure, e.g. "Stage 3 sample size is not
        // an integer."
        const auto about = [&](const char* before, const char* after)
        {
            failure = StageMessage(before, k, after);
            return failure.Text();
        };
        Real sample, accept, reject;
        check.Parse(n[k - 1].Text(), sample, field + 1,
                    about("Stage ", " sample size is not a valid number."));
        if (counted)
            check.Require(TextValidation::IsWhole(sample), field + 1,
                          about("Stage ", " sample size is not an integer."));
        check.Require(sample > zero, field + 1,
                      about("Stage ", " sample size must be greater than 0."));
        if (counted)
            check.Require(TextValidation::IsCountSize(sample), field + 1,
                          about("Stage ", " sample size is too large."));
        // "#" means no acceptance at this stage and is taken as -1, which passes the whole-number
        // and ordering checks below.
        if (IsNoAcceptance(a[k - 1]))
            accept = RealOf(-1.0);
        else
            check.Parse(a[k - 1].Text(), accept, field + 2,
                        about("Stage ", " accept number is not a valid number."));
        // Example with S = 2: accept numbers 0 and 2 with reject numbers 3 and 3 pass, because 3
        // exceeds 0 + 1 at stage 1 and the last reject number 3 equals 2 + 1.
        check
            .Require(TextValidation::IsWhole(accept), field + 2,
                     about("Stage ", " accept number is not an integer."))
            .Require(!(accept < previousAccept), field + 2,
                     k == 1 ? "Accept number for stage 1 is less than -1."
                            : about("Accept number for stage ",
                                    " is less than that for previous stage."))
            .Require(TextValidation::IsCountSize(accept), field + 2,
                     about("Stage ", " accept number is too large."))
            .Parse(r[k - 1].Text(), reject, field + 3,
                   about("Stage ", " reject number is not a valid number."))
            .Require(TextValidation::IsWhole(reject), field + 3,
                     about("Stage ", " reject number is not an integer."))
            .Require(!(reject < previousReject), field + 3,
                     k == 1 ? "Reject number for stage 1 is less than 1."
                            : about("Reject number for stage ",
                                    " is less than that for previous stage."))
            .Require(last || reject > accept + one, field + 3,
                     about("Reject number for stage ", " must exceed accept number by at least 2."))
            .Require(!last || reject == accept + one, field + 3,
                     "Reject number for last stage must be equal to accept number plus 1.");
        // inspected is the cumulative sample through stage k; with countsWithinSample, n1 = 5
        // allows r1 up to 6, and the last reject number may not exceed the total sample.
        inspected += sample;
        if (rules.countsWithinSample)
            check
                .Require(!(reject > inspected + one), field + 3,
                         about("Reject number for stage ",
                               " exceeeds cumulative sample size by more than 1."))
                .Require(!last || !(reject > inspected), field + 3,
                         "Reject number for last stage exceeeds cumulative sample size.");
        check.Require(TextValidation::IsCountSize(reject), field + 3,
                      about("Stage ", " reject number is too large."));
        previousAccept = accept;
        previousReject = reject;
    }
    // The numbering continues after the stages: with S = 3, units is field 10 when amounts apply,
    // then method is 11 and lot size 12; otherwise method is 10 and lot size 11.
    int field = 3 * S + 1;
    if (rules.amounts)
    {
        String units(unitsText != nullptr ? unitsText : "");
        units.vdTrim();
        check.Require(units.Length() > 0, field++, "Units not specified.");
    }
    check.Require(method >= 0 && method <= rules.lastMethod, field++,
                  "Illegal method of curtailing.");
    if (lotSizeGiven)
    {
        Real lot;
        check.Parse(lotSize, lot, field, "Lot size is not a valid number.");
        if (counted)
            check.Require(TextValidation::IsWhole(lot), field, "Lot size must be an integer.");
        // The defects of a larger amount could not be counted.
        check.Require(TextValidation::IsCountSize(lot), field, "Lot size is too large.");
        // The lot must hold every stage's sample, summed in inspected.
        check.Require(!(lot < inspected), field, "Lot size cannot be less sum of sample sizes.");
    }
    return check.Result();
}

MultiplePlanTexts NormalisedMultiplePlanTexts(int S, const String n[], const String a[],
                                              const String r[], std::int8_t method,
                                              bool lotSizeGiven, const char* lotSize)
{
    MultiplePlanTexts texts;
    // Kept with the plan: exactly as long as its stages, in a session of many plans.
    const auto stages = static_cast<std::size_t>(std::max(S, 0));
    texts.n.reserve(stages);
    texts.a.reserve(stages);
    texts.r.reserve(stages);
    for (int k = 0; k < S; ++k)
    {
        texts.n.push_back(NormalisedText(n[k].Text()));
        // Every spelling of no acceptance is stored as the bare "#".
        texts.a.push_back(IsNoAcceptance(a[k]) ? String("#") : NormalisedText(a[k].Text()));
        texts.r.push_back(NormalisedText(r[k].Text()));
    }
    texts.method = method;
    texts.lotSizeGiven = lotSizeGiven;
    texts.lotSize = lotSize != nullptr ? lotSize : "";
    texts.lotSize.vdTrim();
    return texts;
}

String MultiplePlanDescription(const MultiplePlanRules& rules, const MultiplePlanTexts& texts,
                               const String& unitsText)
{
    String description("Multiple: S=");
    description += std::to_string(texts.Stages()).c_str();
    // Only stages 1 and 2 are spelled out, followed by ", ...". texts must therefore hold at least
    // two stages, as ReadMultiplePlanTexts requires.
    for (int k = 0; k < 2; ++k)
    {
        const std::string stage = std::to_string(k + 1);
        description += (", n" + stage + "=").c_str();
        description += texts.n[k].Text();
        if (rules.amounts)
        {
            description += " ";
            description += unitsText.Text();
        }
        description += (", a" + stage + "=").c_str();
        description += texts.a[k].Text();
        description += (", r" + stage + "=").c_str();
        description += texts.r[k].Text();
    }
    description += ", ...";
    vdAppendLotAndMethod(description, texts.lotSizeGiven, texts.lotSize, texts.method,
                         rules.lastMethod, rules.methodSuffixes);
    return description;
}

void vdWriteMultiplePlanTexts(std::ostream& out, const MultiplePlanTexts& texts)
{
    // The stage count comes first so that the reader can size its three arrays before the quoted
    // triples.
    out << texts.Stages() << ' ';
    for (int k = 0; k < texts.Stages(); ++k)
        for (const String* text : {&texts.n[k], &texts.a[k], &texts.r[k]})
        {
            text->vdWriteQuoted(out);
            out << ' ';
        }
    vdWriteMethodAndLot(out, texts.method, texts.lotSizeGiven, texts.lotSize);
}

bool ReadMultiplePlanTexts(std::istream& in, MultiplePlanTexts& texts)
{
    std::size_t S = 0;
    // A count outside 2 to largestStageCount fails the read before any array is sized, so a
    // damaged count cannot ask for unbounded memory.
    if (!ReadTruncated<std::size_t>(in, 2, largestStageCount, S))
        return false;
    // The arrays are refilled with empty texts. Each stage's n, a and r is then read in the order
    // the writer used.
    texts.n.assign(S, String());
    texts.a.assign(S, String());
    texts.r.assign(S, String());
    for (std::size_t k = 0; k < S; ++k)
        for (String* text : {&texts.n[k], &texts.a[k], &texts.r[k]})
            text->vdReadQuoted(in);
    return ReadMethodAndLot(in, texts.method, texts.lotSizeGiven, texts.lotSize);
}

} // namespace Brosquin
