/*
 * Picks the preselected account by matching the statement's id against each account's names.
 */
#include "AccountChoice.h"

namespace cashvane {

int preselectedAccount(const Profile& profile, const QString& statementAccount)
{
    const QString id = statementAccount.trimmed();
    if (!id.isEmpty()) {
        // Accounts are numbered from 1; an id "1234" picks the first account holding it.
        for (int k = 1; k <= profile.bankCount(); ++k) {
            const BankAccount& account = profile.accounts.record(k);
            if (account.accountName.contains(id, Qt::CaseInsensitive)
                || account.bankName.contains(id, Qt::CaseInsensitive))
                return k;
        }
    }
    return profile.bankCount() > 0 ? 1 : 0;
}

} // namespace cashvane
