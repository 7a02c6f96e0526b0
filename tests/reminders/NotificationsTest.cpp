#include "TestBus.h"

#include "reminders/DailyReminders.h"
#include "reminders/DesktopNotifications.h"
#include "reminders/ReminderSettingsFile.h"
#include "session/ReminderRecord.h"
#include "tests/support/ProfileBuilders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cashvane::test {
namespace {

using F = FrequencyCode;

// Sunday 13 December 2026, the program's clock in these tests.
const CalendarTime kNow = at({ 13, 12, 2026 }, 10, 0, 0);

// The rent is due on the 14th and takes Everyday over its limit that day;
// the coffee is paid in cash every day; the wages are no bill.
Profile reminderProfile()
{
    return profileWith(
        { chargedTo(entry(F::Monthly, 2000, { 15, 1, 2026 }, std::nullopt, "Wages / Salary"), 2) },
        { chargedTo(entry(F::Monthly, 950, { 14, 1, 2026 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Daily, 2.8f, { 1, 6, 2026 }, std::nullopt, "Coffee"), 1, 1) },
        { account("Everyday", "Bank", 100, 50), account("Savings", "Bank", 2000) });
}

const QString kFiveBills = QStringLiteral("2026-12-13 Coffee \u22122.80 (cash)\n"
                                          "2026-12-14 Rent/Mortgage \u2212950.00 (Everyday)\n"
                                          "2026-12-14 Coffee \u22122.80 (cash)\n"
                                          "2026-12-15 Coffee \u22122.80 (cash)\n"
                                          "2026-12-16 Coffee \u22122.80 (cash)");

// A bus of the test's own, the settings and the record in a folder of its
// own, and the program's side: a connection and its notifications, made
// again by restart().
class Notifications : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(folder.isValid());
        restart();
    }

    void restart() { notifications = std::make_unique<DesktopNotifications>(bus.connect()); }

    // A round as the program makes it, waited for to its end.
    void remind(CalendarTime now = kNow)
    {
        sendReminders(profile, now, places, *notifications);
        notifications->waitForAnswers();
    }

    TestBus bus;
    QTemporaryDir folder;
    ReminderPlaces places { folder.filePath(QStringLiteral("config/cashvane.conf")),
        reminderRecordPath(folder.filePath(QStringLiteral("data"))) };
    Profile profile = reminderProfile();
    std::unique_ptr<DesktopNotifications> notifications;
    RecordingNotifications service;
};

TEST_F(Notifications, OneForTheBillsAndOnePerAccountOverItsLimit)
{
    ASSERT_TRUE(service.serve(bus));
    remind();
    const std::vector<Notification>& received = service.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].application, QStringLiteral("Orbelin Cashvane"));
    EXPECT_EQ(received[0].summary, QStringLiteral("5 bills are due soon"));
    EXPECT_EQ(received[0].body, kFiveBills);
    EXPECT_EQ(received[1].summary, QStringLiteral("Over the overdraft limit"));
    EXPECT_EQ(received[1].body,
        QStringLiteral("Everyday goes over its overdraft limit on 14 / 12 / 26 "
                       "(balance \u2212850.00, limit 50.00)"));
}

TEST_F(Notifications, FollowTheSettings)
{
    ASSERT_TRUE(service.serve(bus));
    ASSERT_TRUE(writeReminderSettings(places.settingsFile, { 1, false }));
    remind();
    ASSERT_EQ(service.received().size(), 1u);
    EXPECT_EQ(service.received()[0].summary, QStringLiteral("3 bills are due soon"));
}

TEST_F(Notifications, AreNotSentTwiceAcrossARestartButANewDayBringsItsBill)
{
    ASSERT_TRUE(service.serve(bus));
    remind();
    ASSERT_EQ(service.received().size(), 2u);
    restart();
    remind(kNow + kSecondsPerDay / 2);
    EXPECT_EQ(service.received().size(), 2u);

    // The next day's forecast still takes Everyday over its limit on the
    // 14th, which was told.
    remind(kNow + kSecondsPerDay);
    ASSERT_EQ(service.received().size(), 3u);
    EXPECT_EQ(service.received()[2].summary, QStringLiteral("A bill is due soon"));
    EXPECT_EQ(service.received()[2].body, QStringLiteral("2026-12-17 Coffee \u22122.80 (cash)"));
}

// Nothing is recorded either: once the desktop has the service, the
// reminders come.
TEST_F(Notifications, WithoutAServiceNothingIsSentNorRecorded)
{
    remind();
    EXPECT_FALSE(QFile::exists(places.recordFile));
    ASSERT_TRUE(service.serve(bus));
    remind();
    EXPECT_EQ(service.received().size(), 2u);
}

TEST_F(Notifications, WithoutABusNothingIsShown)
{
    DesktopNotifications nowhere(QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")),
        QStringLiteral("no-bus")));
    std::vector<bool> answers;
    nowhere.notify({ QStringLiteral("A bill is due soon"), {}, {} },
        [&answers](bool shown) { answers.push_back(shown); });
    nowhere.waitForAnswers();
    EXPECT_EQ(answers, std::vector<bool> { false });
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

TEST_F(Notifications, ComeAtStartAndOnTheFirstCheckOfEachNewDay)
{
    ASSERT_TRUE(service.serve(bus));
    CalendarTime now = kNow;
    DailyReminders daily(
        places, [&now] { return now; }, [this]() -> const Profile& { return profile; },
        *notifications);
    daily.start();
    notifications->waitForAnswers();
    EXPECT_EQ(service.received().size(), 2u);
    EXPECT_TRUE(daily.timer().isActive());
    EXPECT_EQ(daily.timer().interval(), 3'600'000);

    // Later the same day the check leaves it.
    now += 3600;
    daily.check();
    notifications->waitForAnswers();
    EXPECT_EQ(service.received().size(), 2u);

    now = kNow + kSecondsPerDay;
    daily.check();
    notifications->waitForAnswers();
    ASSERT_EQ(service.received().size(), 3u);
    EXPECT_EQ(service.received()[2].body, QStringLiteral("2026-12-17 Coffee \u22122.80 (cash)"));
}

} // namespace
} // namespace cashvane::test
