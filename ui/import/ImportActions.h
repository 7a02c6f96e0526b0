#pragma once

#include "engine/scenario/Scenario.h"
#include "ui/answer/ChangeApplier.h"

// What the Import Statement window hands on: its changes to be made as one
// Undo step, or its additions to be tried further in the What If window.
namespace cashvane {

class ImportActions : public ChangeApplier {
public:
    // Opens the What If window with `additions` as its own; whether it took
    // them (a what-if holding changes of its own may be kept instead).
    virtual bool tryInWhatIf(const Scenario& additions) = 0;

protected:
    ~ImportActions() = default;
};

} // namespace cashvane
