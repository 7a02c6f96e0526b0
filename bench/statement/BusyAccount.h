#pragma once

#include <QByteArray>

// Years of a busy household account, about 4,000 transactions a year: wages
// and rent each month, bills, and card spending on most days, drawn from a
// fixed seed so every run reads the same file. The years end with 2023.
namespace cashvane::bench {

struct BusyAccount {
    QByteArray csv; // a German bank's export: ";", DD.MM.YYYY, decimal comma
    QByteArray ofx; // OFX 1.02 SGML
    int transactions = 0;
};

BusyAccount busyAccount(int years = 10);

} // namespace cashvane::bench
