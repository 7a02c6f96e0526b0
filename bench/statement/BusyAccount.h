#pragma once

#include <QByteArray>

// Ten years of a busy household account, about 40,000 transactions: wages
// and rent each month, bills, and card spending on most days, drawn from a
// fixed seed so every run reads the same file.
namespace cashvane::bench {

struct BusyAccount {
    QByteArray csv; // a German bank's export: ";", DD.MM.YYYY, decimal comma
    QByteArray ofx; // OFX 1.02 SGML
    int transactions = 0;
};

BusyAccount busyAccount();

} // namespace cashvane::bench
