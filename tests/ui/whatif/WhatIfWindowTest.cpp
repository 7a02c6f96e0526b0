#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/whatif/WhatIfTable.h"

#include "engine/scenario/ScenarioJson.h"
#include "model/SessionFile.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace cashvane::test {
namespace {

namespace id = control::whatif;

// The sample's records, apart from what a what-if cannot reach.
struct Records {
    RecordList<IncomeSource> incomes;
    RecordList<Expense> expenses;
    RecordList<BankAccount> accounts;
    bool operator==(const Records&) const = default;
};

Records recordsOf(const Profile& profile)
{
    return { profile.incomes, profile.expenses, profile.accounts };
}

using F = FrequencyCode;

// Wages into Savings and a market stall paid in cash; the rent takes
// Everyday over its limit, the coffee is paid in cash and the gym from
// Savings. Rows 0 and 1 of the table are the incomes, 2 to 4 the expenses.
Profile tightProfile()
{
    return profileWith(
        { chargedTo(entry(F::Monthly, 1500, { 1, 1, 2010 }, std::nullopt, "Wages / Salary"), 2),
            chargedTo(entry(F::Weekly, 85, { 2, 8, 2010 }), 0, 1) },
        { chargedTo(entry(F::Monthly, 950, { 1, 1, 2010 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(entry(F::Weekly, 12.5f, { 2, 8, 2010 }, std::nullopt, "Food/Shopping"), 0, 1),
            chargedTo(entry(F::Monthly, 40, { 1, 1, 2010 }), 2) },
        { account("Everyday", "Bank", 120, 100), account("Savings", "Bank", 2000) });
}

// The What If window open on that profile, bound to a saved session file,
// changed as a person changes it: through the table's cells and the
// ordinary entry window.
class WhatIf : public ProgramFixture {
protected:
    WhatIf()
    {
        Profile tight = tightProfile();
        tight.profileName = QStringLiteral("Tight");
        const QString path = homePath("/tight.cfp");
        EXPECT_TRUE(saveSession(tight, path).ok());
        program_->openFile(path);
        program_->menuCommand(menu::kWhatIf);
    }

    const Profile& profile() { return program_->profile(); }
    WhatIfWindow& window()
    {
        WhatIfWindow* open = program_->commands().whatIfWindow();
        EXPECT_NE(open, nullptr);
        return *open;
    }
    QTableWidget& table() { return *window().findChild<QTableWidget*>(controlName(id::kTable)); }
    QTableWidgetItem& cell(int row, int column) { return *table().item(row, column); }
    QString label(int control) { return window().findChild<QLabel*>(controlName(control))->text(); }
    QImage chart()
    {
        return window().findChild<QLabel*>(controlName(id::kChart))->pixmap().toImage();
    }
    void press(int control) { window().findChild<QPushButton*>(controlName(control))->click(); }

    // A rise of the wages, the rent left out, and a car loan added.
    void makeThreeChanges()
    {
        cell(0, whatif::kAmount).setText("2500.00");
        cell(2, whatif::kIncluded).setCheckState(Qt::Unchecked);
        window().addEntry(ListKind::Expenses);
        QDialog* entry = window().dialogs().window(EntryWindow::Expenses);
        ASSERT_NE(entry, nullptr);
        setText(*entry, expenseControl(control::entry::kAmount), "320");
        for (QPushButton* button : entry->findChildren<QPushButton*>()) {
            if (withoutAccessKey(button->text()) == "Submit")
                button->click();
        }
    }

    QString undoText()
    {
        return withoutAccessKey(
            program_->window().findChild<QAction*>(QString("menu-%1").arg(menu::kUndo))->text());
    }
};

TEST_F(WhatIf, EditsMarkTheirCellsAndChangeOnlyTheAnswerUntilApplied)
{
    const Records before = recordsOf(profile());
    const QString newest = profile().history.entry(1).actionText;
    const bool saved = profile().profileSaved;
    const QString lowestToday = label(id::kLowestWithChanges);
    const QImage chartToday = chart();
    ASSERT_EQ(table().rowCount(), 5);
    EXPECT_EQ(lowestToday.mid(lowestToday.indexOf(':')),
        label(id::kLowestToday).mid(label(id::kLowestToday).indexOf(':')));

    makeThreeChanges();

    ASSERT_EQ(table().rowCount(), 6);
    EXPECT_TRUE(cell(0, whatif::kAmount).font().bold());
    EXPECT_FALSE(cell(0, whatif::kFrequency).font().bold());
    EXPECT_TRUE(cell(2, whatif::kName).font().strikeOut());
    EXPECT_EQ(cell(5, whatif::kList).text(), "New Expense");
    EXPECT_EQ(cell(5, whatif::kAmount).text(), "320.00");
    EXPECT_NE(chart(), chartToday);
    EXPECT_TRUE(label(id::kLowestWithChanges).startsWith("With the changes: lowest "));
    const QListWidget* accounts = window().findChild<QListWidget*>(controlName(id::kAccounts));
    ASSERT_EQ(accounts->count(), 2);
    EXPECT_TRUE(accounts->item(0)->text().startsWith("Everyday: from "));
    EXPECT_TRUE(accounts->item(0)->text().endsWith(" \u2192 never"));
    EXPECT_EQ(accounts->item(1)->text(), "1 account unchanged");

    const Scenario scenario = window().draft().scenario();
    EXPECT_EQ(scenario.changes.size(), 1u);
    EXPECT_EQ(scenario.leaveOut, (std::vector<EntryPlace> { { ListKind::Expenses, 1 } }));
    EXPECT_EQ(scenario.additions.size(), 1u);
    EXPECT_EQ(recordsOf(profile()), before);
    EXPECT_EQ(profile().history.entry(1).actionText, newest);
    EXPECT_EQ(profile().profileSaved, saved);
}

TEST_F(WhatIf, AnAdditionLeavesTheFocusOnItsNewRow)
{
    makeThreeChanges();
    EXPECT_EQ(table().currentRow(), table().rowCount() - 1);
    EXPECT_EQ(table().currentColumn(), whatif::kAmount);
    EXPECT_EQ(window().focusWidget(), &table());
}

TEST_F(WhatIf, ApplyMakesTheChangesAsOneUndoStep)
{
    const Records before = recordsOf(profile());
    makeThreeChanges();
    const Records expected
        = recordsOf(previewScenario(profile(), window().draft().scenario()).value());
    program_->window().showFinancePage(page::kForecast);

    press(id::kApply);

    EXPECT_EQ(program_->commands().whatIfWindow(), nullptr);
    EXPECT_EQ(program_->window().financePage(), page::kForecast) << "the page shown stays";
    EXPECT_EQ(recordsOf(profile()), expected);
    EXPECT_EQ(profile().incomes.record(1).amount, 2500.0f);
    EXPECT_EQ(profile().expenses.record(1).title, "Food/Shopping");
    EXPECT_EQ(profile().expenses.record(3).amount, 320.0f);
    EXPECT_EQ(profile().history.entry(3).actionText, "Edit Income: Wages / Salary");
    EXPECT_TRUE(profile().history.entry(2).actionText.startsWith("Delete Expense: "));
    EXPECT_TRUE(profile().history.entry(1).actionText.startsWith("Add Expense: "));
    EXPECT_FALSE(profile().profileSaved);
    EXPECT_EQ(undoText(), "Undo What If: 3 changes");

    program_->menuCommand(menu::kUndo);
    EXPECT_EQ(recordsOf(profile()), before);
    EXPECT_EQ(profile().history.entry(1).actionText, "Undo: What If: 3 changes");
    program_->menuCommand(menu::kRedo);
    EXPECT_EQ(recordsOf(profile()), expected);
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

TEST_F(WhatIf, CloseAsksBeforeThrowingChangesAwayAndLeavesTheFileAsItWas)
{
    const QString file = profile().sessionPath;
    ASSERT_FALSE(file.isEmpty());
    prompts_.answer(Answer::Ok);
    program_->menuCommand(menu::kSaveSession);
    const QByteArray bytes = readBytes(file);
    makeThreeChanges();

    prompts_.answer(Answer::No);
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_NE(program_->commands().whatIfWindow(), nullptr);
    EXPECT_EQ(prompts_.shown.back().text, "Discard the changes of this what-if?");

    prompts_.answer(Answer::Yes);
    press(id::kClose);
    EXPECT_EQ(program_->commands().whatIfWindow(), nullptr);
    EXPECT_TRUE(profile().profileSaved);
    prompts_.answer(Answer::Ok);
    program_->menuCommand(menu::kSaveSession);
    EXPECT_EQ(readBytes(file), bytes);
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

TEST_F(WhatIf, AnAmountThatDoesNotReadWholeIsRefusedAndNothingChanges)
{
    prompts_.answer(Answer::Ok);
    cell(1, whatif::kAmount).setText("12,50");
    ASSERT_FALSE(prompts_.shown.empty());
    EXPECT_EQ(prompts_.shown.back().title, "Check Amount");
    EXPECT_EQ(cell(1, whatif::kAmount).text(), "85.00");
    EXPECT_TRUE(window().draft().isEmpty());
    EXPECT_FALSE(window().findChild<QPushButton*>(controlName(id::kApply))->isEnabled());
}

TEST_F(WhatIf, EachEditableCellChangesItsFields)
{
    const struct {
        int column;
        QString text;
        std::vector<std::string> fields;
    } cases[] = {
        { whatif::kFrequency, "Weekly", { "frequency" } },
        { whatif::kAmount, " 99.5 ", { "amount" } },
        { whatif::kStart, "14 / 03 / 2027", { "startDay", "startMonth", "startYear" } },
        { whatif::kEnd, "02 / 12 / 2030", { "noEndDate", "endDay", "endMonth", "endYear" } },
    };
    for (const auto& c : cases) {
        window().startAgain();
        cell(0, c.column).setText(c.text);
        const Scenario scenario = window().draft().scenario();
        ASSERT_EQ(scenario.changes.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(scenario.changes[0].fields, c.fields) << c.text.toStdString();
    }
    // Typed as a person types a date, without the spaces.
    window().startAgain();
    cell(0, whatif::kEnd).setText("15/6/2027");
    ASSERT_EQ(window().draft().scenario().changes.size(), 1u);
    EXPECT_EQ(window().draft().scenario().changes[0].values.endYear, 2027);
    EXPECT_EQ(cell(0, whatif::kEnd).text(), "15 / 06 / 2027");
    // An end before the start is refused with a message, and the cell shows
    // what it held.
    window().startAgain();
    prompts_.answer(Answer::Ok);
    cell(0, whatif::kEnd).setText("31 / 12 / 2009");
    EXPECT_TRUE(prompts_.shown.back().text.startsWith("The end date would come before"));
    EXPECT_TRUE(window().draft().isEmpty());
    EXPECT_EQ(cell(0, whatif::kEnd).text(), "--");
    // Taken back to what the profile holds, an edit is no change at all.
    window().startAgain();
    cell(0, whatif::kAmount).setText("100");
    cell(0, whatif::kAmount).setText("1500");
    EXPECT_TRUE(window().draft().isEmpty());
    EXPECT_FALSE(cell(0, whatif::kAmount).font().bold());
}

TEST_F(WhatIf, AChangedProfileOffersToStartAgain)
{
    makeThreeChanges();
    program_->window().control<QTableWidget>(control::kIncomeList)->selectRow(1);
    program_->menuCommand(menu::kRemoveIncome);
    ASSERT_TRUE(window().isOutdated());
    EXPECT_TRUE(window().findChild<QPushButton*>(controlName(id::kStartAgain))->isVisible());

    const Records now = recordsOf(profile());
    prompts_.answer(Answer::Ok);
    press(id::kApply);
    EXPECT_EQ(recordsOf(profile()), now);
    EXPECT_TRUE(prompts_.shown.back().text.startsWith("This what-if was made for the profile"));

    prompts_.answer(Answer::No);
    press(id::kStartAgain);
    EXPECT_TRUE(prompts_.shown.back().text == "Discard the changes of this what-if?");
    EXPECT_TRUE(window().isOutdated()) << "No keeps the what-if";
    EXPECT_FALSE(window().draft().isEmpty());

    prompts_.answer(Answer::Yes);
    press(id::kStartAgain);
    EXPECT_FALSE(window().isOutdated());
    EXPECT_TRUE(window().draft().isEmpty());
    EXPECT_EQ(table().rowCount(), 4);
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

TEST_F(WhatIf, AnUnchangedWhatIfFollowsTheProfileWithoutAsking)
{
    RecurringEntry raised = profile().incomes.record(1);
    raised.amount = 1234.5f;
    program_->document().edit(QStringLiteral("Edit Income"),
        [&](Profile& changed) { return editIncome(changed, 1, raised, testStartTime()); });
    EXPECT_FALSE(window().isOutdated());
    EXPECT_EQ(cell(0, whatif::kAmount).text(), "1234.50");
    EXPECT_FALSE(cell(0, whatif::kAmount).font().bold()) << "the profile's own value, not a change";

    program_->window().control<QTableWidget>(control::kIncomeList)->selectRow(1);
    program_->menuCommand(menu::kRemoveIncome);
    EXPECT_FALSE(window().isOutdated());
    EXPECT_EQ(table().rowCount(), 4);
}

TEST_F(WhatIf, SavedScenariosOpenAgainAndOnesThatDoNotFitAreRefused)
{
    makeThreeChanges();
    const Scenario made = window().draft().scenario();
    const QString path = homePath("/what-if.json");
    prompts_.choose(path);
    press(id::kSaveScenario);
    ASSERT_TRUE(readScenarioFile(path).ok());

    window().startAgain();
    prompts_.choose(path);
    press(id::kOpenScenario);
    EXPECT_EQ(scenarioBytes(window().draft().scenario()), scenarioBytes(made));

    writeBytes(homePath("/other.json"), R"({"leave_out": [{"list": "incomes", "index": 6}]})");
    prompts_.answer(Answer::Yes).answer(Answer::Ok).choose(homePath("/other.json"));
    press(id::kOpenScenario);
    EXPECT_EQ(prompts_.shown.back().title, "Open Scenario");
    EXPECT_TRUE(prompts_.shown.back().text.contains("incomes number 6"))
        << prompts_.shown.back().text.toStdString();
    EXPECT_EQ(scenarioBytes(window().draft().scenario()), scenarioBytes(made));
    EXPECT_TRUE(prompts_.allAnswersUsed());
}

} // namespace
} // namespace cashvane::test
