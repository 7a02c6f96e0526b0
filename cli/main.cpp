/*
 * Entry point of the command-line tool. It decodes each argument as UTF-8 into a word list and
 * answers a help word with the usage text. Otherwise it looks the first word up in a name table
 * and hands the remaining words to that subcommand's function, whose return value becomes the exit
 * status. An empty or unknown command is reported through fail.
 */
#include "Output.h"
#include "Subcommands.h"

#include "engine/WorkingMemory.h"
#include "model/TextCodec.h"

#include <QString>

#include <map>

namespace {

// The text written unchanged for --help, -h or help. It also states the exit-status rule: 0 on
// success, 2 with one line on standard error otherwise.
constexpr std::string_view kUsage
    = "Usage: cashvane-cli COMMAND ...\n"
      "\n"
      "  export FILE.cfp                      the profile as JSON on standard output\n"
      "  import PROFILE.json OUT.cfp          write a session file from profile JSON\n"
      "  views FILE.cfp [--now T] [--seed N]  everything the recalculation shows, as JSON\n"
      "  projection FILE.cfp [--now T] [--weeks N] [--format csv|json] [-o OUT]\n"
      "                                       the weekly cashflow projection, CSV by default\n"
      "  report FILE.cfp -o OUT.rtf [--now T] the quick report as an RTF file, or as a PDF\n"
      "                                       when OUT ends in .pdf\n"
      "  chart FILE.cfp -o OUT.png [--kind expenses|balance] [--seed N] [--now T]\n"
      "                                       the 300 x 220 expenses chart, or the\n"
      "                                       Forecast page's balance chart, as PNG\n"
      "  forecast FILE.cfp [--now T] [--days N] [--format json|csv] [--scenario S.json]\n"
      "           [-o OUT]\n"
      "                                       each account's balance day by day from\n"
      "                                       today to N days on (365 by default, 1 to\n"
      "                                       3660), its lowest point and first day over\n"
      "                                       its limit; with a what-if applied, and its\n"
      "                                       JSON beside the forecast without it as\n"
      "                                       \"baseline\"\n"
      "  due FILE.cfp [--days N] [--now T] [--format json|text]\n"
      "                                       what falls due from today to N days on\n"
      "                                       (7 by default, at most 366), the accounts\n"
      "                                       going over their limits within 28 days,\n"
      "                                       and the entries no calendar can show\n"
      "  due --notify [FILE.cfp] [--now T]    the reminders the program sends, as desktop\n"
      "                                       notifications, for FILE or else the last\n"
      "                                       session's file; each is sent only once\n"
      "  calendar FILE.cfp -o OUT.ics [--alarm-days N]\n"
      "                                       every entry's due dates as an iCalendar\n"
      "                                       file, with an alarm N days before if asked\n"
      "  statement FILE [--format json|csv] [--date-format ISO|DMY|MDY] [-o OUT]\n"
      "                                       a bank statement file (OFX, QFX, camt,\n"
      "                                       QIF or CSV) as JSON, or its transactions\n"
      "                                       as CSV\n"
      "  recurring FILE... [--profile P.cfp] [--account K] [--now T]\n"
      "            [--date-format ISO|DMY|MDY] [-o OUT]\n"
      "                                       the income sources and bills that recur\n"
      "                                       in statement files, as plan entries and\n"
      "                                       a what-if that adds those not in the plan\n"
      "\n"
      "A FILE is read as Open Session reads it and OUT.cfp written as Save Session\n"
      "writes it; \".cfp\" is added to a name that does not end in it. T is a local\n"
      "time \"YYYY-MM-DD HH:MM:SS\", or a date \"YYYY-MM-DD\" for its 00:00:00; the\n"
      "clock's time when not given. Exit status 0 on success, 2 with one line on\n"
      "standard error otherwise.\n";

using Command = int (*)(const QStringList& words);

// The table is built once, on the first call, as a function-local static, and every later call
// returns the same map. Lookup is an exact, case-sensitive match, so "Export" is an unknown
// command.
const std::map<QString, Command>& commands()
{
    static const std::map<QString, Command> table = {
        { QStringLiteral("export"), cashvane::cli::exportProfile },
        { QStringLiteral("import"), cashvane::cli::importProfile },
        { QStringLiteral("views"), cashvane::cli::showViews },
        { QStringLiteral("projection"), cashvane::cli::showProjection },
        { QStringLiteral("report"), cashvane::cli::writeReport },
        { QStringLiteral("chart"), cashvane::cli::drawChart },
        { QStringLiteral("forecast"), cashvane::cli::showForecast },
        { QStringLiteral("due"), cashvane::cli::showDue },
        { QStringLiteral("calendar"), cashvane::cli::writeCalendar },
        { QStringLiteral("statement"), cashvane::cli::showStatement },
        { QStringLiteral("recurring"), cashvane::cli::findRecurringItems },
    };
    return table;
}

} // namespace

int main(int argc, char* argv[])
{
    // Called first, before any argument is decoded or any command runs.
    cashvane::keepMemoryBetweenPasses();
    QStringList words;
    // Starts at 1 to skip argv[0], the program's own name.
    for (int i = 1; i < argc; ++i)
        words.push_back(cashvane::decodeUtf8(argv[i]));

    // With no words at all there is nothing to dispatch; fail's return value becomes the exit
    // status.
    if (words.isEmpty())
        return cashvane::cli::fail(QStringLiteral("no command given; see cashvane-cli --help"));
    // Help is recognised only as the first word. "views --help" goes to the views subcommand,
    // which handles the words itself.
    if (words[0] == u"--help" || words[0] == u"-h" || words[0] == u"help") {
        return cashvane::cli::writeOutput(kUsage);
    }
    const auto command = commands().find(words[0]);
    if (command == commands().end())
        return cashvane::cli::fail(
            QStringLiteral("unknown command \"%1\"; see cashvane-cli --help").arg(words[0]));
    // mid(1) drops the command name. For example, "views a.cfp --seed 3" calls showViews with
    // ["a.cfp", "--seed", "3"], and its result is the process's exit status.
    return command->second(words.mid(1));
}
