/*
 * Table-driven tests of start-argument parsing. Each case gives raw argument bytes and expects
 * either an action and a file, or a refusal whose reason starts with given text. A separate test
 * checks that the help text names the options and that the version text is exact.
 */
#include "ui/StartArguments.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace cashvane::test {
namespace {

using Action = StartRequest::Action;
// A nullopt action marks a case the parser must refuse.
constexpr std::optional<Action> kRefused = std::nullopt;

struct ArgumentsCase {
    const char* name;
    std::vector<QByteArray> arguments;
    std::optional<Action> action;
    QString file; // relative to the current folder
    QString says; // the start of the reason for a refusal
};

const ArgumentsCase kCases[] = {
    { "Nothing", {}, Action::Start, {}, {} },
    { "OneFile", { "Budget.cfp" }, Action::Start, "Budget.cfp", {} },
    { "AnAbsoluteFile", { "/srv/plans/Budget.cfp" }, Action::Start, "/srv/plans/Budget.cfp", {} },
    { "ANameWithBlanksAndMarks", { "\xEF\xBB\xBFPlan \xC2\xA3 2027 \"final\".cfp" }, Action::Start,
        QChar(0xFEFF) + QString::fromUtf8("Plan \xC2\xA3 2027 \"final\".cfp"), {} },
    { "Help", { "--help" }, Action::Help, {}, {} },
    { "ShortHelp", { "Budget.cfp", "-h" }, Action::Help, {}, {} },
    { "Version", { "--version" }, Action::Version, {}, {} },
    { "QtOptionsAndAFile", { "-platform", "offscreen", "-style=fusion", "--reverse", "Budget.cfp" },
        Action::Start, "Budget.cfp", {} },
    { "AFileAfterTheEndOfOptions", { "--", "-odd.cfp" }, Action::Start, "-odd.cfp", {} },
    { "UnknownOption", { "--frobnicate" }, kRefused, {}, "unknown option --frobnicate" },
    { "TwoFiles", { "a.cfp", "b.cfp" }, kRefused, {}, "more than one file given" },
    { "AQtOptionWithoutItsValue", { "-platform" }, kRefused, {}, "the option -platform needs" },
    { "ANameThatIsNotUtf8", { "Plan\xFF.cfp" }, kRefused, {}, "the file name \"Plan" },
};

class StartArguments : public testing::TestWithParam<ArgumentsCase> { };

TEST_P(StartArguments, SayWhatTheProgramIsAskedToDo)
{
    const ArgumentsCase& c = GetParam();
    const Result<StartRequest> request = parseStartArguments(c.arguments);
    // A refusal is checked only by the start of its reason, and the reason must fit on one line.
    if (c.action == kRefused) {
        ASSERT_FALSE(request.ok());
        EXPECT_TRUE(request.reason().startsWith(c.says)) << request.reason().toStdString();
        EXPECT_FALSE(request.reason().contains('\n'));
        return;
    }
    ASSERT_TRUE(request.ok()) << request.reason().toStdString();
    EXPECT_EQ(request.value().action, *c.action);
    // The expected file is made absolute against the current folder. absoluteFilePath leaves an
    // absolute path such as /srv/plans/Budget.cfp unchanged, and a case with no file expects a
    // null QString.
    const QString file = c.file.isEmpty() ? QString() : QDir::current().absoluteFilePath(c.file);
    EXPECT_EQ(request.value().file.toStdString(), file.toStdString());
}

// Each case name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, StartArguments, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<ArgumentsCase>& c) { return std::string(c.param.name); });

TEST(StartArgumentsText, HelpNamesEveryOptionAndVersionTheRelease)
{
    // FILE is the placeholder for the file argument. It must appear alongside each option.
    for (const char* option : { "--help", "--version", "FILE", "-platform" })
        EXPECT_TRUE(startUsage().contains(option)) << option;
    EXPECT_EQ(startVersion(), "cashvane 2.0.0\n");
}

} // namespace
} // namespace cashvane::test
