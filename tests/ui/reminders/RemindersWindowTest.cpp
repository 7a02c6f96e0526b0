/*
 * These tests open the Reminders window through the program's menu command on a ProgramFixture,
 * and drive it through its controls, found by control id. They check what it shows at first, its
 * tab order, that OK writes the settings file and Cancel does not, and the single error message
 * when the file cannot be written. They also check the calendar export and the reminders sent at
 * start. The fixture's prompts_ records each prompt shown and hands out the answers and file
 * choices queued with answer() and choose() ahead of the action that needs them.
 */
#include "tests/reminders/TestBus.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/window/TextFit.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/LayoutFont.h"

#include "reminders/DesktopNotifications.h"
#include "reminders/ReminderSettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace cashvane::test {
namespace {

namespace shown = control::reminders;

// The Reminders window as the Tools menu opens it, on settings in the
// test's home folder.
class RemindersWindowTest : public ProgramFixture {
protected:
    // A missing window is reported and returned as null, so callers assert before using it.
    RemindersWindow* open()
    {
        program_->menuCommand(menu::kReminders);
        RemindersWindow* window = program_->commands().remindersWindow();
        EXPECT_NE(window, nullptr);
        return window;
    }

    // A missing control is reported with its id and returned as null.
    template <typename Control> Control* control(QWidget* window, int controlId) const
    {
        auto* found = window->findChild<Control*>(controlName(controlId));
        EXPECT_NE(found, nullptr) << controlId;
        return found;
    }

    // Reads the settings back from the file itself, so a test sees what the next start would read,
    // not what the window holds.
    ReminderSettings kept() const { return readReminderSettings(folders_.settingsFile); }
};

TEST_F(RemindersWindowTest, ShowsTheDefaultsInTheProgramsFaceWithEveryCaptionWhole)
{
    RemindersWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Reminders"));
    EXPECT_EQ(window->font(), layoutFont());
    // Fifteen choices: "Off" at index 0, then 1 to 14 days, with 3 days as the default.
    auto* days = control<QComboBox>(window, shown::kBillDays);
    EXPECT_EQ(days->currentText(), QStringLiteral("3 days"));
    EXPECT_EQ(days->count(), 15);
    EXPECT_EQ(days->itemText(0), QStringLiteral("Off"));
    EXPECT_EQ(days->itemText(1), QStringLiteral("1 day"));
    EXPECT_EQ(days->itemText(14), QStringLiteral("14 days"));
    EXPECT_TRUE(control<QCheckBox>(window, shown::kOverLimit)->isChecked());
    // An empty description means no caption is cut off.
    EXPECT_EQ(describe(captionFits(*window)), "");
    // Each choice's text must fit in the list's width less the room its icon takes.
    for (int item = 0; item < days->count(); ++item)
        EXPECT_LE(days->fontMetrics().horizontalAdvance(days->itemText(item)),
            days->width() - days->iconSize().width())
            << days->itemText(item).toStdString();
}

// Tab goes from the days to the box, OK and Cancel; the caption's access key
// takes the focus to the days.
TEST_F(RemindersWindowTest, TabGoesDownTheWindowAndTheCaptionLeadsToTheDays)
{
    RemindersWindow* window = open();
    ASSERT_NE(window, nullptr);
    // Keys are only delivered to the active window, so Tab and Alt+B need it active first.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const std::vector<QWidget*> order
        = { control<QWidget>(window, shown::kBillDays), control<QWidget>(window, shown::kOverLimit),
              control<QWidget>(window, shown::kOk), control<QWidget>(window, shown::kCancel) };
    order[0]->setFocus();
    // The loop runs one past the last control so that the fourth Tab, from Cancel, must wrap round
    // to the days: 4 % 4 is 0.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << i;
    }
    order[3]->setFocus();
    // Alt+B, the caption's access key, from Cancel, the control furthest from the days.
    QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), order[0]);
}

