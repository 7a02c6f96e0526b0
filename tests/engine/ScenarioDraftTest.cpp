/*
 * Checks the what-if draft and the answer it leads to. A ScenarioDraft starts from a profile and
 * keeps edits to entries, entries left out and additions; scenario() turns it into a Scenario
 * holding only what differs from the profile, and fromScenario rebuilds a draft from a saved
 * Scenario or refuses one that does not fit. answerScenario compares a daily forecast of the
 * profile as it is with one of the profile with the scenario applied, and reports the lowest total
 * with its day, each account's first day over its limit before and after, and added entries that
 * never fall due.
 */
#include "engine/scenario/ScenarioDraft.h"
#include "engine/scenario/ScenarioAnswer.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::entry;
using F = FrequencyCode;

using test::kNow;
// An EntryPlace names an entry by its list and its number in that list, counted from 1.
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
    // A fresh draft has no changes; an edit is recorded per field, so changing the amount names
    // only amount, and setting it back removes the change rather than keeping an edit equal to the
    // profile.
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
    // Title, custom title and its switch are not things a what-if changes: setEntry drops them,
    // the entry reads back as the profile's record and the draft stays empty.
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
    // Leaving an entry out hides its edit from the scenario, which lists it only in leaveOut; the
    // draft keeps the edit, and it returns with its amount of 25 once the entry is included again.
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
    // Addition 0 is the weekly expense and addition 1 the one-off income; the draft keeps both in
    // order, but the scenario carries only the included one, with its edited amount of 350.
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

    // The loaded draft gives back the same scenario, with the rent left out and the wages edited;
    // a leaveOut naming expense 3 when the profile has two is refused with a reason naming both
    // counts.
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

// From Monday 14 December 2026, a year on. Everyday holds 500.00 and
// Savings 812.40, neither with an overdraft. The salary of 2000.00 comes into
// Everyday on the 28th, the rent of 1500.00 leaves it on the 1st and an
// insurance of 3000.00 on 10 March. Everyday goes 2500.00 on 28 December,
// 1000.00 on 1 January, up 500.00 a month to 2000.00 on 1 March, then
// −1000.00 on 10 March: over its limit and at its lowest, so the total is at
// its lowest, −187.60, that day. After it, Everyday only rises.
const CalendarTime kDecember = test::at({ 14, 12, 2026 });
const int kYear = 365; // to 14 December 2027
// The insurance is expense 2 of insured(), as the gym is of tight().
const EntryPlace kInsurance { ListKind::Expenses, 2 };

Profile insured()
{
    // Everyday is account 1 and carries all three entries; Savings, account 2, carries none until
    // a case adds one. The yearly insurance began on 10 March 2026, so its next payment is 10
    // March 2027.
    return test::profileWith(
        { chargedTo(entry(F::Monthly, 2000, { 28, 11, 2026 }, std::nullopt, "Wages / Salary"), 1) },
        { chargedTo(entry(F::Monthly, 1500, { 1, 12, 2026 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Yearly, 3000, { 10, 3, 2026 }, std::nullopt, "Insurance"), 1) },
        { account("Everyday", "Bank", 500), account("Savings", "Bank", 812.40f) });
}

RecurringEntry startingOn(RecurringEntry e, test::Date start)
{
    e.startDay = start.day;
    e.startMonth = start.month;
    e.startYear = start.year;
    return e;
}

// Each case applies one change to the draft and gives the expected lowest-point line and account
// lines; the line for today is the same in every case.
struct AnswerCase {
    const char* name;
    void (*change)(ScenarioDraft&);
    const char* lowestWithChanges;
    std::vector<QString> accountLines;

    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }
};

