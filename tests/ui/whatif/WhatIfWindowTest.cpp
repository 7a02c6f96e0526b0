#include "tests/support/ProfileBuilders.h"
#include "tests/support/TestFiles.h"
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "tests/ui/window/TextFit.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/LayoutFont.h"
#include "ui/whatif/WhatIfTable.h"

#include "engine/ProgramFace.h"
#include "engine/scenario/ScenarioJson.h"
#include "model/Choices.h"
#include "model/SessionFile.h"
#include "reminders/ReminderSettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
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

// Seven accounts, each taken over its limit by an expense of its own: row r
// of the table charges account r + 1.
Profile sevenAccountsOverTheirLimits()
{
    Profile profile;
    for (int k = 1; k <= 7; ++k) {
        profile.accounts.append(account(QStringLiteral("Account %1").arg(k), "Bank", 100));
        profile.expenses.append(chargedTo(entry(F::Monthly, 300, { 1, 1, 2010 }), k));
    }
    return profile;
}

// The What If window open on a profile, the tight one unless a case needs
// another, bound to a saved session file, changed as a person changes it:
// through the table's cells and the ordinary entry window.
class WhatIf : public ProgramFixture {
protected:
    explicit WhatIf(Profile tight = tightProfile())
    {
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

    // The date field of a cell, opened as a double click or F2 opens it.
    QDateEdit* openDateField(int row, int column)
    {
        table().setCurrentCell(row, column);
        table().editItem(&cell(row, column));
        return qobject_cast<QDateEdit*>(table().indexWidget(table().model()->index(row, column)));
    }

    // Presses a key that leaves the field, and waits until the table has
    // closed it: the table closes a field after Return only once back in
    // its event loop.
    bool leaveField(QDateEdit* field, Qt::Key key)
    {
        const QPersistentModelIndex index = table().currentIndex();
        QTest::keyClick(field, key);
        return QTest::qWaitFor([&] { return table().indexWidget(index) == nullptr; });
    }

    // The window laid out at the size it has, as it is before it is shown
    // again.
    void layOut()
    {
        if (QLayout* layout = window().layout())
            layout->activate();
        for (QAbstractItemView* view : window().findChildren<QAbstractItemView*>())
            view->doItemsLayout();
    }

    // Texts in the window that do not show whole: captions, headings, cells,
    // and every frequency the Frequency cells may be given.
    std::string cutTexts()
    {
        layOut();
        std::vector<Fit> fits = captionFits(window());
        const std::vector<Fit> cells = cellFits(table());
        fits.insert(fits.end(), cells.begin(), cells.end());
        for (const FrequencyChoice& choice : frequencyChoices())
            fits.push_back(cellFit(table(), whatif::kFrequency, choice.text));
        return describe(fits);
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
    const QImage chartToday = chart();
    ASSERT_EQ(table().rowCount(), 5);
    EXPECT_EQ(label(id::kLowestToday), "Today: lowest 2120.00 on 13 / 08 / 10");
    EXPECT_EQ(label(id::kLowestWithChanges), "With the changes: lowest 2120.00 on 13 / 08 / 10");

    makeThreeChanges();

    ASSERT_EQ(table().rowCount(), 6);
    EXPECT_TRUE(cell(0, whatif::kAmount).font().bold());
    EXPECT_FALSE(cell(0, whatif::kFrequency).font().bold());
    EXPECT_TRUE(cell(2, whatif::kName).font().strikeOut());
    EXPECT_EQ(cell(5, whatif::kList).text(), "New Expense");
    EXPECT_EQ(cell(5, whatif::kAmount).text(), "320.00");
    EXPECT_NE(chart(), chartToday);
    // The car loan, as the entry window offers it, is one payment today from
    // Everyday: 120.00 − 320.00 is past its limit of 100.00 at once, and the
    // total's 2120.00 falls to 1800.00, to rise from there.
    EXPECT_EQ(label(id::kLowestWithChanges), "With the changes: lowest 1800.00 on 13 / 08 / 10");
    const QListWidget* accounts = window().findChild<QListWidget*>(controlName(id::kAccounts));
    EXPECT_EQ(accounts->accessibleName(), "First day over the limit");
    ASSERT_EQ(accounts->count(), 2);
    EXPECT_EQ(accounts->item(0)->text(),
        "Everyday: over its limit on 01 / 09 / 10 \u2192 over its limit on 13 / 08 / 10");
    EXPECT_EQ(accounts->item(1)->text(), "1 account unchanged");

    const Scenario scenario = window().draft().scenario();
    EXPECT_EQ(scenario.changes.size(), 1u);
    EXPECT_EQ(scenario.leaveOut, (std::vector<EntryPlace> { { ListKind::Expenses, 1 } }));
    EXPECT_EQ(scenario.additions.size(), 1u);
    EXPECT_EQ(recordsOf(profile()), before);
    EXPECT_EQ(profile().history.entry(1).actionText, newest);
    EXPECT_EQ(profile().profileSaved, saved);
}

TEST_F(WhatIf, AnAdditionLeavesTheFocusOnItsNewRowAndShowsItWhole)
{
    makeThreeChanges();
    EXPECT_EQ(table().currentRow(), table().rowCount() - 1);
    EXPECT_EQ(table().currentColumn(), whatif::kAmount);
    EXPECT_EQ(window().focusWidget(), &table());
    EXPECT_EQ(describe(cellFits(table())), "");
}

// A date field on a cell opens at the cell's date; on an end that is "--",
// at the entry's start, or today where the start is no real date. It shows
// its whole date in the program's face and in a larger font.
TEST_F(WhatIf, TheDateFieldOpensAtTheEntrysDatesAndShowsTheWholeDate)
{
    RecurringEntry noRealStart = profile().incomes.record(2);
    noRealStart.startDay = 30;
    noRealStart.startMonth = 2;
    program_->document().edit(QStringLiteral("Edit Income"),
        [&](Profile& changed) { return editIncome(changed, 2, noRealStart, testStartTime()); });
    cell(2, whatif::kEnd).setText("02 / 12 / 2030");
    const struct {
        const char* name;
        int row;
        int column;
        QDate opensAt;
    } cases[] = {
        { "no end date", 0, whatif::kEnd, QDate(2010, 1, 1) },
        { "no end date, the start no real date", 1, whatif::kEnd, QDate(2010, 8, 13) },
        { "a start", 0, whatif::kStart, QDate(2010, 1, 1) },
        { "an end", 2, whatif::kEnd, QDate(2030, 12, 2) },
    };
    for (const QFont& font : { layoutFont(), programFace(17) }) {
        window().setFont(font);
        layOut();
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << font.pixelSize() << " px");
            QDateEdit* field = openDateField(c.row, c.column);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->date(), c.opensAt);
            EXPECT_GE(field->width(), field->sizeHint().width()) << "the date is cut off";
            ASSERT_TRUE(leaveField(field, Qt::Key_Escape));
        }
    }
}

