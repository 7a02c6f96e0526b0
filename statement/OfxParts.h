#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// libofx's time grows with the square of a file's transactions (0.56 s for
// 8,000, 18 s for 37,000), so a long statement is handed to it in parts: each
// part is the file with only a run of its transactions, the same header,
// account and balances around them. Only a file of one transaction list
// (one BANKTRANLIST) is split; any other is read whole. Parts of 1,000 read
// ten years of a busy account in 1.4 s; parts of 2,000 took as long and of
// 3,000 longer, as each call to libofx also costs some milliseconds.
namespace cashvane {

inline constexpr qsizetype kOfxTransactionsPerPart = 1000;

// The parts of `text` (the file's bytes as Latin-1, comments removed), in
// order, or none where the file is not split.
std::optional<std::vector<QByteArray>> ofxParts(
    const QString& text, qsizetype perPart = kOfxTransactionsPerPart);

} // namespace cashvane
