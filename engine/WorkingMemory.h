#pragma once

// How the process keeps the memory a recalculation frees. Five years of the
// daily forecast hold a few megabytes of days and items, made afresh after
// every change. The C library hands freed memory back to the kernel once
// 128 KB lie free at the top of the heap, and the next pass then has every
// page faulted in and cleared again: measured on a full profile, that was 12
// of the 13.5 ms a five-year forecast took. The program and the command line
// call this once at start, before any pass.
namespace cashvane {

// Keeps up to 64 MB of freed memory for the next pass, and takes blocks of
// up to 16 MB from the heap rather than mapping each afresh. Does nothing
// where the C library has no such settings.
void keepMemoryBetweenPasses();

} // namespace cashvane
