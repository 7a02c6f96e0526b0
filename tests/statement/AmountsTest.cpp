/*
 * Tests parseAmount, which reads text with a given decimal mark into whole cents or refuses it. It
 * also tests decimalMarkShown, which tells the mark from one value's text, and formatCents, which
 * writes cents back out. The parameterised cases cover signs, grouping separators, rounding at the
 * cent and refusals.
 */
#include "statement/Amounts.h"

#include "tests/support/CaseName.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

struct AmountCase {
    std::string name;
    QString text;
    DecimalMark mark;
    std::optional<Cents> cents; // none: refused
};

class AmountText : public testing::TestWithParam<AmountCase> { };

TEST_P(AmountText, ReadsToWholeCentsOrRefuses)
{
    const AmountCase& c = GetParam();
    const Result<Cents> read = parseAmount(c.text, c.mark);
    // A case expects a refusal exactly when it gives no cents, so this compares ok() against that
    // and shows the reason when a read is refused unexpectedly.
    ASSERT_EQ(read.ok(), c.cents.has_value()) << (read.ok() ? "read" : qPrintable(read.reason()));
    if (c.cents) {
        EXPECT_EQ(read.value(), *c.cents);
    }
}

constexpr DecimalMark kPoint = DecimalMark::Point;
constexpr DecimalMark kComma = DecimalMark::Comma;

// Negative forms are a leading minus, a trailing minus and parentheses. Rounding example: "9.995"
// is 999.5 cents, a tie that goes to the even 1000; "0.125" is 12.5 cents and goes down to 12.
INSTANTIATE_TEST_SUITE_P(Amounts, AmountText,
    testing::Values(AmountCase { "Plain", "12.34", kPoint, 1234 },
        AmountCase { "NoDecimals", "2500", kPoint, 250000 },
        AmountCase { "OneDecimal", "-42.4", kPoint, -4240 },
        AmountCase { "LeadingPoint", ".5", kPoint, 50 },
        AmountCase { "NegativeZero", "-0", kPoint, 0 },
        AmountCase { "PlusSign", "+1,23", kComma, 123 },
        AmountCase { "TrailingMinus", "12,50-", kComma, -1250 },
        AmountCase { "Parentheses", "(7.00)", kPoint, -700 },
        AmountCase { "PaddedWithBlanks", "      -11,76 ", kComma, -1176 },
        AmountCase { "ThousandsComma", "-1,000.00", kPoint, -100000 },
        AmountCase { "ThousandsPoint", "1.500,00", kComma, 150000 },
        AmountCase { "ThousandsBlank", "1 241,80", kComma, 124180 },
        AmountCase { "ThousandsApostrophe", "1'250.00", kPoint, 125000 },
        AmountCase { "ExtraZeros", "27.050", kPoint, 2705 },
        // Half to even at the cent.
        AmountCase { "HalfDownToEven", "0.125", kPoint, 12 },
        AmountCase { "HalfUpToEven", "0.135", kPoint, 14 },
        AmountCase { "AboveHalf", "0.1251", kPoint, 13 },
        AmountCase { "BelowHalf", "0.1249", kPoint, 12 },
        AmountCase { "NegativeHalf", "-0.125", kPoint, -12 },
        AmountCase { "CarryIntoUnits", "9.995", kPoint, 1000 },
        AmountCase { "MisplacedThousands", "1,00.00", kPoint, std::nullopt },
        AmountCase { "TwoDecimalMarks", "1.2.3", kPoint, std::nullopt },
        AmountCase { "CurrencySign", "$120", kPoint, std::nullopt },
        AmountCase { "LoneMark", " . ", kPoint, std::nullopt },
        AmountCase { "Empty", "", kPoint, std::nullopt },
        AmountCase { "TwoSigns", "-12-", kPoint, std::nullopt },
        AmountCase { "Letters", "12a", kPoint, std::nullopt },
        AmountCase { "TooLarge", "100000000000000000", kPoint, std::nullopt }),
    test::CaseName());

// With both marks present, the last one is the decimal mark. A lone mark followed by exactly three
// digits could be grouping, so "8.850" gives no answer, while "155,5", with one digit after the
// mark, shows a comma.
TEST(DecimalMarkShown, IsTheLastMarkOrAnOnlyMarkNotBeforeThreeDigits)
{
    EXPECT_EQ(decimalMarkShown(u"1.500,00"), DecimalMark::Comma);
    EXPECT_EQ(decimalMarkShown(u"1,500.00"), DecimalMark::Point);
    EXPECT_EQ(decimalMarkShown(u"-22,59"), DecimalMark::Comma);
    EXPECT_EQ(decimalMarkShown(u"155,5"), DecimalMark::Comma);
    EXPECT_EQ(decimalMarkShown(u"8.850"), std::nullopt); // or eight thousand
    EXPECT_EQ(decimalMarkShown(u"1,000,000"), std::nullopt);
    EXPECT_EQ(decimalMarkShown(u"2500"), std::nullopt);
}

TEST(FormatCents, HasTwoDecimalsALeadingMinusAndNoGrouping)
{
    EXPECT_EQ(formatCents(0), u"0.00");
    EXPECT_EQ(formatCents(5), u"0.05");
    EXPECT_EQ(formatCents(-5), u"-0.05");
    EXPECT_EQ(formatCents(123456789), u"1234567.89");
    // -10000000000000.00 is 10^15 cents, so kLargestCents lies far below the 10^17 units of the
    // TooLarge case, which is refused.
    EXPECT_EQ(formatCents(-kLargestCents), u"-10000000000000.00");
}

} // namespace
} // namespace cashvane
