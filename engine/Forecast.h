#pragma once

#include "model/Calendar.h"
#include "model/ListKind.h"
#include "model/Profile.h"

#include <QString>

#include <optional>
#include <vector>

// The cashflow projection split by where the money goes. Over the same weeks
// 0 to 52, with the same due rule, cycle counters and single-precision
// arithmetic, each income source or expense due in a week adds its share to
// one line: to account k when its bankIndex is k (1 to bankCount) and it is
// not paid in cash, otherwise to the cash line. Account k's line starts at
// its balance, the cash line at 0; each week a line sums its incomes in list
// order, then its expenses in list order, and adds incomes − expenses to its
// running balance.
//
// From the lines come each account's lowest point, the first week it is over
// its overdraft limit (balance + limit < 0), and its balance in week 52; the
// total's lowest point comes from the projection's own running balance,
// worked out as the projection works it out, so its figures stay exactly
// theirs. Summed over the lines, a week's balances give that running balance
// to within the rounding of the different order of additions. Beside every
// week go the items due in it.
namespace cashvane {

// An income source or expense due in a week: its list, record number, name as
// the lists show it, and its share, positive for an income and negative for
// an expense.
struct DueItem {
    ListKind list = ListKind::Incomes;
    int index = 0;
    QString name;
    float amount = 0.0f;

    bool operator==(const DueItem&) const = default;
};

struct ForecastWeek {
    int week = 0;
    CalendarTime weekEnding = 0; // the date the projection's row shows
    float balance = 0.0f; // the projection's running balance
    std::vector<float> accounts; // each account's running balance, in account order
    float cash = 0.0f;
    std::vector<DueItem> items; // incomes first, each list in record order

    bool operator==(const ForecastWeek&) const = default;
};

// The lowest running balance, and the first week it is reached.
struct LowPoint {
    float balance = 0.0f;
    int week = 0;

    bool operator==(const LowPoint&) const = default;
};

struct AccountOutlook {
    int index = 0; // the account's record number
    QString name;
    float overdraftLimit = 0.0f;
    LowPoint lowest;
    std::optional<int> firstWeekOverLimit;
    float endBalance = 0.0f; // in week 52

    bool operator==(const AccountOutlook&) const = default;
};

struct Forecast {
    std::vector<ForecastWeek> weeks; // 0 to 52
    std::vector<AccountOutlook> accounts;
    LowPoint cash;
    LowPoint total;

    bool operator==(const Forecast&) const = default;
};

Forecast forecastCashflow(const Profile& profile, CalendarTime now);

// The date week `week` ends, as the projection's rows show it: "14 / 03 / 27".
QString weekEndingText(const Forecast& forecast, int week);

// The line an entry's payments go to: its account's number, or 0 for cash.
int lineOf(const RecurringEntry& entry, int bankCount);

} // namespace cashvane
