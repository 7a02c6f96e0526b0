/*
 * Tests Result, which holds either a value or a failure. ok() tells which, value() and reason()
 * read them, and failure() gives the whole failure object. The tests cover a text value never
 * being taken for a failure, a move-only value taken out of an rvalue Result, and assignment
 * switching between the two states. They also cover Result<void> and a failure type of its own
 * whose reason field reason() returns.
 */
#include "model/Result.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <memory>

namespace cashvane {
namespace {

// An odd n returns a Failure carrying the message; an even n converts n / 2 into a successful
// Result.
Result<int> half(int n)
{
    if (n % 2 != 0)
        return Failure { QStringLiteral("%1 is odd").arg(n) };
    return n / 2;
}

TEST(Result, HoldsTheValueOrTheReason)
{
    const Result<int> even = half(8);
    ASSERT_TRUE(even.ok());
    EXPECT_EQ(even.value(), 4);

    const Result<int> odd = half(7);
    ASSERT_FALSE(odd.ok());
    EXPECT_EQ(odd.reason(), "7 is odd");
}

// A text is a value like any other: only a Failure makes a failure, whatever
// the text says.
TEST(Result, ATextValueIsNeverTakenForAReason)
{
    const Result<QString> empty = QString();
    EXPECT_TRUE(empty.ok());
    const Result<QString> words = QStringLiteral("cannot read");
    ASSERT_TRUE(words.ok());
    EXPECT_EQ(words.value(), "cannot read");
    const Result<QString> refused = Failure { QStringLiteral("path") };
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.reason(), "path");
}

TEST(Result, AValueThatCanOnlyBeMovedIsHandedOver)
{
    // The Result is built from a move-only unique_ptr.
    Result<std::unique_ptr<int>> made = std::make_unique<int>(5);
    ASSERT_TRUE(made.ok());
    // The unique_ptr can only be moved out, so value() is called on the Result as an rvalue.
    const std::unique_ptr<int> taken = std::move(made).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

TEST(Result, ACopyKeepsWhatTheOriginalHeld)
{
    // Assignment replaces whatever was held: first a failure, then the value 3, then a failure
    // again.
    Result<int> copy = half(3);
    EXPECT_FALSE(copy.ok());
    copy = half(6);
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(copy.value(), 3);
    copy = half(5);
    ASSERT_FALSE(copy.ok());
    EXPECT_EQ(copy.reason(), "5 is odd");
}

TEST(Result, WithoutAValueItOnlySucceedsOrFails)
{
    const Result<void> done;
    EXPECT_TRUE(done.ok());
    const Result<void> failed = Failure { QStringLiteral("the disk is full") };
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.reason(), "the disk is full");
}

enum class Step { Open, Write };

// A failure type with its own step; reason() on a Result with this failure type returns the reason
// field, as the test below checks.
struct StepFailure {
    Step step = Step::Open;
    QString reason;
};

TEST(Result, AFailureOfItsOwnTypeKeepsWhatItCarries)
{
    const Result<QByteArray, StepFailure> read = StepFailure { Step::Write, "no space" };
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.failure().step, Step::Write);
    EXPECT_EQ(read.reason(), "no space");

    const Result<void, StepFailure> written = StepFailure { Step::Open, "denied" };
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.failure().step, Step::Open);
    EXPECT_EQ(written.reason(), "denied");
    // A default-constructed Result<void, StepFailure> counts as success.
    EXPECT_TRUE((Result<void, StepFailure> {}).ok());
}

} // namespace
} // namespace cashvane
