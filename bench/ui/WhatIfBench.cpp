#include "FullProfile.h"
#include "OffscreenBenchMain.h"
#include "UnaskedPrompts.h"

#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/whatif/WhatIfTable.h"
#include "ui/whatif/WhatIfWindow.h"

#include <QApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

// One edit in the What If window on a full profile, looking a year ahead as
// the Forecast page does by default, from the typed amount to the window
// showing its answer: the what-if applied to a copy of the profile, its daily
// forecast, both totals drawn, the lowest points and every account's first
// day over its limit, and the frame that shows them. It should fit in one
// frame (16 ms). Run from the build folder; the median is the figure to read:
//   bench/ui/what_if_bench
namespace {

// The benchmark asks nothing and applies nothing.
class Unasked final : public cashvane::bench::UnaskedPrompts, public cashvane::ChangeApplier {
public:
    void applyChanges(const cashvane::ChangeList&, const QString&) override { }
};

void editShown(benchmark::State& state)
{
    const cashvane::CalendarTime now = cashvane::calendarTime(2010, 8, 13, 9, 30, 0);
    Unasked unasked;
    const int days = cashvane::horizonDays(cashvane::Horizon::OneYear, cashvane::dayOf(now));
    cashvane::WhatIfWindow window(
        cashvane::bench::fullProfile(now), now, days, unasked, unasked, nullptr);
    window.show();
    QCoreApplication::processEvents();
    auto* table
        = window.findChild<QTableWidget*>(cashvane::controlName(cashvane::control::whatif::kTable));
    int amount = 1;
    for (auto _ : state) {
        ++amount;
        table->item(150, cashvane::whatif::kAmount)->setText(QString::number(amount));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(editShown)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[])
{
    return cashvane::bench::runOffscreenBenchmarks(argc, argv);
}
