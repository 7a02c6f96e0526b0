#pragma once

#include "engine/forecast/ProjectedWeeks.h"
#include "model/Calendar.h"
#include "model/ListKind.h"
#include "model/Profile.h"

#include <QString>

#include <optional>
#include <vector>

// The one pass over the weeks 0 to 52 (ProjectedWeeks.h) and the profile's
// payment cycles. Each week, every income source and expense is asked for its
// share in record order; the shares are summed for the whole week, and for
// the line each entry pays into: account k when its bankIndex is k (1 to
// bankCount) and it is not paid in cash, otherwise the cash line. Every sum
// is rounded to single precision after each addition. Account k's line
// starts at its balance, the cash line at 0, and the running balance of all
// the money at the balances summed; each week adds incomes − expenses to
// each of them.
//
// The week's sums and that running balance are the cashflow projection's
// figures, which its lists show exactly as they stand here. From the lines
// come each account's lowest point, the first week it is over its overdraft
// limit (balance + limit < 0), and its balance in week 52. Summed over the
// lines, a week's balances give the running balance to within the rounding
// of the different order of additions. Beside every week go the items due
// in it.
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
    float income = 0.0f; // all the week's incomes
    float expenses = 0.0f; // all the week's expenses
    float balance = 0.0f; // the running balance of all the money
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
    std::optional<int> firstWeekOverLimit; // among the weeks whose balance is a number
    float endBalance = 0.0f; // in week 52
    // Empty while every week's balance is a number. Otherwise what made it
    // stop being one, naming the entry: from then on nobody can say whether
    // the account is over its limit.
    QString unknownBecause;

    bool operator==(const AccountOutlook&) const = default;
};

struct Forecast {
    std::vector<ForecastWeek> weeks; // 0 to 52
    std::vector<AccountOutlook> accounts;
    LowPoint cash;
    QString cashUnknownBecause; // as an account's unknownBecause, for the cash
    LowPoint total;
    QString totalUnknownBecause; // as an account's unknownBecause, for all the money

    bool operator==(const Forecast&) const = default;
};

Forecast forecastCashflow(const Profile& profile, CalendarTime now);

// As above, with the running balance of all the money starting from
// `totalBalance` instead of from the balances summed; the accounts' lines
// still start from their own balances.
Forecast forecastCashflow(const Profile& profile, float totalBalance, CalendarTime now);

// The date week `week` ends, as the projection's rows show it: "14 / 03 / 27".
QString weekEndingText(const Forecast& forecast, int week);

// The line an entry's payments go to: its account's number, or 0 for cash.
int lineOf(const RecurringEntry& entry, int bankCount);

} // namespace cashvane
