/*
 * Tests the reminder logic that needs no bus: turning a DueNotice into at most one bill
 * notification plus one per account over its limit. It also covers the keys that mark what was
 * already told, the over-limit sentence, the 28 days dueNotice watches, the clamping of settings
 * and the reminder record file. remindersFor takes a notice, settings and the set of told keys. It
 * returns Reminders whose keys the caller records, so the next round leaves them out. Bills are
 * built with float amounts, while warnings and sentences work in cents, all around Sunday 13
 * December 2026.
 */
#include "engine/due/Reminders.h"
#include "engine/due/DueTexts.h"
#include "session/ReminderRecord.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProfileBuilders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace cashvane {
namespace {

using test::account;
using test::chargedTo;
using test::entry;
using F = FrequencyCode;

const QDate kToday(2026, 12, 13);

// A bill or income on a day of December 2026 charged to Everyday; a positive amount makes it an
// income, which reminders leave out.
DueDate bill(int day, int index, const char* name, float amount = -10.0f)
{
    return { QDate(2026, 12, day),
        { amount < 0 ? ListKind::Expenses : ListKind::Incomes, index, QString::fromUtf8(name),
            amount, 1, QStringLiteral("Everyday") } };
}

// Account 1 at −120.50 on 9 January 2027 against a limit of 100.00; balance and limit are in
// cents.
OverLimitWarning everydayOverItsLimit()
{
    return { 1, QStringLiteral("Everyday"), QDate(2027, 1, 9), -12050, 10000 };
}

// A notice from today to three days later, holding the given bills and warnings.
DueNotice noticeOf(std::vector<DueDate> due, std::vector<OverLimitWarning> overLimit = {})
{
    return { kToday, kToday.addDays(3), std::move(due), std::move(overLimit), {} };
}

struct BillCase {
    const char* name;
    std::vector<DueDate> due;
    // Keys already recorded, in the form "date expense number name".
    std::set<QString> told;
    QString summary; // empty when no bill reminder is due
    QString body;
};

class BillReminder : public testing::TestWithParam<BillCase> { };

// One reminder at most, for the bills not told of yet; incomes are no bills.
TEST_P(BillReminder, ListsTheBillsNotToldOfInOneNotification)
{
    const BillCase& c = GetParam();
    const std::vector<Reminder> reminders = remindersFor(noticeOf(c.due), {}, c.told);
    if (c.summary.isEmpty()) {
        EXPECT_TRUE(reminders.empty());
        return;
    }
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].summary, c.summary);
    EXPECT_EQ(reminders[0].body, c.body);
}

// Seven bills over four days; the Gym is index 2 on both the 13th and the 14th, so it counts as
// two bills.
const std::vector<DueDate> kSevenBills = { bill(13, 1, "Rent/Mortgage", -950), bill(13, 2, "Gym"),
    bill(14, 3, "Phone"), bill(14, 2, "Gym"), bill(15, 4, "Water"), bill(15, 5, "Power"),
    bill(16, 6, "Insurance") };

