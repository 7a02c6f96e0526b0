#pragma once

#include <time.h>

// Milliseconds on the monotonic clock: every time the probe takes or compares
// is on this one clock, so a change of the wall clock cannot bend a figure.
inline double nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}
