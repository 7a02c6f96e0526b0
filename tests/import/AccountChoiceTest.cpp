/*
 * Checks which account an import preselects for a statement's account id. It expects the 1-based
 * index of the first account whose name or bank holds the id, matched without regard to case or
 * surrounding blanks. Where no account holds the id, or the id is empty, it expects 1, and where
 * the profile has no accounts it expects 0.
 */
#include "engine/import/AccountChoice.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

struct ChoiceCase {
    std::string name;
    std::vector<BankAccount> accounts;
    QString statementAccount;
    int chosen;
};

// Appends the accounts in the order given, so each case's expected index follows its position in
// the vector, counting from 1.
Profile withAccounts(const std::vector<BankAccount>& accounts)
{
    Profile profile;
    for (const BankAccount& account : accounts)
        profile.accounts.append(account);
    return profile;
}

// The current account keeps its id inside its name, savings keeps its id inside the bank name, and
// the card has neither.
const BankAccount kCurrent = test::account("Current 40-12-88 31926819", "Northbank", 100.0f);
const BankAccount kSavings = test::account("Savings", "Eastbank 77001234", 2500.0f);
const BankAccount kCard = test::account("Card", "", 0.0f);

const ChoiceCase kChoices[] = {
    { "IdInTheAccountsName", { kSavings, kCurrent }, "31926819", 2 },
    { "IdInTheBankName", { kCurrent, kSavings }, "77001234", 2 },
    { "IdIgnoringCase", { kCard, kSavings }, "EASTBANK", 2 },
    { "IdWithBlanksAround", { kCard, kCurrent }, " 31926819 ", 2 },
    { "TheFirstOfTwoThatHoldIt", { kCard, kCurrent, kCurrent }, "31926819", 2 },
    { "UnknownIdGivesTheFirst", { kSavings, kCurrent }, "99999999", 1 },
    { "NoIdGivesTheFirst", { kSavings, kCurrent }, "", 1 },
    { "NoAccountsGivesCash", {}, "31926819", 0 },
};

class Preselection : public testing::TestWithParam<ChoiceCase> { };

TEST_P(Preselection, ChoosesTheAccountTheStatementNames)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(preselectedAccount(withAccounts(c.accounts), c.statementAccount), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Cases, Preselection, testing::ValuesIn(kChoices), test::CaseName());

} // namespace
} // namespace cashvane
