#pragma once

#include "OneLineReason.h"
#include "model/Result.h"
#include "statement/Amounts.h"
#include "statement/Statement.h"

#include <cstdlib>

// What every statement reader promises whatever the bytes: a refusal is one
// line, and what is read has real dates and amounts within the bound that
// keeps a file's sums from overflowing.
inline void checkStatementRead(const cashvane::Result<cashvane::StatementFile>& read)
{
    if (!read.ok()) {
        if (!isOneLineReason(read.reason()))
            std::abort();
        return;
    }
    for (const cashvane::Statement& statement : read.value().statements) {
        for (const cashvane::StatementTransaction& transaction : statement.transactions) {
            if (!transaction.date.isValid() || transaction.amount > cashvane::kLargestCents
                || transaction.amount < -cashvane::kLargestCents)
                std::abort();
        }
    }
}
