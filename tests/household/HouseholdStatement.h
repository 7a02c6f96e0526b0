#pragma once

#include "engine/recurring/CycleFit.h"
#include "model/ListKind.h"
#include "statement/Statement.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

// Made-up bank statements of a household, the same for the same seed on any
// machine: wages and bills that recur on every cycle a plan knows, moved off
// weekends, some at amounts that vary and with references that change every
// time, in the five languages banks write; one payee with two bills; bills
// that stop; and around them everyday spending at random days and amounts,
// at payees that also take a recurring bill. Beside the lines, what truly
// recurs in them, to measure the finder against.
namespace cashvane::test {

struct RecurringTruth {
    ListKind list = ListKind::Expenses;
    QString key; // payeeKey of the payee's texts
    Cycle cycle = Cycle::Monthly;
    Cents amount = 0; // the middle amount of those paid, without sign
    bool variable = false;
    bool active = false; // still paid at the end of the statement
};

struct HouseholdStatement {
    std::vector<StatementTransaction> lines; // in date order
    std::vector<RecurringTruth> recurring;
    QDate first;
    QDate last;
};

struct HouseholdShape {
    std::uint64_t seed = 1;
    QDate start = QDate(2023, 1, 1);
    int months = 26;
    int spendingPerWeek = 12; // everyday payments, on average
};

HouseholdStatement householdStatement(const HouseholdShape& shape);

} // namespace cashvane::test
