/*
 * Tests how found recurring series become import rows, how ticked and edited rows become plan
 * additions, and how those additions and a bank balance become one change list. findings() feeds
 * initialRows, and the edited rows then feed importScenario, with the account index that takes the
 * entries. importChanges checks the scenario against the profile and refuses it once the entry
 * limit would be passed. The fixture applies the changes to a ProfileDocument as one undo step and
 * undoes them.
 */
#include "engine/import/ImportChanges.h"
#include "session/ProfileDocument.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using F = FrequencyCode;

// The amount is given in cents and stored in units, so 180000 becomes 1800.00. The start date is
// passed as day, month and year.
RecurringEntry planned(F frequency, Cents amount, QDate start, const char* name)
{
    RecurringEntry e = test::entry(frequency, static_cast<float>(amount) / 100.0f,
        { start.day(), start.month(), start.year() });
    e.useCustom = 1;
    e.customTitle = QString::fromLatin1(name);
    return e;
}

FoundSeries series(ListKind list, const char* name, Cycle cycle, Cents amount,
    std::vector<RecurringEntry> entries, bool inPlan = false)
{
    FoundSeries s;
    s.list = list;
    s.name = QString::fromLatin1(name);
    s.cycle = cycle;
    s.amount = amount;
    // A series with no entries counts as ended, as the gym below does, and the test expects its
    // row to start unticked.
    s.active = !entries.empty();
    s.entries = std::move(entries);
    // Marks the series as already held at the first place of its list, which leaves its row
    // unticked.
    if (inPlan)
        s.inPlan = EntryPlace { list, 1 };
    return s;
}

// Wages the plan holds already, a phone bill and a quarterly water bill it
// lacks, and a gym that ended.
RecurringFindings findings()
{
    RecurringFindings f;
    f.found = {
        series(ListKind::Incomes, "Wages", Cycle::Monthly, 180000,
            { planned(F::Monthly, 180000, { 2026, 3, 25 }, "Wages") }, true),
        series(ListKind::Expenses, "Phone", Cycle::Monthly, 2500,
            { planned(F::Monthly, 2500, { 2026, 3, 12 }, "Phone") }),
        series(ListKind::Expenses, "Water", Cycle::Quarterly, 9000,
            { planned(F::Yearly, 9000, { 2025, 6, 1 }, "Water"),
                planned(F::Yearly, 9000, { 2025, 9, 1 }, "Water"),
                planned(F::Yearly, 9000, { 2025, 12, 1 }, "Water"),
                planned(F::Yearly, 9000, { 2026, 3, 1 }, "Water") }),
        series(ListKind::Expenses, "Gym", Cycle::Monthly, 3000, {}),
    };
    return f;
}

TEST(ImportRows, TickEverySeriesThePlanLacksThatCanBeImported)
{
    const std::vector<ImportRow> rows = initialRows(findings());
    // Only Phone and Water start ticked, because the wages are in the plan already and the gym has
    // ended.
    EXPECT_EQ(rows,
        (std::vector<ImportRow> { { false, "Wages", 180000 }, { true, "Phone", 2500 },
            { true, "Water", 9000 }, { false, "Gym", 3000 } }));
}

// The titles, amounts and accounts of the additions, "Phone 25.00 @2".
QStringList additions(const Scenario& scenario)
{
    QStringList texts;
    for (const ScenarioAddition& addition : scenario.additions) {
        // Prefixes + for incomes and - for expenses, then writes the amount in units with two
        // decimals, then the bank index.
        texts << QStringLiteral("%1%2 %3 @%4")
                     .arg(
                         addition.list == ListKind::Incomes ? "+" : "-", addition.entry.customTitle)
                     .arg(static_cast<double>(addition.entry.amount), 0, 'f', 2)
                     .arg(addition.entry.bankIndex);
    }
    return texts;
}

TEST(ImportRows, TickedRowsAddTheirEntriesAsEdited)
{
    std::vector<ImportRow> rows = initialRows(findings());
    rows[1].name = QStringLiteral("Mobile phone");
    rows[2].amount = 9550;
    rows[0].ticked = true; // the user wants the wages twice
    // The new name reaches the phone's single entry, and 95.50 reaches all four water entries. The
    // ticked wages are added again although the plan holds them, and every entry takes account 2.
    EXPECT_EQ(additions(importScenario(findings(), rows, 2)),
        (QStringList { "+Wages 1800.00 @2", "-Mobile phone 25.00 @2", "-Water 95.50 @2",
            "-Water 95.50 @2", "-Water 95.50 @2", "-Water 95.50 @2" }));
}

