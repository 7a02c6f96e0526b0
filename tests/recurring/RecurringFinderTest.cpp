/*
 * Checks findRecurring in two parts. A table of statement patterns compares one summary line per
 * found series. Focused tests then cover the plan entries a series becomes, which lines count as
 * history, matching against an existing profile, the scenario of additions, and irregular
 * spending. The helpers build statement lines: monthly repeats a day of the month with amounts and
 * texts from small generator functions, joined chains runs, and household assembles salary, rent,
 * water and a stopped subscription. Each test sets historyEnd or now in FinderInput before the
 * call.
 */
#include "engine/recurring/RecurringFinder.h"
#include "model/Choices.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace cashvane {
namespace {

// A statement line with a date, a signed amount in cents (negative for money out) and payee text;
// the last field is an empty string.
StatementTransaction line(QDate date, Cents amount, const QString& payee)
{
    return { date, amount, payee, QString() };
}

// Lines on the given day of each month from `first` on, the amount and text
// of each made by the functions given.
std::vector<StatementTransaction> monthly(QDate first, int count,
    const std::function<Cents(int)>& amount, const std::function<QString(int)>& text)
{
    std::vector<StatementTransaction> lines;
    // Each date counts from first rather than from the previous date, and addMonths clamps to a
    // month's last day. So 30 November gives 29 February 2024 and then 30 March again.
    for (int i = 0; i < count; ++i)
        lines.push_back(line(first.addMonths(i), amount(i), text(i)));
    return lines;
}

std::vector<StatementTransaction> joined(
    std::initializer_list<std::vector<StatementTransaction>> parts)
{
    // Parts are appended in the order given, not sorted by date.
    std::vector<StatementTransaction> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// What a case expects of a series, as one line to compare.
QString summary(const FoundSeries& s)
{
    // For example "out british gas monthly 6400~ x5 active": list, key, cycle name, amount in
    // cents without sign, ~ when variable, occurrences, then active or ended.
    return QStringLiteral("%1 %2 %3 %4%5 x%6 %7")
        .arg(s.list == ListKind::Incomes ? "in" : "out", s.key, cycleName(s.cycle))
        .arg(s.amount)
        .arg(s.variable ? "~" : "")
        .arg(s.occurrences)
        .arg(s.active ? "active" : "ended");
}

struct FinderCase {
    std::string name;
    std::vector<StatementTransaction> lines;
    QDate end; // the history's last day
    // The summaries in the order findRecurring returns its series; QStringList equality compares
    // position by position, so order matters.
    QStringList found;
};

class FinderPatternTest : public testing::TestWithParam<FinderCase> { };

TEST_P(FinderPatternTest, FindsExactlyTheSeries)
{
    const FinderCase& c = GetParam();
    FinderInput input;
    input.historyEnd = c.end;
    QStringList found;
    for (const FoundSeries& series : findRecurring(c.lines, input).found)
        found << summary(series);
    EXPECT_EQ(found, c.found);
}

// fixed repeats one amount and named one text. each takes the i-th value of its list, so the list
// must hold at least as many values as the run has lines.
const auto fixed = [](Cents cents) { return [cents](int) { return cents; }; };
const auto each = [](std::vector<Cents> list) {
    return [list](int i) { return list[static_cast<std::size_t>(i)]; };
};
const auto named
    = [](const char* text) { return [text](int) { return QString::fromLatin1(text); }; };

std::vector<StatementTransaction> shiftedRent()
{
    // The 1st falls on a Saturday in June 2024 and on a Sunday in September.
    const QDate dates[] = { { 2024, 4, 1 }, { 2024, 5, 1 }, { 2024, 6, 3 }, { 2024, 7, 1 },
        { 2024, 8, 1 }, { 2024, 9, 2 } };
    // Six rent lines at -950.00, two of them moved to the Monday.
    std::vector<StatementTransaction> lines;
    for (QDate date : dates)
        lines.push_back(line(date, -95000, QStringLiteral("SO LANDLORD RENT")));
    return lines;
}

// Eighteen card payments at uneven day offsets from 1 January 2024. Each text ends in its own
// number, 3000 plus the offset. The amounts cycle through 1500 + 731 × (k mod 9) cents, from 1500
// up to 7348.
std::vector<StatementTransaction> noisyGroceries()
{
    std::vector<StatementTransaction> lines;
    const int days[] = { 2, 3, 9, 11, 17, 20, 24, 28, 33, 34, 41, 47, 52, 58, 61, 66, 70, 77 };
    int k = 0;
    for (int day : days)
        lines.push_back(line(QDate(2024, 1, 1).addDays(day), -(1500 + 731 * (k++ % 9)),
            QStringLiteral("CARD PAYMENT TO TESCO STORES %1").arg(3000 + day)));
    return lines;
}

// The variable bill sorts to 5500, 6000, 6400, 6800, 7100, so it reports the middle 6400 with ~.
// Raising 7100 to 9100 spreads the amounts too wide and nothing is found. The water bill last paid
// on 18 September 2023 has ended by 30 April 2024, while the insurance paid on 8 April 2024 is
// still active.
INSTANTIATE_TEST_SUITE_P(Patterns, FinderPatternTest,
    testing::Values(FinderCase { "WeekendShift", shiftedRent(), { 2024, 9, 30 },
                        { "out landlord rent monthly 95000 x6 active" } },
        FinderCase { "MonthEndsAndLeapFebruary",
            monthly({ 2023, 11, 30 }, 6, fixed(120000), named("BGC ACME SALARY")), { 2024, 4, 30 },
            { "in acme salary monthly 120000 x6 active" } },
        FinderCase { "ReferenceChangesEveryMonth",
            monthly({ 2024, 1, 15 }, 4, fixed(-4500),
                [](int i) {
                    // The EREF and MREF numbers change each month, yet the key must stay
                    // "stadtwerke".
                    return QStringLiteral("SEPA-LASTSCHRIFT STADTWERKE EREF %1 MREF M-%2")
                        .arg(7000 + 13 * i)
                        .arg(100 + i);
                }),
            { 2024, 4, 30 }, { "out stadtwerke monthly 4500 x4 active" } },
        FinderCase { "TwoBillsFromOnePayee",
            joined({ monthly({ 2024, 1, 3 }, 4, fixed(-2500), named("DD VODAFONE")),
                monthly({ 2024, 1, 10 }, 4, fixed(-2800), named("DD VODAFONE")) }),
            { 2024, 4, 30 },
            { "out vodafone monthly 2500 x4 active", "out vodafone monthly 2800 x4 active" } },
        FinderCase { "VariableBillAtTheMiddleAmount",
            monthly({ 2024, 1, 20 }, 5, each({ -6000, -7100, -5500, -6400, -6800 }),
                named("DD BRITISH GAS")),
            { 2024, 5, 31 }, { "out british gas monthly 6400~ x5 active" } },
        FinderCase { "SpreadTooWide",
            monthly({ 2024, 1, 20 }, 5, each({ -6000, -9100, -5500, -6400, -6800 }),
                named("DD BRITISH GAS")),
            { 2024, 5, 31 }, {} },
        FinderCase { "ASeriesThatStops",
            monthly({ 2023, 6, 12 }, 5, fixed(-999), named("PAYPAL *SPOTIFY")), { 2024, 3, 31 },
            { "out paypal spotify monthly 999 x5 ended" } },
        FinderCase { "OneOff", { line({ 2024, 2, 2 }, -45000, QStringLiteral("DFS SOFAS")) },
            { 2024, 4, 30 }, {} },
        FinderCase { "NoiseAroundASeries",
            joined({ noisyGroceries(),
                monthly(
                    { 2024, 1, 5 }, 3, fixed(-1200), named("CARD PAYMENT TO TESCO STORES 7781")) }),
            { 2024, 3, 31 }, { "out tesco stores monthly 1200 x3 active" } },
        FinderCase { "QuarterlyAndYearly",
            joined({ monthly({ 2023, 3, 18 }, 1, fixed(-9800), named("DD THAMES WATER")),
                monthly({ 2023, 6, 19 }, 1, fixed(-9800), named("DD THAMES WATER")),
                monthly({ 2023, 9, 18 }, 1, fixed(-9800), named("DD THAMES WATER")),
                monthly({ 2023, 4, 9 }, 1, fixed(-31000), named("RECIBO SEGUROS MAPFRE")),
                monthly({ 2024, 4, 8 }, 1, fixed(-31000), named("RECIBO SEGUROS MAPFRE")) }),
            { 2024, 4, 30 },
            { "out seguros mapfre yearly 31000 x2 active",
                "out thames water quarterly 9800 x3 ended" } },
        FinderCase { "WeeklyIncomeAndFortnightlyBill",
            joined({ monthly({ 2024, 1, 5 }, 1, fixed(18000), named("FASTER PAYMENT FROM J SMITH")),
                monthly({ 2024, 1, 12 }, 1, fixed(18000), named("FASTER PAYMENT FROM J SMITH")),
                monthly({ 2024, 1, 19 }, 1, fixed(18000), named("FASTER PAYMENT FROM J SMITH")),
                monthly({ 2024, 1, 26 }, 1, fixed(18000), named("FASTER PAYMENT FROM J SMITH")),
                monthly({ 2024, 1, 2 }, 1, fixed(-3000), named("SO PIANO LESSONS")),
                monthly({ 2024, 1, 16 }, 1, fixed(-3000), named("SO PIANO LESSONS")),
                monthly({ 2024, 1, 30 }, 1, fixed(-3000), named("SO PIANO LESSONS")) }),
            { 2024, 1, 31 },
            { "in j smith weekly 18000 x4 active",
                "out piano lessons fortnightly 3000 x3 active" } },
        FinderCase { "CreditsApartFromDebits",
            joined({ monthly({ 2024, 1, 7 }, 3, fixed(-5000), named("J SMITH")),
                monthly({ 2024, 1, 20 }, 3, fixed(5000), named("J SMITH")) }),
            { 2024, 3, 31 },
            { "in j smith monthly 5000 x3 active", "out j smith monthly 5000 x3 active" } }),
    test::CaseName());

std::vector<StatementTransaction> quarterlyWater()
{
    // Three bills three months apart, the last on 18 April 2024.
    return { line({ 2023, 10, 18 }, -9800, QStringLiteral("DD THAMES WATER")),
        line({ 2024, 1, 18 }, -9800, QStringLiteral("DD THAMES WATER")),
        line({ 2024, 4, 18 }, -9800, QStringLiteral("DD THAMES WATER")) };
}

// The lines of a short household: wages, rent, a quarterly water bill and a
// subscription that stopped, found in the order salary, rent, Netflix, water.
std::vector<StatementTransaction> household()
{
    // The salary and rent run to June, the water bill to 18 April, and Netflix stops on 12 March.
    return joined({ monthly({ 2024, 1, 25 }, 6, fixed(250000), named("BGC ACME LTD SALARY")),
        monthly({ 2024, 1, 1 }, 6, fixed(-95000), named("SO LANDLORD RENT")), quarterlyWater(),
        monthly({ 2024, 1, 12 }, 3, fixed(-1099), named("NETFLIX.COM")) });
}

FinderInput inputEnding(QDate end)
{
    // An input that differs from the default only in the history's last day.
    FinderInput input;
    input.historyEnd = end;
    return input;
}

TEST(FinderEntries, AMonthlySeriesBecomesOneEntryFromItsLatestOccurrence)
{
    FinderInput input = inputEnding({ 2024, 6, 30 });
    // A bankIndex set on the input is copied into the entry.
    input.bankIndex = 2;
    const RecurringFindings findings = findRecurring(household(), input);
    ASSERT_EQ(findings.found.size(), 4u);
    // Index 0 is the salary, following the order the household's comment gives.
    const FoundSeries& salary = findings.found[0];
    EXPECT_EQ(salary.list, ListKind::Incomes);
    ASSERT_EQ(salary.entries.size(), 1u);
    const RecurringEntry& e = salary.entries[0];
    EXPECT_EQ(e.title, QStringLiteral("Wages / Salary"));
    EXPECT_EQ(e.useCustom, 1);
    EXPECT_EQ(e.customTitle, QStringLiteral("Acme Ltd Salary"));
    EXPECT_EQ(e.frequency, FrequencyCode::Monthly);
    // The entry starts at the latest occurrence, 25 June, and its next date is 25 July.
    EXPECT_EQ(QDate(e.startYear, e.startMonth, e.startDay), QDate(2024, 6, 25));
    EXPECT_EQ(e.noEndDate, 1);
    EXPECT_EQ(e.bankIndex, 2);
    EXPECT_EQ(e.paidInCash, 0);
    // 250000 cents becomes 2500.0 units as a float.
    EXPECT_EQ(e.amount, 2500.0f);
    EXPECT_EQ(salary.first, QDate(2024, 1, 25));
    EXPECT_EQ(salary.next, QDate(2024, 7, 25));
}

TEST(FinderEntries, ExpensesAreFiledUnderTheirCategoryAtAPositiveAmount)
{
    const RecurringFindings findings = findRecurring(household(), inputEnding({ 2024, 6, 30 }));
    QStringList titles;
    for (const FoundSeries& series : findings.found) {
        for (const RecurringEntry& entry : series.entries) {
            titles << entry.title;
            EXPECT_GT(entry.amount, 0.0f);
        }
    }
    // Salary and rent give one entry each and water gives four, while the ended Netflix series
    // gives none: six titles in all.
    EXPECT_EQ(titles,
        QStringList({ "Wages / Salary", "Rent/Mortgage", "Utility Bill", "Utility Bill",
            "Utility Bill", "Utility Bill" }))
        << "Netflix ended and becomes no entry";
}

TEST(FinderEntries, AQuarterlySeriesBecomesFourYearlyEntriesThreeMonthsApart)
{
    const RecurringFindings findings
        = findRecurring(quarterlyWater(), inputEnding({ 2024, 5, 31 }));
    ASSERT_EQ(findings.found.size(), 1u);
    const FoundSeries& water = findings.found[0];
    EXPECT_TRUE(water.active);
    QList<QDate> starts;
    for (const RecurringEntry& entry : water.entries) {
        EXPECT_EQ(entry.frequency, FrequencyCode::Yearly);
        EXPECT_EQ(entry.title, QStringLiteral("Utility Bill"));
        EXPECT_EQ(entry.amount, 98.0f);
        starts << QDate(entry.startYear, entry.startMonth, entry.startDay);
    }
    // The four yearly entries start on the three seen dates and on the next one, 18 July; 9800
    // cents becomes 98.0.
    EXPECT_EQ(starts,
        QList<QDate>({ { 2023, 10, 18 }, { 2024, 1, 18 }, { 2024, 4, 18 }, { 2024, 7, 18 } }));
}

TEST(FinderEntries, AnEntryNeverStartsOnTheTwentyNinthOfFebruary)
{
    // 1 March 2023 and 29 February 2024 form a yearly series. The entry that would start on 29
    // February starts on the 28th, a date every year has.
    const std::vector<StatementTransaction> lines
        = { line({ 2023, 3, 1 }, -16950, QStringLiteral("DD TV LICENCE")),
              line({ 2024, 2, 29 }, -16950, QStringLiteral("DD TV LICENCE")) };
    const RecurringFindings findings = findRecurring(lines, inputEnding({ 2024, 3, 31 }));
    ASSERT_EQ(findings.found.size(), 1u);
    ASSERT_EQ(findings.found[0].entries.size(), 1u);
    const RecurringEntry& e = findings.found[0].entries[0];
    EXPECT_EQ(QDate(e.startYear, e.startMonth, e.startDay), QDate(2024, 2, 28));
}

TEST(FinderHistory, LinesAfterNowAreLeftOutAndTheHistoryEndDecidesWhatEnded)
{
    std::vector<StatementTransaction> lines
        = monthly({ 2024, 1, 12 }, 6, fixed(-1099), named("NETFLIX.COM"));
    FinderInput input;
    // With now at noon on 20 March and no historyEnd, only the lines of 12 January, February and
    // March count, and the series is still active.
    input.now = calendarTime(2024, 3, 20, 12, 0, 0);
    RecurringFindings findings = findRecurring(lines, input);
    ASSERT_EQ(findings.found.size(), 1u);
    EXPECT_EQ(findings.found[0].occurrences, 3);
    EXPECT_TRUE(findings.found[0].active);

    // An explicit historyEnd takes over from the end that now gave. The last line counted is still
    // 12 March, so the payment due 12 April is missing by the 16th.
    input.historyEnd = QDate(2024, 4, 16);
    findings = findRecurring(lines, input);
    EXPECT_FALSE(findings.found[0].active) << "12 April plus three days is before the 16th";
}

Profile planWith(std::initializer_list<std::pair<ListKind, RecurringEntry>> entries)
{
    // Places each pair on the profile's incomes or expenses list, in the order given.
    Profile profile;
    for (const auto& [list, entry] : entries)
        (list == ListKind::Incomes ? profile.incomes : profile.expenses).append(entry);
    return profile;
}

// A plan entry under the title "Other.." with a custom name, and an amount in whole units rather
// than cents.
RecurringEntry planned(const char* name, FrequencyCode frequency, float amount)
{
    RecurringEntry entry;
    entry.title = QStringLiteral("Other..");
    entry.useCustom = 1;
    entry.customTitle = QString::fromLatin1(name);
    entry.frequency = frequency;
    entry.amount = amount;
    return entry;
}

TEST(FinderPlan, SeriesThePlanHoldsAreMarkedAndNotAdded)
{
    // Rent at 1000 is within 10% of the found 950 despite its other name. The salary entry matches
    // by name despite 1800 against 2500.
    const Profile profile = planWith({
        // Another name, but the same frequency and within 10% of 950.
        { ListKind::Expenses, planned("My rent", FrequencyCode::Monthly, 1000.0f) },
        // The salary's name, at another amount.
        { ListKind::Incomes, planned("Acme Ltd Salary", FrequencyCode::Monthly, 1800.0f) },
    });
    FinderInput input = inputEnding({ 2024, 6, 30 });
    input.profile = &profile;
    const RecurringFindings findings = findRecurring(household(), input);
    ASSERT_EQ(findings.found.size(), 4u);
    // Each list holds one entry, so position 1 shows that EntryPlace counts from 1.
    EXPECT_EQ(findings.found[0].inPlan, (EntryPlace { ListKind::Incomes, 1 }));
    EXPECT_EQ(findings.found[1].inPlan, (EntryPlace { ListKind::Expenses, 1 }));
    // Salary and rent are in the plan and Netflix has ended, which leaves the water bill.
    EXPECT_EQ(findings.scenario.additions.size(), 4u) << "the water bill's four entries alone";
}

TEST(FinderPlan, AnEntryOutsideTheMarginOrOfAnotherFrequencyIsNoMatch)
{
    // 1050 exceeds 950 by more than 10%, whose edge is 1045. The weekly entry has the right amount
    // but the wrong frequency, and the income entry is on the wrong list.
    const Profile profile = planWith({
        { ListKind::Expenses, planned("Rent", FrequencyCode::Monthly, 1050.0f) },
        { ListKind::Expenses, planned("Flat", FrequencyCode::Weekly, 950.0f) },
        // The same terms on the other list.
        { ListKind::Incomes, planned("Lodger", FrequencyCode::Monthly, 950.0f) },
    });
    FinderInput input = inputEnding({ 2024, 6, 30 });
    input.profile = &profile;
    const RecurringFindings findings = findRecurring(household(), input);
    for (const FoundSeries& series : findings.found)
        EXPECT_FALSE(series.inPlan) << series.name.toStdString();
    // With nothing matched, all six entries of salary, rent and water are added.
    EXPECT_EQ(findings.scenario.additions.size(), 6u);
}

TEST(FinderPlan, OnePlannedEntryStandsForOneSeriesOnly)
{
    // Vodafone at 25.00 and EE at 26.00 both lie within 10% of this 25.00 entry.
    const Profile profile
        = planWith({ { ListKind::Expenses, planned("Phone", FrequencyCode::Monthly, 25.0f) } });
    FinderInput input = inputEnding({ 2024, 4, 30 });
    input.profile = &profile;
    const RecurringFindings findings
        = findRecurring(joined({ monthly({ 2024, 1, 3 }, 4, fixed(-2500), named("DD VODAFONE")),
                            monthly({ 2024, 1, 10 }, 4, fixed(-2600), named("DD EE LIMITED")) }),
            input);
    ASSERT_EQ(findings.found.size(), 2u);
    // Exactly one of the two series may take the planned entry.
    EXPECT_NE(findings.found[0].inPlan.has_value(), findings.found[1].inPlan.has_value());
    // Only the other series' one monthly entry is added.
    EXPECT_EQ(findings.scenario.additions.size(), 1u);
}

TEST(FinderScenario, AddsTheEntriesOfEveryActiveSeriesNotInThePlan)
{
    const RecurringFindings findings = findRecurring(household(), inputEnding({ 2024, 6, 30 }));
    QStringList added;
    for (const ScenarioAddition& addition : findings.scenario.additions)
        added << QStringLiteral("%1 %2").arg(
            addition.list == ListKind::Incomes ? "in" : "out", entryName(addition.entry));
    // Additions follow the order of the found series and take their names from entryName; the
    // ended Netflix series adds nothing.
    EXPECT_EQ(added,
        QStringList({ "in Acme Ltd Salary", "out Landlord Rent", "out Thames Water",
            "out Thames Water", "out Thames Water", "out Thames Water" }));
}

TEST(FinderSpending, IrregularPaymentsToOnePayeeComeOutAsAnAveragePerWeek)
{
    const std::vector<StatementTransaction> lines = noisyGroceries();
    Cents total = 0;
    // The amounts are negative, so subtracting each one sums them into a positive total spent.
    for (const StatementTransaction& l : lines)
        total -= l.amount;
    const RecurringFindings findings = findRecurring(lines, inputEnding({ 2024, 3, 31 }));
    // The uneven store payments form no series, yet they still appear as spending.
    EXPECT_TRUE(findings.found.empty());
    ASSERT_EQ(findings.spending.size(), 1u);
    const RegularSpending& spending = findings.spending[0];
    EXPECT_EQ(spending.key, QStringLiteral("tesco stores"));
    EXPECT_EQ(spending.name, QStringLiteral("Tesco Stores"));
    EXPECT_EQ(spending.occurrences, static_cast<int>(lines.size()));
    // From the first payment, 3 January, to 31 March inclusive: 88 days apart, plus one, gives 89.
    const qint64 days = lines.front().date.daysTo(QDate(2024, 3, 31)) + 1;
    // Weekly average rounded half up: adding days before dividing by 2·days adds one half. With a
    // total of 79632 cents, 557424 / 89 is about 6263.2, so 6263.
    EXPECT_EQ(spending.perWeek, (2 * total * 7 + days) / (2 * days));
}

TEST(FinderInputLines, ZeroAmountsAndDatelessLinesAreLeftOut)
{
    std::vector<StatementTransaction> lines
        = monthly({ 2024, 1, 12 }, 3, fixed(-1099), named("NETFLIX.COM"));
    // A zero amount and an invalid QDate are added; the count must stay at three.
    lines.push_back(line({ 2024, 2, 1 }, 0, QStringLiteral("NETFLIX.COM")));
    lines.push_back(line(QDate(), -1099, QStringLiteral("NETFLIX.COM")));
    const RecurringFindings findings = findRecurring(lines, inputEnding({ 2024, 3, 31 }));
    ASSERT_EQ(findings.found.size(), 1u);
    EXPECT_EQ(findings.found[0].occurrences, 3);
    // An empty statement with a default input yields no series.
    EXPECT_TRUE(findRecurring({}, FinderInput()).found.empty());
}

} // namespace
} // namespace cashvane
