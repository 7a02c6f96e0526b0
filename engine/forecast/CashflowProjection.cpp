#include "CashflowProjection.h"

#include "engine/Colours.h"
#include "model/Money.h"

namespace cashvane {

namespace {

// A week as the outlook list shows it; the projection list puts the week's
// number in front. Each text is made once and shared by the rows and the
// report block. The net is the difference the forecast added to the running
// balance, taken again from the same two sums, so it is the same float.
ColouredRow outlookRow(const ForecastWeek& week)
{
    const float net = week.income - week.expenses;
    return { { weekLabelText(week.weekEnding), moneyText(week.income), moneyText(week.expenses),
                 moneyText(net), moneyText(week.balance) },
        weekColour(net, week.balance), dateOf(week.weekEnding), week.week };
}

ColouredRow projectionRow(const QString& number, ColouredRow row)
{
    row.cells.prepend(number);
    return row;
}

QString blockLine(const QString& number, const ColouredRow& row)
{
    const QString& label = row.cells.front();
    const QString& runningBalance = row.cells.back();
    return number + u'\t' + label + u'\t' + runningBalance + u'\n';
}

} // namespace

QColor weekColour(float weekNet, float runningBalance)
{
    // Written as "not 0 or more" so that NaN takes the warning colour.
    if (!(runningBalance >= 0.0f))
        return colours::kWeekOverdrawn;
    if (!(weekNet >= 0.0f))
        return colours::kWeekLosing;
    return colours::kWeekFine;
}

CashflowProjection projectCashflow(const Forecast& forecast)
{
    CashflowProjection projection;
    projection.outlook.reserve(kOutlookWeeks);
    projection.projection.reserve(kProjectedWeeks - 1);
    projection.block = QStringLiteral("Wk \tWk-End      \tBalance\n");
    for (const ForecastWeek& week : forecast.weeks) {
        ColouredRow row = outlookRow(week);
        if (week.week != 0) {
            const QString number = QString::number(week.week);
            projection.block += blockLine(number, row);
            projection.projection.push_back(projectionRow(number, row));
        }
        if (week.week < kOutlookWeeks)
            projection.outlook.push_back(std::move(row));
    }
    return projection;
}

CashflowProjection projectCashflow(const Profile& profile, float totalBalance, CalendarTime now)
{
    return projectCashflow(forecastCashflow(profile, totalBalance, now));
}

} // namespace cashvane
