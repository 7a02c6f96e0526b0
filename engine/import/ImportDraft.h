#pragma once

#include "BalanceCheck.h"
#include "ImportChanges.h"
#include "ImportedStatement.h"
#include "MissingPayments.h"
#include "engine/forecast/DailyForecast.h"
#include "engine/recurring/RecurringFindings.h"
#include "engine/scenario/ScenarioAnswer.h"
#include "model/Calendar.h"
#include "model/Profile.h"

#include <optional>
#include <vector>

// A statement on its way into a plan, as the user leaves it before Apply:
// the series found in it, each ticked or not and named and priced as the user
// typed, the account it is taken to be of, and whether the account's balance
// is to become the bank's. From that come the change list Apply makes and
// what it does to the forecast. The profile is a copy; nothing here changes
// the user's.
namespace cashvane {

class ImportDraft {
public:
    // Finds the series of the statement at `now`, the rows ticked as
    // initialRows() ticks them and the account preselectedAccount() picks.
    // The forecasts look `days` ahead, as the Forecast page does.
    ImportDraft(Profile profile, ImportedStatement statement, CalendarTime now, int days);

    const Profile& profile() const { return profile_; }
    const ImportedStatement& statement() const { return statement_; }
    const RecurringFindings& findings() const { return findings_; }
    const std::vector<ImportRow>& rows() const { return rows_; }
    // The forecast of the profile as it is, which the answer compares with.
    const DailyForecast& today() const { return today_; }
    int account() const { return account_; } // 0 for cash
    bool balanceTaken() const { return balanceTaken_; }
    // Whether a row or the balance is no longer as the draft began: what
    // Cancel would throw away.
    bool isEdited() const;

    void setAccount(int account);
    void setTicked(std::size_t series, bool ticked);
    void setName(std::size_t series, const QString& name);
    void setAmount(std::size_t series, Cents amount);
    void setBalanceTaken(bool taken);

    // The bank's balance beside the plan's for the chosen account; none for
    // cash or a statement without a closing balance.
    std::optional<BalanceCheck> balanceCheck() const;
    // What the plan expected of the chosen account in the statement's days
    // that the bank never saw.
    std::vector<MissingPayment> missingPayments() const;

    // The entries the ticked rows add.
    Scenario additions() const;
    // The balance to set, where it is taken and the bank gives one.
    std::optional<BalanceSetting> balanceSetting() const;
    // The change list Apply makes: empty when nothing is ticked, refused past
    // the entries a profile holds.
    Result<ChangeList> changes() const;
    // Today's forecast beside the one with the changes, over the same days.
    Result<ScenarioAnswer> answer() const;

private:
    Profile profile_;
    ImportedStatement statement_;
    CalendarTime now_;
    int days_;
    RecurringFindings findings_;
    std::vector<ImportRow> initialRows_;
    std::vector<ImportRow> rows_;
    DailyForecast today_;
    int account_ = 0;
    bool balanceTaken_ = false;
};

} // namespace cashvane
