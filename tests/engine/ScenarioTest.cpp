/*
 * Tests how previewScenario applies a what-if to a Profile. The scenario becomes editing commands
 * (scenarioChanges), which run on a copy and give back either the changed profile or a one-line
 * refusal, leaving the given profile as it was. A household of three incomes and four expenses
 * over two accounts is the usual subject. applied() drops the preview's history and saved flag so
 * that comparisons see only records, and refusal() checks the shape of the reason. Parameterised
 * tables cover leaving out each position, changing each changeable field, places the profile does
 * not hold, and forecasts of a tight budget that the scenario moves. Record numbers refer to the
 * profile as given, before any leave-out.
 */
#include "engine/scenario/Scenario.h"
#include "engine/forecast/DailyForecast.h"
#include "model/json/ProfileJson.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/ScenarioPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace cashvane {

// A failing comparison shows the entry as the profile's JSON writes it.
void PrintTo(const RecurringEntry& entry, std::ostream* out)
{
    *out << entryToJson(entry).dump();
}

namespace {

using test::account;
using test::chargedTo;
using test::entry;
using F = FrequencyCode;

using test::kLongAgo;
using test::kNow;

RecurringEntry wages()
{
    return chargedTo(
        entry(F::Weekly, 500.0f, kLongAgo, test::Date { 31, 12, 2012 }, "Wages / Salary"), 1);
}

// Income 2. Given no title, its edit shows in history as "Other.." (see
// BecomesTheEditingCommandsThatMakeIt), even though a custom title is set.
RecurringEntry stall()
{
    RecurringEntry e = chargedTo(entry(F::Fortnightly, 80.0f, kLongAgo), 0, 1);
    e.useCustom = 1;
    e.customTitle = "Weekend market stall";
    return e;
}

RecurringEntry interest()
{
    return chargedTo(entry(F::Monthly, 5.0f, kLongAgo, std::nullopt, "Interest"), 2);
}

RecurringEntry rent()
{
    return chargedTo(entry(F::Weekly, 120.0f, kLongAgo, std::nullopt, "Rent/Mortgage"), 1);
}

RecurringEntry phone()
{
    return chargedTo(
        entry(F::Monthly, 40.0f, kLongAgo, test::Date { 31, 12, 2011 }, "Telephone"), 1);
}

RecurringEntry gym()
{
    return chargedTo(entry(F::Weekly, 10.0f, kLongAgo, std::nullopt, "Gym"), 0, 1);
}

RecurringEntry insurance()
{
    return chargedTo(entry(F::Yearly, 300.0f, kLongAgo, std::nullopt, "Insurance"), 2);
}

// Three income sources and four expenses over two accounts.
Profile household()
{
    // Incomes are wages, stall and interest; expenses are rent, phone, gym and insurance, numbered
    // from 1 in that order.
    Profile profile = test::profileWith({ wages(), stall(), interest() },
        { rent(), phone(), gym(), insurance() },
        { account("Main", "First Bank", 100.0f),
            account("Savings", "First Bank", 1000.0f, 50.0f) });
    profile.profileName = "Household";
    return profile;
}

std::vector<RecurringEntry> entriesIn(const RecordList<RecurringEntry>& list)
{
    // A plain vector of the list's records, so that EXPECT_EQ can compare it against braced lists
    // and print each entry through PrintTo above.
    return { list.begin(), list.end() };
}

// The profile with its two lists of entries replaced.
Profile withEntries(Profile profile, const std::vector<RecurringEntry>& incomes,
    const std::vector<RecurringEntry>& expenses)
{
    // Records are appended in the order given and numbered from 1. Accounts, name and history stay
    // those of the profile passed in by value.
    profile.incomes.clear();
    for (const RecurringEntry& e : incomes)
        profile.incomes.append(e);
    profile.expenses.clear();
    for (const RecurringEntry& e : expenses)
        profile.expenses.append(e);
    return profile;
}

// The records the scenario makes, in the profile it was given, or an empty
// profile and a failure if it was refused. The preview's own history lines
// are the business of PreviewWritesTheEditingCommandsLines.
Profile applied(const Profile& profile, const Scenario& scenario)
{
    // ADD_FAILURE records the refusal without stopping the test, and the empty profile then makes
    // the caller's comparison fail as well.
    const Result<Profile> outcome = previewScenario(profile, scenario);
    if (!outcome.ok()) {
        ADD_FAILURE() << "refused: " << outcome.reason().toStdString();
        return {};
    }
    Profile records = outcome.value();
    // The preview writes a history line for each command and marks the profile unsaved. Copying
    // both back from the input leaves only differences in records for EXPECT_EQ to see.
    records.history = profile.history;
    records.profileSaved = profile.profileSaved;
    return records;
}

// The refusal of a scenario the profile cannot take, checked to be one line
// and to leave no profile.
std::string refusal(const Profile& profile, const Scenario& scenario)
{
    const Result<Profile> outcome = previewScenario(profile, scenario);
    // An accepted scenario gives an empty string, which no expected refusal equals.
    if (outcome.ok()) {
        ADD_FAILURE() << "not refused";
        return {};
    }
    EXPECT_FALSE(outcome.reason().isEmpty());
    EXPECT_FALSE(outcome.reason().contains(u'\n'));
    return outcome.reason().toStdString();
}

using test::expense;
using test::income;

// Only amount is named, so the rest of values stays at its defaults and is ignored.
EntryChange amountOf(EntryPlace place, float amount)
{
    RecurringEntry values;
    values.amount = amount;
    return { place, values, { "amount" } };
}

using test::withAmount;

// Leaving out one entry removes it and closes the gap; nothing else changes.
struct LeaveOutCase {
    const char* name;
    EntryPlace place;
    std::vector<RecurringEntry> incomes;
    std::vector<RecurringEntry> expenses;