TEST_F(WhatIf, ADateFieldLeftAsItOpenedChangesNothing)
{
    QDateEdit* field = openDateField(0, whatif::kEnd);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(leaveField(field, Qt::Key_Return));
    EXPECT_EQ(cell(0, whatif::kEnd).text(), "--");
    EXPECT_TRUE(window().draft().isEmpty());

    field = openDateField(0, whatif::kEnd);
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field, Qt::Key_Up);
    ASSERT_TRUE(leaveField(field, Qt::Key_Return));
    EXPECT_EQ(cell(0, whatif::kEnd).text(), "02 / 01 / 2010");
    ASSERT_EQ(window().draft().scenario().changes.size(), 1u);
    EXPECT_EQ(window().draft().scenario().changes[0].values.noEndDate, 0);
}

// A desktop font larger than the program's face, as a desktop's settings
// give the program, set before any window is built.
class LargerDesktopFont {
protected:
    LargerDesktopFont()
    {
        QFont larger = desktop_;
        larger.setPointSize(13);
        QApplication::setFont(larger);
    }
    ~LargerDesktopFont() { QApplication::setFont(desktop_); }

private:
    QFont desktop_ = QApplication::font();
};

class WhatIfInALargerDesktopFont : public LargerDesktopFont, public WhatIf { };

