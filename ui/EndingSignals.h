#pragma once

#include <QSocketNotifier>

#include <memory>

// SIGTERM, SIGINT and SIGHUP, the ways a system or a terminal asks a program
// to end, turned into an ordinary event of the program's loop. A signal
// handler may do next to nothing safely, so it only writes a byte into one
// end of a socket pair; a QSocketNotifier on the other end hands the
// signal's arrival to the loop, where the program ends as it always does.
// One object at a time may exist.
namespace cashvane {

class EndingSignals {
public:
    EndingSignals();
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // Calls `handler` in the loop, with `context`'s lifetime, each time one
    // of the signals arrives.
    template <typename Handler> void onSignal(QObject* context, Handler handler)
    {
        if (!notifier_)
            return;
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, context, [this, handler] {
            drain();
            handler();
        });
    }

private:
    void drain();

    int sockets_[2] = { -1, -1 };
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace cashvane
