/*
 * Checks that text is never cut off: every caption of the main window and of each entry window,
 * the widest value each list column is made for, and the longest date the date label shows. The
 * fixture builds every page up front so controls on pages not yet shown exist to be found and
 * measured. Each test gathers Fit results from the text-fit helpers and expects describe() of them
 * to be empty, so a failure prints the texts that do not fit.
 */
#include "tests/ui/ProgramFixture.h"
#include "tests/ui/window/TextFit.h"

#include "model/Choices.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/dialogs/BankAccountDialog.h"
#include "ui/dialogs/BankTransactionDialog.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/EntryDialog.h"

#include <QLabel>
#include <QTableWidget>

namespace cashvane::test {
namespace {

// The widest value each column of a list is made for: dates as the lists
// write them, amounts of five figures with a sign, and every fixed text.
struct ColumnValues {
    // Control id of the list, turned into an object name by controlName().
    int list;
    // Zero-based column index within that list.
    int column;
    // Texts that must each show whole in that column.
    QStringList values;
};

QStringList frequencyTexts()
{
    // The dash is listed with every frequency choice, so the column must fit it as well as the
    // longest choice's text.
    QStringList texts { QStringLiteral("--") };
    for (const FrequencyChoice& choice : frequencyChoices())
        texts << choice.text;
    return texts;
}

std::vector<ColumnValues> columnValues()
{
    // Five figures, two decimals and a sign give the widest amount; both signs are listed because
    // the minus adds width.
    const QStringList amount { QStringLiteral("-99999.99"), QStringLiteral("99999.99") };
    // Two-digit day and month with the spaced separator the week-ending column uses.
    const QStringList weekEnding { QStringLiteral("28 / 12 / 26") };
    const QStringList entryDate { QStringLiteral("28 / 12 / 26"), QStringLiteral("--") };
    std::vector<ColumnValues> values {
        { control::kHistoryList, 0, { QStringLiteral("28/12/2026") } },
        { control::kExpenseTotalsList, 0,
            { "Current", "Daily", "Weekly", "Fortnightly", "Monthly", "Annual" } },
        { control::kExpenseTotalsList, 1, amount },
        { control::kOutlookList, 0, weekEnding },
        { control::kProjectionList, 0, { QStringLiteral("52") } },
        { control::kProjectionList, 1, weekEnding },
    };
    // Outlook and banking lists hold amounts in columns 1 to 4; the projection list's amounts sit
    // one further right, in 2 to 5, because its column 1 holds the week ending.
    for (int column = 1; column <= 4; ++column) {
        values.push_back({ control::kOutlookList, column, amount });
        values.push_back({ control::kBankingList, column, amount });
        values.push_back({ control::kProjectionList, column + 1, amount });
    }
    // Income and expense lists share one layout: amount in 1, two dates that may show "--" in 2
    // and 3, frequency in 4.
    for (const int list : { control::kIncomeList, control::kExpenseList }) {
        values.push_back({ list, 1, amount });
        values.push_back({ list, 2, entryDate });
        values.push_back({ list, 3, entryDate });
        values.push_back({ list, 4, frequencyTexts() });
    }
    return values;
}

// Every page built, as if each had been shown.
class CaptionFit : public ProgramFixture {
protected:
    // Building in the constructor, before any test body runs, lets findChild reach the controls of
    // every page.
    CaptionFit() { program_->window().buildEveryPage(); }
};

TEST_F(CaptionFit, EveryCaptionOfTheMainWindowShowsWhole)
{
    loadSample();
    EXPECT_EQ(describe(captionFits(program_->window())), "");
}

TEST_F(CaptionFit, EveryValueAListColumnIsMadeForShowsWhole)
{
    std::vector<Fit> fits;
    for (const ColumnValues& column : columnValues()) {
        const auto* list = program_->window().findChild<QTableWidget*>(controlName(column.list));
        // Stops before cellFit would be given a null list, and names the id that was not found.
        ASSERT_NE(list, nullptr) << column.list;
        for (const QString& value : column.values)
            fits.push_back(cellFit(*list, column.column, value));
    }
    EXPECT_EQ(describe(fits), "");
}

TEST_F(CaptionFit, TheDateLabelShowsTheLongestDateWhole)
{
    const auto* label = program_->window().findChild<QLabel*>(controlName(control::kDateLabel));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(describe({ labelFit(*label, QStringLiteral("September 28th 2026")) }), "");
}

TEST_F(CaptionFit, EveryCaptionOfTheEntryWindowsShowsWhole)
{
    // The profile passed to every dialog holds a single default-constructed account.
    Profile accounts;
    accounts.accounts.append({});
    const CalendarDate today { 2010, 3, 31 };
    std::vector<std::unique_ptr<QDialog>> windows;
    windows.push_back(
        std::make_unique<EntryDialog>(ListKind::Incomes, DialogMode::Add, -1, accounts, today));
    windows.push_back(
        std::make_unique<EntryDialog>(ListKind::Expenses, DialogMode::Add, -1, accounts, today));
    windows.push_back(std::make_unique<BankAccountDialog>(DialogMode::Add, -1, accounts));
    windows.push_back(
        std::make_unique<BankTransactionDialog>(TransactionKind::Deposit, 1, accounts));
    windows.push_back(
        std::make_unique<BankTransactionDialog>(TransactionKind::Withdrawal, 1, accounts));
    for (const std::unique_ptr<QDialog>& window : windows) {
        // Tags each failure with the dialog's title so the failing window can be told apart.
        SCOPED_TRACE(window->windowTitle().toStdString());
        EXPECT_EQ(describe(captionFits(*window)), "");
    }
}

} // namespace
} // namespace cashvane::test