TEST_F(RemindersWindowTest, OkKeepsTheSettingsForTheNextStartAndCancelDoesNot)
{
    RemindersWindow* window = open();
    ASSERT_NE(window, nullptr);
    control<QComboBox>(window, shown::kBillDays)->setCurrentIndex(0);
    control<QCheckBox>(window, shown::kOverLimit)->setChecked(false);
    QTest::mouseClick(control<QPushButton>(window, shown::kOk), Qt::LeftButton);
    // OK closes the window, so none is open any more.
    EXPECT_EQ(program_->commands().remindersWindow(), nullptr);
    // Index 0, "Off", is kept as 0 days, with the box unchecked.
    EXPECT_EQ(kept(), (ReminderSettings { 0, false }));

    // A new program reads the settings from the file, so what it shows proves they were kept.
    makeProgram();
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(control<QComboBox>(window, shown::kBillDays)->currentText(), QStringLiteral("Off"));
    EXPECT_FALSE(control<QCheckBox>(window, shown::kOverLimit)->isChecked());
    // Choosing 14 days and then pressing Escape must leave the file at its earlier values and show
    // no prompt.
    control<QComboBox>(window, shown::kBillDays)->setCurrentIndex(14);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(program_->commands().remindersWindow(), nullptr);
    EXPECT_EQ(kept(), (ReminderSettings { 0, false }));
    EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(RemindersWindowTest, SettingsThatCannotBeKeptAreSaidSoAndTheWindowStays)
{
    // Where the settings' folder would be is a file.
    writeBytes(homePath(".config"), "not a folder");
    RemindersWindow* window = open();
    ASSERT_NE(window, nullptr);
    // The error box's answer is queued before the click that brings it up.
    prompts_.answer(Answer::Ok);
    QTest::mouseClick(control<QPushButton>(window, shown::kOk), Qt::LeftButton);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(prompts_.shown[0].text,
        QStringLiteral("The reminder settings could not be saved to...\n") + folders_.settingsFile);
    // The window stays open on the same object, so the settings are not lost.
    EXPECT_EQ(program_->commands().remindersWindow(), window);
}

TEST_F(RemindersWindowTest, ExportCalendarWritesTheCalendarWhereTheUserChooses)
{
    loadSample();
    // The chosen name has no extension: the file written is "plan.ics", so the export adds it.
    prompts_.choose(homePath("plan"));
    program_->menuCommand(menu::kExportCalendar);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].kind, "save");
    EXPECT_EQ(prompts_.shown[0].title, QStringLiteral("Export Calendar.."));
    // The save dialog is offered a name made from the profile, in the home folder.
    EXPECT_EQ(prompts_.shown[0].text, homePath("Sam_Reyes.ics"));
    EXPECT_EQ(prompts_.shown[0].extra, QStringLiteral("iCalendar | *.ics"));
    const QByteArray written = readBytes(homePath("plan.ics"));
    EXPECT_TRUE(written.startsWith("BEGIN:VCALENDAR")) << written.left(80).toStdString();
    EXPECT_TRUE(written.contains("X-WR-CALNAME:Sam Reyes")) << written.toStdString();
    EXPECT_TRUE(written.contains("BEGIN:VEVENT"));
}

TEST_F(RemindersWindowTest, ExportCalendarCancelledWritesNothingAndAFailureIsOneMessage)
{
    // An empty choice is a cancelled save dialog. Only that dialog is shown, and nothing is
    // written.
    prompts_.choose("");
    program_->menuCommand(menu::kExportCalendar);
    EXPECT_EQ(prompts_.shown.size(), 1u);

    prompts_.choose(homePath("no such folder/plan.ics")).answer(Answer::Ok);
    program_->menuCommand(menu::kExportCalendar);
    // The second export shows its save dialog as shown[1] and the error as shown[2], one message
    // for the failure.
    ASSERT_EQ(prompts_.shown.size(), 3u);
    EXPECT_EQ(prompts_.shown[2].title, QStringLiteral("Error"));
    EXPECT_TRUE(prompts_.shown[2].text.startsWith(
        QStringLiteral("The calendar could not be written to...\n")
        + homePath("no such folder/plan.ics") + "\n"))
        << prompts_.shown[2].text.toStdString();
    // Every queued answer and choice was used, so no prompt was expected and left unseen.
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

using F = FrequencyCode;

// The rent, due on the 14th, takes Everyday over its limit; the coffee is
// paid in cash every day.
void remindingProfile(Profile& profile)
{
    profile = profileWith({},
        { chargedTo(entry(F::Monthly, 950, { 14, 1, 2010 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Daily, 2.8f, { 1, 6, 2010 }, std::nullopt, "Coffee"), 1, 1) },
        { account("Everyday", "Bank", 100, 50) });
}

// The program sends without waiting: nothing has reached the service when
// the start returns, and the window goes on answering meanwhile.
TEST_F(RemindersWindowTest, TheProgramSendsItsRemindersAtStartWithoutWaitingForThem)
{
    // A private test bus, on which the recording service serves notifications, so nothing reaches
    // the desktop.
    TestBus bus;
    ASSERT_TRUE(bus.isRunning());
    RecordingNotifications service;
    ASSERT_TRUE(service.serve(bus));
    reshapeProfile(remindingProfile);
    DesktopNotifications notifications(bus.connect());
    program_->startReminders(notifications);
    // Nothing has arrived yet when the start returns, so sending does not wait for the service.
    EXPECT_TRUE(service.received().empty());
    // qWaitFor keeps the event loop running until both notifications arrive, or gives up and the
    // test fails.
    ASSERT_TRUE(QTest::qWaitFor([&service] { return service.received().size() == 2; }));
    EXPECT_EQ(service.received()[0].summary, QStringLiteral("5 bills are due soon"));
    EXPECT_EQ(service.received()[1].summary, QStringLiteral("Over the overdraft limit"));
    ASSERT_NE(program_->reminders(), nullptr);
    // The reminders' timer is left running after the first sending.
    EXPECT_TRUE(program_->reminders()->timer().isActive());

    // The next start tells none of it again.
    notifications.waitForAnswers();
    makeProgram();
    reshapeProfile(remindingProfile);
    program_->startReminders(notifications);
    notifications.waitForAnswers();
    // The count stays at two: the second start, on the same profile and settings, sends nothing.
    EXPECT_EQ(service.received().size(), 2u);
}

} // namespace
} // namespace cashvane::test
