#pragma once

#include "engine/due/DueDates.h"
#include "engine/due/DueNotice.h"
#include "engine/forecast/Cents.h"

#include <QString>

// The due dates and warnings in words for people: a terminal, a mail, a
// calendar's event. A signed amount is written with a true minus sign
// (U+2212) for money going out and a plus sign for money coming in, as
// "Rent/Mortgage −950.00"; the tables for programs keep the plain money
// texts of Money.h.
namespace cashvane {

// "−950.00", "+1500.00", "0.00"; "NaN" and the infinities as moneyText writes
// them but for the minus sign.
QString signedAmountText(float amount);

// A balance or a limit of the daily forecast, which is no payment either way:
// "−200.00", "50.00", "0.00".
QString centsTextWithMinusSign(Cents cents);

// "Rent/Mortgage −950.00": what a calendar's event is called.
QString paymentSummary(const DuePayment& payment);

// "paid from Everyday", "paid into Everyday", "paid in cash" (or "received in cash").
QString paymentAccountText(const DuePayment& payment);

// "2026-12-14 Rent/Mortgage −950.00 (Everyday)", "... (cash)".
QString dueLine(const DueDate& due);

// "Everyday goes over its overdraft limit on 28 / 12 / 26 (balance −200.00,
// limit 0.00)".
QString overLimitSentence(const OverLimitWarning& warning);

// "Expense 3, Rent: its start date 31/02/2026 does not exist".
QString offCalendarText(const OffCalendar& entry);

} // namespace cashvane
