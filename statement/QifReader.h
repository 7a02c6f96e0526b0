#pragma once

#include "Statement.h"
#include "model/Result.h"

#include <QStringView>

#include <optional>

// A QIF file's bank, cash and credit card sections (!Type:Bank, !Type:Cash,
// !Type:CCard), one statement each, named by the !Account block before it.
// Each transaction is a D (date), T or U (amount), P (payee) and M (memo)
// line among others, ended by "^"; a split's S, E and $ lines add nothing,
// as T holds the whole amount. Other sections (categories, classes,
// investments, memorised transactions) are passed over. A transaction left
// without its "^" at the end of the file is taken for a cut-off file and
// refused. The decimal mark is what the amounts show, "." where they show
// none.
namespace cashvane {

Result<StatementFile> readQifStatement(QStringView text, std::optional<DateOrder> order);

} // namespace cashvane
