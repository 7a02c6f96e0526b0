#pragma once

#include <QDate>
#include <QStringList>

#include <vector>

// Dates as ISO texts, so that a failed comparison reads as dates.
namespace cashvane::test {

inline QStringList isoDates(const std::vector<QDate>& dates)
{
    QStringList texts;
    for (const QDate& date : dates)
        texts << date.toString(Qt::ISODate);
    return texts;
}

} // namespace cashvane::test
