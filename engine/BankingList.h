#pragma once

#include "engine/EntryLists.h"
#include "model/Profile.h"

#include <QString>

#include <vector>

// The banking list: per account its balance, the expenses charged to it, its
// overdraft limit and the money available on it, with the matching tree
// branch and report block, and the sum of all balances that the forecast
// starts from. It reads accounts and expenses; income sources never touch an
// account here.
namespace cashvane {

// The account's own name, or its bank's name when the own name is empty or
// blanks only. Unlike the label of the account choice lists, the two names
// are never joined and a number is never made up.
QString accountDisplayName(const BankAccount& account);

// The name account k goes by where it stands alone, as in the forecast and
// its exports: its display name, or "Account #k" where that is empty, as the
// account choice lists would call it. Never empty, so a table's column or a
// chart's line is never left without a name.
QString accountShownName(const BankAccount& account, int k);

// One occurrence of every expense charged to account k (not paid in cash),
// summed in record order, whatever the expenses' frequencies and dates.
float accountDebits(const Profile& profile, int k);

// The balance plus the overdraft limit; the debits are not taken off.
float availableFunds(const BankAccount& account);

// The balances summed in account order: all the money the forecast starts
// from.
float totalOfBalances(const Profile& profile);

struct BankingListing {
    Listing listing; // "Banking" with each account and its four figures below it
    float totalBalance = 0.0f; // the balances summed in account order
};

BankingListing listAccounts(const Profile& profile);

} // namespace cashvane
