/*
 * Holds an import's editable state over a copy of the profile and works everything else out from
 * it on demand. The constructor forecasts the unchanged profile once, preselects the account and
 * finds the recurring series. Later calls build the scenario, the balance setting and the change
 * list afresh, and answer applies them to another copy to compare the forecasts.
 */
#include "ImportDraft.h"

#include "AccountChoice.h"
#include "ImportAmounts.h"
#include "engine/recurring/RecurringFinder.h"

namespace cashvane {

ImportDraft::ImportDraft(Profile profile, ImportedStatement statement, CalendarTime now, int days)
    : profile_(std::move(profile))
    , statement_(std::move(statement))
    , now_(now)
    , days_(days)
    , today_(forecastDays(profile_, now, days))
    , account_(preselectedAccount(profile_, statement_.account))
{
    // Runs in the body because it needs account_, set by the initializers; the findings stay those
    // found for this account even after setAccount.
    findings_
        = findRecurring(statement_.lines, { now_, statement_.historyEnd, &profile_, account_ });
    initialRows_ = initialRows(findings_);
    rows_ = initialRows_;
}

bool ImportDraft::isEdited() const
{
    return balanceTaken_ || rows_ != initialRows_;
}

void ImportDraft::setAccount(int account)
{
    account_ = account;
}

void ImportDraft::setTicked(std::size_t series, bool ticked)
{
    rows_.at(series).ticked = ticked && canImport(findings_.found.at(series));
}

void ImportDraft::setName(std::size_t series, const QString& name)
{
    rows_.at(series).name = name;
}

void ImportDraft::setAmount(std::size_t series, Cents amount)
{
    // Only the magnitude is kept: -4500 is stored as 4500.
    rows_.at(series).amount = amount < 0 ? -amount : amount;
}

void ImportDraft::setBalanceTaken(bool taken)
{
    balanceTaken_ = taken;
}

std::optional<BalanceCheck> ImportDraft::balanceCheck() const
{
    return checkBalance(profile_, account_, statement_);
}

std::vector<MissingPayment> ImportDraft::missingPayments() const
{
    return cashvane::missingPayments(
        profile_, account_, statement_.lines, statement_.first, statement_.last);
}

Scenario ImportDraft::additions() const
{
    return importScenario(findings_, rows_, account_);
}

std::optional<BalanceSetting> ImportDraft::balanceSetting() const
{
    const std::optional<BalanceCheck> check = balanceCheck();
    // Nothing is set unless it was asked for and the check exists, so cash or a statement without
    // a closing balance gives none.
    if (!balanceTaken_ || !check)
        return std::nullopt;
    return BalanceSetting { account_, amountOfCents(check->statementBalance) };
}

Result<ChangeList> ImportDraft::changes() const
{
    return importChanges(profile_, additions(), balanceSetting());
}

Result<ScenarioAnswer> ImportDraft::answer() const
{
    const Result<ChangeList> made = changes();
    if (!made.ok())
        return made.failure();
    // An empty list compares today's forecast with itself, sparing a second forecast.
    if (made.value().empty())
        return compareForecasts(today_, today_);
    Profile changed = profile_;
    applyChanges(changed, made.value(), now_);
    return compareForecasts(today_, forecastDays(changed, now_, days_));
}

} // namespace cashvane
