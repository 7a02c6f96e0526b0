#pragma once

#include "engine/due/DueDates.h"
#include "engine/forecast/Cents.h"
#include "model/Calendar.h"
#include "model/ListKind.h"
#include "model/Profile.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The forecast everything of ours that looks ahead is made of: the Forecast
// page, the What If and Import Statement answers, the overdraft warnings and
// `cashvane-cli forecast`. Each income source and expense pays on its due
// dates (DueDates.h), the same days the reminders and the calendar file name,
// into its line: account k when its bankIndex is k and it is not paid in
// cash, otherwise the cash, which starts at 0.00. Every figure is turned into
// whole cents once, so the balances are exact sums.
//
// The forecast runs from today to `days` days on, both included, and gives
// the balance of every line at the end of each day. A line whose own figures,
// or the amount of an entry falling due into it within those days, cannot be
// counted (not a number, or 10,000,000,000.00 and more) is unknown, and says
// why; the total is unknown whenever a line is.
namespace cashvane {

inline constexpr int kFewestForecastDays = 1;
inline constexpr int kMostForecastDays = 3660;
inline constexpr int kDefaultForecastDays = 365;

// An income source or expense falling due on a day.
struct DayItem {
    ListKind list = ListKind::Incomes;
    int index = 0; // its record number
    QString name; // as the lists show it
    Cents amount = 0; // positive for an income, negative for an expense
    int account = 0; // the account's number, 0 for the cash

    bool operator==(const DayItem&) const = default;
};

// A day on which something falls due, and the balances at its end. An
// unknown line's balance is 0 here and means nothing.
struct ForecastDay {
    QDate date;
    std::vector<DayItem> items; // incomes first, each list in record order
    std::vector<Cents> accounts; // in account order
    Cents cash = 0;
    Cents total = 0;

    bool operator==(const ForecastDay&) const = default;
};

// An account, the cash or the total over the forecast's days.
struct LineOutlook {
    int index = 0; // the account's number; 0 for the cash and the total
    QString name; // as the window names the account; "Cash", "Total"
    Cents overdraftLimit = 0; // 0 for the cash and the total
    Cents opening = 0; // the balance now, before today's items
    Cents lowest = 0; // the lowest end-of-day balance
    QDate lowestDate; // the first day it is reached
    // The first day whose balance plus the limit is below zero.
    std::optional<QDate> firstDayOverLimit;
    // The least of balance plus limit over the days, or 0.00 when that is
    // below zero: what could leave today without the line ever going past
    // its limit.
    Cents safeToSpend = 0;
    Cents end = 0; // the balance at the end of the last day
    // Empty while the line is known; otherwise why it is not:
    // "its balance is not a number", "Expense 2 "Gym" has an amount that is
    // not a number".
    QString unknownBecause;

    bool known() const { return unknownBecause.isEmpty(); }

    bool operator==(const LineOutlook&) const = default;
};

struct DailyForecast {
    QDate first; // today
    QDate last; // `days` days on
    std::vector<LineOutlook> accounts;
    LineOutlook cash;
    LineOutlook total;
    std::vector<ForecastDay> days; // only the days with items, in date order
    std::vector<OffCalendar> notOnCalendar; // entries that pay nothing, and why

    bool operator==(const DailyForecast&) const = default;
};

// REQUIRES: kFewestForecastDays <= days <= kMostForecastDays.
DailyForecast forecastDays(const Profile& profile, CalendarTime now, int days);

// The balances at the end of `date`, a day from first to last: those of the
// last day with items up to it, or the opening balances before the first.
// Its items are that day's own, if it has any.
ForecastDay endOfDay(const DailyForecast& forecast, QDate date);

// The lines in the order the Forecast page lists them: the accounts, then the
// cash, then the total.
std::vector<const LineOutlook*> forecastLines(const DailyForecast& forecast);

// A day as the program's own windows write it: "28 / 12 / 26".
QString dayText(QDate date);

// The choices of how far the Forecast page, What If and Import Statement look.
enum class Horizon { ThreeMonths, SixMonths, OneYear, TwoYears, FiveYears };

inline constexpr Horizon kDefaultHorizon = Horizon::OneYear;

// From `today` to the same day so many months on: 1 year from 14 December
// 2026 is 365 days, to 14 December 2027.
int horizonDays(Horizon horizon, QDate today);

// "3 months", "6 months", "1 year", "2 years", "5 years".
QString horizonText(Horizon horizon);

} // namespace cashvane
