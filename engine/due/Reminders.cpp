/*
 * Turns a notice into notifications, dropping anything whose key is already in `told`: one
 * reminder gathering every untold expense due, and one for each untold over-limit warning. Every
 * reminder carries the keys of what it tells of, so the caller can add them to `told` and the same
 * bill date or first day over the limit is not told again.
 */
#include "Reminders.h"

#include "DueTexts.h"

#include <QStringList>

#include <algorithm>

namespace cashvane {

namespace {

// A key is one line of the record.
QString oneLine(QString name)
{
    // A name typed over several lines, "Rent\nflat", keys as "Rent flat".
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    return name;
}

QString billSummary(int count)
{
    return count == 1 ? QStringLiteral("A bill is due soon")
                      : QStringLiteral("%1 bills are due soon").arg(count);
}

// The bills not told of yet, at most one reminder for all of them.
void addBillReminder(
    const DueNotice& notice, const std::set<QString>& told, std::vector<Reminder>& reminders)
{
    Reminder reminder;
    QStringList lines;
    int count = 0;
    for (const DueDate& due : notice.due) {
        if (due.payment.list != ListKind::Expenses)
            continue;
        QString key = billKey(due);
        if (told.contains(key))
            continue;
        ++count;
        if (count <= kListedBills)
            lines.push_back(dueLine(due));
        // Every untold bill's key is kept, listed or not, so those behind "and N more" count as
        // told too.
        reminder.keys.push_back(std::move(key));
    }
    if (count == 0)
        return;
    // With 7 bills, 5 lines are listed and the last reads "and 2 more".
    if (count > kListedBills)
        lines.push_back(QStringLiteral("and %1 more").arg(count - kListedBills));
    reminder.summary = billSummary(count);
    reminder.body = lines.join(u'\n');
    reminders.push_back(std::move(reminder));
}

} // namespace

ReminderSettings withinLimits(ReminderSettings settings)
{
    // -3 becomes 0 and 365 becomes 14.
    settings.billDays = std::clamp(settings.billDays, 0, kMostBillDays);
    return settings;
}

QString billKey(const DueDate& due)
{
    const QString list = due.payment.list == ListKind::Incomes ? QStringLiteral("income")
                                                               : QStringLiteral("expense");
    return QStringLiteral("%1 %2 %3 %4")
        .arg(due.date.toString(Qt::ISODate), list)
        .arg(due.payment.index)
        .arg(oneLine(due.payment.name));
}

QString overLimitKey(const OverLimitWarning& warning)
{
    return QStringLiteral("%1 over-limit %2 %3")
        .arg(warning.date.toString(Qt::ISODate))
        .arg(warning.index)
        .arg(oneLine(warning.name));
}

std::vector<Reminder> remindersFor(
    const DueNotice& notice, const ReminderSettings& settings, const std::set<QString>& told)
{
    std::vector<Reminder> reminders;
    // Only a 0 turns bills off here; the days the bills cover are those of the notice's own due
    // list.
    if (settings.billDays > 0)
        addBillReminder(notice, told, reminders);
    if (!settings.overLimit)
        return reminders;
    for (const OverLimitWarning& warning : notice.overLimit) {
        QString key = overLimitKey(warning);
        if (told.contains(key))
            continue;
        reminders.push_back(
            { QStringLiteral("Over the overdraft limit"), overLimitSentence(warning), { key } });
    }
    return reminders;
}

} // namespace cashvane
