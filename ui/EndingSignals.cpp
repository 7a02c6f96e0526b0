/*
 * Routes the three ending signals through a nonblocking socket pair: the handler writes a byte to
 * one end, a QSocketNotifier on the other end wakes the event loop, and drain empties that end
 * before the handler connected through onSignal runs.
 */
#include "EndingSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace cashvane {

namespace {

constexpr int kEndingSignals[] = { SIGTERM, SIGINT, SIGHUP };

// The handler's end of the socket pair; -1 while no EndingSignals exists.
volatile sig_atomic_t writeEnd = -1;

extern "C" void noteSignal(int)
{
    // The write may set errno, and the code the signal interrupted could be reading it.
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a signal the loop has yet to read.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

EndingSignals::EndingSignals()
{
    // On failure no handler is installed and notifier_ stays null, so onSignal connects nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets_) != 0)
        return;
    ::fcntl(sockets_[0], F_SETFL, O_NONBLOCK);
    ::fcntl(sockets_[1], F_SETFL, O_NONBLOCK);
    writeEnd = sockets_[0];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    struct sigaction action { };
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
}

EndingSignals::~EndingSignals()
{
    struct sigaction action { };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals)
        ::sigaction(signal, &action, nullptr);
    writeEnd = -1;
    notifier_.reset();
    for (const int socket : sockets_) {
        if (socket >= 0)
            ::close(socket);
    }
}

void EndingSignals::drain()
{
    char bytes[64];
    // Nonblocking reads return -1 once the socket is empty instead of waiting.
    while (::read(sockets_[1], bytes, sizeof bytes) > 0) { }
}

} // namespace cashvane
