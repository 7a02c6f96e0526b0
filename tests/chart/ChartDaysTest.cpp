/*
 * Checks the text the balance chart gives for a day and the days the left and right keys move to,
 * over a 30-day forecast of twoAccounts from 11 August 2010 to Friday 10 September.
 */
#include "engine/chart/ChartDays.h"
#include "BalanceProfiles.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

// What the Forecast page's chart says of a day, and the days its keyboard
// walk stops on.
namespace cashvane {
namespace {

using test::forecastOf;
using test::twoAccounts;

// Pay every Friday from 13 August 2010 into Everyday, the rent on the 1st
// from September, the groceries in cash every Monday.
class ChartDays : public testing::Test {
protected:
    DailyForecast forecast_ = forecastOf(twoAccounts(), 30);
    // Declared after forecast_, so the forecast is already built when the layout is made from it.
    BalanceChartLayout layout_ = balanceChartLayout(forecast_);
};

TEST_F(ChartDays, ADaysTextGivesItsDateItemsAndTheDrawnLinesBalances)
{
    struct Case {
        QDate date;
        const char* text;
    };
    // Everyday starts at 400.00 and Savings at 1500.00, so the total is 1900.00. Pay on 13 August
    // lifts Everyday to 700.00. Groceries cut only the total, as no account pays them. By 1
    // September, three pays (1300.00) minus the 900.00 rent leave Everyday at 400.00, and the
    // total of 1763.50 is 1900.00 less three groceries of 45.50.
    const Case cases[] = {
        { QDate(2010, 8, 13),
            "13 / 08 / 10\nWages / Salary: 300.00\nBalances at the end of the day:\n"
            "Total: 2200.00\nEveryday: 700.00\nSavings: 1500.00" },
        { QDate(2010, 8, 16),
            "16 / 08 / 10\nGroceries: -45.50\nBalances at the end of the day:\n"
            "Total: 2154.50\nEveryday: 700.00\nSavings: 1500.00" },
        { QDate(2010, 8, 17),
            "17 / 08 / 10\nNothing falls due this day\nBalances at the end of the day:\n"
            "Total: 2154.50\nEveryday: 700.00\nSavings: 1500.00" },
        { QDate(2010, 9, 1),
            "01 / 09 / 10\nRent/Mortgage: -900.00\nBalances at the end of the day:\n"
            "Total: 1763.50\nEveryday: 400.00\nSavings: 1500.00" },
        { QDate(2010, 8, 11),
            "11 / 08 / 10\nNothing falls due this day\nBalances at the end of the day:\n"
            "Total: 1900.00\nEveryday: 400.00\nSavings: 1500.00" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(chartDayText(forecast_, layout_, c.date).toStdString(), c.text);
}

TEST_F(ChartDays, ADayOfALineThatCannotBeKnownSaysSo)
{
    Profile profile = twoAccounts();
    // A NaN balance makes the total "not known", and the expected text has no Savings line at all.
    profile.accounts.record(2).balance = NAN;
    const DailyForecast forecast = forecastOf(profile, 30);
    EXPECT_EQ(
        chartDayText(forecast, balanceChartLayout(forecast), QDate(2010, 8, 13)).toStdString(),
        "13 / 08 / 10\nWages / Salary: 300.00\nBalances at the end of the day:\n"
        "Total: not known\nEveryday: 700.00");
}

TEST_F(ChartDays, LeftAndRightStopOnlyOnDaysWithItemsAndStayAtTheEnds)
{
    struct Case {
        QDate from;
        QDate next;
        QDate previous;
    };
    // From 1 September the next stop is Friday 3 September's pay and the previous is Monday 30
    // August's groceries. At either end of the forecast the walk stays on the day it started from,
    // even on 10 September, which has items.
    const Case cases[] = {
        { QDate(2010, 8, 11), QDate(2010, 8, 13), QDate(2010, 8, 11) }, // nothing before it
        { QDate(2010, 8, 13), QDate(2010, 8, 16), QDate(2010, 8, 13) }, // the first with items
        { QDate(2010, 8, 14), QDate(2010, 8, 16), QDate(2010, 8, 13) }, // a day without items
        { QDate(2010, 9, 1), QDate(2010, 9, 3), QDate(2010, 8, 30) },
        { QDate(2010, 9, 10), QDate(2010, 9, 10), QDate(2010, 9, 6) }, // the last day, a Friday
    };
    for (const Case& c : cases) {
        // Names the starting day in any failure, since all the cases run in one test.
        SCOPED_TRACE(dayText(c.from).toStdString());
        EXPECT_EQ(nextDayWithItems(forecast_, c.from), c.next);
        EXPECT_EQ(previousDayWithItems(forecast_, c.from), c.previous);
    }
}

} // namespace
} // namespace cashvane