// Only five bills are listed, in the notice's order, and a last line counts the rest, while the
// summary counts all: seven bills give five lines plus "and 2 more".
INSTANTIATE_TEST_SUITE_P(Cases, BillReminder,
    testing::Values(BillCase { "None", {}, {}, {}, {} },
        BillCase { "One", { bill(14, 1, "Rent/Mortgage", -950) }, {},
            QStringLiteral("A bill is due soon"),
            QStringLiteral("2026-12-14 Rent/Mortgage \u2212950.00 (Everyday)") },
        BillCase { "IncomesAreLeftOut", { bill(14, 1, "Wages", 2000), bill(14, 2, "Gym") }, {},
            QStringLiteral("A bill is due soon"),
            QStringLiteral("2026-12-14 Gym \u221210.00 (Everyday)") },
        BillCase { "SevenFiveListedAndTheRestCounted", kSevenBills, {},
            QStringLiteral("7 bills are due soon"),
            QStringLiteral("2026-12-13 Rent/Mortgage \u2212950.00 (Everyday)\n"
                           "2026-12-13 Gym \u221210.00 (Everyday)\n"
                           "2026-12-14 Phone \u221210.00 (Everyday)\n"
                           "2026-12-14 Gym \u221210.00 (Everyday)\n"
                           "2026-12-15 Water \u221210.00 (Everyday)\nand 2 more") },
        // The gym told of for the 13th is told of again for the 14th.
        BillCase { "WhatWasToldIsLeftOut",
            { bill(13, 2, "Gym"), bill(14, 2, "Gym"), bill(14, 3, "Phone") },
            { QStringLiteral("2026-12-13 expense 2 Gym"),
                QStringLiteral("2026-12-14 expense 3 Phone") },
            QStringLiteral("A bill is due soon"),
            QStringLiteral("2026-12-14 Gym \u221210.00 (Everyday)") },
        BillCase { "AllTold", { bill(13, 2, "Gym") },
            { QStringLiteral("2026-12-13 expense 2 Gym") }, {}, {} },
        // Another file's second expense on that day is another bill.
        BillCase { "AnotherFilesBillOfTheSameNumber", { bill(13, 2, "Gym") },
            { QStringLiteral("2026-12-13 expense 2 Rent") }, QStringLiteral("A bill is due soon"),
            QStringLiteral("2026-12-13 Gym \u221210.00 (Everyday)") }),
    test::CaseName());

TEST(Reminders, KeysNameEachBillOfADayAndTheAccountsFirstDayOverItsLimit)
{
    // Every key of the seven bills is on the one reminder, listed or not, so recording them covers
    // the counted ones too.
    Reminder all = remindersFor(noticeOf(kSevenBills), {}, {})[0];
    EXPECT_EQ(all.keys.size(), 7u);
    EXPECT_EQ(all.keys[0], QStringLiteral("2026-12-13 expense 1 Rent/Mortgage"));
    EXPECT_EQ(
        overLimitKey(everydayOverItsLimit()), QStringLiteral("2027-01-09 over-limit 1 Everyday"));
    // A line break in the name becomes a space, so the key stays a single line.
    EXPECT_EQ(billKey(bill(13, 2, "Two\nlines")), QStringLiteral("2026-12-13 expense 2 Two lines"));
}

TEST(Reminders, AnAccountOverItsLimitHasANotificationOfItsOwnOnceForEachDay)
{
    const DueNotice notice
        = noticeOf({ bill(14, 1, "Rent/Mortgage", -950) }, { everydayOverItsLimit() });
    const std::vector<Reminder> reminders = remindersFor(notice, {}, {});
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[1].summary, QStringLiteral("Over the overdraft limit"));
    EXPECT_EQ(reminders[1].body,
        QStringLiteral("Everyday goes over its overdraft limit on 09 / 01 / 27 "
                       "(balance \u2212120.50, limit 100.00)"));
    EXPECT_EQ(reminders[1].keys, std::vector<QString> { overLimitKey(everydayOverItsLimit()) });

    // Recording both keys silences the whole notice.
    const std::set<QString> told { reminders[0].keys[0], reminders[1].keys[0] };
    EXPECT_EQ(remindersFor(notice, {}, told).size(), 0u);
    // Another balance on the same day is the same warning; another day, or
    // another account of the same number, is told of again.
    OverLimitWarning lower = everydayOverItsLimit();
    // The key holds date, account number and name but not the balance, so a deeper overdraft on a
    // day already told stays silent.
    lower.balance = -30000;
    EXPECT_TRUE(remindersFor(noticeOf({}, { lower }), {}, told).empty());
    OverLimitWarning later = everydayOverItsLimit();
    later.date = QDate(2027, 1, 10);
    OverLimitWarning other = everydayOverItsLimit();
    other.name = QStringLiteral("Joint");
    // Warnings come in the notice's order, one reminder each.
    const std::vector<Reminder> again = remindersFor(noticeOf({}, { later, other }), {}, told);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].keys, std::vector<QString> { "2027-01-10 over-limit 1 Everyday" });
    EXPECT_EQ(again[1].keys, std::vector<QString> { "2027-01-09 over-limit 1 Joint" });
}

