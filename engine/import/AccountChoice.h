#pragma once

#include "model/Profile.h"

#include <QString>

// The account a statement is taken to be of.
namespace cashvane {

// The first account whose name or bank name contains the statement's account
// id, ignoring case; otherwise the first account; 0 (cash) for a profile
// without accounts. An empty id names no account in particular.
int preselectedAccount(const Profile& profile, const QString& statementAccount);

} // namespace cashvane
