/*
 * Tests the three double sampling plan classes: defectives, defects per unit and defects per
 * quantity. The static SetFromText checks return a code and message for the first field that
 * fails. vdDescribe turns the entered texts into a normalised description and record, or, on
 * failure, into the reason while keeping the last valid numbers. Evaluation is compared with the
 * statistics functions after the plan converts the level and lot into their arguments. Design is
 * checked through the units selection and through a search that was stopped early. The PlanTest
 * fixture supplies RecordOf, ReadClassPart and the read-error flag.
 */
#include "plans/DefectivesDoubleSamplingPlan.h"
#include "plans/DefectsPerQuantityDoubleSamplingPlan.h"
#include "plans/DefectsPerUnitDoubleSamplingPlan.h"
#include "stats/DefectivesDouble.h"
#include "stats/DefectsPerQuantityDouble.h"
#include "stats/DefectsPerUnitDouble.h"
#include "tests/plans/PlanTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace Brosquin
{
namespace
{

// One entry of a double-plan dialog and what its check must answer.
struct Entry
{
    const char* n1;
    const char* a1;
    const char* r1;
    const char* n2;
    const char* a2;
    // The curtailing method code. 0 to 6 pass for defectives, while 7 and -1 are refused. For
    // defects per unit 2 passes and 3 is refused.
    std::int8_t method;
    // When false, the lot size text is not checked at all, as the "not checked" entry shows.
    bool lotSizeGiven;
    const char* lotSize;
    // The field that failed first: 1 for n1 through 7 for the lot size in these two classes, with
    // 0 meaning success.
    int code;
    const char* message;
};

class DoublePlanTest : public PlanTest
{
protected:
    // Cleared before each check so each one sees only its own message.
    String message;
};

TEST_F(DoublePlanTest, DefectivesChecksRunInOrderAndStopAtTheFirstFailure)
{
    // For n1=50, a1=1, r1=4 and n2=100, a2 may run from r1-1=3 up to n2+a1=101. Limits: 2≤n1,
    // 0≤a1≤n1-2, a1+2≤r1≤n1 and n2>r1-a1-2. A lot must be at least n1+n2, so 150 passes and 149
    // fails. "50.0" counts as an integer.
    const Entry entries[] = {
        {"2", "0", "2", "1", "1", 0, false, "", 0, ""},
        {"50.0", "1", "4", "100", "4", 6, true, "150", 0, ""},
        {"x", "y", "4", "100", "4", 0, false, "", 1, "n1 is not a valid number."},
        {"50.5", "1", "4", "100", "4", 0, false, "", 1, "n1 must be an integer."},
        {"1", "0", "2", "1", "1", 0, false, "", 1, "Restriction n1>=2 violated."},
        {"3e9", "0", "2", "1", "1", 0, false, "", 1, "n1 is too large."},
        {"50", "-1", "4", "100", "4", 0, false, "", 2, "Restriction a1>=0 violated."},
        {"50", "49", "50", "100", "60", 0, false, "", 2, "Restriction a1<=n1-2 violated."},
        {"50", "1", "2", "100", "4", 0, false, "", 3, "Restriction r1>=a1+2 violated."},
        {"50", "1", "51", "100", "60", 0, false, "", 3, "Restriction r1<=n1 violated."},
        {"2", "0", "2", "0", "1", 0, false, "", 4, "Restriction n2>r1-a1-2 violated."},
        {"50", "1", "4", "100", "2", 0, false, "", 5, "Restriction a2>=r1-1 violated."},
        {"50", "1", "4", "100", "3", 0, false, "", 0, ""},
        {"50", "1", "4", "100", "101", 0, false, "", 0, ""},
        {"50", "1", "4", "100", "102", 0, false, "", 5, "Restriction a2<n2+a1+1 violated."},
        {"50", "1e9", "2000000002", "2000000000", "2200000000", 0, false, "", 2,
         "Restriction a1<=n1-2 violated."},
        {"1500000000", "1000000000", "1000000002", "2000000000", "2200000000", 0, false, "", 5,
         "a2 is too large."},
        {"50", "1", "4", "100", "4", 7, false, "", 6, "Illegal method of curtailing."},
        {"50", "1", "4", "100", "4", -1, false, "", 6, "Illegal method of curtailing."},
        {"50", "1", "4", "100", "4", 0, false, "not checked", 0, ""},
        {"50", "1", "4", "100", "4", 0, true, "1000.5", 7, "Lot size must be an integer."},
        {"50", "1", "4", "100", "4", 0, true, "-1", 7, "Lot size cannot be negative."},
        {"50", "1", "4", "100", "4", 0, true, "3e9", 7, "Lot size is too large."},
        {"50", "1", "4", "100", "4", 0, true, "149", 7, "Lot size cannot be less than n1 + n2."},
    };
    for (const Entry& e : entries)
    {
        message = "";
        // Only the first failure is reported: "x" with "y" names n1 alone, and a1=1e9 fails its
        // restriction before the huge r1 is looked at.
        EXPECT_EQ(DefectivesDoubleSamplingPlan::SetFromText(e.n1, e.a1, e.r1, e.n2, e.a2, e.method,
                                                            e.lotSizeGiven, e.lotSize, message),
                  e.code)
            << e.n1 << " " << e.a1 << " " << e.r1 << " " << e.n2 << " " << e.a2;
        EXPECT_STREQ(message.Text(), e.message) << e.n1 << " " << e.a2;
    }
}

TEST_F(DoublePlanTest, DefectsAllowMoreDefectsThanUnitsAndAmountsNeedUnits)
{
    // Per unit, sizes need only be integers above 0, and a1=10 with n1=5 passes because one unit
    // may hold several defects. A lot of 6 meets 5+1, while 5 does not.
    const Entry perUnit[] = {
        {"5", "10", "20", "1", "40", 2, true, "6", 0, ""},
        {"2.5", "0", "2", "1", "1", 0, false, "", 1, "n1 must be an integer."},
        {"0", "0", "2", "1", "1", 0, false, "", 1, "Restriction n1>0 violated."},
        {"5", "0", "3e9", "1", "3e9", 0, false, "", 3, "r1 is too large."},
        {"5", "0", "2", "0", "1", 0, false, "", 4, "Restriction n2>0 violated."},
        {"5", "0", "2", "1", "1", 3, false, "", 6, "Illegal method of curtailing."},
        {"5", "0", "2", "1", "1", 0, true, "5", 7, "Lot size cannot be less than n1 + n2."},
    };
    for (const Entry& e : perUnit)
    {
        message = "";
        EXPECT_EQ(DefectsPerUnitDoubleSamplingPlan::SetFromText(
                      e.n1, e.a1, e.r1, e.n2, e.a2, e.method, e.lotSizeGiven, e.lotSize, message),
                  e.code)
            << e.n1 << " " << e.r1 << " " << e.n2;
        EXPECT_STREQ(message.Text(), e.message) << e.n1;
    }
    // The units texts pair with the quantity entries by index. Blanks alone count as no units.
    const char* const units[] = {"Foot", "Foot", "Foot", " \t", "Foot", "Foot", "Foot", "Foot"};
    // Quantity sizes may be fractional. A lot of 3 meets 2.5+0.5, while 2.75 does not. Units take
    // code 6, which moves the method and lot codes up by one.
    const Entry quantity[] = {
        {"2.5", "0", "2", "0.5", "1", 2, true, "3", 0, ""},
        {"0", "0", "2", "0.5", "1", 0, false, "", 1, "Restriction n1>0 violated."},
        {"2.5", "0", "2", "-1", "1", 0, false, "", 4, "Restriction n2>0 violated."},
        {"2.5", "0", "2", "0.5", "1", 0, false, "", 6, "Units not specified."},
        {"2.5", "0", "2", "0.5", "1", 3, false, "", 7, "Illegal method of curtailing."},
        {"2.5", "0", "2", "0.5", "1", 0, true, "-3", 8, "Lot size cannot be negative."},
        {"2.5", "0", "2", "0.5", "1", 0, true, "2.75", 8, "Lot size cannot be less than n1 + n2."},
        {"2.5", "0", "2", "0.5", "1", 0, true, "1e15", 8, "Lot size is too large."},
    };
    for (std::size_t k = 0; k < std::size(quantity); ++k)
    {
        const Entry& e = quantity[k];
        message = "";
        EXPECT_EQ(DefectsPerQuantityDoubleSamplingPlan::SetFromText(
                      e.n1, e.a1, e.r1, e.n2, e.a2, units[k], e.method, e.lotSizeGiven, e.lotSize,
                      message),
                  e.code)
            << k;
        EXPECT_STREQ(message.Text(), e.message) << k;
    }
}

TEST_F(DoublePlanTest, KeepsNormalisedTextsInDescriptionsAndRecords)
{
    DefectivesDoubleSamplingPlan plan;
    // A default plan describes itself as not entered.
    EXPECT_STREQ(plan.Description().Text(), "No plan entered.");
    // Texts are normalised: "050" becomes 50, "4.0" becomes 4, "1e2" becomes 100 and " 1000 "
    // becomes 1000. Method 3 is described as "Curtail on Rejection Only".
    plan.vdDescribe("050", " 1", "4.0", "1e2", "4", 3, true, " 1000 ");
    ASSERT_TRUE(plan.IsValid());
    EXPECT_STREQ(plan.Description().Text(),
                 "Double: n1=50, a1=1, r1=4, n2=100, a2=4, N=1000, Curtail on Rejection Only");
    const std::string record = "0 1 1 \"50\"  \"1\"  \"4\"  \"100\"  \"4\"  3 1 \"1000\" ";
    // The record stores the normalised texts, quoted, rather than the texts entered.
    EXPECT_EQ(RecordOf(plan), record);
    EXPECT_EQ(plan.LotSize(), 1000);

    // A clone writes the same record and gives the same AQL point text.
    const std::unique_ptr<SamplingPlan> copy(plan.Clone());
    EXPECT_EQ(RecordOf(*copy), record);
    EXPECT_STREQ(copy->AQLPointText().Text(), plan.AQLPointText().Text());

    // A method code beyond 8 bits is a bad record, not code 6; texts that make no plan too.
    for (const char* bad :
         {"\"50\"  \"1\"  \"4\"  \"100\"  \"4\"  262 0 \"\" ",
          "\"50\"  \"1\"  \"4\"  \"100\"  \"4\"  -1 0 \"\" ",
          "\"50\"  \"1\"  \"4\"  \"100\"  \"2\"  0 0 \"\" ", "\"50\"  \"1\"  \"4\"  \"100\""})
    {
        // After 262 and -1, the third record breaks a2>=r1-1 with a2=2, and the last ends after
        // n2. Each yields an invalid plan and sets the read flag.
        EXPECT_FALSE(ReadClassPart<DefectivesDoubleSamplingPlan>(bad)->IsValid()) << bad;
        EXPECT_TRUE(ReadErrorOccurred()) << bad;
    }

    // Texts that fail keep the numbers of the last valid plan and describe the reason.
    plan.vdDescribe("50", "1", "4", "100", "abc", 0, false, "");
    EXPECT_FALSE(plan.IsValid());
    EXPECT_STREQ(plan.Description().Text(), "a2 is not a valid number.");
    // A2 still reports the 4 of the last valid plan.
    EXPECT_EQ(plan.A2(), 4);

    DefectsPerQuantityDoubleSamplingPlan quantity;
    // The units are trimmed and "2.50" shows as 2.5. Method 2 is "Curtail on Second Stage
    // Rejection Only".
    quantity.vdDescribe("2.50", "0", "2", "0.5", "1", " Foot ", 2, false, "");
    EXPECT_STREQ(quantity.Description().Text(),
                 "Double: n1=2.5 Foot, a1=0, r1=2, n2=0.5 Foot, a2=1, Curtail on Second Stage "
                 "Rejection Only");
    // The quantity record begins differently and carries the units text before the sample texts.
    EXPECT_EQ(RecordOf(quantity),
              "2 1 1 \"Foot\"  \"2.5\"  \"0\"  \"2\"  \"0.5\"  \"1\"  2 0 \"\" ");
}

TEST_F(DoublePlanTest, EvaluatesInThePlansUnitsAndLots)
{
    DefectivesDoubleSamplingPlan plan;
    plan.vdDescribe("50", "1", "4", "100", "4", 1, false, "");
    // Without a lot size the percentage is passed as a fraction, 2.0 becoming 0.02. Only the
    // sample number takes the curtailing method.
    EXPECT_EQ(plan.dPa(RealOf(2.0)).dValue(),
              DefectivesDoubleProbabilityAcceptance(0.02, 50, 1, 4, 100, 4));
    EXPECT_EQ(plan.dASN(RealOf(2.0)).dValue(),
              DefectivesDoubleAverageSampleNumber(0.02, 50, 1, 4, 100, 4, 1));
    EXPECT_EQ(plan.dExpectedStages(RealOf(2.0)).dValue(),
              DefectivesDoubleExpectedStages(0.02, 50, 1, 4, 100, 4));

    // A lot of 1000 units: 2.05 % is 20.5 defectives, which counts as 21.
    plan.vdDescribe("50", "1", "4", "100", "4", 1, true, "1000");
    // With a lot, the functions receive the defective count and the lot size instead of a
    // fraction.
    EXPECT_EQ(plan.dPa(RealOf(2.05)).dValue(),
              DefectivesDoubleProbabilityAcceptanceFiniteLot(21, 50, 1, 4, 100, 4, 1000));
    EXPECT_EQ(plan.dASN(RealOf(2.05)).dValue(),
              DefectivesDoubleAverageSampleNumberFiniteLot(21, 50, 1, 4, 100, 4, 1000, 1));

    DefectsPerUnitDoubleSamplingPlan perUnit;
    perUnit.vdDescribe("5", "0", "2", "5", "1", 2, false, "");
    // Per unit the level is per hundred units: 10.0 becomes 0.1 and 250.0 becomes 2.5.
    EXPECT_EQ(perUnit.dPa(RealOf(10.0)).dValue(),
              DefectsPerUnitDoubleProbabilityAcceptance(0.1, 5, 0, 2, 5, 1));
    EXPECT_EQ(perUnit.dASN(RealOf(250.0)).dValue(),
              DefectsPerUnitDoubleAverageSampleNumber(2.5, 5, 0, 2, 5, 1, 2));
    DefectsPerQuantityDoubleSamplingPlan quantity;
    quantity.vdDescribe("2.5", "0", "2", "0.5", "1", "Foot", 1, true, "4");
    // 0.3 defects a foot in 4 feet: 1.2, which counts as 1.
    EXPECT_EQ(quantity.dExpectedStages(RealOf(0.3)).dValue(),
              DefectsPerQuantityDoubleExpectedStagesFiniteLot(1, 2.5, 0, 2, 0.5, 1, 4.0));
}

// The defectives design through the session is checked with the selection.
TEST_F(DoublePlanTest, DesignsInTheCurrentUnits)
{
    // The design works in the currently selected units, so index 0 is selected first and must
    // exist.
    ASSERT_TRUE(DefectsPerUnitDoubleSamplingPlan::Units().SetCurrentIndex(0));
    std::unique_ptr<DefectsPerUnitDoubleSamplingPlan> perUnit(
        DefectsPerUnitDoubleSamplingPlan::DesignFromThreeLevels(0.01, 0.0101, 0.05, 0.01, 1.0, 0.0,
                                                                message));
    ASSERT_TRUE(perUnit);
    // The design is checked only through its curve at two levels it was given: at least 0.95
    // acceptance at 0.01 and at most 0.95 at 0.0101.
    EXPECT_GE(perUnit->dPa(RealOf(0.01)).dValue(), 0.95);
    EXPECT_LE(perUnit->dPa(RealOf(0.0101)).dValue(), 0.95);
    std::unique_ptr<DefectsPerQuantityDoubleSamplingPlan> quantity(
        DefectsPerQuantityDoubleSamplingPlan::DesignFromTwoLevels(0.5, 2.0, 0.5, 1.0, 0.0, "Foot",
                                                                  message));
    ASSERT_TRUE(quantity);
    // On cells of a thousandth of a foot, the single plan being 4.638 feet.
    EXPECT_STREQ(quantity->Description().Text(),
                 "Double: n1=2.235 Foot, a1=1, r1=4, n2=2.766 Foot, a2=5");
}

// A design whose search was stopped says so: with the best plan found, or, when it found none,
// without claiming that no double plan is better.
TEST_F(DoublePlanTest, DesignCutShortSaysSo)
{
    // Probe exposes the protected Designed template so the test can pass it a search function
    // directly.
    struct Probe : DefectivesDoubleSamplingPlan
    {
        using DoubleSamplingPlan::Designed;
    };
    // cutShort(n) makes a search that fills in n1=60, a1=0, r1=4, n2=n, a2=3 and returns false,
    // which marks the search as stopped.
    const auto cutShort = [](int secondSample)
    {
        return [secondSample](int& n1, int& a1, int& r1, int& n2, int& a2)
        {
            std::tie(n1, a1, r1, n2, a2) = std::tuple{60, 0, 4, secondSample, 3};
            return false;
        };
    };
    std::unique_ptr<DefectivesDoubleSamplingPlan> plan(
        Probe::Designed<DefectivesDoubleSamplingPlan>(cutShort(82), nullptr, message));
    ASSERT_TRUE(plan);
    EXPECT_STREQ(plan->Description().Text(), "Double: n1=60, a1=0, r1=4, n2=82, a2=3");
    EXPECT_STREQ(message.Text(), "The search for the best double sampling plan was cut short: the "
                                 "plan added to the list is the best it found.");
    message = "";
    // With n2 of 0 the numbers break n2>r1-a1-2 (0 is not above 2). No plan comes back, and the
    // message makes no claim about better double plans.
    plan.reset(Probe::Designed<DefectivesDoubleSamplingPlan>(cutShort(0), nullptr, message));
    EXPECT_FALSE(plan);
    EXPECT_STREQ(message.Text(), "The search for a double sampling plan was cut short before it "
                                 "found one better than the corresponding single sampling plan.");
}

} // namespace
} // namespace Brosquin
