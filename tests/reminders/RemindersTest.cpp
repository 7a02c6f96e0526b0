#include "engine/due/Reminders.h"
#include "session/ReminderRecord.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProfileBuilders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane {
namespace {

const QDate kToday(2026, 12, 13);

DueDate bill(int day, int index, const char* name, float amount = -10.0f)
{
    return { QDate(2026, 12, day),
        { amount < 0 ? ListKind::Expenses : ListKind::Incomes, index, QString::fromUtf8(name),
            amount, 1, QStringLiteral("Everyday") } };
}

OverLimitWarning everydayOverItsLimit()
{
    return { 1, QStringLiteral("Everyday"), 3, test::at({ 9, 1, 2027 }), -120.0f, 100.0f };
}

DueNotice noticeOf(std::vector<DueDate> due, std::vector<OverLimitWarning> overLimit = {})
{
    return { kToday, kToday.addDays(3), std::move(due), std::move(overLimit), {} };
}

struct BillCase {
    const char* name;
    std::vector<DueDate> due;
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

const std::vector<DueDate> kSevenBills = { bill(13, 1, "Rent/Mortgage", -950), bill(13, 2, "Gym"),
    bill(14, 3, "Phone"), bill(14, 2, "Gym"), bill(15, 4, "Water"), bill(15, 5, "Power"),
    bill(16, 6, "Insurance") };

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

TEST(Reminders, KeysNameEachBillOfADayAndTheAccountsWeekOverItsLimit)
{
    Reminder all = remindersFor(noticeOf(kSevenBills), {}, {})[0];
    EXPECT_EQ(all.keys.size(), 7u);
    EXPECT_EQ(all.keys[0], QStringLiteral("2026-12-13 expense 1 Rent/Mortgage"));
    EXPECT_EQ(
        overLimitKey(everydayOverItsLimit()), QStringLiteral("2027-01-09 over-limit 1 Everyday"));
    EXPECT_EQ(billKey(bill(13, 2, "Two\nlines")), QStringLiteral("2026-12-13 expense 2 Two lines"));
}

TEST(Reminders, AnAccountOverItsLimitHasANotificationOfItsOwnOnce)
{
    const DueNotice notice
        = noticeOf({ bill(14, 1, "Rent/Mortgage", -950) }, { everydayOverItsLimit() });
    const std::vector<Reminder> reminders = remindersFor(notice, {}, {});
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[1].summary, QStringLiteral("Over the overdraft limit"));
    EXPECT_EQ(reminders[1].body,
        QStringLiteral("Everyday goes over its overdraft limit in the week ending 09 / 01 / 27"));
    EXPECT_EQ(reminders[1].keys, std::vector<QString> { overLimitKey(everydayOverItsLimit()) });

    EXPECT_EQ(remindersFor(notice, {}, { reminders[0].keys[0], reminders[1].keys[0] }).size(), 0u);
}

TEST(Reminders, SettingsTurnEachKindOff)
{
    const DueNotice notice
        = noticeOf({ bill(14, 1, "Rent/Mortgage", -950) }, { everydayOverItsLimit() });
    const std::vector<Reminder> limitsOnly = remindersFor(notice, { 0, true }, {});
    ASSERT_EQ(limitsOnly.size(), 1u);
    EXPECT_EQ(limitsOnly[0].summary, QStringLiteral("Over the overdraft limit"));
    const std::vector<Reminder> billsOnly = remindersFor(notice, { 3, false }, {});
    ASSERT_EQ(billsOnly.size(), 1u);
    EXPECT_EQ(billsOnly[0].summary, QStringLiteral("A bill is due soon"));
    EXPECT_TRUE(remindersFor(notice, { 0, false }, {}).empty());
}

TEST(Reminders, DaysOutsideTheirRangeAreTakenAsTheNearestEnd)
{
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
    ASSERT_TRUE(writeReminderRecord(path, keys, kToday));
    EXPECT_EQ(readReminderRecord(path),
        (std::set<QString> {
            QStringLiteral("2026-12-13 expense 2"), QStringLiteral("2027-01-09 over-limit 1") }));
}

TEST(ReminderRecord, AFileThatCannotBeWrittenIsSaidSo)
{
    QTemporaryDir data;
    QFile block(data.filePath(QStringLiteral("file")));
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    // The record's folder would be where a file is.
    EXPECT_FALSE(writeReminderRecord(
        reminderRecordPath(block.fileName()), { QStringLiteral("2026-12-13 expense 3") }, kToday));
}

} // namespace
} // namespace cashvane
