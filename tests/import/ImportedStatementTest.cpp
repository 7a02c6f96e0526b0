/*
 * Tests importedStatement, which merges the statements of a file into one: its lines, account id,
 * first and last dates, history end and closing balance. It also tests checkBalance, which
 * compares that closing balance with the plan's balance of a chosen account. Small helpers build
 * the statements, and the balance checks run as parameterized cases.
 */
#include "engine/import/ImportedStatement.h"
#include "engine/import/BalanceCheck.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

StatementTransaction line(QDate date, Cents amount, const char* payee)
{
    return { date, amount, QString::fromLatin1(payee), QString() };
}

Statement statement(const char* account, std::vector<StatementTransaction> lines,
    std::optional<Cents> closing = std::nullopt, QDate closingDate = {})
{
    Statement s;
    s.account = QString::fromLatin1(account);
    s.transactions = std::move(lines);
    s.closingBalance = closing;
    // An invalid date leaves closingDate unset, as it would be for a statement without a closing.
    if (closingDate.isValid())
        s.closingDate = closingDate;
    return s;
}

TEST(ImportedStatement, CoversItsLinesToItsClosingDate)
{
    StatementFile file;
    file.statements = { statement("31926819",
        { line({ 2026, 3, 10 }, -500, "CAFE"), line({ 2026, 3, 2 }, 100000, "WAGES") }, 123456,
        { 2026, 3, 31 }) };
    const ImportedStatement imported = importedStatement(file);
    EXPECT_EQ(imported.account, "31926819");
    // First is the earliest line, although the lines are given out of order. Last and historyEnd
    // run to the closing date, past the last line.
    EXPECT_EQ(imported.first, QDate(2026, 3, 2));
    EXPECT_EQ(imported.last, QDate(2026, 3, 31));
    EXPECT_EQ(imported.historyEnd, QDate(2026, 3, 31));
    EXPECT_EQ(imported.closingBalance, 123456);
    EXPECT_EQ(imported.lines.size(), 2u);
}

TEST(ImportedStatement, OfSeveralStatementsTakesTheFirstIdAndTheLatestClosing)
{
    StatementFile file;
    const StatementTransaction coffee = line({ 2026, 3, 30 }, -250, "CAFE");
    file.statements = { statement("", { coffee }, 9000, { 2026, 3, 31 }),
        statement("77001234", { line({ 2026, 4, 2 }, -250, "CAFE") }, 7000, { 2026, 4, 30 }),
        statement("other", { line({ 2026, 4, 3 }, -250, "CAFE") }, 5000, { 2026, 4, 15 }) };
    const ImportedStatement imported = importedStatement(file);
    // The first non-empty id wins. The closing comes from the latest closing date, 30 April, not
    // from the last statement, whose closing is 15 April.
    EXPECT_EQ(imported.account, "77001234");
    EXPECT_EQ(imported.closingBalance, 7000);
    EXPECT_EQ(imported.closingDate, QDate(2026, 4, 30));
    EXPECT_EQ(imported.lines.size(), 3u);
    EXPECT_EQ(imported.first, QDate(2026, 3, 30));
    EXPECT_EQ(imported.last, QDate(2026, 4, 30));
}

TEST(ImportedStatement, WithoutClosingLastsToItsLastLine)
{
    StatementFile file;
    file.statements = { statement("", { line({ 2026, 3, 10 }, -500, "CAFE") }) };
    const ImportedStatement imported = importedStatement(file);
    EXPECT_EQ(imported.first, QDate(2026, 3, 10));
    EXPECT_EQ(imported.last, QDate(2026, 3, 10));
    EXPECT_FALSE(imported.closingBalance);
}

struct CheckCase {
    std::string name;
    float planBalance;
    int account;
    std::optional<Cents> closing;
    std::optional<BalanceCheck> check;
};

const QDate kClosed { 2026, 3, 31 };

// BalanceCheck holds the bank's closing, its date, the plan balance in cents, and bank minus plan,
// for example 123456 - 100010 = 23446. The float 1000.10f lies just below 1000.10, yet 100010 is
// expected, so the plan balance is rounded to the cent rather than cut.
const CheckCase kChecks[] = {
    { "BankHoldsMore", 1000.10f, 1, 123456, BalanceCheck { 123456, kClosed, 100010, 23446 } },
    { "BankHoldsLess", 20.0f, 1, -1550, BalanceCheck { -1550, kClosed, 2000, -3550 } },
    { "Agreeing", 1234.56f, 1, 123456, BalanceCheck { 123456, kClosed, 123456, 0 } },
    { "PlanBalanceNoNumber", std::numeric_limits<float>::quiet_NaN(), 1, 100,
        BalanceCheck { 100, kClosed, std::nullopt, std::nullopt } },
    { "NoClosingBalance", 10.0f, 1, std::nullopt, std::nullopt },
    { "Cash", 10.0f, 0, 100, std::nullopt },
    { "NoSuchAccount", 10.0f, 2, 100, std::nullopt },
};

class Balance : public testing::TestWithParam<CheckCase> { };

TEST_P(Balance, ComparesTheBanksClosingWithThePlans)
{
    const CheckCase& c = GetParam();
    const Profile profile = test::profileWith({}, {}, { test::account("A", "", c.planBalance) });
    ImportedStatement imported;
    imported.closingBalance = c.closing;
    imported.closingDate = kClosed;
    // No closing balance, account 0, and an index past the only account all give no check. A plan
    // balance that is not a number gives a check without a plan balance or a difference.
    EXPECT_EQ(checkBalance(profile, c.account, imported), c.check);
}

INSTANTIATE_TEST_SUITE_P(Cases, Balance, testing::ValuesIn(kChecks), test::CaseName());

} // namespace
} // namespace cashvane
