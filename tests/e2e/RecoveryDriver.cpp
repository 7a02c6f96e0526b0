// recovery-driver HOME SESSION.cfp
//
// The program, on the offscreen platform, with HOME as its home: it opens
// SESSION.cfp and removes the profile's first expense over and over, through
// the Expenses menu as a person would, as fast as it can. It writes "ready"
// once the profile is open and the number of each command when that command
// is done ("1", "2", ...), then waits to be killed. The crash loop test kills
// it at random moments and reads the recovery copy it leaves.
#include "engine/ProgramFace.h"
#include "ui/Program.h"
#include "ui/controls/ControlIds.h"

#include <QApplication>
#include <QTableWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Nothing in the stream asks a question; one that came would be refused.
class NoOneThere final : public cashvane::Prompts {
public:
    cashvane::Answer message(
        cashvane::Tone, const QString&, const QString&, cashvane::Buttons buttons) override
    {
        return buttons == cashvane::Buttons::Ok ? cashvane::Answer::Ok : cashvane::Answer::No;
    }
    QString inputText(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<cashvane::CsvColumnChoice> chooseCsvColumns(
        const QString&, const cashvane::CsvQuestion&) override
    {
        return std::nullopt;
    }
};

void report(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: recovery-driver HOME SESSION.cfp\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const QString home = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
    setenv("XDG_RUNTIME_DIR", argv[1], 1);
    QApplication application(argc, argv);
    cashvane::loadProgramFace();

    NoOneThere prompts;
    const cashvane::CalendarTime kNow = cashvane::calendarTime(2010, 8, 13, 9, 30, 0);
    cashvane::Program program(
        { QStringLiteral(CASHVANE_BUILD_DIR "/"), home,
            home + QStringLiteral(".local/share/cashvane/"),
            home + QStringLiteral(".config/Orbelin/cashvane.conf") },
        prompts, cashvane::Desktop { [](const QUrl&) { return false; } }, kNow,
        [kNow] { return kNow; }, std::make_unique<cashvane::SeededRandom>(1),
        std::chrono::milliseconds(0));
    program.openFile(QString::fromLocal8Bit(argv[2]));
    program.recalculate();
    report("ready");

    auto* expenses = program.window().control<QTableWidget>(cashvane::control::kExpenseList);
    for (int k = 1; program.profile().expenseCount() > 0; ++k) {
        expenses->selectRow(0);
        program.menuCommand(cashvane::menu::kRemoveExpense);
        report(QByteArray::number(k).constData());
    }
    return QApplication::exec();
}
