#pragma once

#include "Statement.h"
#include "model/Result.h"

#include <QByteArrayView>

// ISO 20022 cash management messages: the bank statement (camt.053), and the
// account report (camt.052) and debit and credit notification (camt.054),
// which carry the same entries. Versions .02 to .08 differ in nothing read
// here but the place of the status code and of a party's name.
//
// Each Stmt, Rpt or Ntfctn is one statement: the account's IBAN or other id,
// its currency, the closing booked balance (CLBD) and its date, and the
// booked entries (pending and information entries are left out). An entry is
// money in for CRDT and out for DBIT, a reversal (RvslInd) too: ISO 20022
// gives a reversal the direction of its own booking (a returned direct debit
// is CRDT), so turning it round again would count the money the wrong way.
// An entry that batches several transactions is read as those transactions
// where each states its amount and they add up to the entry, and as one
// transaction otherwise. The payee is the other party: the debtor of money
// in, the creditor of money out. The memo is the remittance text, or the
// entry's additional information.
namespace cashvane {

Result<StatementFile> readCamtStatement(QByteArrayView bytes);

} // namespace cashvane
