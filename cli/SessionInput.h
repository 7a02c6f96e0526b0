#pragma once

#include "Arguments.h"
#include "model/Calendar.h"
#include "model/Profile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <set>

// The opening every subcommand on a session file shares: its words read
// against the options it takes, -o where it needs one, the --now and --seed
// values, and the session file it names, read as Open Session reads it but
// for a file that is not there, which is an error here rather than a new
// empty profile. Whatever fails has been reported as one line naming the
// subcommand, and nothing is returned.
namespace cashvane::cli {

struct SessionCommand {
    QString name; // "chart"
    QString usage; // "chart FILE.cfp -o OUT.png [--seed N]"
    std::set<QString> options; // every option it takes, "-o" and "--now" among them
    QString requiredOut; // what -o names, "OUT.png", when the subcommand needs -o
};

struct SessionInput {
    Arguments arguments;
    Profile profile;
    CalendarTime now; // --now, or the clock
    std::uint32_t seed = 0; // --seed, or kDefaultSeed
    std::optional<QString> out; // -o
};

std::optional<SessionInput> readSessionInput(
    const SessionCommand& command, const QStringList& words);

// A session file named on the command line, read as above; one that does not
// exist or cannot be read has been reported, and nothing is returned.
std::optional<Profile> readSessionProfile(const QString& given);

} // namespace cashvane::cli
