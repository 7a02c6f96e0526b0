/*
 * Lays out a forecast answer as a fixed-size chart, two labels and a growing list, and fills them
 * from a scenario result. A failed result leaves only today's chart and the reason. A good one
 * shows the comparison chart, both lowest points, and the lines for each account and each
 * uncounted entry.
 */
#include "ForecastAnswer.h"

#include "AnswerList.h"

#include "engine/chart/BalanceChart.h"
#include "ui/controls/Controls.h"
#include "ui/controls/WindowSpacing.h"

#include <QLabel>
#include <QVBoxLayout>

namespace cashvane {

namespace {

constexpr int kChartWidth = 536;
constexpr int kChartHeight = 226;

} // namespace

// The chart at its drawn size, the two lowest points, and the accounts'
// lines, which take whatever height is left.
ForecastAnswer::ForecastAnswer(Ids ids, QWidget* parent)
    : QWidget(parent)
{
    chart_ = addPicture(this, ids.chart, {}, QImage(), Border::None);
    chart_->setFixedSize(kChartWidth, kChartHeight);
    lowestToday_ = addLabel(this, ids.lowestToday, {}, {}, Qt::AlignLeft);
    lowestWithChanges_ = addLabel(this, ids.lowestWithChanges, {}, {}, Qt::AlignLeft);
    accounts_ = new answer::AnswerList(this);
    accounts_->setObjectName(controlName(ids.accounts));
    accounts_->setAccessibleName(QStringLiteral("First day over the limit"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kControlSpacing);
    column->addWidget(chart_, 0, Qt::AlignHCenter);
    column->addWidget(lowestToday_);
    column->addWidget(lowestWithChanges_);
    // Stretch 1 hands this list all extra height; the chart and labels keep their own.
    column->addWidget(accounts_, 1);
}

void ForecastAnswer::show(const DailyForecast& today, const Result<ScenarioAnswer>& outcome)
{
    // Cleared on both paths, so a failure shows no lines from an earlier answer.
    accounts_->clear();
    if (!outcome.ok()) {
        chart_->setPixmap(QPixmap::fromImage(drawBalanceChart(today)));
        // The reason takes the first label and the second label is emptied.
        lowestToday_->setText(outcome.reason());
        lowestWithChanges_->clear();
        return;
    }
    const ScenarioAnswer& answer = outcome.value();
    chart_->setPixmap(QPixmap::fromImage(drawComparisonChart(today, answer.withChanges)));
    lowestToday_->setText(answer.lowestToday);
    lowestWithChanges_->setText(answer.lowestWithChanges);
    for (const QString& line : answer.accountLines)
        accounts_->addItem(line);
    for (const QString& line : answer.notCounted)
        accounts_->addItem(line);
}

} // namespace cashvane
