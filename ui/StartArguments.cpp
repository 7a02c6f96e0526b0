/*
 * Sorts the command-line arguments into files and options. Qt's own options are skipped, together
 * with the next argument when the option takes a value. Help and version end parsing at once, and
 * any other option is refused. At most one file is allowed; its name must round-trip as UTF-8, and
 * it becomes an absolute path.
 */
#include "StartArguments.h"

#include "model/TextCodec.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string_view>

namespace cashvane {

namespace {

// Qt's options, as QGuiApplication and QApplication read them, with one or
// two leading dashes. The first kind takes the next argument as its value.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = { "platform", "platformpluginpath",
    "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title",
    "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name" };
constexpr std::array<std::string_view, 6> kQtFlags
    = { "reverse", "widgetcount", "nograb", "dograb", "sync", "qmljsdebugger" };

bool isOneOf(std::string_view name, const auto& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "-platform", "--platform" and "-style=fusion" name "platform" and "style".
std::string_view optionName(const QByteArray& argument)
{
    std::string_view name(argument.constData(), static_cast<std::size_t>(argument.size()));
    // Callers pass only arguments that start with '-' and are not a lone "-"; "---x" keeps one
    // dash and so matches no name.
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    // Without '=', find gives npos and the whole rest is kept.
    return name.substr(0, name.find('='));
}

// Qt holds file names as UTF-8 text: a name whose bytes are not UTF-8 would
// come back as another name, so it is refused rather than opened wrongly.
// (QFile::decodeName would also drop a leading U+FEFF.)
Result<StartRequest> startWith(const QByteArray& argument)
{
    const QString name = decodeUtf8(argument);
    // Invalid bytes decode to replacement characters, so re-encoding them gives bytes unlike the
    // argument's.
    if (name.toUtf8() != argument) {
        return Failure { QStringLiteral("the file name \"%1\" is not valid UTF-8, which the "
                                        "program cannot keep as it is")
                             .arg(name) };
    }
    // A relative name is resolved against the current directory.
    return StartRequest { StartRequest::Action::Start, QFileInfo(name).absoluteFilePath() };
}

} // namespace

Result<StartRequest> parseStartArguments(const std::vector<QByteArray>& arguments)
{
    std::vector<QByteArray> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        // Arguments after "--", arguments not starting with a dash, and "-" alone are all taken as
        // files.
        if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            // Returning here leaves later arguments unchecked: "--help --bogus" gives Help, while
            // "--bogus --help" fails at "--bogus".
            return StartRequest { StartRequest::Action::Help, {} };
        } else if (argument == "--version") {
            return StartRequest { StartRequest::Action::Version, {} };
        } else if (isOneOf(optionName(argument), kQtOptionsWithValue)) {
            // A value joined by '=' needs nothing more; otherwise ++i skips the next argument, so
            // "-style fusion" does not take "fusion" for a file, and such an option given last
            // fails.
            if (!argument.contains('=') && ++i == arguments.size())
                return Failure { QStringLiteral("the option %1 needs a value").arg(argument) };
        } else if (!isOneOf(optionName(argument), kQtFlags)) {
            return Failure {
                QStringLiteral("unknown option %1; see cashvane --help").arg(decodeUtf8(argument))
            };
        }
    }
    // Files are counted only after every option has been checked.
    if (files.size() > 1)
        return Failure { QStringLiteral(
            "more than one file given; cashvane opens one session file") };
    if (files.empty())
        return StartRequest {};
    return startWith(files.front());
}

QString startUsage()
{
    return QStringLiteral(
        "Usage: cashvane [OPTION]... [FILE]\n"
        "\n"
        "Orbelin Cashvane, a cash planner. Opens FILE, a session file (.cfp), as\n"
        "File > Open Session does: a FILE that does not exist yet opens as a new,\n"
        "empty profile, written at its first save. Without FILE, the session of the\n"
        "last run is reopened.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "      --         take what follows as the file, even if it starts with -\n"
        "\n"
        "Qt's own options, such as -platform NAME or -style NAME, are accepted.\n"
        "Exit status: 0 when the program is left normally, 2 for bad arguments.\n");
}

QString startVersion()
{
    // CASHVANE_VERSION has to expand to a string literal for this concatenation to compile.
    return QStringLiteral("cashvane " CASHVANE_VERSION "\n");
}

} // namespace cashvane
