#pragma once

#include "engine/recurring/RecurringFindings.h"
#include "tests/household/HouseholdStatement.h"

#include <QString>
#include <QStringList>

// How well the finder did on a made-up statement whose truth is known.
//
// An active recurring item is found when a series of its list and payee key
// has its cycle and its amount: to the cent for a fixed amount, within one
// cent of the middle amount for a variable one. A proposal (an active series
// the plan does not hold) is real when an active item of its list, payee
// key and cycle stands behind it.
namespace cashvane::test {

struct FinderQuality {
    int activeItems = 0;
    int foundItems = 0;
    int proposals = 0;
    int realProposals = 0;
    QStringList missed; // "key cycle amount" of each item not found
    QStringList unreal; // the same of each proposal no item stands behind

    FinderQuality& operator+=(const FinderQuality& other);
    double recall() const;
    double precision() const;
};

FinderQuality finderQuality(const HouseholdStatement& statement, const RecurringFindings& findings);

} // namespace cashvane::test
