#pragma once

#include "engine/recurring/CycleFit.h"
#include "engine/scenario/Scenario.h"
#include "model/ListKind.h"
#include "model/Records.h"
#include "statement/Statement.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// What the recurring-item finder makes of a statement's history: the income
// sources and bills that recur, each with the plan entries it would become,
// the spending that comes often but at no rhythm or amount a plan could
// hold, and the what-if that adds what the plan does not have yet.
namespace cashvane {

struct FoundSeries {
    ListKind list = ListKind::Expenses; // credits are Incomes, debits Expenses
    QString payee; // as the latest line of the series gives it
    QString name; // the payee tidied for reading, the entries' customTitle
    QString key; // the payee as the finder grouped it (payeeKey)
    Cycle cycle = Cycle::Monthly;
    Cents amount = 0; // without sign
    bool variable = false; // the amounts differ; `amount` is the middle one
    int occurrences = 0;
    QDate first;
    QDate last;
    QDate next; // where the cycle puts the one after `last`
    bool active = false; // `next` is not overdue at the end of the history
    std::optional<EntryPlace> inPlan; // the entry of the profile it already is
    // What it becomes in the plan: one entry, or four yearly ones for a
    // quarterly series. Empty for a series that ended.
    std::vector<RecurringEntry> entries;

    bool operator==(const FoundSeries&) const = default;
};

// Payments to one payee that recur without a cycle or an amount to plan by,
// such as a supermarket: what they come to over the history, per week.
struct RegularSpending {
    QString payee;
    QString name;
    QString key;
    Cents perWeek = 0; // without sign, rounded to the cent
    int occurrences = 0;
    QDate first;
    QDate last;

    bool operator==(const RegularSpending&) const = default;
};

struct RecurringFindings {
    std::vector<FoundSeries> found; // incomes first, then by name
    std::vector<RegularSpending> spending; // the most per week first
    Scenario scenario; // the entries of every active series not in the plan, as additions

    bool operator==(const RecurringFindings&) const = default;
};

} // namespace cashvane