const AnswerCase kAnswers[] = {
    { "NoChange", [](ScenarioDraft&) {}, "With the changes: lowest -187.60 on 10 / 03 / 27",
        { "2 accounts unchanged" } },
    // 1000.00 on 10 March leaves 1000.00: Everyday never goes below the
    // 500.00 it has today.
    { "CheaperInsurance",
        [](ScenarioDraft& d) { d.setEntry(kInsurance, withAmount(d.entry(kInsurance), 1000)); },
        "With the changes: lowest 1312.40 on 14 / 12 / 26",
        { "Everyday: over its limit on 10 / 03 / 27 \u2192 never", "1 account unchanged" } },
    { "RentLeftOut", [](ScenarioDraft& d) { d.setIncluded(kRent, false); },
        "With the changes: lowest 1312.40 on 14 / 12 / 26",
        { "Everyday: over its limit on 10 / 03 / 27 \u2192 never", "1 account unchanged" } },
    // Paid on the 5th, the salary comes after the rent: −1000.00 on 1
    // January, and −2500.00 on 1 April after the insurance.
    { "SalaryOnTheFifth",
        [](ScenarioDraft& d) {
            // -2500.00 on 1 April plus Savings' 812.40 gives the lowest total, -1687.60, while
            // Everyday's first day over its limit moves to 1 January.
            d.setEntry(kWages, startingOn(d.entry(kWages), { 5, 12, 2026 }));
        },
        "With the changes: lowest -1687.60 on 01 / 04 / 27",
        { "Everyday: over its limit on 10 / 03 / 27 \u2192 over its limit on 01 / 01 / 27",
            "1 account unchanged" } },
    // A car of 2600.00 on 20 January: −1600.00 that day, −3600.00 on 10 March.
    { "CarInJanuary",
        [](ScenarioDraft& d) {
            // -3600.00 on 10 March plus 812.40 gives -2787.60, and Everyday's first day over its
            // limit moves to 20 January.
            d.add(ListKind::Expenses, chargedTo(entry(F::OneOff, 2600, { 20, 1, 2027 }), 1));
        },
        "With the changes: lowest -2787.60 on 10 / 03 / 27",
        { "Everyday: over its limit on 10 / 03 / 27 \u2192 over its limit on 20 / 01 / 27",
            "1 account unchanged" } },
    // 1000.00 from Savings on 1 February leaves it at −187.60.
    { "SavingsSpent",
        [](ScenarioDraft& d) {
            // -1000.00 in Everyday plus -187.60 in Savings on 10 March gives the lowest -1187.60;
            // Everyday's first day over is unchanged, so only Savings gets a line.
            d.add(ListKind::Expenses, chargedTo(entry(F::OneOff, 1000, { 1, 2, 2027 }), 2));
        },
        "With the changes: lowest -1187.60 on 10 / 03 / 27",
        { "Savings: never \u2192 over its limit on 01 / 02 / 27", "1 account unchanged" } },
};

class ScenarioAnswerOverAYear : public testing::TestWithParam<AnswerCase> { };

TEST_P(ScenarioAnswerOverAYear, SaysHowTheLowestPointAndEachAccountsFirstDayOverTheLimitMove)
{
    const AnswerCase& c = GetParam();
    // The forecast as it is comes from the unchanged profile and is passed in; the answer's own
    // forecast with the changes must equal forecasting the previewed profile over the same days.
    const DailyForecast today = forecastDays(insured(), kDecember, kYear);
    ScenarioDraft draft(insured());
    c.change(draft);
    const Result<ScenarioAnswer> outcome
        = answerScenario(insured(), today, draft.scenario(), kDecember, kYear);
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();
    const ScenarioAnswer& answer = outcome.value();
    EXPECT_EQ(answer.lowestToday, "Today: lowest -187.60 on 10 / 03 / 27");
    EXPECT_EQ(answer.lowestWithChanges, c.lowestWithChanges);
    EXPECT_EQ(answer.accountLines, c.accountLines);
    EXPECT_EQ(answer.withChanges,
        forecastDays(previewScenario(insured(), draft.scenario()).value(), kDecember, kYear));
}

INSTANTIATE_TEST_SUITE_P(
    Insured, ScenarioAnswerOverAYear, testing::ValuesIn(kAnswers), test::CaseName());

// Over 30 days, to 13 January, the insurance is beyond the horizon: Everyday
// never goes below 500.00 as it is, and the salary on the 5th takes it over
// on 1 January. The car of 20 January is beyond it too.
TEST(ScenarioAnswer, TheChangesAreForecastOverTheDaysOfToday)
{
    // Thirty days from 14 December end on 13 January. With the salary on the 5th, the rent on 1
    // January leaves Everyday at 500.00 - 1500.00 = -1000.00, and with Savings the total at
    // -187.60.
    const DailyForecast today = forecastDays(insured(), kDecember, 30);
    ScenarioDraft draft(insured());
    draft.setEntry(kWages, startingOn(draft.entry(kWages), { 5, 12, 2026 }));
    const Result<ScenarioAnswer> later
        = answerScenario(insured(), today, draft.scenario(), kDecember, 30);
    ASSERT_TRUE(later.ok()) << later.reason().toStdString();
    EXPECT_EQ(later.value().withChanges.last, QDate(2027, 1, 13));
    EXPECT_EQ(later.value().lowestToday, "Today: lowest 1312.40 on 14 / 12 / 26");
    EXPECT_EQ(later.value().lowestWithChanges, "With the changes: lowest -187.60 on 01 / 01 / 27");
    EXPECT_EQ(later.value().accountLines,
        (std::vector<QString> {
            "Everyday: never \u2192 over its limit on 01 / 01 / 27", "1 account unchanged" }));

    ScenarioDraft car(insured());
    car.add(ListKind::Expenses, chargedTo(entry(F::OneOff, 2600, { 20, 1, 2027 }), 1));
    const Result<ScenarioAnswer> beyond
        = answerScenario(insured(), today, car.scenario(), kDecember, 30);
    ASSERT_TRUE(beyond.ok());
    EXPECT_EQ(beyond.value().lowestWithChanges, "With the changes: lowest 1312.40 on 14 / 12 / 26");
    EXPECT_EQ(beyond.value().accountLines, std::vector<QString> { "2 accounts unchanged" });
}

