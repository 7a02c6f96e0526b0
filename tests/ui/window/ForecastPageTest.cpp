#include "tests/support/ProfileBuilders.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/controls/ControlIds.h"

#include "engine/Colours.h"
#include "engine/RandomSource.h"
#include "engine/Recalculate.h"
#include "engine/chart/BalanceChart.h"
#include "engine/forecast/Forecast.h"
#include "model/Money.h"
#include "model/SessionFile.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

namespace cashvane::test {
namespace {

using F = FrequencyCode;

// Fortnightly wages into Everyday, the rent out of it from September, and
// groceries in cash for August only: from September some weeks have nothing
// due. The rent takes Everyday below 0, its limit, in week 3.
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
        forecast_ = forecastCashflow(program_->profile(), testStartTime());
    }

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

    Forecast forecast_;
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

TEST_F(ForecastPage, HoveringTheChartNamesTheWeekAndItsItems)
{
    program_->window().showFinancePage(page::kForecast);
    auto* chart = program_->window().control<QLabel>(control::kForecastChart);
    const BalanceChartLayout layout = balanceChartLayout(forecast_);
    const auto xOfWeek
        = [&layout](int week) { return layout.plot.left() + week * layout.plot.width() / 52; };
    EXPECT_EQ(tipAt(chart, { xOfWeek(3), layout.plot.center().y() }).toStdString(),
        "04 / 09 / 10\nRent/Mortgage: -1500.00");
    EXPECT_EQ(tipAt(chart, { xOfWeek(5) + 2, layout.plot.top() + 2 }).toStdString(),
        "18 / 09 / 10\nNothing falls due this week");
    EXPECT_EQ(tipAt(chart, { 2, layout.plot.center().y() }), QString()) << "left of the weeks";
}

TEST_F(ForecastPage, TheTableHasARowPerAccountThenCashAndTotalAndColoursThoseOverTheirLimit)
{
    QTableWidget* table = list(control::kForecastTable);
    ASSERT_EQ(table->rowCount(), 4);
    const QStringList names = { "Everyday", "Savings", "Cash", "Total" };
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(table->item(r, 0)->text(), names[r]);
        const bool over = r == 0;
        EXPECT_EQ(table->item(r, 3)->text() == "--", !over);
        for (int c = 0; c < table->columnCount(); ++c) {
            EXPECT_EQ(table->item(r, c)->background().color() == colours::kWeekOverdrawn, over)
                << "column " << c;
        }
    }
    const AccountOutlook& everyday = forecast_.accounts.front();
    ASSERT_TRUE(everyday.firstWeekOverLimit.has_value());
    EXPECT_EQ(table->item(0, 1)->text(), moneyText(everyday.lowest.balance));
    EXPECT_EQ(table->item(0, 3)->text(),
        maskedDate(u"%dd / %mm / %yy",
            forecast_.weeks[static_cast<std::size_t>(*everyday.firstWeekOverLimit)].weekEnding));
    EXPECT_EQ(table->item(3, 4)->text(), moneyText(forecast_.weeks.back().balance));
}

// A session file can hold an amount that is no number. The page then says
// nothing it cannot know: no lowest point, "unknown" for the limit, and the
// entry to blame in the tooltip.
TEST_F(ForecastPage, AnAccountWhoseBalanceIsNoNumberShowsUnknownAndNamesTheEntry)
{
    Profile profile = fortnightlyProfile();
    profile.expenses.record(1).amount = NAN;
    const QString path = homePath("no-number.cfp");
    ASSERT_TRUE(saveSession(profile, path).ok());
    program_->openFile(path);
    QTableWidget* table = list(control::kForecastTable);
    ASSERT_EQ(table->rowCount(), 4);
    const QString why = QStringLiteral(
        "Not known, as Expense 1 \"Rent/Mortgage\" has an amount that is not a number.");
    const QStringList everyday = { "Everyday", "--", "--", "unknown", "--" };
    for (int c = 0; c < everyday.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(table->item(0, c)->text(), everyday[c]);
        EXPECT_NE(table->item(0, c)->background().color(), colours::kWeekOverdrawn);
        EXPECT_EQ(table->item(0, c)->toolTip(), why);
    }
    EXPECT_EQ(table->item(1, 3)->text(), "--") << "Savings is not touched";
    EXPECT_EQ(table->item(1, 0)->toolTip(), QString());
    EXPECT_EQ(table->item(3, 1)->text(), "--");
    EXPECT_EQ(table->item(3, 0)->toolTip(),
        QStringLiteral(
            "Not known, as Everyday: Expense 1 \"Rent/Mortgage\" has an amount that is not "
            "a number."));
}

// Without a mouse: the table by its caption's access key, and the chart's
// week texts by Left, Right, Home and End once Tab has reached it.
TEST_F(ForecastPage, TheKeyboardReachesTheTableByItsCaptionAndTheChartsWeeks)
{
    MainWindow& window = program_->window();
    window.showFinancePage(page::kForecast);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), list(control::kForecastTable));

    auto* chart = window.control<QLabel>(control::kForecastChart);
    chart->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), chart);
    const BalanceChartLayout layout = balanceChartLayout(forecast_);
    const struct {
        Qt::Key key;
        int week;
    } steps[] = { { Qt::Key_Right, 0 }, { Qt::Key_Right, 1 }, { Qt::Key_Left, 0 },
        { Qt::Key_End, 52 }, { Qt::Key_Right, 52 }, { Qt::Key_Home, 0 } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.week);
        QTest::keyClick(chart, step.key);
        ASSERT_TRUE(QToolTip::isVisible());
        const QString shown = QToolTip::text();
        EXPECT_TRUE(shown.startsWith(weekEndingText(forecast_, step.week) + u'\n'))
            << shown.toStdString();
        EXPECT_EQ(chart->accessibleDescription(), shown);
        const QPoint over(chartXOfWeek(layout, step.week), layout.plot.center().y());
        EXPECT_EQ(tipAt(chart, over), shown) << "as the pointer shows it";
    }
    QTest::keyClick(chart, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), chart) << "Tab still leaves the chart";
}

} // namespace
} // namespace cashvane::test
