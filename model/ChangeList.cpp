/*
 * Runs a ChangeList against a profile by visiting each variant with Runner, which sends each kind
 * of command to the matching editing command with the same profile and time. Commands run strictly
 * in list order, and one that fails does not stop the rest.
 */
#include "ChangeList.h"

#include "EditingCommands.h"

namespace cashvane {

namespace {

struct Runner {
    Profile& profile;
    CalendarTime now;

    EditResult operator()(const EntryEdit& edit) const
    {
        return editEntry(profile, edit.list, edit.index, edit.entry, now);
    }
    EditResult operator()(const RecordRemoval& removal) const
    {
        return removeRecord(profile, removal.list, removal.index, now);
    }
    EditResult operator()(const EntryAddition& addition) const
    {
        return addEntry(profile, addition.list, addition.entry, now);
    }
    EditResult operator()(const BalanceSetting& setting) const
    {
        // The range is checked here because the record is read before editing. The copy keeps the
        // account's other fields as they are when this command runs.
        if (setting.account < 1 || setting.account > profile.bankCount())
            return EditResult::NoSuchRecord;
        BankAccount account = profile.accounts.record(setting.account);
        account.balance = setting.balance;
        return editBankAccount(profile, setting.account, account, now);
    }
};

} // namespace

int applyChanges(Profile& profile, const ChangeList& changes, CalendarTime now)
{
    const Runner run { profile, now };
    int done = 0;
    for (const EditingChange& change : changes) {
        // Only Done counts; ListFull and NoSuchRecord results are dropped without being reported
        // one by one.
        if (std::visit(run, change) == EditResult::Done)
            ++done;
    }
    return done;
}

} // namespace cashvane
