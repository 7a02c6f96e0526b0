#include "FullProfile.h"
#include "OffscreenBenchMain.h"
#include "UnaskedPrompts.h"

#include "engine/Recalculate.h"
#include "reminders/ReminderSettingsFile.h"
#include "session/RecoveryCopy.h"
#include "ui/Program.h"
#include "ui/controls/ControlIds.h"
#include "ui/window/MainWindow.h"

#include "engine/report/QuickReport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

// Putting the result of a full profile (100 income sources, 100 expenses, 100
// accounts, 99 history lines) on screen. A change shows the At A Glance page,
// and the window fills the pages on screen at once and the others when they
// are next shown; the second case refills every page, as if all had been
// shown, which is the most an update can cost: every list and the tree
// refilled, the chart painted, the report reloaded and filled. Both should
// fit in one frame (16 ms). Run from the build folder; the median is the
// figure to read:
//   bench/ui/window_update_bench
namespace {

enum class Pages { OnScreen, Every };

// The main window on screen with blank pictures, as of 13 August 2010.
std::unique_ptr<cashvane::MainWindow> shownWindow(cashvane::WindowEvents& events)
{
    auto window = std::make_unique<cashvane::MainWindow>(
        QImage(560, 50, QImage::Format_RGB32),
        [] { return QImage(300, 220, QImage::Format_RGB32); }, QStringLiteral("August 13th 2010"),
        cashvane::reportTemplatePath(QStringLiteral(CASHVANE_SOURCE_DIR "/")), events);
    window->show();
    return window;
}

void showFullProfile(benchmark::State& state, Pages pages)
{
    const cashvane::CalendarTime now = cashvane::calendarTime(2010, 8, 13, 9, 30, 0);
    cashvane::SeededRandom random(1);
    const cashvane::RecalculationResult result
        = cashvane::recalculate(cashvane::bench::fullProfile(now), now, now, random);
    cashvane::NoWindowEvents events;
    auto shown = shownWindow(events);
    cashvane::MainWindow& window = *shown;
    for (auto _ : state) {
        window.showFigures(result);
        if (pages == Pages::Every)
            window.buildEveryPage();
        // The frame that shows it is part of the update.
        QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(showFullProfile, pages_on_screen, Pages::OnScreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(showFullProfile, every_page, Pages::Every)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The Forecast page five years ahead, from the profile to the page painted:
// the pass with its daily forecast, the chart drawn, the table filled and the
// window repainted. It should take under 50 ms.
void forecastPageFiveYears(benchmark::State& state)
{
    const cashvane::CalendarTime now = cashvane::calendarTime(2010, 8, 13, 9, 30, 0);
    const cashvane::Profile profile = cashvane::bench::fullProfile(now);
    const int days = cashvane::horizonDays(cashvane::Horizon::FiveYears, cashvane::dayOf(now));
    cashvane::SeededRandom random(1);
    cashvane::NoWindowEvents events;
    auto shown = shownWindow(events);
    cashvane::MainWindow& window = *shown;
    window.showFinancePage(cashvane::page::kForecast);
    for (auto _ : state) {
        window.showFigures(cashvane::recalculate(profile, now, now, random, days));
        window.repaint();
    }
}
BENCHMARK(forecastPageFiveYears)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

enum class Copy { Without, With };

// A change to a full profile, from the change to the window showing it: the
// pass, the pages on screen refilled and painted, and, when asked, the
// recovery copy brought up to date. The copy's write runs on its own thread;
// between changes the benchmark waits for it, untimed, as a person's pace
// would leave it time.
void changeShown(benchmark::State& state, Copy copy)
{
    const cashvane::CalendarTime now = cashvane::calendarTime(2010, 8, 13, 9, 30, 0);
    cashvane::Profile profile = cashvane::bench::fullProfile(now);
    profile.profileSaved = false;
    cashvane::SeededRandom random(1);
    cashvane::NoWindowEvents events;
    auto shown = shownWindow(events);
    cashvane::MainWindow& window = *shown;
    QTemporaryDir data;
    cashvane::RecoveryCopy recovery(data.path() + QStringLiteral("/recovery/"));
    float amount = 1.0f;
    for (auto _ : state) {
        amount += 1.0f;
        profile.expenses.record(1).amount = amount;
        window.showFigures(cashvane::recalculate(profile, now, now, random));
        if (copy == Copy::With)
            recovery.keepUpWith(profile, now);
        QCoreApplication::processEvents();
        state.PauseTiming();
        recovery.flush();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(changeShown, without_recovery_copy, Copy::Without)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(changeShown, with_recovery_copy, Copy::With)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A change to a full profile made as an entry window makes it, through the
// document, with every follower on: the pass and the pages on screen, an open
// What If window reading the horizon (a year) and working out its daily
// forecast and answer afresh, the recovery copy and the Undo and Redo items.
// Between changes the benchmark waits, untimed, for the copy's write.
void changeFollowedEverywhere(benchmark::State& state)
{
    const cashvane::CalendarTime now = cashvane::calendarTime(2010, 8, 13, 9, 30, 0);
    QTemporaryDir home;
    const cashvane::ProgramFolders folders { QStringLiteral(CASHVANE_SOURCE_DIR "/"),
        home.path() + QStringLiteral("/"), home.path() + QStringLiteral("/data/"),
        home.path() + QStringLiteral("/settings.conf") };
    cashvane::writeForecastHorizon(folders.settingsFile, cashvane::Horizon::OneYear);
    cashvane::bench::UnaskedPrompts unasked;
    cashvane::Program program(
        folders, unasked, cashvane::Desktop { [](const QUrl&) { return true; } }, now,
        [now] { return now; }, std::make_unique<cashvane::SeededRandom>(1));
    program.window().show();
    program.document().replace(cashvane::bench::fullProfile(now));
    program.commands().openWhatIf();
    cashvane::Expense changed = program.profile().expenses.record(1);
    for (auto _ : state) {
        changed.amount += 1.0f;
        program.document().edit(QStringLiteral("Edit Expense"), [&](cashvane::Profile& profile) {
            return cashvane::editExpense(profile, 1, changed, now);
        });
        QCoreApplication::processEvents();
        state.PauseTiming();
        program.commands().recoveryCopy().flush();
        state.ResumeTiming();
    }
}
BENCHMARK(changeFollowedEverywhere)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[])
{
    return cashvane::bench::runOffscreenBenchmarks(argc, argv);
}
