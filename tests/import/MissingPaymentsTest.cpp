#include "engine/import/MissingPayments.h"
#include "tests/support/ProfileBuilders.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

using F = FrequencyCode;

RecurringEntry named(RecurringEntry e, const QString& name)
{
    e.useCustom = 1;
    e.customTitle = name;
    return e;
}

StatementTransaction paid(const char* date, Cents amount)
{
    return { QDate::fromString(QString::fromLatin1(date), Qt::ISODate), amount,
        QStringLiteral("PAYEE"), QString() };
}

// One entry of the plan against a statement of March 2026, or of the dates
// a case gives.
struct MissingCase {
    std::string name;
    RecurringEntry entry; // an expense, or an income where `income`
    std::vector<StatementTransaction> lines;
    QStringList missing; // "name amount due"
    int account = 1;
    bool income = false;
    const char* first = "2026-03-01";
    const char* last = "2026-03-31";
};

const RecurringEntry kWeekly
    = test::chargedTo(named(test::entry(F::Weekly, 10.0f, { 2, 3, 2026 }), "Gym"), 1);
const RecurringEntry kOn31st
    = test::chargedTo(named(test::entry(F::Monthly, 500.0f, { 31, 1, 2026 }), "Rent"), 1);

const MissingCase kCases[] = {
    // Due on the 2nd, 9th, 16th, 23rd and 30th: a payment two days late and
    // one four days late count; the 16th and the 30th were never paid, and
    // the line of the 27th, nearer the 30th, was taken by the 23rd already.
    { "WeeklyByItsCalendarDates", kWeekly,
        { paid("2026-03-02", -1000), paid("2026-03-11", -1000), paid("2026-03-27", -1000) },
        { "Gym -1000 2026-03-16", "Gym -1000 2026-03-30" } },
    { "OneLinePaysOneDueDate", kWeekly, { paid("2026-03-05", -1000) },
        { "Gym -1000 2026-03-09", "Gym -1000 2026-03-16", "Gym -1000 2026-03-23",
            "Gym -1000 2026-03-30" } },
    { "FiveDaysOffIsNotThePayment", kWeekly,
        { paid("2026-02-25", -1000), paid("2026-03-07", -1000), paid("2026-03-09", -1000),
            paid("2026-03-16", -1000), paid("2026-03-23", -1000), paid("2026-03-30", -1000) },
        { "Gym -1000 2026-03-02" } },
    // Due on 28 February, 31 March and 30 April: 8% off pays, 12% off does not.
    { "MonthlyOnThe31stTakesShortMonthsLastDay", kOn31st,
        { paid("2026-02-27", -50000), paid("2026-03-31", -56000), paid("2026-04-30", -46000) },
        { "Rent -50000 2026-03-31" }, 1, false, "2026-02-01", "2026-04-30" },
    { "PaidInCashIsNotExpected", test::chargedTo(kWeekly, 1, 1), {}, {} },
    { "AnotherAccountsItemIsNotExpected", test::chargedTo(kWeekly, 2), {}, {} },
    { "CashChosenExpectsNothing", test::chargedTo(kWeekly, 0, 1), {}, {}, 0 },
    { "AnIncomeIsNotPaidByADebit",
        test::chargedTo(named(test::entry(F::Monthly, 1200.0f, { 25, 1, 2026 }), "Wages"), 1),
        { paid("2026-03-25", -120000) }, { "Wages 120000 2026-03-25" }, 1, true },
    { "AnIncomePaidIn",
        test::chargedTo(named(test::entry(F::Monthly, 1200.0f, { 25, 1, 2026 }), "Wages"), 1),
        { paid("2026-03-24", 118000) }, {}, 1, true },
    { "DueOutsideTheStatementIsNotExpected", kOn31st, {}, {}, 1, false, "2026-03-01",
        "2026-03-30" },
    { "NothingDueIsNotExpected", test::withAmount(kWeekly, 0.0f), {}, {} },
};

QString text(const MissingPayment& payment)
{
    return QStringLiteral("%1 %2 %3")
        .arg(payment.name)
        .arg(payment.amount)
        .arg(payment.due.toString(Qt::ISODate));
}

class ExpectedButMissing : public testing::TestWithParam<MissingCase> { };

TEST_P(ExpectedButMissing, ListsTheDueDatesNoLinePaid)
{
    const MissingCase& c = GetParam();
    const BankAccount current = test::account("Current", "Northbank", 0.0f);
    const BankAccount savings = test::account("Savings", "Eastbank", 0.0f);
    const Profile profile = c.income ? test::profileWith({ c.entry }, {}, { current, savings })
                                     : test::profileWith({}, { c.entry }, { current, savings });
    QStringList missing;
    for (const MissingPayment& payment : missingPayments(profile, c.account, c.lines,
             QDate::fromString(QString::fromLatin1(c.first), Qt::ISODate),
             QDate::fromString(QString::fromLatin1(c.last), Qt::ISODate)))
        missing << text(payment);
    EXPECT_EQ(missing, c.missing);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpectedButMissing, testing::ValuesIn(kCases), test::CaseName());

TEST(ExpectedButMissing, AStatementWithoutDatesExpectsNothing)
{
    const Profile profile = test::profileWith({}, { kWeekly }, { test::account("A", "", 0.0f) });
    EXPECT_TRUE(missingPayments(profile, 1, {}, QDate(), QDate()).empty());
}

} // namespace
} // namespace cashvane
