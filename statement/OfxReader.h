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
// cents as every other format's does.
//
// libofx hands dates over as moments, so a posting at midnight in Sydney
// ("20240323000000[+10:AEST]") would be the day before in UTC. The day a
// transaction is booked on is the one the file writes, so where the file's
// DTPOSTED texts (outside comments) are as many as the transactions, their
// first eight digits give the dates, when each is within a day of libofx's
// moment; otherwise a date is the UTC day of the moment.
//
// libofx also reads on where it should stop, so the file's own text is
// checked for what it leaves out: a file must end with </OFX> and every
// STMTTRN must come back as a transaction, every TRNAMT must be an amount
// ("$120" is refused, where libofx makes a number of it), and a LEDGERBAL
// whose BALAMT is empty is no closing balance (libofx makes it 0). A file
// written in UTF-8 under a header naming a single-byte charset, which libofx
// converts by the header, has its texts put back as the UTF-8 meant them.
namespace cashvane {

// `bytes` are the file's, for the dates as it writes them.
Result<StatementFile> readOfxStatement(const QString& path, QByteArrayView bytes);

} // namespace cashvane
