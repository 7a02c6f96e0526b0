#pragma once

#include <QStringList>

// The subcommands of cashvane-cli. Each takes the words after its name and
// returns the exit status, having written its result or its one-line failure.
namespace cashvane::cli {

// export FILE.cfp: the profile as JSON on standard output.
int exportProfile(const QStringList& words);

// import PROFILE.json OUT.cfp: writes the session file as Save Session does.
int importProfile(const QStringList& words);

// views FILE.cfp [--now T] [--seed N]: everything one recalculation shows, as JSON.
int showViews(const QStringList& words);

// projection FILE.cfp [--now T] [--weeks N] [--format csv|json] [-o OUT]: the
// projection list's weeks as CSV or JSON.
int showProjection(const QStringList& words);

// chart FILE.cfp -o OUT.png [--kind expenses|balance] [--seed N] [--now T]:
// the expenses chart as a 300 x 220 PNG, or the Forecast page's balance chart.
int drawChart(const QStringList& words);

// forecast FILE.cfp [--now T] [--days N] [--format json|csv] [--scenario S.json]
// [-o OUT]: the daily forecast on the entries' due dates, with each account's
// lowest day, first day over its limit and what is safe to spend, of the
// profile or of the profile with a what-if applied.
int showForecast(const QStringList& words);

// report FILE.cfp -o OUT.rtf|OUT.pdf [--now T]: the quick report as Export
// writes it, or as a PDF.
int writeReport(const QStringList& words);

// due FILE.cfp [--days N] [--now T] [--format json|text]: the due dates from
// today to N days on, the accounts going over their limits within 28 days
// and the entries that cannot be on a calendar.
int showDue(const QStringList& words);

// due --notify [FILE.cfp] [--now T]: the reminders the window sends, as
// desktop notifications, for the file or else the last session's file, under
// the same settings and never twice (reminders/ReminderRound.h). Says
// nothing when no notification service answers, or no session was ever open.
int notifyDue(const QStringList& words);

// calendar FILE.cfp -o OUT.ics [--alarm-days N]: every entry's due dates as an
// iCalendar file.
int writeCalendar(const QStringList& words);
// statement FILE [--format json|csv] [--date-format ISO|DMY|MDY] [-o OUT]: a
// bank statement file (OFX, QFX, camt, QIF or CSV) as JSON, or its
// transactions as CSV.
int showStatement(const QStringList& words);

// recurring FILE... [--profile P.cfp] [--account K] [--now T] [--date-format
// ISO|DMY|MDY] [-o OUT]: the income sources and bills that recur in one or
// more statement files read as one history, as plan entries, with the what-if
// that adds those the profile does not hold yet.
int findRecurringItems(const QStringList& words);

} // namespace cashvane::cli
