#pragma once

#include "ui/dialogs/EntryWindow.h"

namespace cashvane::test {

// An entry window, and the menu item a case opens it with.
struct EntryWindowCase {
    const char* name;
    int menu;
    EntryWindow window;
};

} // namespace cashvane::test
