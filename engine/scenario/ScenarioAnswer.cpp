#include "ScenarioAnswer.h"

#include "model/ListKindNames.h"

#include <algorithm>

namespace cashvane {

namespace {

// An unknown total has no lowest point to name; its reason says which line
// made it so, and so what to mend.
QString lowestText(const QString& which, const DailyForecast& forecast)
{
    const LineOutlook& total = forecast.total;
    if (!total.known())
        return QStringLiteral("%1: lowest unknown (%2)").arg(which, total.unknownBecause);
    return QStringLiteral("%1: lowest %2 on %3")
        .arg(which, centsText(total.lowest), dayText(total.lowestDate));
}

QString unchangedText(qsizetype unchanged)
{
    return unchanged == 1 ? QStringLiteral("1 account unchanged")
                          : QStringLiteral("%1 accounts unchanged").arg(unchanged);
}

// An entry off the calendar pays nothing, so a change that puts one there
// would drop its payments from the answer without a word. Those already off
// it today are the profile's own, and the Forecast page names them; a
// what-if that leaves an earlier entry out renumbers the rest, so they are
// told apart by what they are, not by number.
std::vector<QString> notCountedTexts(const DailyForecast& today, const DailyForecast& withChanges)
{
    std::vector<QString> texts;
    for (const OffCalendar& entry : withChanges.notOnCalendar) {
        const bool already = std::any_of(
            today.notOnCalendar.begin(), today.notOnCalendar.end(), [&](const OffCalendar& was) {
                return was.list == entry.list && was.name == entry.name
                    && was.reason == entry.reason;
            });
        if (!already) {
            texts.push_back(
                QStringLiteral("%1 \"%2\" is not counted: %3")
                    .arg(QLatin1StringView(namesOf(entry.list).item), entry.name, entry.reason));
        }
    }
    return texts;
}

} // namespace

QString overLimitText(const LineOutlook& account)
{
    if (!account.known())
        return QStringLiteral("unknown");
    if (!account.firstDayOverLimit)
        return QStringLiteral("never");
    return QStringLiteral("over its limit on ") + dayText(*account.firstDayOverLimit);
}

Result<ScenarioAnswer> answerScenario(const Profile& profile, const DailyForecast& today,
    const Scenario& scenario, CalendarTime now, int days)
{
    // Without changes the forecast is today's: the window asks for it after
    // every change to the profile while its what-if is empty.
    if (scenario.isEmpty())
        return compareForecasts(today, today);
    const Result<Profile> applied = previewScenario(profile, scenario);
    if (!applied.ok())
        return applied.failure();
    return compareForecasts(today, forecastDays(applied.value(), now, days));
}

ScenarioAnswer compareForecasts(const DailyForecast& today, DailyForecast withChanges)
{
    ScenarioAnswer answer;
    answer.withChanges = std::move(withChanges);
    answer.lowestToday = lowestText(QStringLiteral("Today"), today);
    answer.lowestWithChanges = lowestText(QStringLiteral("With the changes"), answer.withChanges);
    // Changes leave the accounts as they are, so both forecasts list the
    // same ones in the same order. Only the accounts the changes move are
    // named; "never → never" would say nothing seven times over.
    qsizetype unchanged = 0;
    for (std::size_t k = 0; k < today.accounts.size(); ++k) {
        const QString before = overLimitText(today.accounts[k]);
        const QString after = overLimitText(answer.withChanges.accounts.at(k));
        if (before == after) {
            ++unchanged;
            continue;
        }
        answer.accountLines.push_back(
            QStringLiteral("%1: %2 \u2192 %3").arg(today.accounts[k].name, before, after));
    }
    if (unchanged > 0)
        answer.accountLines.push_back(unchangedText(unchanged));
    answer.notCounted = notCountedTexts(today, answer.withChanges);
    return answer;
}

} // namespace cashvane
