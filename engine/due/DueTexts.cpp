/*
 * Writes due dates, payments, over-limit warnings and off-calendar entries as sentences, building
 * on moneyText and centsText and putting U+2212 or a plus in place of the sign they write.
 */
#include "DueTexts.h"

#include "engine/forecast/DailyForecast.h"
#include "model/ListKindNames.h"
#include "model/Money.h"

#include <cmath>

namespace cashvane {

namespace {

constexpr QChar kMinusSign(0x2212);

} // namespace

QString signedAmountText(float amount)
{
    if (std::isnan(amount))
        return moneyText(amount);
    if (amount < 0.0f)
        return kMinusSign + moneyText(-amount).remove(u'+');
    if (amount > 0.0f)
        return u'+' + moneyText(amount).remove(u'+');
    return moneyText(0.0f); // a zero expense is -0, and owes nothing either way
}

QString centsTextWithMinusSign(Cents cents)
{
    // centsText writes -20000 as "-200.00"; its hyphen is swapped for the minus sign, giving
    // "−200.00", and 0 or more is left as it is.
    return cents < 0 ? kMinusSign + centsText(cents).remove(u'-') : centsText(cents);
}

QString paymentSummary(const DuePayment& payment)
{
    return payment.name + u' ' + signedAmountText(payment.amount);
}

QString paymentAccountText(const DuePayment& payment)
{
    const bool income = payment.list == ListKind::Incomes;
    // Account 0 stands for cash, which has no account name to give.
    if (payment.account == 0)
        return income ? QStringLiteral("Income, received in cash")
                      : QStringLiteral("Expense, paid in cash");
    return (
        income ? QStringLiteral("Income, paid into %1") : QStringLiteral("Expense, paid from %1"))
        .arg(payment.accountName);
}

QString dueLine(const DueDate& due)
{
    const QString account
        = due.payment.account == 0 ? QStringLiteral("cash") : due.payment.accountName;
    return QStringLiteral("%1 %2 (%3)")
        .arg(due.date.toString(Qt::ISODate), paymentSummary(due.payment), account);
}

QString overLimitSentence(const OverLimitWarning& warning)
{
    return QStringLiteral("%1 goes over its overdraft limit on %2 (balance %3, limit %4)")
        .arg(warning.name, dayText(warning.date), centsTextWithMinusSign(warning.balance),
            centsTextWithMinusSign(warning.overdraftLimit));
}

QString offCalendarText(const OffCalendar& entry)
{
    return QStringLiteral("%1 %2, %3: %4")
        .arg(QString(namesOf(entry.list).item))
        .arg(entry.index)
        .arg(entry.name, entry.reason);
}

} // namespace cashvane
