#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "AllocationCount.h"

using namespace engine;

namespace {

TEST(Callback, EmptyFromNothingANullPointerOrAnEmptyFunction) {
    void (*none)() = nullptr;
    const Callback cases[] = {Callback(), Callback(nullptr), Callback(std::function<void()>()), Callback(none)};
    for (const Callback& c : cases) EXPECT_FALSE(c);
    Callback empty;
    EXPECT_THROW(empty(), std::bad_function_call);
}

// Small captures stay inside, large ones go to the heap; either way the call runs, moves
// carry the captures along, and each capture is let go of exactly once.
TEST(Callback, CapturesAreKeptMovedAndLetGoOfOnce) {
    auto token = std::make_shared<int>(0);
    std::array<char, 2 * Callback::kInlineSize> large{};
    {
        const long before = alloccount::Allocations();
        Callback small([token] { ++*token; });
        EXPECT_EQ(alloccount::Allocations() - before, 0);
        Callback big([token, large] { *token += 10 + large[0]; });
        EXPECT_EQ(alloccount::Allocations() - before, 1);
        EXPECT_EQ(token.use_count(), 3);

        Callback movedSmall = std::move(small);
        Callback movedBig = std::move(big);
        EXPECT_FALSE(small);
        EXPECT_FALSE(big);
        EXPECT_EQ(token.use_count(), 3);
        movedSmall();
        movedBig();
        EXPECT_EQ(*token, 11);

        movedSmall = std::move(movedBig);  // lets go of the small one's capture
        EXPECT_EQ(token.use_count(), 2);
        movedSmall();
        EXPECT_EQ(*token, 21);
        movedSmall = nullptr;
        EXPECT_EQ(token.use_count(), 1);
        Callback again([token] { ++*token; });
        again = std::move(again);  // to itself: keeps it
        EXPECT_TRUE(again);
    }
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
