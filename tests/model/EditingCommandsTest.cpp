/*
 * Tests the profile editing commands against a fixed profile of three incomes, three expenses and
 * three accounts. After each command the test compares every list, the newest history line and the
 * saved flag with the expected outcome. Commands that should succeed are CommandCase rows run by
 * one parameterised test. Commands that should be refused are RefusalCase rows, run against a
 * profile whose lists each hold a hundred records, and must leave it equal to a copy taken
 * beforehand. A last test checks that the history keeps ninety-nine lines while a balance keeps
 * adding up.
 */
#include "model/EditingCommands.h"
#include "model/Money.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace cashvane {
namespace {

// A fixed clock passed to every command; the expected history date "11/08/2010" is this time
// written as day/month/year.
const CalendarTime kNow = calendarTime(2010, 8, 11, 12, 0, 0);

// Builds a monthly entry starting 1 August 2010 and leaves every other field at its default, so
// two entries built with the same arguments compare equal.
RecurringEntry entry(const QString& title, std::int32_t bankIndex, float amount)
{
    RecurringEntry e;
    e.title = title;
    e.frequency = FrequencyCode::Monthly;
    e.startDay = 1;
    e.startMonth = 8;
    e.startYear = 2010;
    e.bankIndex = bankIndex;
    e.amount = amount;
    return e;
}

BankAccount account(const QString& name, float balance)
{
    // The fields are, in order, name, type, bank name, balance and limit, as the session tests
    // write them. Only the name and the balance differ between the accounts here.
    return { name, 1, QStringLiteral("Big Bank"), balance, 250.0f };
}

// Three of everything; expense k and income k are charged to account k, and
// the third account has no name.
const RecurringEntry kWages = entry("Wages / Salary", 1, 1500.0f);
const RecurringEntry kPension = entry("Pension", 2, 300.0f);
const RecurringEntry kBenefits = entry("Benefits", 3, 80.0f);
const RecurringEntry kRent = entry("Rent/Mortgage", 1, 450.0f);
const RecurringEntry kUtility = entry("Utility Bill", 2, 60.0f);
const RecurringEntry kTaxes = entry("Taxes", 3, 90.0f);
const BankAccount kMain = account("Main", 1000.0f);
const BankAccount kSavings = account("Savings", 0.0f);
// With an empty name, the history lines for this account end in "->" with nothing after it, as in
// the withdrawal and removal rows.
const BankAccount kUnnamed = account("", 20.0f);

// Appends in the order of the constants above, so record k of each list is the k-th constant, and
// bank index k points at the k-th account.
Profile threeOfEach()
{
    Profile p;
    for (const RecurringEntry& e : { kWages, kPension, kBenefits })
        p.incomes.append(e);
    for (const RecurringEntry& e : { kRent, kUtility, kTaxes })
        p.expenses.append(e);
    for (const BankAccount& a : { kMain, kSavings, kUnnamed })
        p.accounts.append(a);
    return p;
}

// The records after a command, written out; a list a case does not name is
// the fixture's, unchanged.
struct Records {
    // The default member initialisers hold the fixture's lists, so a row that names only .accounts
    // keeps the incomes and expenses as built.
    std::vector<RecurringEntry> incomes { kWages, kPension, kBenefits };
    std::vector<RecurringEntry> expenses { kRent, kUtility, kTaxes };
    std::vector<BankAccount> accounts { kMain, kSavings, kUnnamed };
};

// Copies the list into a std::vector through its iterators, so gtest can compare it with == and
// print both sides when they differ.
template <typename Record> std::vector<Record> recordsOf(const RecordList<Record>& list)
{
    return { list.begin(), list.end() };
}

// Gives the link an entry should have after an account is removed: bankIndex -1 with paidInCash 1
// means it was moved to cash, while a bare index means it only followed its account down.
RecurringEntry chargedTo(RecurringEntry e, std::int32_t bankIndex, std::int32_t paidInCash = 0)
{
    e.bankIndex = bankIndex;
    e.paidInCash = paidInCash;
    return e;
}

// One command that should succeed: the call, the single history line it should log, and the lists
// it should leave behind.
struct CommandCase {
    const char* name;
    std::function<EditResult(Profile&)> command;
    QString historyLine;
    Records expected;
};

// The deposit and withdrawal rows run their calls as statements; this runs the call and reports
// Done, so those rows fit the same signature as the others.
EditResult done(const std::function<void()>& command)
{
    command();
    return EditResult::Done;
}

// useCustom 1 makes entryName give the custom title, yet the add row expects the history to show
// the category "Pension".
RecurringEntry customPension()
{
    RecurringEntry e = entry("Pension", 0, 120.0f);
    e.useCustom = 1;
    e.customTitle = "Dad's pension";
    return e;
}

// Each row runs on a fresh threeOfEach profile, and record numbers are 1-based: editIncome(p, 2,
// ...) replaces kPension. Removing account 1 moves Wages and Rent, which are charged to it, to
// cash. It moves Pension and Utility from 2 to 1, and Benefits and Taxes from 3 to 2. Withdrawing
// 5000 from kUnnamed's 20 leaves -4980. Account 4 is one past the three accounts, so the deposit
// to it changes no balance.
const CommandCase kCommands[] = {
    { "AddIncomeLogsTheCategoryNotTheCustomName",
        [](Profile& p) { return addIncome(p, customPension(), kNow); }, "Add Income: Pension",
        { .incomes = { kWages, kPension, kBenefits, customPension() } } },
    { "EditIncomeRewritesTheRecordInPlace",
        [](Profile& p) { return editIncome(p, 2, entry("Dividends", 0, 45.0f), kNow); },
        "Edit Income: Dividends",
        { .incomes = { kWages, entry("Dividends", 0, 45.0f), kBenefits } } },
    { "RemoveIncomeTwoOfThreeMovesTheThirdUp", [](Profile& p) { return removeIncome(p, 2, kNow); },
        "Delete Income: Pension", { .incomes = { kWages, kBenefits } } },
    { "AddExpenseWithAZeroAmount",
        [](Profile& p) {
            // "00.00" parses to 0, so the appended expense equals entry("Rent/Mortgage", 0, 0.0f).
            return addExpense(p, entry("Rent/Mortgage", 0, parseAmount(u"00.00")), kNow);
        },
        "Add Expense: Rent/Mortgage",
        { .expenses = { kRent, kUtility, kTaxes, entry("Rent/Mortgage", 0, 0.0f) } } },
    { "EditExpense", [](Profile& p) { return editExpense(p, 3, entry("Vehicle", 2, 75.5f), kNow); },
        "Edit Expense: Vehicle", { .expenses = { kRent, kUtility, entry("Vehicle", 2, 75.5f) } } },
    { "RemoveExpense", [](Profile& p) { return removeExpense(p, 1, kNow); },
        "Delete Expense: Rent/Mortgage", { .expenses = { kUtility, kTaxes } } },
    { "AddBankAccountKeepsTheBalanceTyped",
        [](Profile& p) {
            // 1500.75 is 1500 plus three quarters, which single precision holds exactly, so the
            // parsed balance must equal the literal 1500.75f.
            return addBankAccount(p, account("Holiday", parseAmount(u"1500.75")), kNow);
        },
        "Add Bank: Holiday",
        { .accounts = { kMain, kSavings, kUnnamed, account("Holiday", 1500.75f) } } },
    { "EditBankAccount",
        [](Profile& p) { return editBankAccount(p, 1, account("Main", 1500.75f), kNow); },
        "Edit Bank: Main", { .accounts = { account("Main", 1500.75f), kSavings, kUnnamed } } },
    { "RemoveAccountOneOfThreeKeepsTheOthersEntriesOnTheirAccounts",
        [](Profile& p) { return removeBankAccount(p, 1, kNow); }, "Delete Bank: Main",
        { .incomes = { chargedTo(kWages, -1, 1), chargedTo(kPension, 1), chargedTo(kBenefits, 2) },
            .expenses = { chargedTo(kRent, -1, 1), chargedTo(kUtility, 1), chargedTo(kTaxes, 2) },
            .accounts = { kSavings, kUnnamed } } },
    { "RemoveAnAccountWithoutAName", [](Profile& p) { return removeBankAccount(p, 3, kNow); },
        "Delete Bank: ",
        { .incomes = { kWages, kPension, chargedTo(kBenefits, -1, 1) },
            .expenses = { kRent, kUtility, chargedTo(kTaxes, -1, 1) },
            .accounts = { kMain, kSavings } } },
    { "Deposit", [](Profile& p) { return done([&] { registerDeposit(p, 2, 250.0f, kNow); }); },
        "Deposit: 250.00->Savings",
        { .accounts = { kMain, account("Savings", 250.0f), kUnnamed } } },
    // 2.675 is held as 2.67499995..., so it shows as 2.67 and adds exactly that.
    { "DepositInSinglePrecision",
        [](Profile& p) {
            // Savings starts at 0, so after the deposit its balance is exactly the parsed value,
            // written as the literal 2.675f in the expected row.
            return done([&] { registerDeposit(p, 2, parseAmount(u"2.675"), kNow); });
        },
        "Deposit: 2.67->Savings", { .accounts = { kMain, account("Savings", 2.675f), kUnnamed } } },
    { "Withdrawal", [](Profile& p) { return done([&] { registerWithdrawal(p, 1, 40.5f, kNow); }); },
        "Withdraw: 40.50->Main", { .accounts = { account("Main", 959.5f), kSavings, kUnnamed } } },
    { "WithdrawalBeyondTheOverdraftIsNotChecked",
        [](Profile& p) { return done([&] { registerWithdrawal(p, 3, 5000.0f, kNow); }); },
        "Withdraw: 5000.00->", { .accounts = { kMain, kSavings, account("", -4980.0f) } } },
    { "DepositWithNoAccountChangesNoBalance",
        [](Profile& p) { return done([&] { registerDeposit(p, 0, parseAmount(u""), kNow); }); },
        "Deposit: 0.00->", {} },
    { "DepositToTheNoAccountItemChangesNoBalance",
        [](Profile& p) { return done([&] { registerDeposit(p, 4, 10.0f, kNow); }); },
        "Deposit: 10.00->", {} },
};

// gtest finds this overload by argument-dependent lookup and shows a failing parameter by its row
// name instead of its raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditingCommand : public testing::TestWithParam<CommandCase> { };

TEST_P(EditingCommand, ChangesTheRecordsLogsOneLineAndMarksTheProfileChanged)
{
    const CommandCase& c = GetParam();
    // A fresh profile per row, so no row sees another's changes.
    Profile profile = threeOfEach();

    EXPECT_EQ(c.command(profile), EditResult::Done);

    EXPECT_EQ(recordsOf(profile.incomes), c.expected.incomes);
    EXPECT_EQ(recordsOf(profile.expenses), c.expected.expenses);
    EXPECT_EQ(recordsOf(profile.accounts), c.expected.accounts);
    // Entry 1 is the newest line. The fixture's history starts empty, so an empty entry 2 shows
    // that exactly one line was logged.
    EXPECT_EQ(profile.history.entry(1), (HistoryEntry { "11/08/2010", c.historyLine }));
    EXPECT_EQ(profile.history.entry(2), HistoryEntry {});
    EXPECT_FALSE(profile.profileSaved);
}

// gtest needs each generated name to be unique, non-empty, and made only of letters, digits and
// underscores, so every row name must keep to that.
INSTANTIATE_TEST_SUITE_P(AllCommands, EditingCommand, testing::ValuesIn(kCommands),
    [](const auto& row) { return std::string(row.param.name); });

// Only entries linked to the removed account move to cash; the Vehicle expense at bank index 0
// keeps index 0 with paidInCash 0.
TEST(EditingCommands, RemovingTheOnlyAccountMovesItsEntriesToCash)
{
    Profile profile;
    profile.accounts.append(account("Main", 10.0f));
    profile.incomes.append(entry("Pension", 1, 300.0f));
    profile.expenses.append(entry("Taxes", 1, 90.0f));
    profile.expenses.append(entry("Vehicle", 0, 20.0f));

    ASSERT_EQ(removeBankAccount(profile, 1, kNow), EditResult::Done);

    EXPECT_EQ(profile.bankCount(), 0);
    EXPECT_EQ(profile.incomes.record(1).bankIndex, -1);
    EXPECT_EQ(profile.incomes.record(1).paidInCash, 1);
    EXPECT_EQ(profile.expenses.record(1).bankIndex, -1);
    EXPECT_EQ(profile.expenses.record(1).paidInCash, 1);
    EXPECT_EQ(profile.expenses.record(2).bankIndex, 0);
    EXPECT_EQ(profile.expenses.record(2).paidInCash, 0);
}

// A command that should be refused, with the refusal it should return.
struct RefusalCase {
    const char* name;
    std::function<EditResult(Profile&)> command;
    EditResult result;
};

// A hundred records in every list, the capacity RecordList refuses beyond, so every add fails. The
// accounts are named "1" to "100".
Profile fullLists()
{
    Profile p;
    for (int k = 1; k <= 100; ++k) {
        p.incomes.append(entry("Pension", 0, 1.0f));
        p.expenses.append(entry("Taxes", 0, 1.0f));
        p.accounts.append(account(QString::number(k), 1.0f));
    }
    return p;
}

// Indices 0, 101 and -1 all fall outside 1 to 100, the positions a full list has.
const RefusalCase kRefusals[] = {
    { "AddIncomeToAFullList",
        [](Profile& p) { return addIncome(p, entry("Pension", 0, 1.0f), kNow); },
        EditResult::ListFull },
    { "AddExpenseToAFullList",
        [](Profile& p) { return addExpense(p, entry("Taxes", 0, 1.0f), kNow); },
        EditResult::ListFull },
    { "AddBankAccountToAFullList",
        [](Profile& p) { return addBankAccount(p, account("New", 1.0f), kNow); },
        EditResult::ListFull },
    { "EditIncomePastTheEnd", [](Profile& p) { return editIncome(p, 101, {}, kNow); },
        EditResult::NoSuchRecord },
    { "EditExpenseZero", [](Profile& p) { return editExpense(p, 0, {}, kNow); },
        EditResult::NoSuchRecord },
    { "EditBankAccountPastTheEnd", [](Profile& p) { return editBankAccount(p, 101, {}, kNow); },
        EditResult::NoSuchRecord },
    { "RemoveIncomeZero", [](Profile& p) { return removeIncome(p, 0, kNow); },
        EditResult::NoSuchRecord },
    { "RemoveExpensePastTheEnd", [](Profile& p) { return removeExpense(p, 101, kNow); },
        EditResult::NoSuchRecord },
    { "RemoveBankAccountNegative", [](Profile& p) { return removeBankAccount(p, -1, kNow); },
        EditResult::NoSuchRecord },
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedCommand : public testing::TestWithParam<RefusalCase> { };

TEST_P(RefusedCommand, ChangesNothingAndLogsNothing)
{
    Profile profile = fullLists();
    // The comparison of the whole profile with this copy is what checks both that nothing changed
    // and that nothing was logged.
    const Profile before = profile;
    EXPECT_EQ(GetParam().command(profile), GetParam().result);
    EXPECT_EQ(profile, before);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedCommand, testing::ValuesIn(kRefusals),
    [](const auto& row) { return std::string(row.param.name); });

// clearHistory empties the log before the deposits, so the earlier line cannot take a slot. The
// log keeps 99 lines, so deposit 1 is dropped: entry 1 is deposit 100 and entry 99 is deposit 2.
TEST(EditingCommands, TheHundredthCommandAfterAClearDropsTheFirstLine)
{
    Profile profile = threeOfEach();
    profile.history.logAction("Add Bank: Old", kNow);
    profile.history.clearHistory();
    for (int i = 1; i <= 100; ++i)
        registerDeposit(profile, 1, static_cast<float>(i), kNow);

    EXPECT_EQ(profile.history.entry(1).actionText, "Deposit: 100.00->Main");
    EXPECT_EQ(profile.history.entry(99).actionText, "Deposit: 2.00->Main");
    // The balance is 1000 plus 1 + 2 + ... + 100 = 5050, giving 6050. Every partial sum is a whole
    // number below 2^24, so each single-precision addition is exact.
    EXPECT_EQ(profile.accounts.record(1).balance, 6050.0f);
}

} // namespace
} // namespace cashvane
