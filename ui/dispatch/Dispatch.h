#pragma once

// The two dispatch tables: a menu item id or a control id, and the command
// it runs. Ids not in a table do nothing.
namespace cashvane {

class Commands;

void runMenuCommand(Commands& commands, int id);
void runControlEvent(Commands& commands, int id);

} // namespace cashvane
