/*
 * Implements the due subcommand. It lists what falls due from --now over --days days, as JSON by
 * default or as text. When --notify appears anywhere in the words, it hands the remaining words to
 * notifyDue instead. Bad option values print one line and return kFailure.
 */
#include "CountOption.h"
#include "DueOutput.h"
#include "Output.h"
#include "SessionInput.h"
#include "Subcommands.h"
#include "engine/due/DueNotice.h"

namespace cashvane::cli {

namespace {

const QString kDueCommand = QStringLiteral("due");

// Today and the week after it, unless asked for up to a year from today.
constexpr CountRange kDueDays { 7, 0, 366 };

enum class DueFormat { Json, Text };

std::optional<DueFormat> dueFormatOption(const Arguments& arguments)
{
    const std::optional<QString> given = arguments.option(QStringLiteral("--format"));
    // A missing --format means JSON; the match is exact.
    if (!given || *given == u"json")
        return DueFormat::Json;
    if (*given == u"text")
        return DueFormat::Text;
    fail(QStringLiteral("%1: --format \"%2\" is not json or text").arg(kDueCommand, *given));
    return std::nullopt;
}

} // namespace

int showDue(const QStringList& words)
{
    // --notify is checked before parsing because it takes no value and is not among the option
    // names, so parseArguments would refuse it as unknown.
    if (words.contains(QStringLiteral("--notify"))) {
        QStringList rest = words;
        // Removes every copy, not just the first.
        rest.removeAll(QStringLiteral("--notify"));
        return notifyDue(rest);
    }
    const std::optional<SessionInput> input = readSessionInput(
        { kDueCommand, QStringLiteral("due FILE.cfp [--days N] [--now T] [--format json|text]"),
            { QStringLiteral("--days"), QStringLiteral("--now"), QStringLiteral("--format") }, {} },
        words);
    if (!input)
        return kFailure;
    // Defaults to 7 days and accepts 0 to 366.
    const std::optional<int> days
        = countOption(input->arguments, kDueCommand, QStringLiteral("--days"), kDueDays);
    if (!days)
        return kFailure;
    const std::optional<DueFormat> format = dueFormatOption(input->arguments);
    if (!format)
        return kFailure;
    const DueNotice notice = dueNotice(input->profile, input->now, *days);
    // Text goes to writeResult with no output path, while JSON is dumped with a two-space indent
    // and a trailing newline.
    if (*format == DueFormat::Text)
        return writeResult(std::nullopt, dueText(notice));
    return writeOutput(dueJson(notice).dump(2) + "\n");
}

} // namespace cashvane::cli
