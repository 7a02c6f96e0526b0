#pragma once

#include "ImportedStatement.h"
#include "model/Profile.h"

#include <QDate>

#include <optional>

// The bank's closing balance beside the balance the plan holds for the
// account.
namespace cashvane {

struct BalanceCheck {
    Cents statementBalance = 0;
    QDate statementDate;
    // The account's balance in the profile and what the bank's differs by;
    // none where the profile's balance is no number.
    std::optional<Cents> planBalance;
    std::optional<Cents> difference; // the bank's less the plan's

    bool operator==(const BalanceCheck&) const = default;
};

// None for cash (0), an account the profile does not hold, or a statement
// without a closing balance.
std::optional<BalanceCheck> checkBalance(
    const Profile& profile, int account, const ImportedStatement& statement);

} // namespace cashvane
