#pragma once

#include <QString>

#include <cassert>
#include <concepts>
#include <optional>
#include <utility>
#include <variant>

// What the program's readers, writers and parsers hand back: a value, or the
// reason there is none. The reason is a line the caller can show as it
// stands or put into a message of its own; nothing that returns a Result
// shows anything itself.
//
// A failure that callers tell apart by kind (what was wrong with a file,
// which step of a write failed) carries a type of its own that holds the
// reason beside the kind. A Result<void> only succeeds or fails.
namespace cashvane {

struct Failure {
    QString reason;
};

template <typename F>
concept FailureWithReason = std::same_as<decltype(F::reason), QString>;

template <typename T, FailureWithReason F = Failure> class [[nodiscard]] Result {
public:
    Result(T value)
        : state_(std::in_place_index<kValue>, std::move(value))
    {
    }
    Result(F failure)
        : state_(std::in_place_index<kFailure>, std::move(failure))
    {
    }

    bool ok() const { return state_.index() == kValue; }

    // REQUIRES: ok(). In a build without asserts, std::get still throws
    // rather than hand out a value that is not there.
    const T& value() const&
    {
        assert(ok());
        return std::get<kValue>(state_);
    }
    T& value() &
    {
        assert(ok());
        return std::get<kValue>(state_);
    }
    T&& value() &&
    {
        assert(ok());
        return std::get<kValue>(std::move(state_));
    }

    // REQUIRES: !ok()
    const F& failure() const
    {
        assert(!ok());
        return std::get<kFailure>(state_);
    }
    const QString& reason() const { return failure().reason; }

private:
    static constexpr std::size_t kValue = 0;
    static constexpr std::size_t kFailure = 1;

    std::variant<T, F> state_;
};

template <FailureWithReason F> class [[nodiscard]] Result<void, F> {
public:
    Result() = default;
    Result(F failure)
        : failure_(std::move(failure))
    {
    }

    bool ok() const { return !failure_; }

    // REQUIRES: !ok()
    const F& failure() const
    {
        assert(!ok());
        return failure_.value();
    }
    const QString& reason() const { return failure().reason; }

private:
    std::optional<F> failure_;
};

} // namespace cashvane
