#pragma once

#include "model/ListKind.h"

#include <QString>

// The category an entry found in a statement is filed under, from the words
// of its payee's key (payeeKey): one of the titles of incomeCategories() or
// expenseCategories(), "Other.." where no word says.
namespace cashvane {

QString categoryOf(ListKind list, const QString& payeeKey);

} // namespace cashvane
