#include "engine/scenario/ScenarioDraft.h"
#include "engine/scenario/ScenarioAnswer.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::entry;
using F = FrequencyCode;

using test::kNow;
const EntryPlace kWages { ListKind::Incomes, 1 };
const EntryPlace kRent { ListKind::Expenses, 1 };
const EntryPlace kGym { ListKind::Expenses, 2 };

// Wages into Savings; the rent takes Everyday over its limit.
Profile tight()
{
    return test::profileWith(
        { chargedTo(entry(F::Monthly, 1500, { 1, 1, 2010 }, std::nullopt, "Wages / Salary"), 2) },
        { chargedTo(entry(F::Monthly, 950, { 1, 1, 2010 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Monthly, 40, { 1, 1, 2010 }), 2) },
        { account("Everyday", "Bank", 120, 100), account("Savings", "Bank", 2000) });
}

using test::withAmount;

TEST(ScenarioDraft, NamesOnlyWhatDiffersFromTheProfile)
{
    ScenarioDraft draft(tight());
    EXPECT_TRUE(draft.isEmpty());

    draft.setEntry(kWages, withAmount(draft.entry(kWages), 2500));
    EXPECT_TRUE(draft.isChanged(kWages, "amount"));
    EXPECT_FALSE(draft.isChanged(kWages, "frequency"));
    ASSERT_EQ(draft.scenario().changes.size(), 1u);
    EXPECT_EQ(draft.scenario().changes[0].fields, std::vector<std::string> { "amount" });

    draft.setEntry(kWages, withAmount(draft.entry(kWages), 1500));
    EXPECT_TRUE(draft.isEmpty()) << "an edit taken back is no change";
}

TEST(ScenarioDraft, KeepsTheTitlesAndTheFieldsAWhatIfCannotChange)
{
    ScenarioDraft draft(tight());
    RecurringEntry renamed = draft.entry(kRent);
    renamed.title = "Other..";
    renamed.customTitle = "Flat";
    renamed.useCustom = 1;
    draft.setEntry(kRent, renamed);
    EXPECT_EQ(draft.entry(kRent), tight().expenses.record(1));
    EXPECT_TRUE(draft.isEmpty());
}

TEST(ScenarioDraft, AnEntryLeftOutCarriesNoChangeAndComesBackWithIt)
{
    ScenarioDraft draft(tight());
    draft.setEntry(kGym, withAmount(draft.entry(kGym), 25));
    draft.setIncluded(kGym, false);
    Scenario scenario = draft.scenario();
    EXPECT_EQ(scenario.leaveOut, std::vector<EntryPlace> { kGym });
    EXPECT_TRUE(scenario.changes.empty());

    draft.setIncluded(kGym, true);
    scenario = draft.scenario();
    EXPECT_TRUE(scenario.leaveOut.empty());
    ASSERT_EQ(scenario.changes.size(), 1u);
    EXPECT_EQ(scenario.changes[0].values.amount, 25.0f);
}

TEST(ScenarioDraft, AdditionsLeftOutStayListedButAreNotAdded)
{
    ScenarioDraft draft(tight());
    draft.add(ListKind::Expenses, entry(F::Weekly, 80, { 2, 8, 2010 }));
    draft.add(ListKind::Incomes, entry(F::OneOff, 300, { 20, 8, 2010 }));
    draft.setAdditionIncluded(0, false);
    draft.setAddition(1, withAmount(draft.additions()[1].addition.entry, 350));
    ASSERT_EQ(draft.additions().size(), 2u);
    const Scenario scenario = draft.scenario();
    ASSERT_EQ(scenario.additions.size(), 1u);
    EXPECT_EQ(scenario.additions[0].list, ListKind::Incomes);
    EXPECT_EQ(scenario.additions[0].entry.amount, 350.0f);
}

TEST(ScenarioDraft, AScenarioFromAFileOpensAsTheDraftThatMakesIt)
{
    ScenarioDraft made(tight());
    made.setEntry(kWages, withAmount(made.entry(kWages), 2500));
    made.setIncluded(kRent, false);
    made.add(ListKind::Expenses, entry(F::Weekly, 80, { 2, 8, 2010 }));

    const Result<ScenarioDraft> loaded = ScenarioDraft::fromScenario(tight(), made.scenario());
    ASSERT_TRUE(loaded.ok()) << loaded.reason().toStdString();
    EXPECT_EQ(loaded.value().scenario(), made.scenario());
    EXPECT_FALSE(loaded.value().isIncluded(kRent));
    EXPECT_EQ(loaded.value().entry(kWages).amount, 2500.0f);

    Scenario elsewhere;
    elsewhere.leaveOut.push_back({ ListKind::Expenses, 3 });
    const Result<ScenarioDraft> refused = ScenarioDraft::fromScenario(tight(), elsewhere);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(
        refused.reason(), "The what-if names expenses number 3, but the profile has 2 expenses.");
}

// This month's payments fall in week 0 (ending 14 August 2010): Everyday's
// rent takes it to 120 − 950, over its limit at once, and the total to
// 2120 + 1500 − 950 − 40 = 2630, its lowest, as it only rises after. Without
// the rent Everyday never goes over, and the lowest is 2120 + 1500 − 40.
TEST(ScenarioAnswer, SaysHowTheLowestPointAndEachAccountsLimitMove)
{
    const Forecast today = forecastCashflow(tight(), kNow);
    ScenarioDraft draft(tight());
    const Result<ScenarioAnswer> unchanged = answerScenario(tight(), today, draft.scenario(), kNow);
    ASSERT_TRUE(unchanged.ok());
    EXPECT_EQ(unchanged.value().withChanges, today);
    EXPECT_EQ(unchanged.value().accountLines, std::vector<QString> { "2 accounts unchanged" });

    draft.setIncluded(kRent, false);
    const Result<ScenarioAnswer> outcome = answerScenario(tight(), today, draft.scenario(), kNow);
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();
    const ScenarioAnswer& answer = outcome.value();
    EXPECT_EQ(answer.lowestToday, "Today: lowest 2630.00, week ending 14 / 08 / 10");
    EXPECT_EQ(
        answer.lowestWithChanges, "With the changes: lowest 3580.00, week ending 14 / 08 / 10");
    EXPECT_EQ(answer.accountLines,
        (std::vector<QString> {
            "Everyday: from 14 / 08 / 10 \u2192 never", "1 account unchanged" }));
}

TEST(ScenarioAnswer, AWhatIfThatDoesNotFitIsRefusedWithItsReason)
{
    const Forecast today = forecastCashflow(tight(), kNow);
    Scenario tooMany;
    for (int k = 0; k < 99; ++k)
        tooMany.additions.push_back({ ListKind::Expenses, entry(F::Weekly, 1, { 2, 8, 2010 }) });
    const Result<ScenarioAnswer> outcome = answerScenario(tight(), today, tooMany, kNow);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.reason(),
        "The what-if adds 99 expenses to 2; a profile holds at most 100 expenses.");
}

} // namespace
} // namespace cashvane
