#include "tests/support/ProfileBuilders.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/controls/ControlIds.h"

#include "engine/Colours.h"
#include "engine/RandomSource.h"
#include "engine/Recalculate.h"
#include "engine/chart/BalanceChart.h"
#include "engine/chart/ChartDays.h"
#include "engine/due/DueTexts.h"
#include "engine/forecast/DailyForecast.h"
#include "model/SessionFile.h"
#include "reminders/ReminderSettingsFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

namespace cashvane::test {
namespace {

using F = FrequencyCode;

// Fortnightly wages into Everyday, the rent out of it from September, and
// groceries in cash for August only: from September some weeks have nothing
// due. The rent takes Everyday below 0, its limit, in week 3 and on
// 1 September 2010; it never recovers.
Profile fortnightlyProfile()
{
    return profileWith(
        { chargedTo(
            entry(F::Fortnightly, 600, { 6, 8, 2010 }, std::nullopt, "Wages / Salary"), 1) },
        { chargedTo(entry(F::Monthly, 1500, { 1, 9, 2010 }, std::nullopt, "Rent/Mortgage"), 1),
            chargedTo(
                entry(F::Weekly, 45.5f, { 2, 8, 2010 }, Date { 31, 8, 2010 }, "Groceries"), 0, 1) },
        { account("Everyday", "Bank", 50), account("Savings", "Bank", 1500) });
}

class ForecastPage : public ProgramFixture {
protected:
    ForecastPage()
    {
        const QString path = homePath("forecast.cfp");
        Profile profile = fortnightlyProfile();
        EXPECT_TRUE(saveSession(profile, path).ok());
        program_->openFile(path);
        program_->window().show();
    }

    MainWindow& window() { return program_->window(); }

    QTableWidget* list(int id) { return program_->window().control<QTableWidget>(id); }

    // The tooltip shown when the pointer rests on a point of a widget.
    static QString tipAt(QWidget* widget, QPoint at)
    {
        // A tooltip fades out; the next one is looked for once it is gone.
        QToolTip::hideText();
        for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait)
            QTest::qWait(20);
        QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    static QString tipOver(QTableWidget* list, int row, int column)
    {
        return tipAt(list->viewport(), list->visualItemRect(list->item(row, column)).center());
    }

    // The chart as the page draws it, with the year ahead it looks at first.
    static DailyForecast forecast(const Profile& profile)
    {
        return forecastDays(profile, testStartTime(), kDefaultForecastDays);
    }