// A gym whose amount is not a number (a damaged file) falls due into
// Everyday on the 15th: Everyday, and so the total, cannot be known, and the
// answer says why rather than show a figure.
TEST(ScenarioAnswer, AnUnknownLineIsSaidToBeUnknownWithItsReason)
{
    Profile withGym = insured();
    // The gym is expense 3 here, after the rent and the insurance.
    withGym.expenses.append(
        chargedTo(entry(F::Monthly, NAN, { 15, 12, 2026 }, std::nullopt, "Gym"), 1));
    const DailyForecast today = forecastDays(withGym, kDecember, kYear);
    const EntryPlace gym { ListKind::Expenses, 3 };
    const QString unknown = "lowest unknown (Everyday: Expense 3 \"Gym\" has an amount that is "
                            "not a number)";

    ScenarioDraft leftOut(withGym);
    // Without the gym the changes are known again, so today's line carries the reason, the changed
    // line a figure, and Everyday's account line reads unknown on the left.
    leftOut.setIncluded(gym, false);
    const Result<ScenarioAnswer> known
        = answerScenario(withGym, today, leftOut.scenario(), kDecember, kYear);
    ASSERT_TRUE(known.ok()) << known.reason().toStdString();
    EXPECT_EQ(known.value().lowestToday, "Today: " + unknown);
    EXPECT_EQ(known.value().lowestWithChanges, "With the changes: lowest -187.60 on 10 / 03 / 27");
    EXPECT_EQ(known.value().accountLines,
        (std::vector<QString> {
            "Everyday: unknown \u2192 over its limit on 10 / 03 / 27", "1 account unchanged" }));

    ScenarioDraft cheaper(withGym);
    // With the gym still in, the cheaper insurance leaves the changes unknown too, and Everyday,
    // unknown both ways, is counted as unchanged.
    cheaper.setEntry(kInsurance, withAmount(cheaper.entry(kInsurance), 1000));
    const Result<ScenarioAnswer> still
        = answerScenario(withGym, today, cheaper.scenario(), kDecember, kYear);
    ASSERT_TRUE(still.ok()) << still.reason().toStdString();
    EXPECT_EQ(still.value().lowestWithChanges, "With the changes: " + unknown);
    EXPECT_EQ(still.value().accountLines, std::vector<QString> { "2 accounts unchanged" });
}

// An entry with no due date pays nothing. One the changes bring is named, so
// that its payments do not drop out of the answer without a word; one the
// profile already has is the Forecast page's to name.
TEST(ScenarioAnswer, AnEntryTheChangesLeaveOffTheCalendarIsNamed)
{
    Profile withOld = insured();
    // A start of 30 February 2026 does not exist, so the profile's own gym is the one entry
    // today's forecast leaves off the calendar; it is not repeated in notCounted.
    withOld.expenses.append(
        chargedTo(entry(F::Monthly, 45, { 30, 2, 2026 }, std::nullopt, "Gym"), 1));
    const DailyForecast today = forecastDays(withOld, kDecember, kYear);
    ASSERT_EQ(today.notOnCalendar.size(), 1u);
    ScenarioDraft draft(withOld);
    draft.setIncluded(kRent, false);
    // The added car's start of 31 February 2027 does not exist either, so it is named; with the
    // rent left out and the car not counted, Everyday never drops below 500.00, giving the lowest
    // 1312.40 on 14 December.
    draft.add(ListKind::Expenses, chargedTo(entry(F::Yearly, 2600, { 31, 2, 2027 }, {}, "Car"), 1));
    const Result<ScenarioAnswer> outcome
        = answerScenario(withOld, today, draft.scenario(), kDecember, kYear);
    ASSERT_TRUE(outcome.ok()) << outcome.reason().toStdString();
    EXPECT_EQ(
        outcome.value().lowestWithChanges, "With the changes: lowest 1312.40 on 14 / 12 / 26");
    EXPECT_EQ(outcome.value().notCounted,
        std::vector<QString> {
            "Expense \"Car\" is not counted: its start date 31/02/2027 does not exist" });

    // Once the addition is left out it is no longer named, so notCounted is empty.
    draft.setAdditionIncluded(0, false);
    const Result<ScenarioAnswer> without
        = answerScenario(withOld, today, draft.scenario(), kDecember, kYear);
    ASSERT_TRUE(without.ok());
    EXPECT_TRUE(without.value().notCounted.empty());
}

TEST(ScenarioAnswer, AWhatIfThatDoesNotFitIsRefusedWithItsReason)
{
    const DailyForecast today = forecastDays(tight(), kNow, kDefaultForecastDays);
    Scenario tooMany;
    // 99 additions to a profile with two expenses would make 101, one past the 100 a profile
    // holds, so the answer is refused with that reason.
    for (int k = 0; k < 99; ++k)
        tooMany.additions.push_back({ ListKind::Expenses, entry(F::Weekly, 1, { 2, 8, 2010 }) });
    const Result<ScenarioAnswer> outcome
        = answerScenario(tight(), today, tooMany, kNow, kDefaultForecastDays);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.reason(),
        "The what-if adds 99 expenses to 2; a profile holds at most 100 expenses.");
}

} // namespace
} // namespace cashvane
