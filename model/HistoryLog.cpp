/*
 * Keeps a fixed number of history entries, newest first: logging pushes each entry down one place
 * and writes the new one on top, and entry(k) reaches them by number from 1.
 */
#include "HistoryLog.h"

#include <algorithm>
#include <cassert>

namespace cashvane {

void HistoryLog::logAction(const QString& actionText, CalendarTime now)
{
    // The last entry falls off; the first slot is left moved-from until the next line overwrites
    // it.
    std::shift_right(entries_.begin(), entries_.end(), 1);
    entries_.front() = { maskedDate(kDateMask, now), actionText };
}

void HistoryLog::clearHistory()
{
    entries_.fill({});
}

const HistoryEntry& HistoryLog::entry(int k) const
{
    assert(k >= 1 && k <= kEntries);
    return entries_[static_cast<std::size_t>(k - 1)];
}

HistoryEntry& HistoryLog::entry(int k)
{
    assert(k >= 1 && k <= kEntries);
    return entries_[static_cast<std::size_t>(k - 1)];
}

} // namespace cashvane
