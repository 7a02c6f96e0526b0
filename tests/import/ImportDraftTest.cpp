#include "engine/import/ImportDraft.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cashvane {
namespace {

using F = FrequencyCode;

// Six months of a phone bill the plan lacks and a gym that stopped, from
// the current account, closed on 31 July 2026 at 640.00.
ImportedStatement statement()
{
    ImportedStatement s;
    s.account = QStringLiteral("12345678");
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

std::size_t seriesNamed(const ImportDraft& draft, const char* name)
{
    const auto& found = draft.findings().found;
    for (std::size_t k = 0; k < found.size(); ++k) {
        if (found[k].name == QString::fromLatin1(name))
            return k;
    }
    ADD_FAILURE() << "no series " << name;
    return 0;
}

TEST(ImportDraft, BeginsWithTheAccountNamedAndTheSeriesThePlanLacksTicked)
{
    const ImportDraft draft(profile(), statement(), kNow);
    EXPECT_EQ(draft.account(), 2);
    EXPECT_FALSE(draft.isEdited());
    ASSERT_EQ(draft.additions().additions.size(), 1u);
    EXPECT_EQ(draft.additions().additions[0].entry.bankIndex, 2);
    EXPECT_FALSE(draft.balanceSetting());
    ASSERT_TRUE(draft.balanceCheck());
    EXPECT_EQ(draft.balanceCheck()->difference, 34000);
    const Result<ChangeList> changes = draft.changes();
    ASSERT_TRUE(changes.ok());
    EXPECT_EQ(changes.value().size(), 1u);
}

TEST(ImportDraft, EditsAreKeptAndUndoneEditsAreNoEdits)
{
    ImportDraft draft(profile(), statement(), kNow);
    const std::size_t phone = seriesNamed(draft, "Telco Mobile");
    draft.setName(phone, QStringLiteral("Phone"));
    draft.setAmount(phone, -2750);
    EXPECT_TRUE(draft.isEdited());
    ASSERT_EQ(draft.additions().additions.size(), 1u);
    EXPECT_EQ(draft.additions().additions[0].entry.customTitle, "Phone");
    EXPECT_EQ(draft.additions().additions[0].entry.amount, 27.5f);

    draft.setName(phone, QStringLiteral("Telco Mobile"));
    draft.setAmount(phone, 2500);
    EXPECT_FALSE(draft.isEdited());

    // The gym stopped in April: it cannot be ticked.
    draft.setTicked(seriesNamed(draft, "Gym Club"), true);
    EXPECT_FALSE(draft.isEdited());
    EXPECT_EQ(draft.additions().additions.size(), 1u);
}

TEST(ImportDraft, TheBalanceIsSetOnlyWhereTakenAndTheAccountHasOne)
{
    ImportDraft draft(profile(), statement(), kNow);
    draft.setTicked(seriesNamed(draft, "Telco Mobile"), false);
    EXPECT_TRUE(draft.changes().value().empty());

    draft.setBalanceTaken(true);
    EXPECT_EQ(draft.balanceSetting(), (BalanceSetting { 2, 640.0f }));
    EXPECT_EQ(draft.changes().value().size(), 1u);

    draft.setAccount(0);
    EXPECT_FALSE(draft.balanceCheck());
    EXPECT_FALSE(draft.balanceSetting());
    EXPECT_TRUE(draft.missingPayments().empty());
}

TEST(ImportDraft, AnswersWithTheForecastOfTheChangesAgainstToday)
{
    ImportDraft draft(profile(), statement(), kNow);
    const Result<ScenarioAnswer> ticked = draft.answer();
    ASSERT_TRUE(ticked.ok());
    EXPECT_NE(ticked.value().lowestWithChanges.mid(ticked.value().lowestWithChanges.indexOf(':')),
        ticked.value().lowestToday.mid(ticked.value().lowestToday.indexOf(':')));

    draft.setTicked(seriesNamed(draft, "Telco Mobile"), false);
    const Result<ScenarioAnswer> none = draft.answer();
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.value().lowestWithChanges.mid(none.value().lowestWithChanges.indexOf(':')),
        none.value().lowestToday.mid(none.value().lowestToday.indexOf(':')));
}

} // namespace
} // namespace cashvane
