#pragma once

#include "engine/ProgramFace.h"
#include "engine/WorkingMemory.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

// The main() of the window benchmarks: the windows drawn on the offscreen
// platform in the program's own face, as in the tests, then every benchmark
// registered, including those `registerMore` adds once the application
// exists.
namespace cashvane::bench {

inline int runOffscreenBenchmarks(
    int argc, char* argv[], const std::function<void()>& registerMore = {})
{
    keepMemoryBetweenPasses(); // as the program does
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir runtimeDir;
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 0);
    QApplication application(argc, argv);
    loadProgramFace();
    if (registerMore)
        registerMore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace cashvane::bench
