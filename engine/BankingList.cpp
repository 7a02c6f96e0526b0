/*
 * Builds the banking list from the profile's accounts and expenses. Each account gets one row with
 * its name, balance, the expenses charged to it, its overdraft limit and balance plus limit. The
 * same texts fill a tree branch and one report line per account. The sum of all balances is worked
 * out separately over the whole account list.
 */
#include "BankingList.h"

#include "model/Choices.h"
#include "model/Money.h"

#include <algorithm>

namespace cashvane {

QString accountDisplayName(const BankAccount& account)
{
    const QString& name = account.accountName;
    // all_of is true for an empty string, so an empty name and a name of spaces both fall back to
    // the bank name. A name holding a tab is not blanks only and is kept.
    const bool onlyBlanks
        = std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' '; });
    return onlyBlanks ? account.bankName : name;
}

QString accountShownName(const BankAccount& account, int k)
{
    const QString shown = accountDisplayName(account);
    // trimmed() removes any whitespace, so if the fallback bank name is blank too, the account is
    // numbered, for example as "Account #3".
    return shown.trimmed().isEmpty() ? numberedAccountName(k) : shown;
}

float accountDebits(const Profile& profile, int k)
{
    float debits = 0.0f;
    for (const Expense& expense : profile.expenses) {
        // Only a paidInCash of exactly 0 counts as charged to the account. Frequency and date are
        // ignored, so each matching expense adds its amount once.
        if (expense.bankIndex == k && expense.paidInCash == 0)
            debits = addAmounts(debits, expense.amount);
    }
    return debits;
}

float availableFunds(const BankAccount& account)
{
    return addAmounts(account.balance, account.overdraftLimit);
}

float totalOfBalances(const Profile& profile)
{
    float total = 0.0f;
    for (const BankAccount& account : profile.accounts)
        total = addAmounts(total, account.balance);
    return total;
}

BankingListing listAccounts(const Profile& profile)
{
    BankingListing banking;
    Listing& listing = banking.listing;
    // Depth 0 is the "Banking" branch; each account adds a depth-1 item followed by four depth-2
    // figure items.
    listing.treeItems.push_back({ 0, QStringLiteral("Banking"), std::nullopt });
    // Accounts are record numbers 1 to bankCount, the same k that accountDebits matches against
    // expense.bankIndex.
    for (int k = 1; k <= profile.bankCount(); ++k) {
        const BankAccount& account = profile.accounts.record(k);
        // The display name is used here, not accountShownName, so no "Account #k" is substituted
        // in this list.
        const QString name = accountDisplayName(account);
        // Each money text is made once and shared by the row, the tree items and the report line,
        // so the three always agree.
        const QString balance = moneyText(account.balance);
        const QString debits = moneyText(accountDebits(profile, k));
        const QString limit = moneyText(account.overdraftLimit);
        const QString available = moneyText(availableFunds(account));
        listing.rows.push_back({ name, balance, debits, limit, available });
        listing.treeItems.push_back({ 1, name, std::nullopt });
        listing.treeItems.push_back({ 2, QStringLiteral("Balance: ") + balance, std::nullopt });
        listing.treeItems.push_back({ 2, QStringLiteral("Debits / SO: ") + debits, std::nullopt });
        listing.treeItems.push_back(
            { 2, QStringLiteral("Overdraft Limit: ") + limit, std::nullopt });
        listing.treeItems.push_back(
            { 2, QStringLiteral("Available Funds: ") + available, std::nullopt });
        // One line per account such as "Name (Balance: X)", ending with a line break.
        listing.block += name + QStringLiteral(" (Balance: ") + balance + QStringLiteral(")\n");
    }
    // The total is summed from the stored balances, not from the texts or rows above.
    banking.totalBalance = totalOfBalances(profile);
    return banking;
}

} // namespace cashvane
