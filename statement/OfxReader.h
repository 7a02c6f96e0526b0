#pragma once

#include "Statement.h"
#include "model/Result.h"

#include <QString>

// OFX 1.x (SGML), OFX 2.x (XML) and QFX bank and credit card statements,
// read by libofx, which takes the file by its path. Each statement response
// is one statement: the account number, the currency (CURDEF), the ledger
// balance and its date, and the transactions with their posting dates. A
// transaction without a date or an amount refuses the file.
//
// libofx hands amounts over as binary fractions; each is written back as the
// shortest decimal text that reads as the same fraction, which is the text
// the file held for any amount of up to 15 digits, and that text becomes
// cents as every other format's does. A date is the calendar day in UTC of
// the moment libofx reads; a date without a time is read as noon, so its day
// is the day the file says.
namespace cashvane {

Result<StatementFile> readOfxStatement(const QString& path);

} // namespace cashvane
