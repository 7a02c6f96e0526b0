/*
 * Builds a made-up bank statement for a HouseholdShape, with every random choice drawn from one
 * seeded Dice, so a seed always gives the same statement. householdStatement sets the date range,
 * then for each catalogue item addRecurring may write its payment lines and, when enough were
 * paid, a RecurringTruth with list, key, cycle, middle amount, whether it varied and whether it is
 * still active. addEveryday then adds random spending and a few stray incoming payments. The order
 * of Dice calls shapes the output: moving a call changes every number drawn after it. Lines are
 * stable-sorted by date at the end.
 */
#include "HouseholdStatement.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace cashvane::test {

namespace {

// splitmix64: the same numbers on every machine and library, which the
// standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t next()
    {
        // Each call moves the state on by a fixed step and scrambles a copy, so the whole sequence
        // depends on the seed alone.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // From 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both bounds are included: between(80, 120) gives one of 41 values. high must be at least
    // low.
    int between(int low, int high) { return low + below(high - low + 1); }
    // True for draws 0 to percent - 1 out of 100, so chance(80) holds 80 times in 100.
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

// A bill or income that recurs. The text's {ref}, {date}, {month} and
// {card} change or stand for what the bank writes there.
struct Recurring {
    const char* text;
    const char* key; // what the finder should group it under
    ListKind list;
    Cycle cycle;
    Cents amount;
    // Each payment moves by a fresh draw from -spreadPercent to +spreadPercent percent.
    int spreadPercent; // 0: the same every time
    int day; // day of the month, 31 for the last; for weekly cycles 0 to 13
    bool earlier; // moved to the Friday before a weekend, not the Monday after
};

const std::vector<Recurring>& catalogue()
{
    using enum Cycle;
    constexpr ListKind in = ListKind::Incomes;
    constexpr ListKind out = ListKind::Expenses;
    // Vodafone appears twice with one key and cycle but different amounts and days, so two truths
    // share a key. Items on day 31 take the last day of each month, and only the two salaries move
    // to the Friday before a weekend.
    static const std::vector<Recurring> list = {
        { "BGC ACME LTD SALARY {ref}", "acme ltd salary", in, Monthly, 285000, 0, 31, true },
        { "LOHN/GEHALT {month} MUSTERFIRMA GMBH", "lohn gehalt musterfirma gmbh", in, Monthly,
            142000, 10, 27, true },
        { "FASTER PAYMENT FROM J SMITH CLEANING {ref}", "j smith cleaning", in, Weekly, 18000, 0, 4,
            false },
        { "BGC HMRC CHILD BENEFIT {ref}", "hmrc child benefit", in, Fortnightly, 9625, 0, 1,
            false },
        { "INTEREST PAID {date}", "interest paid", in, Quarterly, 1240, 15, 31, false },
        { "VIR SEPA DIVIDENDE ACME NV {ref}", "dividende acme nv", in, Yearly, 24000, 0, 15,
            false },
        { "SO LANDLORD PROPERTIES RENT {month}", "landlord properties rent", out, Monthly, 95000, 0,
            1, false },
        { "SEPA-LASTSCHRIFT STADTWERKE NORD EREF {ref} MREF M-{ref}", "stadtwerke nord", out,
            Monthly, 7800, 15, 15, false },
        { "DD BRITISH GAS {ref}", "british gas", out, Monthly, 6400, 15, 20, false },
        { "PRLV SEPA EDF CLIENTS PARTICULIERS {ref}", "edf clients particuliers", out, Monthly,
            5500, 12, 8, false },
        { "DD VODAFONE LTD {ref}", "vodafone ltd", out, Monthly, 2500, 0, 3, false },
        { "DD VODAFONE LTD {ref}", "vodafone ltd", out, Monthly, 4000, 0, 10, false },
        { "CARD PAYMENT TO NETFLIX.COM {card} ON {date}", "netflix com", out, Monthly, 1099, 0, 12,
            false },
        { "PAYPAL *SPOTIFY {ref}", "paypal spotify", out, Monthly, 999, 0, 22, false },
        { "PAYPAL *{ref}", "paypal", out, Monthly, 499, 0, 5, false },
        { "SEPA INCASSO ZILVEREN KRUIS ZORGVERZEKERING {ref}", "zilveren kruis zorgverzekering",
            out, Monthly, 12800, 0, 28, false },
        { "RECIBO SEGUROS MAPFRE HOGAR {ref}", "seguros mapfre hogar", out, Yearly, 31000, 0, 9,
            false },
        { "DD TV LICENCE MBP {ref}", "tv licence mbp", out, Yearly, 16950, 0, 29, false },
        { "DD THAMES WATER {ref}", "thames water", out, Quarterly, 9800, 15, 18, false },
        { "FINANZAMT KFZ-STEUER {ref}", "finanzamt kfz steuer", out, Yearly, 12000, 0, 2, false },
        { "SO M JONES PIANO LESSONS", "m jones piano lessons", out, Fortnightly, 3000, 0, 9,
            false },
        { "SO MRS DAVIES CLEANING", "mrs davies cleaning", out, Weekly, 4500, 0, 2, false },
        { "DOMICILIACION GIMNASIO ALTAFIT {ref}", "gimnasio altafit", out, Monthly, 2990, 0, 30,
            false },
        { "MAGAZINE SUBS {ref} QTR", "magazine subs qtr", out, Quarterly, 1800, 0, 14, false },
    };
    return list;
}

// Everyday payees, at random days and amounts between the two bounds.
struct Spending {
    const char* text;
    Cents low;
    Cents high;
    Cents step; // prices come in steps: a coffee costs 3.20, not 3.17
    // The relative share of picks: the weights total 34, so Tesco is chosen about 6 times in 34.
    int weight;
};

const std::vector<Spending>& everyday()
{
    static const std::vector<Spending> list = {
        { "CARD PAYMENT TO TESCO STORES {ref}", 800, 14000, 1, 6 },
        { "LIDL SAGT DANKE {ref} {date}", 500, 9000, 1, 4 },
        { "KARTENZAHLUNG REWE MARKT {ref}", 500, 8000, 1, 3 },
        { "CB CARREFOUR {date}", 1000, 12000, 1, 2 },
        { "BEA ALBERT HEIJN {ref}", 400, 6000, 1, 2 },
        { "COMPRA TARJETA MERCADONA {ref}", 600, 9000, 1, 2 },
        { "COSTA COFFEE {ref}", 250, 800, 10, 4 },
        { "SHELL {ref}", 3000, 8000, 1, 2 },
        { "PAYPAL *{ref}", 500, 6000, 1, 2 },
        { "AMAZON.CO.UK*{ref}", 600, 9000, 1, 3 },
        { "CARD PAYMENT TO {word} {ref}", 300, 20000, 1, 4 },
    };
    return list;
}

QString digits(Dice& dice, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + dice.below(10));
    return text;
}

QString madeUpWord(Dice& dice)
{
    static const QStringList parts = { "BAR", "KO", "LIN", "DEL", "MAR", "TO", "VI", "SU", "NOR",
        "PA", "RE", "GAN", "ZO", "FE", "QUI" };
    QString word;
    // Two or three syllables from the list, chosen with repeats allowed.
    for (int i = dice.between(2, 3); i > 0; --i)
        word += parts[dice.below(static_cast<int>(parts.size()))];
    return word;
}

QString written(const char* pattern, QDate date, Dice& dice, const QString& card)
{
    static const QStringList months = { "JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
        "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER" };
    QString text = QString::fromLatin1(pattern);
    // Each {ref} is replaced on its own with fresh digits, so a pattern with two of them gets two
    // different numbers; a single replace-all would repeat one.
    while (text.contains(QStringLiteral("{ref}")))
        text.replace(text.indexOf(QStringLiteral("{ref}")), 5, digits(dice, dice.between(6, 10)));
    text.replace(QStringLiteral("{date}"), date.toString(QStringLiteral("dd/MM")));
    text.replace(QStringLiteral("{month}"), months[date.month() - 1]);
    text.replace(QStringLiteral("{card}"), card);
    // The guard stops madeUpWord from drawing from the dice when there is no {word}, so patterns
    // without one leave the sequence untouched.
    if (text.contains(QStringLiteral("{word}")))
        text.replace(QStringLiteral("{word}"), madeUpWord(dice));
    return text;
}

QDate offWeekend(QDate date, bool earlier)
{
    // Days 6 and 7 are Saturday and Sunday. Going earlier, Sunday steps back to Saturday and then
    // Friday; going later, Saturday goes on to Sunday and then Monday.
    while (date.dayOfWeek() > 5)
        date = date.addDays(earlier ? -1 : 1);
    return date;
}

QDate dayInMonth(QDate month, int day)
{
    const QDate first(month.year(), month.month(), 1);
    // Clamps the day to the month's length: day 31 in February 2027 gives the 28th, while day 15
    // stays the 15th.
    return first.addDays(std::min(day, first.daysInMonth()) - 1);
}

// The days a recurring item falls due between `from` and `to`, before any
// move off a weekend.
std::vector<QDate> dueDays(const Recurring& item, QDate from, QDate to)
{
    std::vector<QDate> days;
    // For these cycles item.day is an offset from `from`: with offset 9, fortnightly dates are
    // from+9, from+23, and so on.
    if (item.cycle == Cycle::Weekly || item.cycle == Cycle::Fortnightly) {
        const int step = item.cycle == Cycle::Weekly ? 7 : 14;
        for (QDate day = from.addDays(item.day); day <= to; day = day.addDays(step))
            days.push_back(day);
        return days;
    }
    // Monthly steps 1 month, Quarterly 3, and anything else (Yearly) 12.
    const int step = item.cycle == Cycle::Monthly ? 1 : item.cycle == Cycle::Quarterly ? 3 : 12;
    // Only the year and month of each step are used. A clamped day before `from` is dropped: from
    // 15 January with day 1, the first date kept is 1 February.
    for (QDate month = from; month <= to; month = month.addMonths(step)) {
        const QDate day = dayInMonth(month, item.day);
        if (day >= from && day <= to)
            days.push_back(day);
    }
    return days;
}

Cents middleOf(std::vector<Cents> amounts)
{
    std::sort(amounts.begin(), amounts.end());
    const std::size_t half = amounts.size() / 2;
    // The median, with the two middle values averaged for an even count and rounded down, so 100
    // and 101 give 100. It needs at least one amount; callers pass two or more.
    return amounts.size() % 2 == 1 ? amounts[half] : (amounts[half - 1] + amounts[half]) / 2;
}

struct Household {
    // Held by reference, so the shape must outlive the Household.
    const HouseholdShape& shape;
    Dice dice;
    QString card;
    HouseholdStatement statement;
};

void addLine(Household& house, QDate date, Cents amount, const QString& text)
{
    house.statement.lines.push_back({ date, amount, text, QString() });
}

// Each household has most of the catalogue, each item with an amount and a
// day of its own; some items start late and some stop before the end.
void addRecurring(Household& house, const Recurring& base)
{
    Dice& dice = house.dice;
    // About one item in five is left out entirely: no lines and no truth.
    if (!dice.chance(80))
        return;
    Recurring item = base;
    // Scales the catalogue amount to 80–120%: 95000 × 113 / 100 = 107350.
    item.amount = base.amount * dice.between(80, 120) / 100;
    // Month-end and weekly items keep their day; the others keep it half the time and otherwise
    // get a day from 1 to 28.
    if (item.day != 31 && item.cycle != Cycle::Weekly && item.cycle != Cycle::Fortnightly)
        item.day = dice.chance(50) ? base.day : dice.between(1, 28);
    const QDate end = house.statement.last;
    // Items start up to 20 days into the statement, and 15% start 3 to 12 months later still; 15%
    // stop 3 to 9 months before the end.
    QDate from = house.statement.first.addDays(dice.between(0, 20));
    if (dice.chance(15))
        from = from.addMonths(dice.between(3, 12));
    QDate to = end;
    if (dice.chance(15))
        to = end.addMonths(-dice.between(3, 9));
    std::vector<Cents> paid;
    for (QDate due : dueDays(item, from, to)) {
        const QDate day = offWeekend(due, item.earlier);
        // A move off a weekend can push a date before the first day or past the last one, and such
        // payments are dropped.
        if (day > end || day < house.statement.first)
            continue;
        Cents amount = item.amount;
        if (item.spreadPercent > 0)
            amount = amount * (100 + dice.between(-item.spreadPercent, item.spreadPercent)) / 100;
        paid.push_back(amount);
        const Cents sign = item.list == ListKind::Incomes ? 1 : -1;
        addLine(house, day, sign * amount, written(item.text, day, dice, house.card));
    }
    // With fewer than this many payments the lines stay in the statement but no truth is recorded,
    // so the finder is not expected to report them.
    const std::size_t enough = item.cycle == Cycle::Yearly ? 2 : 3;
    if (paid.size() < enough)
        return; // too few to call recurring
    // Checks the amounts actually paid, so a spread item whose draws all came out equal counts as
    // fixed.
    const bool variable = std::any_of(
        paid.begin(), paid.end(), [&](Cents amount) { return amount != paid.front(); });
    // A bill that stopped is known to have stopped only once a payment is
    // missed by more than a move off a weekend.
    const std::vector<QDate> due = dueDays(item, from, end);
    // A due day past `to` that still falls more than kShiftDays before the end proves the payment
    // stopped, and the item is then recorded as inactive.
    const bool missed = std::any_of(due.begin(), due.end(),
        [&](QDate day) { return day > to && day.addDays(kShiftDays) < end; });
    house.statement.recurring.push_back({ item.list, QString::fromLatin1(item.key), item.cycle,
        middleOf(paid), variable, !missed });
}

void addEveryday(Household& house)
{
    Dice& dice = house.dice;
    int total = 0;
    for (const Spending& spending : everyday())
        total += spending.weight;
    const int perWeek = house.shape.spendingPerWeek;
    for (QDate day = house.statement.first; day <= house.statement.last; day = day.addDays(1)) {
        // About perWeek a week: each day up to twice the daily mean.
        const int count = dice.below(2 * perWeek + 7) / 7;
        for (int i = 0; i < count; ++i) {
            // Weights are subtracted until the pick goes negative: a pick of 7 passes Tesco (6)
            // and lands on Lidl (7 - 6 - 4 < 0).
            int pick = dice.below(total);
            const Spending* chosen = &everyday().front();
            for (const Spending& spending : everyday()) {
                chosen = &spending;
                if ((pick -= spending.weight) < 0)
                    break;
            }
            // Costa has (800 - 250) / 10 = 55 steps, so its amounts run 2.50, 2.60 … 8.00.
            const Cents steps = (chosen->high - chosen->low) / chosen->step;
            const Cents amount
                = chosen->low + chosen->step * dice.between(0, static_cast<int>(steps));
            addLine(house, day, -amount, written(chosen->text, day, dice, house.card));
        }
        // On about 3% of days an incoming payment of 5.00 to 80.00 arrives from a made-up payer;
        // it is noise and has no truth.
        if (dice.chance(3))
            addLine(house, day, dice.between(500, 8000),
                written("FASTER PAYMENT FROM {word} {ref}", day, dice, house.card));
    }
}

} // namespace

HouseholdStatement householdStatement(const HouseholdShape& shape)
{
    Household house { shape, Dice(shape.seed), QString(), {} };
    // The card's last four digits are drawn once, before any item, and every {card} line uses
    // them.
    house.card = QStringLiteral("4921XXXXXXXX") + digits(house.dice, 4);
    house.statement.first = shape.start;
    // The range covers whole months: starting 2025-01-01 with 12 months, last is 2025-12-31.
    house.statement.last = shape.start.addMonths(shape.months).addDays(-1);
    for (const Recurring& item : catalogue())
        addRecurring(house, item);
    addEveryday(house);
    // The sort is stable, so lines on the same day keep the order they were added: catalogue items
    // first, then everyday spending.
    std::stable_sort(house.statement.lines.begin(), house.statement.lines.end(),
        [](const StatementTransaction& a, const StatementTransaction& b) {
            return a.date < b.date;
        });
    return house.statement;
}

} // namespace cashvane::test
