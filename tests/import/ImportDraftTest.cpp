/*
 * Tests ImportDraft, built from a profile, an imported statement, the current time and a number of
 * forecast days. From these it answers with the chosen account, the found series with their ticks
 * and edits, the additions, the balance check and setting, and the resulting change list. It also
 * gives two forecasts over the same days: today's plan, and the plan with the changes. Setters
 * change the draft in place, and each later query reflects them.
 */
#include "engine/import/ImportDraft.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace cashvane {
namespace {

using F = FrequencyCode;

// Six months of a phone bill the plan lacks and a gym that stopped, from
// the current account, closed on 31 July 2026 at 640.00.
ImportedStatement statement()
{
    ImportedStatement s;
    s.account = QStringLiteral("12345678");
    // Within each month the phone line on the 12th is pushed before the gym line on the 5th. The
    // lines are therefore sorted afterwards, and first is read only after the sort.
    for (int month = 2; month <= 7; ++month) {
        s.lines.push_back({ QDate(2026, month, 12), -2500, QStringLiteral("TELCO MOBILE"), {} });
        if (month <= 4)
            s.lines.push_back({ QDate(2026, month, 5), -3000, QStringLiteral("GYM CLUB"), {} });
    }
    std::sort(s.lines.begin(), s.lines.end(),
        [](const auto& a, const auto& b) { return a.date < b.date; });
    s.first = s.lines.front().date;
    s.last = QDate(2026, 7, 31);
    s.historyEnd = s.last;
    // 64000 cents is 640.00, against the 300.00 the plan gives the current account.
    s.closingBalance = 64000;
    s.closingDate = s.last;
    return s;
}

Profile profile()
{
    return test::profileWith({}, {},
        { test::account("Savings", "Northbank", 2000),
            test::account("Current", "Northbank 12345678", 300) });
}

const CalendarTime kNow = test::at({ 13, 8, 2026 });
const int kYear = 365; // to 13 August 2027

std::size_t seriesNamed(const ImportDraft& draft, const char* name)
{
    const auto& found = draft.findings().found;
    for (std::size_t k = 0; k < found.size(); ++k) {
        if (found[k].name == QString::fromLatin1(name))
            return k;
    }
    // Reports the missing name but still returns an index, so the test goes on and fails rather
    // than stopping.
    ADD_FAILURE() << "no series " << name;
    return 0;
}

TEST(ImportDraft, BeginsWithTheAccountNamedAndTheSeriesThePlanLacksTicked)
{
    const ImportDraft draft(profile(), statement(), kNow, kYear);
    EXPECT_EQ(draft.account(), 2);
    EXPECT_FALSE(draft.isEdited());
    ASSERT_EQ(draft.additions().additions.size(), 1u);
    EXPECT_EQ(draft.additions().additions[0].entry.bankIndex, 2);
    EXPECT_FALSE(draft.balanceSetting());
    ASSERT_TRUE(draft.balanceCheck());
    // 64000 from the bank less the plan's 30000 gives 34000.
    EXPECT_EQ(draft.balanceCheck()->difference, 34000);
    const Result<ChangeList> changes = draft.changes();
    ASSERT_TRUE(changes.ok());
    EXPECT_EQ(changes.value().size(), 1u);
}

TEST(ImportDraft, EditsAreKeptAndUndoneEditsAreNoEdits)
{
    ImportDraft draft(profile(), statement(), kNow, kYear);
    const std::size_t phone = seriesNamed(draft, "Telco Mobile");
    draft.setName(phone, QStringLiteral("Phone"));
    // A negative amount is stored without its sign, as 27.50.
    draft.setAmount(phone, -2750);
    EXPECT_TRUE(draft.isEdited());
    ASSERT_EQ(draft.additions().additions.size(), 1u);
    EXPECT_EQ(draft.additions().additions[0].entry.customTitle, "Phone");
    EXPECT_EQ(draft.additions().additions[0].entry.amount, 27.5f);

    draft.setName(phone, QStringLiteral("Telco Mobile"));
    draft.setAmount(phone, 2500);
    // Putting back the found name and amount counts as no edit at all.
    EXPECT_FALSE(draft.isEdited());

    // The gym stopped in April: it cannot be ticked.
    draft.setTicked(seriesNamed(draft, "Gym Club"), true);
    EXPECT_FALSE(draft.isEdited());
    EXPECT_EQ(draft.additions().additions.size(), 1u);
}

TEST(ImportDraft, TheBalanceIsSetOnlyWhereTakenAndTheAccountHasOne)
{
    ImportDraft draft(profile(), statement(), kNow, kYear);
    draft.setTicked(seriesNamed(draft, "Telco Mobile"), false);
    // With the phone unticked and the balance not taken, there is nothing to change.
    EXPECT_TRUE(draft.changes().value().empty());

    draft.setBalanceTaken(true);
    EXPECT_EQ(draft.balanceSetting(), (BalanceSetting { 2, 640.0f }));
    EXPECT_EQ(draft.changes().value().size(), 1u);

    // With account 0 chosen there is no balance to check or set, and no payment is expected.
    draft.setAccount(0);
    EXPECT_FALSE(draft.balanceCheck());
    EXPECT_FALSE(draft.balanceSetting());
    EXPECT_TRUE(draft.missingPayments().empty());
}

// The phone, 25.00 on the 12th from 12 September, takes the current account
// from 300.00 to 0.00 on 12 August 2027, the twelfth payment: down to its
// limit, not past it. The thirteenth, on 12 September 2027, takes it over.
TEST(ImportDraft, AnswersWithTwoForecastsOverTheSameDays)
{
    // Over a year, twelve payments of 25.00 leave 2000.00 in all. Over two years, twenty-four
    // payments leave the current account at -300.00 and 1700.00 in all. With the bank's 640.00
    // taken, the year ends at 2640.00 less 300.00, which is 2340.00.
    struct {
        const char* name;
        int days;
        bool balanceTaken;
        QDate last;
        const char* lowestWithChanges;
        std::vector<QString> accountLines;
    } const cases[] = {
        { "a year", kYear, false, QDate(2027, 8, 13),
            "With the changes: lowest 2000.00 on 12 / 08 / 27", { "2 accounts unchanged" } },
        // From 13 August 2026 to the same day of 2028, 29 February included.
        { "two years", 731, false, QDate(2028, 8, 13),
            "With the changes: lowest 1700.00 on 12 / 08 / 28",
            { "Current: never \u2192 over its limit on 12 / 09 / 27", "1 account unchanged" } },
        // The bank's 640.00 in place of the plan's 300.00.
        { "a year, the bank's balance taken", kYear, true, QDate(2027, 8, 13),
            "With the changes: lowest 2340.00 on 12 / 08 / 27", { "2 accounts unchanged" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportDraft draft(profile(), statement(), kNow, c.days);
        draft.setBalanceTaken(c.balanceTaken);
        // today() is the forecast of the unchanged profile over the same days.
        EXPECT_EQ(draft.today(), forecastDays(profile(), kNow, c.days));
        const Result<ScenarioAnswer> answer = draft.answer();
        ASSERT_TRUE(answer.ok()) << answer.reason().toStdString();
        EXPECT_EQ(answer.value().withChanges.last, c.last);
        // Today's lowest is 2000.00 plus 300.00 on the first day in every case, because taking the
        // bank's balance changes only the forecast with the changes.
        EXPECT_EQ(answer.value().lowestToday, "Today: lowest 2300.00 on 13 / 08 / 26");
        EXPECT_EQ(answer.value().lowestWithChanges, c.lowestWithChanges);
        EXPECT_EQ(answer.value().accountLines, c.accountLines);
    }
}

TEST(ImportDraft, WithNothingTickedTheAnswerIsToday)
{
    ImportDraft draft(profile(), statement(), kNow, kYear);
    draft.setTicked(seriesNamed(draft, "Telco Mobile"), false);
    const Result<ScenarioAnswer> none = draft.answer();
    ASSERT_TRUE(none.ok());
    // With nothing ticked, the forecast with the changes equals today's, and its lowest falls on
    // the first day.
    EXPECT_EQ(none.value().withChanges, draft.today());
    EXPECT_EQ(none.value().lowestWithChanges, "With the changes: lowest 2300.00 on 13 / 08 / 26");
}

// Savings' balance is not a number: the total cannot be known, with or
// without the phone, while the current account still can.
TEST(ImportDraft, AnUnknownBalanceLeavesTheTotalUnknownInBothForecasts)
{
    Profile damaged = profile();
    // Savings is record 1, the first account.
    damaged.accounts.record(1).balance = NAN;
    const ImportDraft draft(damaged, statement(), kNow, 731);
    const Result<ScenarioAnswer> answer = draft.answer();
    ASSERT_TRUE(answer.ok()) << answer.reason().toStdString();
    EXPECT_EQ(
        answer.value().lowestToday, "Today: lowest unknown (Savings: its balance is not a number)");
    EXPECT_EQ(answer.value().lowestWithChanges,
        "With the changes: lowest unknown (Savings: its balance is not a number)");
    EXPECT_EQ(answer.value().accountLines,
        (std::vector<QString> {
            "Current: never \u2192 over its limit on 12 / 09 / 27", "1 account unchanged" }));
}

} // namespace
} // namespace cashvane