    QStringList rowTexts(int row)
    {
        QTableWidget* table = list(control::kForecastTable);
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << table->item(row, c)->text();
        return texts;
    }
};

TEST_F(ForecastPage, EveryWeekRowListsItsItemsIncomesFirstOrSaysNothingFallsDue)
{
    // Each tooltip agrees with its row's income and expenditure.
    struct Case {
        int week;
        const char* income;
        const char* expenditure;
        const char* tip;
    };
    const Case cases[] = {
        { 0, "600.00", "45.50", "Wages / Salary: 600.00\nGroceries: -45.50" },
        { 1, "0.00", "45.50", "Groceries: -45.50" },
        { 2, "600.00", "0.00", "Wages / Salary: 600.00" },
        { 3, "0.00", "1500.00", "Rent/Mortgage: -1500.00" },
        { 4, "600.00", "0.00", "Wages / Salary: 600.00" },
        { 5, "0.00", "0.00", "Nothing falls due this week" },
    };
    QTableWidget* outlook = list(control::kOutlookList);
    QTableWidget* projection = list(control::kProjectionList);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        // The outlook shows weeks 0 to 4 from column 0, the projection weeks
        // 1 to 52 after a week number.
        const std::pair<QTableWidget*, int> rows[]
            = { { outlook, c.week }, { projection, c.week - 1 } };
        for (const auto& [shown, row] : rows) {
            if (row < 0 || row >= shown->rowCount())
                continue;
            const int first = shown == projection ? 1 : 0;
            EXPECT_EQ(shown->item(row, first + 1)->text(), QString::fromLatin1(c.income));
            EXPECT_EQ(shown->item(row, first + 2)->text(), QString::fromLatin1(c.expenditure));
            for (int column = 0; column < shown->columnCount(); ++column)
                EXPECT_EQ(shown->item(row, column)->toolTip().toStdString(), c.tip);
        }
    }
    program_->window().showFinancePage(page::kCashflow);
    EXPECT_EQ(tipOver(projection, 4, 1).toStdString(), cases[5].tip) << "week 5, as hovered";
}

TEST_F(ForecastPage, TooltipsLeaveTheWeekListsTextsAndColoursAsTheyWere)
{
    SeededRandom random(7);
    const RecalculationResult result
        = recalculate(program_->profile(), testStartTime(), testStartTime(), random);
    for (const auto& [id, rows] : { std::pair { control::kOutlookList, &result.outlook },
             std::pair { control::kProjectionList, &result.projection } }) {
        QTableWidget* shown = list(id);
        ASSERT_EQ(shown->rowCount(), static_cast<int>(rows->size()));
        for (int r = 0; r < shown->rowCount(); ++r) {
            const ColouredRow& row = (*rows)[static_cast<std::size_t>(r)];
            for (int c = 0; c < shown->columnCount(); ++c) {
                EXPECT_EQ(shown->item(r, c)->text(), row.cells.value(c)) << id << " " << r;
                EXPECT_EQ(shown->item(r, c)->background().color(), row.background) << r;
            }
        }
    }
}

TEST_F(ForecastPage, HoveringTheChartNamesTheDayItsItemsAndTheDrawnBalances)
{
    window().showFinancePage(page::kForecast);
    auto* chart = window().control<QLabel>(control::kForecastChart);
    const BalanceChartLayout layout = balanceChartLayout(forecast(program_->profile()));
    const int middle = layout.plot.center().y();
    // Everyday is the one account over its limit, so the one drawn.
    EXPECT_EQ(tipAt(chart, { chartXOfDate(layout, QDate(2010, 9, 1)), middle }).toStdString(),
        "01 / 09 / 10\nRent/Mortgage: -1500.00\nBalances at the end of the day:\n"
        "Total: 513.50\nEveryday: -850.00");
    EXPECT_EQ(tipAt(chart, { chartXOfDate(layout, QDate(2010, 9, 2)), layout.plot.top() + 2 })
                  .toStdString(),
        "02 / 09 / 10\nNothing falls due this day\nBalances at the end of the day:\n"
        "Total: 513.50\nEveryday: -850.00");
    EXPECT_EQ(tipAt(chart, { 2, middle }), QString()) << "left of the days";
}

// The figures a person would work out by hand for the year from Friday
// 13 August 2010: Everyday gets 600.00 every other Friday and pays 1500.00
// on the 1st, so it sinks by 300.00 a month or so.
TEST_F(ForecastPage, TheTableGivesEachLineItsLowestDayLimitSafeAmountAndEnd)
{
    QTableWidget* table = list(control::kForecastTable);
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c)
        headings << table->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings,
        QStringList(
            { "Account", "Lowest", "On", "Over Limit From", "Safe to Spend", "At the End" }));
    const QStringList rows[] = {
        { "Everyday", "-2950.00", "01 / 08 / 11", "01 / 09 / 10", "0.00", "-2350.00" },
        { "Savings", "1500.00", "13 / 08 / 10", "--", "1500.00", "1500.00" },
        { "Cash", "-136.50", "30 / 08 / 10", "--", "0.00", "-136.50" },
        { "Total", "-1586.50", "01 / 08 / 11", "--", "0.00", "-986.50" },
    };
    ASSERT_EQ(table->rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rowTexts(r), rows[r]);
        const bool over = r == 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            EXPECT_EQ(table->item(r, c)->background().color() == colours::kWeekOverdrawn, over)
                << "column " << c;
            EXPECT_EQ(table->item(r, c)->toolTip(), QString());
        }
    }
    EXPECT_EQ(window().control<QLabel>(control::kForecastNotice)->text(), QString());
}

