// The engine's range rules, which every probability in the game relies on, and seeding.

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"
#include "engine/base/Signal.h"

namespace vk {
namespace {

// Comparing whole sets checks two things at once: no value falls outside the range, and each one
// in it turns up. The fixed seed makes the draws the same on every run. A reversed range such as 9
// to 2 counts as empty and gives 9.
TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndEmptyRangeGivesMin) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
    std::set<int> negative;
    for (int i = 0; i < 500; ++i) negative.insert(Random::Range(-2, 1));
    EXPECT_EQ(negative, (std::set<int>{-2, -1, 0}));
}

// Unlike the integer form, the upper bound is allowed as a result.
TEST(RandomTest, FloatRangeStaysInsideBothBounds) {
    Random::InitState(3);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
    }
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

// The draw from the enum source sits between the second seeding and the compared draw; with shared
// state it would shift the sequence and change the result.
TEST(RandomTest, SameSeedGivesTheSameSequenceAndTheEnumSourceIsSeparate) {
    Random::InitState(42);
    int a = Random::Range(0, 1000000);
    Random::InitState(42);
    Random::EnumSource().NextU32();  // drawing from the enum source leaves the shared one alone
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(SignalTest, HandlerRemovingItselfDoesNotMakeTheNextOneMissTheRaise) {
    Signal<int> s;
    std::vector<int> calls;
    // Declared ahead of its handler, which captures it by reference to disconnect itself while
    // running.
    Connection first;
    first = s.Connect([&](int v) {
        calls.push_back(1);
        first.Disconnect();
    });
    auto second = s.Connect([&](int v) { calls.push_back(2 * v); });
    Connection added;
    auto third = s.Connect([&](int) {
        // The check lets the handler add just one more: in the second raise the connection still
        // stands, so 99 comes once.
        if (!added.Connected()) added = s.Connect([&](int) { calls.push_back(99); });
    });
    s.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 99}));  // a handler added during the raise is called in it
    calls.clear();
    s.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{2, 99}));
}

TEST(SignalTest, ConnectionDisconnectsWhenDestroyed) {
    Signal<> s;
    int n = 0;
    {
        // The connection has to be held in a variable; its lifetime is what keeps the handler
        // attached.
        auto c = s.Connect([&] { ++n; });
        s.Raise();
    }
    s.Raise();
    EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace vk
