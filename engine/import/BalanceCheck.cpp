/*
 * Sets the statement's closing balance beside the profile's balance for the chosen account.
 */
#include "BalanceCheck.h"

#include "ImportAmounts.h"

namespace cashvane {

std::optional<BalanceCheck> checkBalance(
    const Profile& profile, int account, const ImportedStatement& statement)
{
    if (account < 1 || account > profile.bankCount() || !statement.closingBalance
        || !statement.closingDate)
        return std::nullopt;
    BalanceCheck check;
    check.statementBalance = *statement.closingBalance;
    check.statementDate = *statement.closingDate;
    check.planBalance = centsOfAmount(profile.accounts.record(account).balance);
    // With the bank at 1,250.00 and the plan at 1,200.00, the difference is 5000 cents; a plan
    // balance that is no number leaves both the plan balance and the difference empty.
    if (check.planBalance)
        check.difference = check.statementBalance - *check.planBalance;
    return check;
}

} // namespace cashvane
