/*
 * Lists the columns a CsvColumnChoice names, in the fixed role order date, amount, debit, credit,
 * payee, and finds one named for two roles, which chosenCsvHeader refuses.
 */
#include "CsvColumnChoice.h"

#include <algorithm>

namespace cashvane {

std::vector<ChosenCsvColumn> chosenCsvColumns(const CsvColumnChoice& choice)
{
    const std::vector<ChosenCsvColumn> all = { { choice.date, QStringLiteral("date") },
        { choice.amount, QStringLiteral("amount") }, { choice.debit, QStringLiteral("debit") },
        { choice.credit, QStringLiteral("credit") }, { choice.payee, QStringLiteral("payee") } };
    std::vector<ChosenCsvColumn> chosen;
    std::copy_if(all.begin(), all.end(), std::back_inserter(chosen),
        [](const ChosenCsvColumn& c) { return c.column >= 0; });
    return chosen;
}

std::optional<RepeatedCsvColumn> repeatedCsvColumn(const CsvColumnChoice& choice)
{
    const std::vector<ChosenCsvColumn> chosen = chosenCsvColumns(choice);
    // Each column is compared only with earlier ones, so firstRole is the earlier role: date 2 and
    // payee 2 give { 2, "date", "payee" }.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (chosen[i].column == chosen[j].column)
                return RepeatedCsvColumn { chosen[i].column, chosen[j].role, chosen[i].role };
        }
    }
    return std::nullopt;
}

} // namespace cashvane
