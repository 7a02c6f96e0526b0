/*
 * Splits a command's words into positional arguments and valued options, then checks the number of
 * positional arguments.
 */
#include "Arguments.h"

namespace cashvane::cli {

std::optional<QString> Arguments::option(const QString& name) const
{
    // find does not insert, so asking for an absent option leaves the map unchanged.
    const auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

Result<Arguments> parseArguments(
    const QStringList& words, const std::set<QString>& optionNames, int positionalCount)
{
    Arguments arguments;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // A lone "-" counts as positional rather than as an option.
        if (!word.startsWith(u'-') || word == u"-") {
            arguments.positional.push_back(word);
            continue;
        }
        if (!optionNames.contains(word))
            return Failure { QStringLiteral("unknown option %1").arg(word) };
        // The next word is always taken as the value, even one starting with '-': "--now --seed"
        // gives --now the value "--seed".
        if (i + 1 >= words.size())
            return Failure { QStringLiteral("%1 needs a value").arg(word) };
        // When an option repeats, the last value wins.
        arguments.options[word] = words[++i];
    }
    if (positionalCount == kOneOrMore) {
        if (arguments.positional.isEmpty())
            return Failure { QStringLiteral("expected one or more file names, got none") };
    } else if (arguments.positional.size() != positionalCount) {
        return Failure { QStringLiteral("expected %1 file names, got %2")
                             .arg(positionalCount)
                             .arg(arguments.positional.size()) };
    }
    return arguments;
}

} // namespace cashvane::cli