// A session file can hold an amount that is no number. The page then says
// nothing it cannot know: no figures, "unknown" for the limit, and the entry
// to blame in the tooltip.
TEST_F(ForecastPage, AnAccountThatCannotBeKnownShowsUnknownAndNamesTheEntry)
{
    Profile profile = fortnightlyProfile();
    profile.expenses.record(1).amount = NAN;
    const QString path = homePath("no-number.cfp");
    ASSERT_TRUE(saveSession(profile, path).ok());
    program_->openFile(path);
    QTableWidget* table = list(control::kForecastTable);
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(rowTexts(0), QStringList({ "Everyday", "--", "--", "unknown", "--", "--" }));
    const QString why = QStringLiteral(
        "Not known, as Expense 1 \"Rent/Mortgage\" has an amount that is not a number.");
    for (int c = 0; c < table->columnCount(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_NE(table->item(0, c)->background().color(), colours::kWeekOverdrawn);
        EXPECT_EQ(table->item(0, c)->toolTip(), why);
    }
    EXPECT_EQ(rowTexts(1),
        QStringList({ "Savings", "1500.00", "13 / 08 / 10", "--", "1500.00", "1500.00" }))
        << "Savings is not touched";
    EXPECT_EQ(table->item(1, 0)->toolTip(), QString());
    EXPECT_EQ(rowTexts(3), QStringList({ "Total", "--", "--", "--", "--", "--" }));
    EXPECT_EQ(table->item(3, 0)->toolTip(),
        QStringLiteral(
            "Not known, as Everyday: Expense 1 \"Rent/Mortgage\" has an amount that is not "
            "a number."));
}

// An entry that falls due on no day counts for nothing, so the page names it
// rather than leave its figures short without a word.
TEST_F(ForecastPage, AnEntryOnNoDayIsNamedUnderTheTable)
{
    Profile profile = fortnightlyProfile();
    RecurringEntry gym
        = entry(FrequencyCode::Monthly, 30, { 31, 2, 2011 }, std::nullopt, "Other..");
    profile.expenses.append(chargedTo(gym, 1));
    const QString path = homePath("no-day.cfp");
    ASSERT_TRUE(saveSession(profile, path).ok());
    program_->openFile(path);
    const DailyForecast shown = forecast(program_->profile());
    ASSERT_EQ(shown.notOnCalendar.size(), 1u);
    auto* notice = window().control<QLabel>(control::kForecastNotice);
    EXPECT_EQ(notice->text(), "Not counted: " + offCalendarText(shown.notOnCalendar.front()));
    EXPECT_TRUE(notice->toolTip().endsWith(offCalendarText(shown.notOnCalendar.front())));
    EXPECT_EQ(rowTexts(0).at(5), "-2350.00") << "the entry pays nothing";
}

// Without a mouse: the table by its caption's access key, and the chart's
// days by Left, Right, Home and End once Tab has reached it. Left and Right
// stop only on days when something falls due.
TEST_F(ForecastPage, TheKeyboardWalksTheDaysWithItemsAndGoesToTheEnds)
{
    window().showFinancePage(page::kForecast);
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), list(control::kForecastTable));

    auto* chart = window().control<QLabel>(control::kForecastChart);
    chart->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), chart);
    const DailyForecast shown = forecast(program_->profile());
    const BalanceChartLayout layout = balanceChartLayout(shown);
    const struct {
        Qt::Key key;
        QDate date;
    } steps[] = {
        { Qt::Key_Right, QDate(2010, 8, 16) }, // the first groceries
        { Qt::Key_Right, QDate(2010, 8, 20) }, // the first wages
        { Qt::Key_Left, QDate(2010, 8, 16) },
        { Qt::Key_End, QDate(2011, 8, 13) }, // a year on, a day without items
        { Qt::Key_Left, QDate(2011, 8, 5) },
        { Qt::Key_End, QDate(2011, 8, 13) },
        { Qt::Key_Right, QDate(2011, 8, 13) }, // nothing falls due after it
        { Qt::Key_Home, QDate(2010, 8, 13) }, // today, a day without items
        { Qt::Key_Left, QDate(2010, 8, 13) },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(dayText(step.date).toStdString());
        QTest::keyClick(chart, step.key);
        ASSERT_TRUE(QToolTip::isVisible());
        const QString text = QToolTip::text();
        EXPECT_EQ(text, chartDayText(shown, layout, step.date));
        EXPECT_TRUE(text.startsWith(dayText(step.date) + u'\n'));
        EXPECT_EQ(chart->accessibleDescription(), text);
        const QPoint over(chartXOfDate(layout, step.date), layout.plot.center().y());
        EXPECT_EQ(tipAt(chart, over), text) << "as the pointer shows it";
    }
    QTest::keyClick(chart, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), chart) << "Tab still leaves the chart";
}

