// cashvane_screenshot OUT.png [DIALOG.png [DARK.png [FORECAST.png [WHATIF.png
//     [IMPORT.png IMPORT-DARK.png]]]]]:
// the main window with the sample profile open, as docs/screenshot.png shows
// it; if asked, the Edit Expense window of its first expense, the main window
// again in a dark theme, its Forecast page, the What If window with the rent
// left out and a pay rise, and the Import Statement window on half a year of
// the sample's current account, in the light and the dark theme. Built on
// request:
//   cmake --build build --target cashvane_screenshot
//   build/tests/e2e/cashvane_screenshot docs/screenshot.png
//       docs/expense-window.png docs/screenshot-dark.png docs/forecast.png
//       docs/what-if.png docs/import-statement.png docs/import-statement-dark.png
#include "engine/ProgramFace.h"
#include "engine/due/DueDates.h"
#include "session/LastSession.h"
#include "tests/support/DarkPalette.h"
#include "tests/support/OfxStatement.h"
#include "ui/Program.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/ProgramStyle.h"
#include "ui/prompts/QtPrompts.h"
#include "ui/whatif/WhatIfTable.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The program as it starts with the sample as the last session, at a fixed
// time and with fixed colours.
std::unique_ptr<cashvane::Program> sampleProgram(
    const QTemporaryDir& home, cashvane::Prompts& prompts)
{
    const cashvane::ProgramFolders folders
        = cashvane::programFolders(QStringLiteral(CASHVANE_BUILD_DIR), home.path(), home.path());
    if (!cashvane::recordLastSession(folders.homeDir, folders.programDir + "samples/Sam_Reyes.cfp"))
        return nullptr;
    const cashvane::CalendarTime shown = cashvane::calendarTime(2026, 12, 11, 10, 0, 0);
    auto program = std::make_unique<cashvane::Program>(
        folders, prompts, cashvane::realDesktop(), shown, [shown] { return shown; },
        std::make_unique<cashvane::SeededRandom>(1));
    program->startUp();
    QApplication::processEvents();
    return program;
}

bool saveEditExpenseWindow(cashvane::Program& program, const QString& path)
{
    program.window().control<QTableWidget>(cashvane::control::kExpenseList)->selectRow(0);
    program.menuCommand(cashvane::menu::kEditExpense);
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("window-2"))
            return window->grab().save(path);
    }
    return false;
}

bool saveWhatIfWindow(cashvane::Program& program, const QString& path)
{
    program.menuCommand(cashvane::menu::kWhatIf);
    cashvane::WhatIfWindow* window = program.commands().whatIfWindow();
    if (!window)
        return false;
    auto* table = window->findChild<QTableWidget*>(
        cashvane::controlName(cashvane::control::whatif::kTable));
    table->item(0, cashvane::whatif::kAmount)->setText(QStringLiteral("2500.00"));
    const int rent = program.profile().incomeCount();
    table->item(rent, cashvane::whatif::kIncluded)->setCheckState(Qt::Unchecked);
    QApplication::processEvents();
    const bool saved = window->grab().save(path);
    window->hide();
    return saved;
}

// June to November 2026 of the sample's Everyday account: every payment the
// plan has due on it but October's broadband, and a phone and a streaming
// service the plan lacks, a gym that stopped, and a bakery on no fixed day.
QByteArray halfYearOfEveryday(const cashvane::Profile& profile)
{
    const QDate first(2026, 6, 1);
    const QDate last(2026, 11, 30);
    std::vector<cashvane::test::OfxLine> lines;
    for (const cashvane::DueDate& due :
        cashvane::dueDates(cashvane::duePlan(profile), first, last)) {
        const bool broadbandInOctober
            = due.payment.name == QStringLiteral("Broadband") && due.date.month() == 10;
        if (due.payment.account != 1 || broadbandInOctober)
            continue;
        lines.push_back({ due.date, QByteArray::number(due.payment.amount, 'f', 2),
            due.payment.name.toUpper().toLatin1() });
    }
    const char* bakery[] = { "-6.20", "-11.85", "-4.10", "-8.45" };
    for (int month = 6; month <= 11; ++month) {
        lines.push_back({ QDate(2026, month, 3), "-9.99", "STREAMFLIX" });
        lines.push_back({ QDate(2026, month, 14), "-25.00", "TELCO MOBILE" });
        if (month <= 8)
            lines.push_back({ QDate(2026, month, 5), "-30.00", "GYM CLUB" });
        for (int k = 0; k < 4; ++k)
            lines.push_back({ QDate(2026, month, 2 + 7 * k + month % 2), bakery[(k + month) % 4],
                "CORNER BAKERY" });
    }
    std::sort(
        lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    return cashvane::test::ofxStatement("", lines, last, "1185.30");
}

bool saveImportWindow(cashvane::Program& program, const QTemporaryDir& home, const QString& path)
{
    QFile statement(home.filePath(QStringLiteral("statement.ofx")));
    if (!statement.open(QIODevice::WriteOnly)
        || statement.write(halfYearOfEveryday(program.profile())) < 0)
        return false;
    statement.close();
    if (!program.commands().importStatementFile(statement.fileName()))
        return false;
    cashvane::ImportWindow* window = program.commands().importWindow();
    QApplication::processEvents();
    const bool saved = window->grab().save(path);
    window->hide();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 8 || argc == 7) {
        std::fprintf(stderr,
            "usage: cashvane_screenshot OUT.png [DIALOG.png [DARK.png [FORECAST.png "
            "[WHATIF.png [IMPORT.png IMPORT-DARK.png]]]]]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir home;
    setenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit().constData(), 0);
    QApplication application(argc, argv);
    cashvane::loadProgramFace();
    cashvane::installProgramStyle(application);

    cashvane::QtPrompts prompts;
    std::unique_ptr<cashvane::Program> program = sampleProgram(home, prompts);
    if (!program || !program->window().grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc >= 3 && !saveEditExpenseWindow(*program, QString::fromLocal8Bit(argv[2])))
        return 1;
    if (argc < 4)
        return 0;
    if (argc >= 5) {
        program->window().showFinancePage(cashvane::page::kForecast);
        QApplication::processEvents();
        if (!program->window().grab().save(QString::fromLocal8Bit(argv[4])))
            return 1;
    }
    if (argc >= 6 && !saveWhatIfWindow(*program, QString::fromLocal8Bit(argv[5])))
        return 1;
    if (argc == 8 && !saveImportWindow(*program, home, QString::fromLocal8Bit(argv[6])))
        return 1;
    program.reset();
    const QPalette light = QApplication::palette();
    QApplication::setPalette(cashvane::test::darkPalette());
    QTemporaryDir darkHome;
    program = sampleProgram(darkHome, prompts);
    const bool dark = program && program->window().grab().save(QString::fromLocal8Bit(argv[3]))
        && (argc < 8 || saveImportWindow(*program, darkHome, QString::fromLocal8Bit(argv[7])));
    QApplication::setPalette(light);
    return dark ? 0 : 1;
}
