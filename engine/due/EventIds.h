#pragma once

#include "engine/due/DueDates.h"

#include <QString>

#include <vector>

// The UID of each entry's event in a calendar file, the same in every export
// of the same entry, so that a calendar that imports the file again updates
// the event instead of adding a second one.
//
// An entry is known by its list, name, rhythm and start date. Its amount and
// account are left out, as they are what an edit most often changes; so is
// its record number, which every removal of an earlier record shifts. Two
// entries alike in all four are told apart by their order among themselves.
namespace cashvane {

// One UID per plan entry, in the plan's order: "<32 hex digits>@cashvane".
std::vector<QString> eventUids(const DuePlan& plan);

} // namespace cashvane
