#pragma once

#include "engine/recurring/RecurringFindings.h"
#include "engine/scenario/Scenario.h"
#include "model/ChangeList.h"
#include "model/Profile.h"
#include "model/Result.h"

#include <QString>

#include <optional>
#include <vector>

// What importing a statement changes in the plan: the entries of the series
// the user ticked, as named and priced by the user, and the account's balance
// set to the bank's where asked. Nothing is changed here; the change list is
// run by whoever holds the profile, as one step.
namespace cashvane {

// The origin of the one Undo step, "Import Statement: 3 changes".
inline const QString kImportOrigin = QStringLiteral("Import Statement");

// A found series as the user left it in the list.
struct ImportRow {
    bool ticked = false;
    QString name;
    Cents amount = 0; // without sign, as the series' amount is

    bool operator==(const ImportRow&) const = default;
};

// Whether the series can become entries at all: an ended one cannot.
bool canImport(const FoundSeries& series);

// One row per found series, in the findings' order, with its own name and
// amount: ticked where it can be imported and the plan does not hold it.
std::vector<ImportRow> initialRows(const RecurringFindings& findings);

// The entries the ticked rows add, charged to `account` (0 for none): one
// per series, four for a quarterly one, each with the row's name and amount.
// REQUIRES: rows has one row per series of `findings`.
Scenario importScenario(
    const RecurringFindings& findings, const std::vector<ImportRow>& rows, int account);

// The change list Apply makes: the additions, then the balance where one is
// set. Refused, saying how many more fit, where a list would pass the entries
// a profile holds; and where the what-if does not fit the profile.
Result<ChangeList> importChanges(const Profile& profile, const Scenario& additions,
    const std::optional<BalanceSetting>& balance);

} // namespace cashvane
