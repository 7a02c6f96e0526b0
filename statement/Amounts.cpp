/*
 * Parses amount text, as banks write it, into whole cents using only integer arithmetic. Blanks
 * and apostrophes are removed, and one sign or a pair of parentheses is taken off. The whole part
 * is then checked for thousands groups, and decimals beyond the cent are rounded half to even. The
 * file also guesses the decimal mark a lone amount shows, and formats cents back into plain text.
 */
#include "Amounts.h"

#include "StatementText.h"

namespace cashvane {

namespace {

bool isAmountBlank(QChar c)
{
    // Besides white space, this covers the typewriter and typographic apostrophes and the no-break
    // and narrow no-break spaces used between digit groups.
    return c.isSpace() || c == u'\'' || c == u'\u2019' || c == u'\u00A0' || c == u'\u202F';
}

struct SignedText {
    QString digits; // digits and marks, no sign and no blanks
    bool negative = false;
};

Result<SignedText> stripSign(QStringView text)
{
    SignedText out;
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (!isAmountBlank(c))
            kept += c;
    }
    // Parentheses and a sign combine by exclusive or, so "(-5)" becomes negative and then flips
    // back to positive. A leading and a trailing sign together are refused.
    if (kept.startsWith(u'(') && kept.endsWith(u')')) {
        out.negative = true;
        kept = kept.mid(1, kept.size() - 2);
    }
    int signs = 0;
    if (kept.startsWith(u'-') || kept.startsWith(u'+')) {
        out.negative = out.negative != (kept.front() == u'-');
        kept.remove(0, 1);
        ++signs;
    }
    if (kept.endsWith(u'-') || kept.endsWith(u'+')) {
        out.negative = out.negative != (kept.back() == u'-');
        kept.chop(1);
        ++signs;
    }
    if (signs > 1)
        return Failure { QStringLiteral("two signs") };
    out.digits = kept;
    return out;
}

// Drops thousands separators, which must stand between groups of three
// digits, and returns the whole part's digits.
Result<QString> wholeDigits(QStringView whole, QChar separator)
{
    const QList<QStringView> groups = whole.split(separator);
    QString digits;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QStringView group = groups[g];
        // With one group nothing is checked. Otherwise the first group needs one to three digits
        // and each later group exactly three. So "1,250" passes, while "12,50" and ",250" fail.
        const bool sized = groups.size() == 1
            || (g == 0 ? !group.isEmpty() && group.size() <= 3 : group.size() == 3);
        if (!sized)
            return Failure { QStringLiteral("misplaced thousands separator") };
        digits += group;
    }
    return digits;
}

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Half to even at the cent: `rest` holds the decimals after the second.
bool roundsUp(QStringView rest, bool lastCentOdd)
{
    if (rest.isEmpty() || rest[0] < u'5')
        return false;
    if (rest[0] > u'5')
        return true;
    for (qsizetype i = 1; i < rest.size(); ++i) {
        if (rest[i] != u'0')
            return true;
    }
    return lastCentOdd;
}

} // namespace

Result<Cents> parseAmount(QStringView text, DecimalMark mark)
{
    const Result<SignedText> sign = stripSign(text);
    if (!sign.ok())
        return Failure {
            QStringLiteral("%1 is no amount: %2").arg(quotedExcerpt(text), sign.reason())
        };
    const QChar decimal = mark == DecimalMark::Point ? u'.' : u',';
    const QChar grouping = mark == DecimalMark::Point ? u',' : u'.';
    const QString& body = sign.value().digits;
    const qsizetype point = body.indexOf(decimal);
    if (point >= 0 && body.indexOf(decimal, point + 1) >= 0)
        return Failure {
            QStringLiteral("%1 is no amount: two decimal marks").arg(quotedExcerpt(text))
        };
    const QStringView whole = QStringView(body).left(point < 0 ? body.size() : point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(body).mid(point + 1);
    const Result<QString> digits = wholeDigits(whole, grouping);
    if (!digits.ok())
        return Failure {
            QStringLiteral("%1 is no amount: %2").arg(quotedExcerpt(text), digits.reason())
        };
    // ".5" passes with an empty whole part, but "." alone or "-" alone fails here.
    if ((digits.value().isEmpty() && fraction.isEmpty()) || !allDigits(digits.value())
        || !allDigits(fraction))
        return Failure { QStringLiteral("%1 is no amount").arg(quotedExcerpt(text)) };
    // At most sixteen whole digits keep the digit-to-cents loop below 10^18 before the
    // kLargestCents check.
    if (digits.value().size() > 16)
        return Failure { QStringLiteral("%1 is too large an amount").arg(quotedExcerpt(text)) };

    Cents cents = 0;
    for (QChar c : digits.value())
        cents = cents * 10 + (c.unicode() - u'0');
    // Trace "12.5": the whole digits give 12, and the two decimal places give 1250, the missing
    // second decimal counting as 0.
    for (qsizetype i = 0; i < 2; ++i)
        cents = cents * 10 + (i < fraction.size() ? fraction[i].unicode() - u'0' : 0);
    // "0.125" reaches 12 with rest "5", a tie on an even cent, so it stays 12. "0.135" reaches 13,
    // which is odd, and becomes 14. A rest of "51" always rounds up.
    if (fraction.size() > 2 && roundsUp(fraction.mid(2), cents % 2 != 0))
        ++cents;
    if (cents > kLargestCents)
        return Failure { QStringLiteral("%1 is too large an amount").arg(quotedExcerpt(text)) };
    return sign.value().negative ? -cents : cents;
}

std::optional<DecimalMark> decimalMarkShown(QStringView text)
{
    const qsizetype point = text.lastIndexOf(u'.');
    const qsizetype comma = text.lastIndexOf(u',');
    if (point >= 0 && comma >= 0)
        return point > comma ? DecimalMark::Point : DecimalMark::Comma;
    const qsizetype at = std::max(point, comma);
    if (at < 0)
        return std::nullopt;
    qsizetype after = 0;
    while (at + 1 + after < text.size() && text[at + 1 + after].isDigit())
        ++after;
    const QChar only = text[at];
    // "1.250" is left undecided because three digits may be a thousands group. "1.5.2" is also
    // undecided because the mark repeats. "12,5" gives Comma.
    if (after == 3 || text.count(only) > 1)
        return std::nullopt;
    return only == u'.' ? DecimalMark::Point : DecimalMark::Comma;
}

QString formatCents(Cents cents)
{
    const bool negative = cents < 0;
    // Negating in unsigned arithmetic keeps the magnitude of any negative value without signed
    // overflow.
    const std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QChar(u'0'));
}

} // namespace cashvane
