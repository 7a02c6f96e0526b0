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
    if (!account.firstWeekOverLimit)
        return QStringLiteral("never");
    return QStringLiteral("from ") + weekEndingText(forecast, *account.firstWeekOverLimit);
}

Result<ScenarioAnswer> answerScenario(
    const Profile& profile, const Forecast& today, const Scenario& scenario, CalendarTime now)
{
    ScenarioAnswer answer;
    // Without changes the forecast is today's: the window asks for it after
    // every change to the profile while its what-if is empty.
    if (scenario.isEmpty()) {
        answer.withChanges = today;
    } else {
        const Result<Profile> applied = previewScenario(profile, scenario);
        if (!applied.ok())
            return applied.failure();
        answer.withChanges = forecastCashflow(applied.value(), now);
    }
    answer.lowestToday = lowestText(QStringLiteral("Today"), today);
    answer.lowestWithChanges = lowestText(QStringLiteral("With the changes"), answer.withChanges);
    // A what-if leaves the accounts as they are, so both forecasts list the
    // same ones in the same order.
    for (std::size_t k = 0; k < today.accounts.size(); ++k) {
        const AccountOutlook& before = today.accounts[k];
        const AccountOutlook& after = answer.withChanges.accounts.at(k);
        answer.accountLines.push_back(QStringLiteral("%1: %2 \u2192 %3")
                                          .arg(before.name, overLimitText(today, before),
                                              overLimitText(answer.withChanges, after)));
    }
    return answer;
}

} // namespace cashvane
