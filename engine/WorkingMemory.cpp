/*
 * Raises the C library's trim and mapping thresholds once, so memory freed by one pass stays for
 * the next.
 */
#include "WorkingMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cashvane {

void keepMemoryBetweenPasses()
{
#if defined(__GLIBC__)
    constexpr int kKeptFree = 64 * 1024 * 1024;
    constexpr int kLargestFromHeap = 16 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
#endif
}

} // namespace cashvane
