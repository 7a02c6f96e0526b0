#include "ScenarioAnswer.h"

#include "model/Money.h"

namespace cashvane {

namespace {

QString lowestText(const QString& which, const Forecast& forecast)
{
    return QStringLiteral("%1: lowest %2, week ending %3")
        .arg(which, moneyText(forecast.total.balance),
            weekEndingText(forecast, forecast.total.week));
}

} // namespace

QString overLimitText(const Forecast& forecast, const AccountOutlook& account)
{
    if (!account.firstWeekOverLimit && !account.unknownBecause.isEmpty())
        return QStringLiteral("unknown");
    if (!account.firstWeekOverLimit)
        return QStringLiteral("never");
    return QStringLiteral("from ") + weekEndingText(forecast, *account.firstWeekOverLimit);
}

Result<ScenarioAnswer> answerScenario(
    const Profile& profile, const Forecast& today, const Scenario& scenario, CalendarTime now)
{
    // Without changes the forecast is today's: the window asks for it after
    // every change to the profile while its what-if is empty.
    if (scenario.isEmpty())
        return compareForecasts(today, today);
    const Result<Profile> applied = previewScenario(profile, scenario);
    if (!applied.ok())
        return applied.failure();
    return compareForecasts(today, forecastCashflow(applied.value(), now));
}

ScenarioAnswer compareForecasts(const Forecast& today, Forecast withChanges)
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
        const QString before = overLimitText(today, today.accounts[k]);
        const QString after = overLimitText(answer.withChanges, answer.withChanges.accounts.at(k));
        if (before == after) {
            ++unchanged;
            continue;
        }
        answer.accountLines.push_back(
            QStringLiteral("%1: %2 \u2192 %3").arg(today.accounts[k].name, before, after));
    }
    if (unchanged > 0)
        answer.accountLines.push_back(unchanged == 1
                ? QStringLiteral("1 account unchanged")
                : QStringLiteral("%1 accounts unchanged").arg(unchanged));
    return answer;
}

} // namespace cashvane
