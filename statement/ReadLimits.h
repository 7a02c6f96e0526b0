#pragma once

#include <QtGlobal>

// What one statement file may hold: ten years of a busy account are some
// 40,000 transactions in a few megabytes, so these leave room for any real
// export and still bound the memory and time a file can take.
namespace cashvane {

inline constexpr qint64 kMostStatementBytes = 50LL * 1024 * 1024;
inline constexpr qsizetype kMostTransactions = 200'000;

} // namespace cashvane