// With nothing due at all, Right has no day to go to and stays on today.
TEST_F(ForecastPage, TheKeyboardWalkOfAPlanWithNothingDueStaysOnToday)
{
    const QString path = homePath("nothing-due.cfp");
    Profile nothingDue = profileWith({}, {}, { account("Everyday", "Bank", 50) });
    ASSERT_TRUE(saveSession(nothingDue, path).ok());
    program_->openFile(path);
    window().showFinancePage(page::kForecast);
    auto* chart = window().control<QLabel>(control::kForecastChart);
    for (const Qt::Key key : { Qt::Key_Right, Qt::Key_Left, Qt::Key_Right }) {
        QTest::keyClick(chart, key);
        EXPECT_TRUE(
            chart->accessibleDescription().startsWith(dayText(dayOf(testStartTime())) + u'\n'))
            << chart->accessibleDescription().toStdString();
    }
}

// The choice of how far to look ahead works the page out again at once, and
// the next start opens with it.
TEST_F(ForecastPage, TheHorizonChosenChangesTheForecastAndIsKeptForTheNextStart)
{
    window().showFinancePage(page::kForecast);
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    auto* choice = window().control<QComboBox>(control::kForecastHorizon);
    QStringList offered;
    for (int k = 0; k < choice->count(); ++k)
        offered << choice->itemText(k);
    EXPECT_EQ(offered, QStringList({ "3 months", "6 months", "1 year", "2 years", "5 years" }));
    EXPECT_EQ(choice->currentText(), "1 year") << "before anything was chosen";
    QTest::keyClick(&window(), Qt::Key_K, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), choice) << "by its caption's access key";

    const struct {
        Qt::Key key;
        Horizon horizon;
        const char* text;
        QStringList everyday;
    } cases[] = {
        { Qt::Key_End, Horizon::FiveYears, "5 years",
            { "Everyday", "-12250.00", "01 / 07 / 15", "01 / 09 / 10", "0.00", "-11950.00" } },
        { Qt::Key_Home, Horizon::ThreeMonths, "3 months",
            { "Everyday", "-850.00", "01 / 09 / 10", "01 / 09 / 10", "0.00", "-250.00" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QTest::keyClick(choice, c.key);
        EXPECT_EQ(choice->currentText(), c.text);
        EXPECT_EQ(rowTexts(0), c.everyday);
        EXPECT_EQ(readForecastHorizon(folders_.settingsFile), c.horizon);
    }
    EXPECT_EQ(window().financePage(), page::kForecast) << "the page stays";

    makeProgram();
    program_->openFile(homePath("forecast.cfp"));
    EXPECT_EQ(window().control<QComboBox>(control::kForecastHorizon)->currentText(), "3 months");
    EXPECT_EQ(rowTexts(0), cases[1].everyday);
}

// A choice that cannot be kept for the next start is still used now, and the
// window says it was not kept.
TEST_F(ForecastPage, AHorizonThatCannotBeSavedIsUsedAndSaidNotToBeKept)
{
    // A folder where the settings file should be: nothing can be written.
    ASSERT_TRUE(QDir().mkpath(homePath("settings-folder")));
    folders_.settingsFile = homePath("settings-folder");
    makeProgram();
    program_->openFile(homePath("forecast.cfp"));
    window().showFinancePage(page::kForecast);
    auto* choice = window().control<QComboBox>(control::kForecastHorizon);
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    EXPECT_EQ(rowTexts(0).at(5), "-250.00");
    EXPECT_EQ(window().statusBar()->currentMessage(),
        "How far to look ahead could not be saved to " + homePath("settings-folder"));
}

} // namespace
} // namespace cashvane::test
