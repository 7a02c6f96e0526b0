/*
 * Finds a list by its key through an exact, case-sensitive walk over the names table.
 */
#include "ListKindNames.h"

namespace cashvane {

std::optional<ListKind> listKindOfKey(QStringView key)
{
    for (const ListKindNames& names : kListKindNames) {
        if (key == names.key)
            return names.list;
    }
    return std::nullopt;
}

} // namespace cashvane
