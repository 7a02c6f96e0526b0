#pragma once

#include <QByteArray>
#include <QDate>

#include <vector>

// A bank statement as an OFX 1.02 file, as a bank's download gives one, for
// the tests and screenshots that import one.
namespace cashvane::test {

struct OfxLine {
    QDate date;
    QByteArray amount; // "-25.00": negative is money out
    QByteArray payee;
};

// One account's statement, closed on `closed` with `balance`.
QByteArray ofxStatement(
    const char* account, const std::vector<OfxLine>& lines, QDate closed, const char* balance);

} // namespace cashvane::test
