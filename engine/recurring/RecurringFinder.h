#pragma once

#include "engine/recurring/RecurringFindings.h"
#include "model/Calendar.h"
#include "model/Profile.h"
#include "statement/Statement.h"

#include <QDate>

#include <optional>
#include <vector>

// The recurring-item finder: the income sources and bills that recur in a
// bank statement's history, in the cycles a plan knows, as plan entries.
//
// Lines are grouped by their payee's key (payeeKey of the payee, or of the
// memo where the payee says nothing), credits apart from debits. Within a
// group a series is the whole group, or the lines whose amounts lie close
// together, or those of one amount, that recur on a cycle (fitCycle) at one
// amount (seriesAmount); so one payee's two bills at different amounts are
// two series. What is left of a group of debits, three lines or more, is
// spending.
namespace cashvane {

struct FinderInput {
    // Lines dated after this day are not history yet and are left out;
    // kInvalidTime leaves none out.
    CalendarTime now = kInvalidTime;
    // The last day the history covers, where the statements say it goes on
    // past their last line; the latest line's day where absent or earlier.
    std::optional<QDate> historyEnd;
    // With a profile, series its plan already holds are marked and not added.
    const Profile* profile = nullptr;
    // The account the proposed entries are charged to; 0 for none.
    int bankIndex = 0;
};

RecurringFindings findRecurring(
    const std::vector<StatementTransaction>& lines, const FinderInput& input);

} // namespace cashvane