// With the changes marked in bold, an addition, and the notice that the
// profile changed, every text shows whole: in the program's face, which the
// window keeps whatever the desktop's font, and in a larger one.
TEST_F(WhatIfInALargerDesktopFont, EveryTextShowsWholeInTheProgramsFaceAndInALargerOne)
{
    makeThreeChanges();
    program_->window().control<QTableWidget>(control::kIncomeList)->selectRow(1);
    program_->menuCommand(menu::kRemoveIncome);
    ASSERT_TRUE(window().isOutdated());

    EXPECT_EQ(QFontInfo(table().font()).family(), programFaceFamily());
    EXPECT_EQ(table().font(), layoutFont());
    EXPECT_EQ(cutTexts(), "");
    window().setFont(programFace(17));
    EXPECT_EQ(cutTexts(), "");
}

class WhatIfOnSevenAccounts : public WhatIf {
protected:
    WhatIfOnSevenAccounts()
        : WhatIf(sevenAccountsOverTheirLimits())
    {
    }
};

TEST_F(WhatIfOnSevenAccounts, TheAnswerShowsEveryAccountWithoutScrolling)
{
    for (int row = 0; row < table().rowCount(); ++row)
        cell(row, whatif::kIncluded).setCheckState(Qt::Unchecked);
    auto* answer = window().findChild<QListWidget*>(controlName(id::kAccounts));
    ASSERT_EQ(answer->count(), 7);
    EXPECT_EQ(answer->item(6)->text(), "Account 7: over its limit on 01 / 09 / 10 \u2192 never");

    layOut();
    EXPECT_EQ(answer->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(answer->visualItemRect(answer->item(6)).bottom(), answer->viewport()->height());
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

    // Only the changed row is shown afresh, and its column widens for it.
    raised.useCustom = 1;
    raised.customTitle = QStringLiteral("Wages from the second job, paid monthly in arrears");
    program_->document().edit(QStringLiteral("Edit Income"),
        [&](Profile& changed) { return editIncome(changed, 1, raised, testStartTime()); });
    EXPECT_EQ(cell(0, whatif::kName).text(), raised.customTitle);
    layOut();
    EXPECT_EQ(describe(cellFits(table())), "");

    program_->window().control<QTableWidget>(control::kIncomeList)->selectRow(1);
    program_->menuCommand(menu::kRemoveIncome);
    EXPECT_FALSE(window().isOutdated());
    EXPECT_EQ(table().rowCount(), 4);
}

// Without the wages, the total falls by 990.00 on the 1st (the rent and the
// gym) and rises by 72.50 on Mondays (the stall less the coffee). Over three
// months, to 13 November, that is 2120.00 + 12 × 72.50 − 3 × 990.00 = 20.00
// on Monday 1 November. Over a year, with a gym of 30.00, it is 2120.00 +
// 51 × 72.50 − 12 × 980.00 = −5942.50 on Monday 1 August 2011.
TEST_F(WhatIf, TheAnswerLooksAsFarAheadAsTheForecastPage)
{
    EXPECT_EQ(window().daysAhead(), 365) << "a year when no horizon was chosen";
    auto* horizon = program_->window().control<QComboBox>(control::kForecastHorizon);
    ASSERT_NE(horizon, nullptr);
    window().reject();
    QTest::keyClick(horizon, Qt::Key_Home);
    ASSERT_EQ(horizon->currentText(), "3 months");
    program_->menuCommand(menu::kWhatIf);
    EXPECT_EQ(window().daysAhead(), 92);
    cell(0, whatif::kIncluded).setCheckState(Qt::Unchecked);
    EXPECT_EQ(label(id::kLowestWithChanges), "With the changes: lowest 20.00 on 01 / 11 / 10");
    cell(0, whatif::kIncluded).setCheckState(Qt::Checked);

    // Chosen again while the window is open, the horizon is followed at once.
    QTest::keyClick(horizon, Qt::Key_Down);
    QTest::keyClick(horizon, Qt::Key_Down);
    ASSERT_EQ(horizon->currentText(), "1 year");
    EXPECT_EQ(window().daysAhead(), 365);
    RecurringEntry gym = profile().expenses.record(3);
    gym.amount = 30;
    program_->document().edit(QStringLiteral("Edit Expense"),
        [&](Profile& changed) { return editExpense(changed, 3, gym, testStartTime()); });
    cell(0, whatif::kIncluded).setCheckState(Qt::Unchecked);
    EXPECT_EQ(label(id::kLowestWithChanges), "With the changes: lowest -5942.50 on 01 / 08 / 11");
    EXPECT_EQ(readForecastHorizon(folders_.settingsFile), Horizon::OneYear);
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
