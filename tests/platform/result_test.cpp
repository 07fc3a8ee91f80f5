/*
 * Checks that a Result holds either a value or a failure message, that Done reports success or a
 * message, and that a move-only value can be taken out.
 */
#include "platform/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

platform::Result<int> half(int n) {
    if (n % 2 != 0) return platform::Failure{std::to_string(n) + " is odd"};
    return n / 2;
}

}  // namespace

TEST(Result, HoldsEitherTheValueOrTheReason) {
    const auto even = half(8);
    ASSERT_TRUE(even.ok());
    EXPECT_EQ(*even, 4);
    const auto odd = half(7);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.message(), "7 is odd");

    const platform::Done fine = platform::done();
    EXPECT_TRUE(fine.ok());
    const platform::Done failed = platform::Failure{"Cannot write /x"};
    EXPECT_EQ(failed.message(), "Cannot write /x");

    // A value that can only be moved is handed on.
    platform::Result<std::unique_ptr<int>> owned = std::make_unique<int>(3);
    // value() on the moved-from Result hands over the pointer, which a copy could not do with a
    // unique_ptr.
    const std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 3);
}