    friend void PrintTo(const LeaveOutCase& c, std::ostream* out) { *out << c.name; }
};

// Each row lists the household's entries minus the one left out, in their original order.
const LeaveOutCase kLeaveOuts[] = {
    { "FirstIncome", income(1), { stall(), interest() }, { rent(), phone(), gym(), insurance() } },
    { "MiddleIncome", income(2), { wages(), interest() }, { rent(), phone(), gym(), insurance() } },
    { "LastIncome", income(3), { wages(), stall() }, { rent(), phone(), gym(), insurance() } },
    { "FirstExpense", expense(1), { wages(), stall(), interest() },
        { phone(), gym(), insurance() } },
    { "MiddleExpense", expense(2), { wages(), stall(), interest() },
        { rent(), gym(), insurance() } },
    { "LastExpense", expense(4), { wages(), stall(), interest() }, { rent(), phone(), gym() } },
};

class ScenarioLeaveOut : public testing::TestWithParam<LeaveOutCase> { };

TEST_P(ScenarioLeaveOut, RemovesTheEntryAndKeepsTheRestInOrder)
{
    const LeaveOutCase& c = GetParam();
    const Profile changed = applied(household(), Scenario { { c.place }, {}, {} });
    EXPECT_EQ(entriesIn(changed.incomes), c.incomes);
    EXPECT_EQ(entriesIn(changed.expenses), c.expenses);
    // The whole-profile comparison also covers the accounts, the name and the list left untouched.
    EXPECT_EQ(changed, withEntries(household(), c.incomes, c.expenses));
}

INSTANTIATE_TEST_SUITE_P(
    ScenarioEntries, ScenarioLeaveOut, testing::ValuesIn(kLeaveOuts), test::CaseName());

// The values a change takes its fields from: every field differs from those
// of the entries the cases change.
RecurringEntry donor()
{
    RecurringEntry e;
    e.title = "Donor";
    e.customTitle = "Donor's own";
    e.useCustom = 1;
    e.frequency = F::Yearly;
    e.startDay = 2;
    e.startMonth = 3;
    e.startYear = 2011;
    e.endDay = 4;
    e.endMonth = 5;
    e.endYear = 2013;
    e.noEndDate = 1;
    e.bankIndex = 2;
    e.paidInCash = 1;
    e.amount = 777.25f;
    return e;
}

// A changeable field, and what changing it from the donor does to an entry.
struct FieldCase {
    const char* name;
    void (*change)(RecurringEntry&);

    friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }
};

