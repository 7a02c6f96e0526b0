/*
 * Works out the month ticks and labels along the chart's bottom, each at the x the chart's
 * DayScale gives its day.
 */
#include "DateAxis.h"

#include <QLocale>

namespace cashvane {

namespace {

QDate firstOfMonthAfter(QDate date)
{
    return QDate(date.year(), date.month(), 1).addMonths(1);
}

QString yearText(QDate date)
{
    return QString::number(date.year());
}

} // namespace

DateAxis dateAxis(QDate first, QDate last, const DayScale& scale)
{
    DateAxis axis;
    // Spans longer than a year label only the Januaries, by their year.
    const bool byYear = last > first.addYears(1);
    // A first day past the 1st begins no month, so ticks start at the next month.
    QDate month = first.day() == 1 ? first : firstOfMonthAfter(first);
    for (; month <= last; month = month.addMonths(1)) {
        const int x = scale.xOf(static_cast<int>(first.daysTo(month)));
        axis.monthTicks.push_back(x);
        if (month.month() == 1)
            axis.labels.push_back({ x, yearText(month) });
        else if (!byYear)
            axis.labels.push_back(
                { x, QLocale::c().monthName(month.month(), QLocale::ShortFormat) });
    }
    // Any span over a year holds a 1 January, so only a span in which no month begins, such as 3
    // to 28 March, gets its ends labelled instead.
    if (axis.labels.empty()) {
        axis.labels.push_back({ 0, dayText(first) });
        axis.labels.push_back({ scale.width, dayText(last) });
    }
    return axis;
}

} // namespace cashvane
