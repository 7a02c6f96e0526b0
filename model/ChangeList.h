#pragma once

#include "Calendar.h"
#include "ListKind.h"
#include "Profile.h"

#include <variant>
#include <vector>

// Changes to a profile as data: an ordered list of editing commands, made
// once from a what-if (or any other bulk change) and run the same way
// wherever it is run, on a copy for a preview or on the profile itself.
// Records are named by their number at the moment their command runs, so a
// list's order matters: edits first, removals highest number first, then
// additions, keeps every number what it was when the list was made.
namespace cashvane {

struct EntryEdit {
    ListKind list = ListKind::Incomes; // Incomes or Expenses
    int index = 0;
    RecurringEntry entry;

    bool operator==(const EntryEdit&) const = default;
};

struct RecordRemoval {
    ListKind list = ListKind::Incomes;
    int index = 0;

    bool operator==(const RecordRemoval&) const = default;
};

struct EntryAddition {
    ListKind list = ListKind::Incomes; // Incomes or Expenses
    RecurringEntry entry;

    bool operator==(const EntryAddition&) const = default;
};

// Sets an account's balance to what the bank says it is, the account's other
// fields as they are when the command runs; logged as an edit of the account.
struct BalanceSetting {
    int account = 0; // the account's record number
    float balance = 0.0f;

    bool operator==(const BalanceSetting&) const = default;
};

using EditingChange = std::variant<EntryEdit, RecordRemoval, EntryAddition, BalanceSetting>;
using ChangeList = std::vector<EditingChange>;

// Runs each command in order through the editing commands, each writing its
// history line; how many of them changed the profile. A command the profile
// no longer fits (a record it does not hold, a full list) changes nothing.
int applyChanges(Profile& profile, const ChangeList& changes, CalendarTime now);

} // namespace cashvane
