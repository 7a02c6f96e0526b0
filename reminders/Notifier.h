#pragma once

#include "engine/due/Reminders.h"

#include <functional>

// Whatever shows a reminder to the user: the desktop's notifications, or a
// test's record of them.
namespace cashvane {

class Notifier {
public:
    // Told whether the reminder was shown. It may be told later, from the
    // event loop, or at once.
    using Answer = std::function<void(bool shown)>;

    virtual void notify(const Reminder& reminder, Answer answer) = 0;

protected:
    ~Notifier() = default;
};

} // namespace cashvane
