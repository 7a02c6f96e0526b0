#include "OffscreenBenchMain.h"
#include "UnaskedPrompts.h"

#include "bench/statement/BusyAccount.h"
#include "engine/import/ImportedStatement.h"
#include "model/Choices.h"
#include "statement/StatementReader.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/import/FoundTable.h"
#include "ui/import/ImportWindow.h"

#include <QApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

// The Import Statement window on two years of a busy account, about 8,000
// transactions:
// - openShown: from the statement's bytes to the window painted: the file
//   read, the series found, the plan checked, both forecasts and the window
//   built and drawn. It should take under 150 ms;
// - tickShown: a row ticked or unticked, to the answer painted again. It
//   should fit in one frame (16 ms).
// Run from the build folder; the median is the figure to read:
//   bench/ui/import_window_bench
namespace {

using namespace cashvane;

// The benchmark asks nothing and changes nothing.
class Unasked final : public bench::UnaskedPrompts, public ImportActions {
public:
    void applyChanges(const ChangeList&, const QString&) override { }
    bool tryInWhatIf(const Scenario&) override { return false; }
};

const CalendarTime kNow = calendarTime(2024, 1, 10, 9, 30, 0);
// A year ahead, as the Forecast page looks by default.
const int kDays = horizonDays(kDefaultHorizon, dayOf(kNow));

// A household's plan: the current account the statement is of, savings, and
// the rent and wages the statement shows.
Profile household()
{
    Profile profile;
    profile.profileName = QStringLiteral("Household");
    profile.accounts.append(
        { QStringLiteral("Girokonto"), 0, QStringLiteral("Bank 123456789"), 2500.0f, 500.0f });
    profile.accounts.append(
        { QStringLiteral("Sparkonto"), 1, QStringLiteral("Bank"), 8000.0f, 0.0f });
    for (int k = 0; k < 12; ++k) {
        RecurringEntry entry;
        entry.title = expenseCategories()[k % expenseCategories().size()];
        entry.frequency = k % 2 ? FrequencyCode::Monthly : FrequencyCode::Weekly;
        entry.startDay = 1 + k;
        entry.startMonth = 1;
        entry.startYear = 2022;
        entry.noEndDate = 1;
        entry.bankIndex = 1 + k % 2;
        entry.amount = 12.5f * static_cast<float>(k + 1);
        profile.expenses.append(entry);
    }
    return profile;
}

void paint(QWidget& window)
{
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
}

void openShown(benchmark::State& state, const QByteArray& bytes)
{
    Unasked unasked;
    const Profile profile = household();
    for (auto _ : state) {
        const Result<StatementFile> read = readStatementBytes(bytes);
        if (!read.ok()) {
            state.SkipWithError(read.reason().toStdString().c_str());
            return;
        }
        ImportWindow window(ImportDraft(profile, importedStatement(read.value()), kNow, kDays),
            QStringLiteral("busy.ofx"), unasked, unasked, nullptr);
        paint(window);
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}

void tickShown(benchmark::State& state, const QByteArray& csv)
{
    Unasked unasked;
    const Result<StatementFile> read = readStatementBytes(csv);
    ImportWindow window(ImportDraft(household(), importedStatement(read.value()), kNow, kDays),
        QStringLiteral("busy.csv"), unasked, unasked, nullptr);
    paint(window);
    auto* found = window.findChild<QTableWidget*>(controlName(control::importing::kFound));
    QTableWidgetItem* tick = found->item(0, importing::kTicked);
    for (auto _ : state) {
        tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        window.repaint();
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const bench::BusyAccount busy = bench::busyAccount(2);
    return bench::runOffscreenBenchmarks(argc, argv, [&busy] {
        benchmark::RegisterBenchmark("openShown/csv", openShown, busy.csv)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("openShown/ofx", openShown, busy.ofx)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("tickShown", tickShown, busy.csv)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(10)
            ->ReportAggregatesOnly(true);
    });
}
