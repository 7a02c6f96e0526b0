#include "LayoutFont.h"

#include "engine/ProgramFace.h"

namespace cashvane {

QFont layoutFont()
{
    // Sized in pixels, so the text keeps its proportion to the pixel geometry
    // at any dots per inch.
    return programFace(10);
}

} // namespace cashvane
