#pragma once

#include "model/Profile.h"
#include "statement/Statement.h"

#include <QDate>
#include <QString>

#include <vector>

// What the plan expected on an account that the bank's statement never saw.
namespace cashvane {

struct MissingPayment {
    QString name; // as the lists show it
    Cents amount = 0; // positive for an income, negative for an expense
    QDate due;

    bool operator==(const MissingPayment&) const = default;
};

// A transaction within this many days of a due date, either side, and ...
inline constexpr int kMatchDays = 4;
// ... within this part of the amount due counts as its payment.
inline constexpr double kMatchShare = 0.10;

// The payments of the entries linked to `account` (a record number; 0, cash,
// expects nothing of a bank) due from `first` to `last` by the calendar's due
// dates, that no transaction of `lines` paid. Each transaction pays one due
// date at most, the nearest unpaid one it fits, so a weekly bill's two
// payments are not both taken as paid by one line. By due date.
std::vector<MissingPayment> missingPayments(const Profile& profile, int account,
    const std::vector<StatementTransaction>& lines, QDate first, QDate last);

} // namespace cashvane
