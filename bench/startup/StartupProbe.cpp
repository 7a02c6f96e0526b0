// startup-probe [--settle MS] TITLE CLOSER PROGRAM [ARGS...]
//
// Starts PROGRAM, waits for its top-level window titled TITLE to be mapped and
// viewable, closes it by running CLOSER WINDOW-ID (send-window-close), waits
// for the program to end and prints one line:
//
//   <milliseconds from exec to window shown> <peak resident set in KiB> <exit status>
//
// With --settle it also waits, before closing, until the window has settled:
// drawn on, and then nothing more drawn on it for MS milliseconds. The line
// then holds the time from exec to the last drawing before that quiet too:
//
//   <ms to window shown> <ms to window settled> <peak resident set in KiB> <exit status>
//
// The window is seen through the X server's own MapNotify event and the
// drawing through X Damage events, not by polling, so each time is exact to
// the event's delivery. The peak resident set is the kernel's high-water mark
// for the program (ru_maxrss from wait4); the program is started with
// posix_spawn, which shares this process's memory until exec, so none of the
// probe's own pages count.
#include "MonotonicClock.h"
#include "WindowWatch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kShowLimitMs = 60000.0;
constexpr double kExitLimitMs = 30000.0;

struct Arguments {
    std::optional<double> settleMs;
    std::string title;
    const char* closer = nullptr;
    char** program = nullptr; // PROGRAM and its arguments, ending in argv's null
};

std::optional<Arguments> parseArguments(int argc, char* argv[])
{
    Arguments arguments;
    int next = 1;
    if (next < argc && std::string(argv[next]) == "--settle") {
        if (next + 1 >= argc)
            return std::nullopt;
        char* end = nullptr;
        const double ms = std::strtod(argv[next + 1], &end);
        if (end == argv[next + 1] || *end != '\0' || !(ms > 0.0))
            return std::nullopt;
        arguments.settleMs = ms;
        next += 2;
    }
    if (argc - next < 3 || argv[next][0] == '\0')
        return std::nullopt;
    arguments.title = argv[next];
    arguments.closer = argv[next + 1];
    arguments.program = &argv[next + 2];
    return arguments;
}

// Looks without reaping, so that a program that ended early can still be
// collected like any other.
bool programRunning(pid_t pid)
{
    siginfo_t info {};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0
        && info.si_pid == 0;
}

// Presses the window's close button, as a user would, through CLOSER.
bool closeWindow(const char* closer, Window window)
{
    const std::string id = std::to_string(window);
    std::vector<char*> closeArgs { const_cast<char*>(closer), const_cast<char*>(id.c_str()),
        nullptr };
    pid_t closerPid = 0;
    int closerStatus = 1;
    return posix_spawn(&closerPid, closer, nullptr, nullptr, closeArgs.data(), environ) == 0
        && waitpid(closerPid, &closerStatus, 0) == closerPid && closerStatus == 0;
}

// Reaps the program; nullopt if it is still running after kExitLimitMs.
std::optional<int> waitForExit(pid_t pid, rusage& usage)
{
    const double deadline = nowMs() + kExitLimitMs;
    int status = 0;
    while (wait4(pid, &status, WNOHANG, &usage) != pid) {
        if (nowMs() > deadline)
            return std::nullopt;
        usleep(10000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int giveUp(pid_t pid, const std::string& why)
{
    std::fprintf(stderr, "startup-probe: %s\n", why.c_str());
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
}

std::string waitFailure(WindowWatch::End end, const std::string& what)
{
    if (end == WindowWatch::End::ProgramEnded)
        return "the program ended before " + what;
    return "gave up after " + std::to_string(static_cast<int>(kShowLimitMs / 1000.0))
        + " s from the start waiting until " + what;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: startup-probe [--settle MS] TITLE CLOSER PROGRAM [ARGS...]\n");
        return 2;
    }
    std::optional<WindowWatch> watch;
    try {
        watch.emplace(arguments->settleMs.has_value());
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "startup-probe: %s\n", error.what());
        return 2;
    }

    pid_t pid = 0;
    const double start = nowMs();
    if (posix_spawn(&pid, arguments->program[0], nullptr, nullptr, arguments->program, environ)
        != 0) {
        std::fprintf(stderr, "startup-probe: cannot start %s\n", arguments->program[0]);
        return 2;
    }
    const WindowWatch::Limits limits { [pid] { return programRunning(pid); },
        start + kShowLimitMs };

    const std::string shownWhat = "the window \"" + arguments->title + "\" was shown";
    if (const auto end = watch->waitForMap(arguments->title, limits);
        end != WindowWatch::End::Reached)
        return giveUp(pid, waitFailure(end, shownWhat));
    if (arguments->settleMs) {
        if (const auto end = watch->waitForStill(*arguments->settleMs, limits);
            end != WindowWatch::End::Reached)
            return giveUp(pid, waitFailure(end, "its window was drawn and then left still"));
    }

    if (!closeWindow(arguments->closer, watch->window()))
        return giveUp(pid, "could not press the close button");
    rusage usage {};
    const std::optional<int> exitStatus = waitForExit(pid, usage);
    if (!exitStatus)
        return giveUp(pid, "the program is still running 30 s after closing");

    std::printf("%.1f ", watch->mappedAt() - start);
    if (arguments->settleMs)
        std::printf("%.1f ", *watch->lastDrawnAt() - start);
    std::printf("%ld %d\n", usage.ru_maxrss, *exitStatus);
    return 0;
}
