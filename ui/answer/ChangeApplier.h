#pragma once

#include "model/ChangeList.h"

#include <QString>

// Who makes the changes a window tried on a copy of the profile: the
// commands, which make them as one Undo step.
namespace cashvane {

class ChangeApplier {
public:
    // `origin` names the one Undo step the changes make ("What If: 3 changes").
    virtual void applyChanges(const ChangeList& changes, const QString& origin) = 0;

protected:
    ~ChangeApplier() = default;
};

} // namespace cashvane
