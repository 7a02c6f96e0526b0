/*
 * Checks how the order of day, month and year in a date column is chosen from all its cells and an
 * optional order given by the caller, and how the first date then reads. Each case lists the cell
 * texts, the given order if any, and the expected choice with its first date. A case expects no
 * choice when no single order fits every cell or the given order fails. Two further tests fix the
 * line a refusal names and that an empty column is accepted.
 */
#include "statement/StatementDates.h"

#include "tests/support/CaseName.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// given is the order the caller asks for, if any; first is checked only when a choice is expected.
struct OrderCase {
    std::string name;
    std::vector<QString> dates;
    std::optional<DateOrder> given;
    std::optional<DateOrder> chosen; // none: refused
    QDate first; // the first date read in the chosen order
};

class DateOrderChoice : public testing::TestWithParam<OrderCase> { };

TEST_P(DateOrderChoice, FitsEveryDateOrIsRefused)
{
    const OrderCase& c = GetParam();
    std::vector<DateCell> cells;
    for (const QString& date : c.dates)
        cells.push_back({ date, static_cast<qsizetype>(cells.size()) + 2 });
    const Result<DateOrder> chosen = chooseDateOrder(cells, c.given);
    ASSERT_EQ(chosen.ok(), c.chosen.has_value())
        << (chosen.ok() ? "chosen" : qPrintable(chosen.reason()));
    if (!c.chosen)
        return;
    EXPECT_EQ(chosen.value(), *c.chosen);
    // Only the first cell is read again in the chosen order; a case's later cells serve only to
    // decide that order.
    EXPECT_EQ(readDate(c.dates.front(), chosen.value()), c.first);
}

constexpr DateOrder kIso = DateOrder::Iso;
constexpr DateOrder kDmy = DateOrder::DayMonthYear;
constexpr DateOrder kMdy = DateOrder::MonthDayYear;

// A single cell with a day over 12 settles the order for the whole column: 15/04/2024 makes
// 01/04/2024 read day first. The pair 01/05/2024 and 02/05/2024 fits both orders, so it is refused
// unless an order is given.
INSTANTIATE_TEST_SUITE_P(Orders, DateOrderChoice,
    testing::Values(OrderCase { "IsoNeedsNoOrder", { "2024-01-05", "2024-12-31" }, std::nullopt,
                        kIso, QDate(2024, 1, 5) },
        OrderCase { "CompactIso", { "20240105" }, std::nullopt, kIso, QDate(2024, 1, 5) },
        OrderCase { "IsoWithTime", { "2021-09-06 6:11:59", "2015-12-31T02:00:31" }, std::nullopt,
            kIso, QDate(2021, 9, 6) },
        OrderCase { "DayFirstShownByADayOver12", { "01/04/2024", "15/04/2024" }, std::nullopt, kDmy,
            QDate(2024, 4, 1) },
        OrderCase { "MonthFirstShownByADayOver12", { "3/6/2016", "3/18/2016" }, std::nullopt, kMdy,
            QDate(2016, 3, 6) },
        OrderCase {
            "DotsAreDayFirst", { "03.04.18", "04.04.18" }, std::nullopt, kDmy, QDate(2018, 4, 3) },
        OrderCase {
            "DashesWithYearLast", { "21-06-2019" }, std::nullopt, kDmy, QDate(2019, 6, 21) },
        OrderCase {
            "QuickenApostrophe", { "1/ 5'24", "12/31'99" }, std::nullopt, kMdy, QDate(2024, 1, 5) },
        OrderCase { "TwoDigitYearBefore70", { "8/12/13", "8/15/13" }, std::nullopt, kMdy,
            QDate(2013, 8, 12) },
        OrderCase { "TwoDigitYearFrom70", { "25/07/93" }, std::nullopt, kDmy, QDate(1993, 7, 25) },
        OrderCase { "AmbiguousWithoutAnOrder", { "01/05/2024", "02/05/2024" }, std::nullopt,
            std::nullopt, {} },
        OrderCase { "AmbiguousTakesTheGivenOrder", { "01/05/2024", "02/05/2024" }, kMdy, kMdy,
            QDate(2024, 1, 5) },
        OrderCase { "GivenDayFirst", { "01/05/2024" }, kDmy, kDmy, QDate(2024, 5, 1) },
        OrderCase { "GivenIsoReadsTwoDigitYearFirst", { "13/08/12", "13/3/3" }, kIso, kIso,
            QDate(2013, 8, 12) },
        OrderCase { "GivenOrderThatDoesNotFit", { "15/08/2013" }, kMdy, std::nullopt, {} },
        OrderCase {
            "NoOrderFitsAll", { "15/08/2013", "08/15/2013" }, std::nullopt, std::nullopt, {} },
        OrderCase { "NotADate", { "Total" }, std::nullopt, std::nullopt, {} },
        OrderCase { "February30", { "30/02/2024", "13/01/2024" }, std::nullopt, std::nullopt, {} },
        OrderCase { "MixedSeparators", { "01/05-2024" }, std::nullopt, std::nullopt, {} }),
    test::CaseName());

TEST(DateOrderChoice, NamesTheLineOfTheDateThatFitsNoOrder)
{
    const Result<DateOrder> chosen
        = chooseDateOrder({ { "15/08/2013", 4 }, { "08/15/2013", 9 } }, std::nullopt);
    ASSERT_FALSE(chosen.ok());
    EXPECT_TRUE(chosen.reason().startsWith(u"line 9: \"08/15/2013\""))
        << qPrintable(chosen.reason());
}

TEST(DateOrderChoice, NoDatesNeedNoOrder)
{
    // An empty column is accepted; which order comes back is not checked.
    const Result<DateOrder> chosen = chooseDateOrder({}, std::nullopt);
    ASSERT_TRUE(chosen.ok());
}

} // namespace
} // namespace cashvane