// Each lambda writes donor()'s value for that one field. name must match an entry of
// kChangeableEntryFields, as TheFieldTableCoversEveryChangeableField checks.
const FieldCase kFields[] = {
    { "amount", [](RecurringEntry& e) { e.amount = 777.25f; } },
    { "frequency", [](RecurringEntry& e) { e.frequency = F::Yearly; } },
    { "startDay", [](RecurringEntry& e) { e.startDay = 2; } },
    { "startMonth", [](RecurringEntry& e) { e.startMonth = 3; } },
    { "startYear", [](RecurringEntry& e) { e.startYear = 2011; } },
    { "endDay", [](RecurringEntry& e) { e.endDay = 4; } },
    { "endMonth", [](RecurringEntry& e) { e.endMonth = 5; } },
    { "endYear", [](RecurringEntry& e) { e.endYear = 2013; } },
    { "noEndDate", [](RecurringEntry& e) { e.noEndDate = 1; } },
    { "bankIndex", [](RecurringEntry& e) { e.bankIndex = 2; } },
    { "paidInCash", [](RecurringEntry& e) { e.paidInCash = 1; } },
};

class ScenarioChangeField : public testing::TestWithParam<FieldCase> { };

TEST_P(ScenarioChangeField, SetsThatFieldAloneOfTheEntry)
{
    const FieldCase& c = GetParam();
    // Income 1 is wages and expense 2 is phone, so each field is tried in both lists.
    for (const EntryPlace place : { income(1), expense(2) }) {
        const Profile original = household();
        const bool isIncome = place.list == ListKind::Incomes;
        RecurringEntry expected = isIncome ? wages() : phone();
        c.change(expected);
        // Guards the table: if donor's value equalled the entry's own, the test would pass without
        // changing anything.
        ASSERT_NE(expected, isIncome ? wages() : phone()) << "the case changes nothing";

        const Profile changed
            = applied(original, Scenario { {}, { { place, donor(), { c.name } } }, {} });
        // overwrite takes the place's 1-based record number.
        Profile wanted = original;
        (isIncome ? wanted.incomes : wanted.expenses).overwrite(place.index, expected);
        EXPECT_EQ(changed, wanted) << listName(place.list).toStdString();
        EXPECT_EQ((isIncome ? changed.incomes : changed.expenses).record(place.index), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScenarioFields, ScenarioChangeField, testing::ValuesIn(kFields), test::CaseName());

TEST(Scenario, TheFieldTableCoversEveryChangeableField)
{
    // Set equality fails both for a changeable field that has no row and for a row that names a
    // field which cannot be changed.
    std::set<std::string> tested;
    for (const FieldCase& c : kFields)
        tested.insert(c.name);
    const std::set<std::string> changeable(
        kChangeableEntryFields.begin(), kChangeableEntryFields.end());
    EXPECT_EQ(tested, changeable);
}

TEST(Scenario, ChangingEveryFieldLeavesTheTitlesAlone)
{
    const EntryChange change { expense(2), donor(),
        { kChangeableEntryFields.begin(), kChangeableEntryFields.end() } };
    // Every changeable field comes from donor, but title, customTitle and useCustom stay phone's:
    // "Telephone", empty and 0. changedEntry must agree with what the preview does inside the
    // list.
    RecurringEntry expected = donor();
    expected.title = "Telephone";
    expected.customTitle = "";
    expected.useCustom = 0;
    EXPECT_EQ(changedEntry(phone(), change), expected);
    const Profile changed = applied(household(), Scenario { {}, { change }, {} });
    EXPECT_EQ(entriesIn(changed.expenses),
        (std::vector<RecurringEntry> { rent(), expected, gym(), insurance() }));
}

TEST(Scenario, ChangesToOneEntryApplyInTurn)
{
    RecurringEntry start;
    start.startDay = 9;
    // Three changes to income 2 run in turn: amount 90, then 95, then startDay 9. The later amount
    // wins, and the startDay is added on top of it.
    const Scenario scenario { {},
        { amountOf(income(2), 90.0f), amountOf(income(2), 95.0f),
            { income(2), start, { "startDay" } } },
        {} };
    RecurringEntry expected = withAmount(stall(), 95.0f);
    expected.startDay = 9;
    EXPECT_EQ(applied(household(), scenario).incomes.record(2), expected);
}

// A what-if becomes the editing commands that make it, in the order they
// run: the edits, the removals highest number first, then the additions. The
// preview runs exactly those on a copy, each writing its history line.
TEST(Scenario, BecomesTheEditingCommandsThatMakeIt)
{
    const RecurringEntry bonus = entry(F::OneOff, 1000.0f, { 1, 12, 2010 }, std::nullopt, "Bonus");
    const Scenario scenario { { expense(1), expense(3) }, { amountOf(income(2), 90.0f) },
        { { ListKind::Incomes, bonus } } };
    // Removals run highest number first. Removing expense 3 (gym) before expense 1 (rent) keeps
    // number 1 naming rent, so both numbers still refer to the profile as given.
    const ChangeList expected { EntryEdit { ListKind::Incomes, 2, withAmount(stall(), 90.0f) },
        RecordRemoval { ListKind::Expenses, 3 }, RecordRemoval { ListKind::Expenses, 1 },
        EntryAddition { ListKind::Incomes, bonus } };
    const Result<ChangeList> made = scenarioChanges(household(), scenario);
    ASSERT_TRUE(made.ok()) << made.reason().toStdString();
    EXPECT_EQ(made.value(), expected);

    Profile byHand = household();
    // applyChanges returns 4 here, the number of commands in expected, and leaves byHand equal to
    // the preview's result, history lines included.
    EXPECT_EQ(applyChanges(byHand, expected, kPreviewTime), 4);
    const Result<Profile> preview = previewScenario(household(), scenario);
    ASSERT_TRUE(preview.ok());
    EXPECT_EQ(preview.value(), byHand);
    const HistoryLog& lines = preview.value().history;
    // History entry 1 is the newest line: the addition ran last and the edit ran first.
    EXPECT_EQ(lines.entry(4).actionText, "Edit Income: Other..");
    EXPECT_EQ(lines.entry(3).actionText, "Delete Expense: Gym");
    EXPECT_EQ(lines.entry(2).actionText, "Delete Expense: Rent/Mortgage");
    EXPECT_EQ(lines.entry(1).actionText, "Add Income: Bonus");
    // The preview leaves the profile marked unsaved.
    EXPECT_FALSE(preview.value().profileSaved);
}

TEST(Scenario, AdditionsComeAfterTheEntriesInTheirOrder)
{
    const RecurringEntry bonus = entry(F::OneOff, 1000.0f, { 1, 12, 2010 }, std::nullopt, "Bonus");
    const RecurringEntry loan
        = chargedTo(entry(F::Monthly, 320.0f, kLongAgo, std::nullopt, "Car Loan"), 1);
    const RecurringEntry rebate = entry(F::Yearly, 45.0f, kLongAgo, std::nullopt, "Rebate");
    const Scenario scenario { {}, {},
        { { ListKind::Incomes, bonus }, { ListKind::Expenses, loan },
            { ListKind::Incomes, rebate } } };
    // Each addition goes to the end of its own list, in scenario order: bonus and rebate after
    // interest, and loan after insurance.
    EXPECT_EQ(applied(household(), scenario),
        withEntries(household(), { wages(), stall(), interest(), bonus, rebate },
            { rent(), phone(), gym(), insurance(), loan }));
}

TEST(Scenario, AdditionsComeAfterTheEntriesLeftOutAreGone)
{
    const RecurringEntry bonus = entry(F::OneOff, 1000.0f, { 1, 12, 2010 }, std::nullopt, "Bonus");
    const Scenario scenario { { income(1), income(3) }, {}, { { ListKind::Incomes, bonus } } };
    // Leaving out incomes 1 and 3 leaves stall alone, and bonus follows it.
    EXPECT_EQ(entriesIn(applied(household(), scenario).incomes),
        (std::vector<RecurringEntry> { stall(), bonus }));
}

// Income k has amount k, so a record's amount tells which original position it came from.
Profile withIncomes(int count)
{
    Profile profile = household();
    profile.incomes.clear();
    for (int k = 1; k <= count; ++k)
        profile.incomes.append(withAmount(wages(), static_cast<float>(k)));
    return profile;
}

std::vector<ScenarioAddition> incomesToAdd(int count)
{
    // count identical incomes, each the stall at 1000.
    return std::vector<ScenarioAddition>(
        static_cast<std::size_t>(count), { ListKind::Incomes, withAmount(stall(), 1000.0f) });
}

TEST(Scenario, AdditionsUpToAHundredEntriesAreMade)
{
    // 98 + 2 = 100, the most a list may hold, so both additions land at 99 and 100.
    const Profile changed = applied(withIncomes(98), Scenario { {}, {}, incomesToAdd(2) });
    ASSERT_EQ(changed.incomeCount(), 100);
    EXPECT_EQ(changed.incomes.record(98), withAmount(wages(), 98.0f));
    EXPECT_EQ(changed.incomes.record(99), withAmount(stall(), 1000.0f));
    EXPECT_EQ(changed.incomes.record(100), withAmount(stall(), 1000.0f));
}

TEST(Scenario, AdditionsPastAHundredEntriesAreRefused)
{
    // 99 + 2 = 101 is refused, and the reason gives both counts.
    EXPECT_EQ(refusal(withIncomes(99), Scenario { {}, {}, incomesToAdd(2) }),
        "The what-if adds 2 incomes to 99; a profile holds at most 100 incomes.");

    Profile fullOfExpenses = household();
    // The household has 4 expenses, and 96 gyms bring it to exactly 100.
    for (int k = fullOfExpenses.expenseCount(); k < 100; ++k)
        fullOfExpenses.expenses.append(gym());
    EXPECT_EQ(refusal(fullOfExpenses, Scenario { {}, {}, { { ListKind::Expenses, rent() } } }),
        "The what-if adds 1 expenses to 100; a profile holds at most 100 expenses.");
}

TEST(Scenario, EntriesLeftOutMakeRoomForAdditions)
{
    // Two leave-outs free two places: 100 − 2 + 2 = 100. Record 1 now holds old income 2 (amount
    // 2), record 98 holds old income 100, and the additions fill 99 and 100.
    const Profile changed
        = applied(withIncomes(100), Scenario { { income(1), income(50) }, {}, incomesToAdd(2) });
    ASSERT_EQ(changed.incomeCount(), 100);
    EXPECT_EQ(changed.incomes.record(1), withAmount(wages(), 2.0f));
    EXPECT_EQ(changed.incomes.record(98), withAmount(wages(), 100.0f));
    EXPECT_EQ(changed.incomes.record(100), withAmount(stall(), 1000.0f));
}

// An entry left out twice goes once, so it makes room for one addition, not
// two: every addition is made or the scenario is refused.
TEST(Scenario, AnEntryLeftOutTwiceMakesRoomForOneAddition)
{
    // Income 7 named twice counts once: 100 − 1 = 99, and 99 + 2 = 101 is refused.
    EXPECT_EQ(refusal(withIncomes(100), Scenario { { income(7), income(7) }, {}, incomesToAdd(2) }),
        "The what-if adds 2 incomes to 99; a profile holds at most 100 incomes.");

    // With one addition, 99 + 1 = 100 fits, and record 7 now holds old income 8.
    const Profile changed
        = applied(withIncomes(100), Scenario { { income(7), income(7) }, {}, incomesToAdd(1) });
    ASSERT_EQ(changed.incomeCount(), 100);
    EXPECT_EQ(changed.incomes.record(7), withAmount(wages(), 8.0f));
    EXPECT_EQ(changed.incomes.record(100), withAmount(stall(), 1000.0f));
}

TEST(Scenario, AnEntryChangedAndLeftOutIsGone)
{
    for (const bool alsoChangeTheGym : { false, true }) {
        // Expense 2 is both changed and left out, so its change leaves no trace. With
        // alsoChangeTheGym, gym's change still lands although gym moves from number 3 to number 2.
        Scenario scenario { { expense(2) }, { amountOf(expense(2), 1.0f) }, {} };
        if (alsoChangeTheGym)
            scenario.changes.push_back(amountOf(expense(3), 11.0f));
        const Profile changed = applied(household(), scenario);
        EXPECT_EQ(entriesIn(changed.expenses),
            (std::vector<RecurringEntry> {
                rent(), alsoChangeTheGym ? withAmount(gym(), 11.0f) : gym(), insurance() }));
        EXPECT_EQ(changed.incomes, household().incomes);
    }
}

TEST(Scenario, AnEntryLeftOutTwiceGoesOnce)
{
    // Phone, expense 2, is removed once, leaving rent, gym and insurance.
    const Profile changed = applied(household(), Scenario { { expense(2), expense(2) }, {}, {} });
    EXPECT_EQ(
        entriesIn(changed.expenses), (std::vector<RecurringEntry> { rent(), gym(), insurance() }));
    EXPECT_EQ(changed.incomes, household().incomes);
}

// Whatever the order of the leave-outs, the numbers are those of the profile
// the scenario was made for.
TEST(Scenario, LeaveOutsInAnyOrderRemoveTheEntriesTheyName)
{
    const std::array<EntryPlace, 5> places
        = { income(1), income(3), expense(1), expense(3), expense(4) };
    // Every ordering of the five indexes into places, 5! = 120 of them, must leave only stall
    // among the incomes and only phone among the expenses.
    std::array<std::size_t, 5> order = { 0, 1, 2, 3, 4 };
    int orders = 0;
    do {
        Scenario scenario;
        for (const std::size_t i : order)
            scenario.leaveOut.push_back(places[i]);
        const Profile changed = applied(household(), scenario);
        EXPECT_EQ(changed, withEntries(household(), { stall() }, { phone() }))
            << "order " << order[0] << order[1] << order[2] << order[3] << order[4];
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
}

TEST(Scenario, ChangesNameEntriesByTheirNumbersBeforeAnyIsLeftOut)
{
    // Leaving out expenses 2 and 1 removes phone and rent. The changes still name insurance as 4
    // and gym as 3, so the result is gym at 12.5, then insurance at 333.
    const Scenario scenario { { expense(2), expense(1) },
        { amountOf(expense(4), 333.0f), amountOf(expense(3), 12.5f) }, {} };
    EXPECT_EQ(entriesIn(applied(household(), scenario).expenses),
        (std::vector<RecurringEntry> {
            withAmount(gym(), 12.5f), withAmount(insurance(), 333.0f) }));
}

// A place the profile (3 incomes, 4 expenses) does not hold.
struct PlaceCase {
    const char* name;
    EntryPlace place;
    const char* refusal;

    friend void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }
};

// Each bad place is refused with its number and the size of its list; an account place gets a
// message of its own.
const PlaceCase kPlaces[] = {
    { "IncomeZero", income(0),
        "The what-if names incomes number 0, but the profile has 3 incomes." },
    { "IncomePastTheLast", income(4),
        "The what-if names incomes number 4, but the profile has 3 incomes." },
    { "IncomeNegative", income(-1),
        "The what-if names incomes number -1, but the profile has 3 incomes." },
    { "ExpenseZero", expense(0),
        "The what-if names expenses number 0, but the profile has 4 expenses." },
    { "ExpensePastTheLast", expense(5),
        "The what-if names expenses number 5, but the profile has 4 expenses." },
    { "ExpenseFarPast", expense(101),
        "The what-if names expenses number 101, but the profile has 4 expenses." },
    { "AnAccount", { ListKind::Accounts, 1 },
        "A what-if changes only income sources and expenses." },
};

class ScenarioPlaces : public testing::TestWithParam<PlaceCase> { };

TEST_P(ScenarioPlaces, ALeaveOutOfAPlaceTheProfileDoesNotHoldIsRefused)
{
    const PlaceCase& c = GetParam();
    // The bad place follows a valid leave-out, so a valid first item does not hide the check.
    EXPECT_EQ(refusal(household(), Scenario { { income(1), c.place }, {}, {} }), c.refusal);
}

TEST_P(ScenarioPlaces, AChangeOfAPlaceTheProfileDoesNotHoldIsRefused)
{
    const PlaceCase& c = GetParam();
    // The bad place is the second change, with a valid leave-out, change and addition around it.
    EXPECT_EQ(refusal(household(),
                  Scenario { { expense(1) }, { amountOf(income(2), 1.0f), amountOf(c.place, 1.0f) },
                      { { ListKind::Incomes, wages() } } }),
        c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    ScenarioRefused, ScenarioPlaces, testing::ValuesIn(kPlaces), test::CaseName());

TEST(Scenario, AnAdditionToTheAccountsIsRefused)
{
    EXPECT_EQ(refusal(household(), Scenario { {}, {}, { { ListKind::Accounts, wages() } } }),
        "A what-if adds only income sources and expenses.");
}

// An entry that ends before it starts is no one's intent: a change or an
// addition that makes one is refused, naming it and both dates. An end on
// the start date itself, or a change of some other field, is no such thing.
TEST(Scenario, AnEndBeforeTheStartIsRefused)
{
    // Starts on 1 February 2010 and ends on 15 January 1900.
    const RecurringEntry early
        = entry(F::Monthly, 50.0f, { 1, 2, 2010 }, test::Date { 15, 1, 1900 }, "Gym");
    const std::vector<std::string> dates { "startDay", "startMonth", "startYear", "endDay",
        "endMonth", "endYear", "noEndDate" };
    // "change 2" and "addition 2" count from 1 within their own lists, and dates appear as
    // dd/mm/yyyy.
    EXPECT_EQ(
        refusal(household(),
            Scenario { {}, { amountOf(income(1), 90.0f), { expense(3), early, dates } }, {} }),
        "The what-if's change 2 ends \"Gym\" on 15/01/1900, before it starts on 01/02/2010.");
    // The default first addition passes the check, and only the second one is named.
    EXPECT_EQ(
        refusal(household(),
            Scenario { {}, {}, { { ListKind::Incomes, {} }, { ListKind::Expenses, early } } }),
        "The what-if's addition 2 ends \"Gym\" on 15/01/1900, before it starts on 01/02/2010.");

    // Ending on its own start date is accepted whether it comes by change or by addition, and a
    // change that leaves the dates alone is accepted too.
    const RecurringEntry sameDay
        = entry(F::OneOff, 50.0f, { 1, 2, 2010 }, test::Date { 1, 2, 2010 });
    EXPECT_TRUE(previewScenario(household(),
        Scenario { {}, { { expense(3), sameDay, dates } }, { { ListKind::Expenses, sameDay } } })
                    .ok());
    EXPECT_TRUE(
        previewScenario(household(), Scenario { {}, { amountOf(expense(3), 1.0f) }, {} }).ok());
}

TEST(Scenario, AFieldThatCannotBeChangedIsRefused)
{
    struct Case {
        std::vector<std::string> fields;
        const char* refusal;
    };
    // An unknown name refuses the change whether it comes first or second in the list. Names are
    // case-sensitive, and even an empty name is reported.
    const Case cases[] = {
        { { "title" }, "A what-if cannot change the field \"title\" of an entry." },
        { { "customTitle" }, "A what-if cannot change the field \"customTitle\" of an entry." },
        { { "useCustom" }, "A what-if cannot change the field \"useCustom\" of an entry." },
        { { "amount", "Amount" }, "A what-if cannot change the field \"Amount\" of an entry." },
        { { "balance", "amount" }, "A what-if cannot change the field \"balance\" of an entry." },
        { { "" }, "A what-if cannot change the field \"\" of an entry." },
    };
    for (const Case& c : cases) {
        const Scenario scenario { {}, { { income(1), donor(), c.fields } }, {} };
        EXPECT_EQ(refusal(household(), scenario), c.refusal) << c.fields.front();
    }
}

TEST(Scenario, AnEmptyScenarioChangesNothing)
{
    const Scenario empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.size(), 0);
    const Profile original = household();
    const Profile changed = applied(original, empty);
    EXPECT_EQ(changed, original);
    // The forecast of the unchanged copy matches the original's too.
    EXPECT_EQ(forecastDays(changed, kNow, kDefaultForecastDays),
        forecastDays(original, kNow, kDefaultForecastDays));
}

TEST(Scenario, TheProfileGivenIsLeftAsItWas)
{
    const Profile original = household();
    Profile given = household();
    // size counts leave-outs, changes and additions: 2 + 2 + 1 = 5. Incomes go from 3 to 2, and
    // expenses go from 4 to 3 and back to 4.
    const Scenario scenario { { income(2), expense(4) },
        { amountOf(income(1), 1.0f), { expense(1), donor(), { "frequency", "bankIndex" } } },
        { { ListKind::Expenses, donor() } } };
    EXPECT_EQ(scenario.size(), 5);
    EXPECT_FALSE(scenario.isEmpty());
    const Profile changed = applied(given, scenario);
    EXPECT_EQ(given, original);
    EXPECT_NE(changed, original);
    EXPECT_EQ(changed.incomeCount(), 2);
    EXPECT_EQ(changed.expenseCount(), 4);
}

TEST(Scenario, ListsAreNamedAsTheJsonNamesThem)
{
    // These are the same names the JSON form uses for its list member.
    EXPECT_EQ(listName(ListKind::Incomes), "incomes");
    EXPECT_EQ(listName(ListKind::Expenses), "expenses");
}

// One account of 100, no overdraft; wages of 50 a week against rent of 60
// and a phone of 20 a week, all through the account and all paid on Fridays,
// as they began on Friday 1 January 2010. From Wednesday 11 August 2010 to
// the same day a year on, 52 Fridays from 13 August 2010 to 5 August 2011
// each take 30 away: 10 after the third, −20 after the fourth (3 September)
// and −1460 after the last.
Profile tightBudget()
{
    return test::profileWith({ chargedTo(entry(F::Weekly, 50.0f, kLongAgo), 1) },
        { chargedTo(entry(F::Weekly, 60.0f, kLongAgo), 1),
            chargedTo(entry(F::Weekly, 20.0f, kLongAgo), 1) },
        { account("Main", "", 100.0f) });
}

struct ForecastCase {
    const char* name;
    Scenario scenario;
    // Amounts are in cents: AsItIs starts at 100 + 50 − 60 − 20 = 70 on the first Friday, hence
    // 7000.
    Cents firstFriday;
    Cents lowest; // the account's, which is the total's too
    QDate lowestDate;
    // With no overdraft, this is the first Friday the balance falls below zero: 3 September as it
    // is, 22 October without the phone.
    std::optional<QDate> firstDayOverLimit;
    Cents end;

    friend void PrintTo(const ForecastCase& c, std::ostream* out) { *out << c.name; }
};

// The lowest date falls on today when the balance never drops below today's 100.
const QDate kToday(2010, 8, 11);
const QDate kLastFriday(2011, 8, 5);

// Each week moves the balance by a fixed step, so the end is 100 + 52 × step. A step of −30 gives
// −1460 (−146000 cents), +30 gives 1660, −10 gives −420, 0 keeps 100, and +10 gives 620.
const ForecastCase kForecasts[] = {
    { "AsItIs", {}, 7000, -146000, kLastFriday, QDate(2010, 9, 3), -146000 },
    // +30 a week: never below the 100 of today.
    { "WithoutTheRent", { { expense(1) }, {}, {} }, 13000, 10000, kToday, std::nullopt, 166000 },
    // −10 a week: 0 after the tenth Friday, −10 after the eleventh, 22 October.
    { "WithoutThePhone", { { expense(2) }, {}, {} }, 9000, -42000, kLastFriday, QDate(2010, 10, 22),
        -42000 },
    // Rent of 30: the balance stays at 100, first reached today.
    { "WithCheaperRent", { {}, { amountOf(expense(1), 30.0f) }, {} }, 10000, 10000, kToday,
        std::nullopt, 10000 },
    // A second income of 40 a week: +10 a week.
    { "WithASecondJob",
        { {}, {}, { { ListKind::Incomes, chargedTo(entry(F::Weekly, 40.0f, kLongAgo), 1) } } },
        11000, 10000, kToday, std::nullopt, 62000 },
};

class ScenarioForecast : public testing::TestWithParam<ForecastCase> { };

TEST_P(ScenarioForecast, TheScenarioMovesTheForecast)
{
    const ForecastCase& c = GetParam();
    const DailyForecast f
        = forecastDays(applied(tightBudget(), c.scenario), kNow, kDefaultForecastDays);
    // 52 days, running from 13 August 2010 to 5 August 2011: the Fridays on which the entries
    // fall.
    ASSERT_EQ(f.days.size(), 52u);
    ASSERT_EQ(f.accounts.size(), 1u);
    EXPECT_EQ(f.days.front().date, QDate(2010, 8, 13));
    EXPECT_EQ(f.days.front().total, c.firstFriday);
    EXPECT_EQ(f.days.back().date, kLastFriday);
    // With a single account, its line and the total line must agree.
    for (const LineOutlook* line : { &f.accounts[0], &f.total }) {
        SCOPED_TRACE(line->name.toStdString());
        EXPECT_EQ(line->lowest, c.lowest);
        EXPECT_EQ(line->lowestDate, c.lowestDate);
        EXPECT_EQ(line->end, c.end);
    }
    EXPECT_EQ(f.accounts[0].firstDayOverLimit, c.firstDayOverLimit);
}

INSTANTIATE_TEST_SUITE_P(
    ScenarioTightBudget, ScenarioForecast, testing::ValuesIn(kForecasts), test::CaseName());

} // namespace
} // namespace cashvane