// The sentence's figures, whatever their sign.
TEST(Reminders, OverLimitSentenceWritesTheBalanceAndTheLimitWithATrueMinusSign)
{
    const struct {
        Cents balance;
        Cents limit;
        QString figures;
    } cases[] = {
        { -20000, 0, QStringLiteral("(balance \u2212200.00, limit 0.00)") },
        { -5, 0, QStringLiteral("(balance \u22120.05, limit 0.00)") },
        { -100001, 100000, QStringLiteral("(balance \u22121000.01, limit 1000.00)") },
        // A limit stored below zero takes a balance above it over.
        { 5000, -10000, QStringLiteral("(balance 50.00, limit \u2212100.00)") },
    };
    // Cents are written with two decimals and U+2212 for a negative sign, so −5 cents gives −0.05,
    // and the date is written as dd / MM / yy.
    for (const auto& c : cases) {
        const OverLimitWarning warning { 2, QStringLiteral("Everyday"), QDate(2026, 12, 28),
            c.balance, c.limit };
        EXPECT_EQ(overLimitSentence(warning),
            QStringLiteral("Everyday goes over its overdraft limit on 28 / 12 / 26 ") + c.figures);
    }
}

// Sunday 13 December 2026: the notice watches today and the 28 days after it,
// to 10 January 2027, whatever the days of bills asked for.
struct WarningCase {
    const char* name;
    Profile profile;
    // Each account's first day past its limit, in account order; empty when there is none.
    std::vector<OverLimitWarning> expected;
};

class OverLimitNotice : public testing::TestWithParam<WarningCase> { };

TEST_P(OverLimitNotice, NamesEachAccountsFirstDayOverItsLimitWithin28Days)
{
    const WarningCase& c = GetParam();
    // The 1 asks for one day of bills, yet the watch still spans 28 days. In TwoAccounts,
    // Everyday's weekly 40 from the 14th takes 100 to 60, 20 and then −20 on the 28th. Savings
    // gets 5 on the 14th and pays 10 on the 15th, reaching −5. The daily 500 never shows.
    EXPECT_EQ(dueNotice(c.profile, test::at({ 13, 12, 2026 }, 10, 0, 0), 1).overLimit, c.expected);
}

// A one-off rent of 950 on the given day against Everyday with the given balance and limit, in
// whole units; warnings report them in cents.
Profile rentOn(test::Date day, float balance = 100, float limit = 50)
{
    return test::profileWith({},
        { chargedTo(entry(F::OneOff, 950, day, std::nullopt, "Rent/Mortgage"), 1) },
        { account("Everyday", "Bank", balance, limit) });
}

