#pragma once

// The two dispatch tables: a menu item id or a control id, and the command
// it runs. Ids not in a table do nothing.
namespace cashvane {

class WindowCommands;

void runMenuCommand(WindowCommands& commands, int id);
void runControlEvent(WindowCommands& commands, int id);

} // namespace cashvane