TEST(ImportRows, AnUntickedOrBlankNamedRowKeepsTheFoundEntry)
{
    std::vector<ImportRow> rows = initialRows(findings());
    rows[1].name = QStringLiteral("   ");
    rows[2].ticked = false;
    const Scenario scenario = importScenario(findings(), rows, 1);
    EXPECT_EQ(additions(scenario), (QStringList { "-Phone 25.00 @1" }));
    // A blank name falls back to the found title, and the unticked water adds nothing.
    EXPECT_EQ(scenario.additions[0].entry.startDay, 12) << "the found entry's other fields stay";
}

// A profile of one account and the wages, held as one document.
class ImportApply : public testing::Test {
protected:
    ImportApply()
        : document_(test::profileWith({ planned(F::Monthly, 180000, { 2026, 1, 25 }, "Wages") }, {},
            { test::account("Current", "Northbank", 812.40f) }))
    {
    }

    ProfileDocument document_;
    // Declared after document_, so it copies the profile only once the document has been built.
    // The undo checks compare against this copy.
    const Profile before_ = document_.profile();
};

TEST_F(ImportApply, TheTickedRowsAndTheBalanceAreOneStep)
{
    const Scenario scenario = importScenario(findings(), initialRows(findings()), 1);
    const Result<ChangeList> changes
        = importChanges(document_.profile(), scenario, BalanceSetting { 1, 1234.56f });
    ASSERT_TRUE(changes.ok()) << changes.reason().toStdString();

    // Six changes: the balance of account 1 plus five expenses, the phone's one entry and the
    // water's four. All six are named together as one undo step.
    EXPECT_EQ(document_.apply(changes.value(), kImportOrigin, test::kNow), 6);
    ASSERT_NE(document_.steps().toUndo(), nullptr);
    EXPECT_EQ(document_.steps().toUndo()->name, "Import Statement: 6 changes");
    EXPECT_EQ(document_.profile().expenseCount(), 5);
    EXPECT_EQ(document_.profile().accounts.record(1).balance, 1234.56f);
    // The bank edit comes first in the history, before the first added expense.
    EXPECT_EQ(document_.profile().history.entry(1).actionText, "Edit Bank: Current");
    EXPECT_EQ(document_.profile().history.entry(2).actionText, "Add Expense: Other..");

    document_.undo(test::kNow);
    EXPECT_EQ(document_.profile().expenses, before_.expenses);
    EXPECT_EQ(document_.profile().accounts, before_.accounts);
}

TEST_F(ImportApply, WithoutTheBalanceOnlyTheEntries)
{
    const Scenario scenario = importScenario(findings(), initialRows(findings()), 1);
    const Result<ChangeList> changes = importChanges(document_.profile(), scenario, std::nullopt);
    ASSERT_TRUE(changes.ok());
    // Five changes: the same expenses as above, without the balance edit.
    EXPECT_EQ(document_.apply(changes.value(), kImportOrigin, test::kNow), 5);
    EXPECT_EQ(document_.profile().accounts, before_.accounts);
}

TEST_F(ImportApply, TheBalanceOfAnAccountNoLongerThereChangesNothing)
{
    // The profile has only one account, so index 2 names none. Nothing is applied and no undo step
    // is recorded.
    EXPECT_EQ(document_.apply({ BalanceSetting { 2, 10.0f } }, kImportOrigin, test::kNow), 0);
    EXPECT_EQ(document_.steps().toUndo(), nullptr);
    EXPECT_EQ(document_.profile(), before_);
}

// A profile whose expenses are `held` entries long, importing the phone
// (one entry) and the water (four).
struct LimitCase {
    std::string name;
    int held;
    QString refusal; // empty where the import fits
};

const LimitCase kLimits[] = {
    { "FitsExactly", 95, {} },
    { "OneTooMany", 96,
        "The ticked rows add 5 expenses, but a profile holds at most 100 expenses and this one "
        "has 96: 4 more fit." },
    { "Full", 100,
        "The ticked rows add 5 expenses, but a profile holds at most 100 expenses and this one "
        "has 100: 0 more fit." },
};

class ImportLimit : public testing::TestWithParam<LimitCase> { };

TEST_P(ImportLimit, RefusesPastTheEntriesAProfileHoldsSayingHowManyFit)
{
    const LimitCase& c = GetParam();
    Profile profile;
    // Fills the expenses to `held` entries. The import then adds five more, so the limit of 100 is
    // met exactly at 95 and passed at 96.
    for (int k = 0; k < c.held; ++k)
        profile.expenses.append(planned(F::Monthly, 100, { 2026, 1, 1 }, "Bill"));
    const Result<ChangeList> changes = importChanges(
        profile, importScenario(findings(), initialRows(findings()), 0), std::nullopt);
    // If the import is accepted where a refusal was expected, the empty QString fails the
    // comparison, and no reason is read from a successful result.
    if (c.refusal.isEmpty())
        EXPECT_TRUE(changes.ok());
    else
        EXPECT_EQ(changes.ok() ? QString() : changes.reason(), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportLimit, testing::ValuesIn(kLimits), test::CaseName());

} // namespace
} // namespace cashvane
