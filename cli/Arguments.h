#pragma once

#include "model/Result.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>

// The words after a command: positional arguments in order, and options that
// each take one value ("--now", "2010-08-11 09:00:00").
namespace cashvane::cli {

struct Arguments {
    QStringList positional;
    std::map<QString, QString> options;

    std::optional<QString> option(const QString& name) const;
};

// For positionalCount: a command that takes one file name or more.
inline constexpr int kOneOrMore = -1;

// A refusal says what is wrong with the words.
Result<Arguments> parseArguments(
    const QStringList& words, const std::set<QString>& optionNames, int positionalCount);

} // namespace cashvane::cli
