#pragma once

#include <QFont>

// The font of the program's own windows. Their controls have fixed places,
// sizes and column widths, drawn for a desktop font of about 11 pixels; the
// usual Linux default is larger and cuts captions off. So the main window
// and the entry dialogs carry this font themselves, and every control on
// them takes it; Qt's own dialogs keep the desktop's font.
namespace cashvane {

QFont layoutFont();

} // namespace cashvane
