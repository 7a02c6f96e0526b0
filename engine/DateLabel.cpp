/*
 * Makes the long date label: the month's name, the two-digit day with its ordinal suffix, then the
 * four-digit year.
 */
#include "DateLabel.h"

#include "model/Choices.h"

namespace cashvane {

QString ordinalSuffix(QStringView twoDigitDay)
{
    // Any day starting with '1' (10 to 19) takes "th", as does any text that is not exactly two
    // characters.
    if (twoDigitDay.size() != 2 || twoDigitDay[0] == u'1')
        return QStringLiteral("th");
    switch (twoDigitDay[1].unicode()) {
    case u'1':
        return QStringLiteral("st");
    case u'2':
        return QStringLiteral("nd");
    case u'3':
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

QString dateLabelText(CalendarTime t)
{
    // The day keeps its leading zero, so 3 March shows as "03rd".
    const QString day = maskedDate(u"%dd", t);
    return monthNames()[dateOf(t).month - 1] + u' ' + day + ordinalSuffix(day) + u' '
        + maskedDate(u"%yyyy", t);
}

} // namespace cashvane