// 100 − 950 = −850 on 10 January, past −50, so the warning reads −85000; a balance of 900 ends at
// exactly −50 and stays silent; a NAN balance gives no warning.
INSTANTIATE_TEST_SUITE_P(Cases, OverLimitNotice,
    testing::Values(WarningCase { "OnTheLastDayWatched", rentOn({ 10, 1, 2027 }),
                        { { 1, QStringLiteral("Everyday"), QDate(2027, 1, 10), -85000, 5000 } } },
        WarningCase { "TheDayAfterIsNotWatched", rentOn({ 11, 1, 2027 }), {} },
        WarningCase { "AlreadyOverToday", rentOn({ 11, 1, 2027 }, -60, 50),
            { { 1, QStringLiteral("Everyday"), QDate(2026, 12, 13), -6000, 5000 } } },
        WarningCase { "ReachingTheLimitIsNotGoingOver", rentOn({ 20, 12, 2026 }, 900, 50), {} },
        WarningCase { "AnUnknownAccountIsNotWarnedOf", rentOn({ 20, 12, 2026 }, NAN, 50), {} },
        // Each account on its own day, in account order; the cash has no
        // limit to go over.
        WarningCase { "TwoAccounts",
            test::profileWith({ chargedTo(entry(F::OneOff, 5, { 14, 12, 2026 }), 2) },
                { chargedTo(entry(F::Weekly, 40, { 14, 12, 2026 }, std::nullopt, "Car"), 1),
                    chargedTo(entry(F::OneOff, 10, { 15, 12, 2026 }), 2),
                    chargedTo(entry(F::Daily, 500, { 13, 12, 2026 }), 1, 1) },
                { account("Everyday", "Bank", 100), account("Savings", "Bank", 0) }),
            { { 1, QStringLiteral("Everyday"), QDate(2026, 12, 28), -2000, 0 },
                { 2, QStringLiteral("Savings"), QDate(2026, 12, 15), -500, 0 } } }),
    test::CaseName());

TEST(Reminders, SettingsTurnEachKindOff)
{
    const DueNotice notice
        = noticeOf({ bill(14, 1, "Rent/Mortgage", -950) }, { everydayOverItsLimit() });
    // { 0, true } gives no days of bills, so only the warning comes.
    const std::vector<Reminder> limitsOnly = remindersFor(notice, { 0, true }, {});
    ASSERT_EQ(limitsOnly.size(), 1u);
    EXPECT_EQ(limitsOnly[0].summary, QStringLiteral("Over the overdraft limit"));
    // { 3, false } gives bills within three days and no warnings.
    const std::vector<Reminder> billsOnly = remindersFor(notice, { 3, false }, {});
    ASSERT_EQ(billsOnly.size(), 1u);
    EXPECT_EQ(billsOnly[0].summary, QStringLiteral("A bill is due soon"));
    EXPECT_TRUE(remindersFor(notice, { 0, false }, {}).empty());
}

TEST(Reminders, DaysOutsideTheirRangeAreTakenAsTheNearestEnd)
{
    // withinLimits clamps billDays into 0 to kMostBillDays and keeps the other setting as given.
    EXPECT_EQ(withinLimits({ 40, true }).billDays, kMostBillDays);
    EXPECT_EQ(withinLimits({ -2, true }).billDays, 0);
    EXPECT_EQ(withinLimits({ 7, false }), (ReminderSettings { 7, false }));
}

TEST(ReminderRecord, KeepsWhatIsTodayOrLaterAndReadsItBack)
{
    QTemporaryDir data;
    // The data folder does not exist before the first reminder.
    const QString path = reminderRecordPath(data.filePath(QStringLiteral("cashvane")));
    EXPECT_TRUE(readReminderRecord(path).empty());
    const std::set<QString> keys { QStringLiteral("2026-12-12 expense 1"),
        QStringLiteral("2026-12-13 expense 2"), QStringLiteral("2027-01-09 over-limit 1"),
        QStringLiteral("no date") };
    // Writing drops the key dated before today and the one with no date, so two of the four keys
    // remain.
    ASSERT_TRUE(writeReminderRecord(path, keys, kToday));
    EXPECT_EQ(readReminderRecord(path),
        (std::set<QString> {
            QStringLiteral("2026-12-13 expense 2"), QStringLiteral("2027-01-09 over-limit 1") }));
}

TEST(ReminderRecord, AFileThatCannotBeWrittenIsSaidSo)
{
    QTemporaryDir data;
    // An ordinary file takes the name the record's folder would need, so the write must fail and
    // return false.
    QFile block(data.filePath(QStringLiteral("file")));
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    // The record's folder would be where a file is.
    EXPECT_FALSE(writeReminderRecord(
        reminderRecordPath(block.fileName()), { QStringLiteral("2026-12-13 expense 3") }, kToday));
}

} // namespace
} // namespace cashvane
