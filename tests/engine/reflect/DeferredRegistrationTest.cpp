#include "engine/reflect/DeferredRegistration.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

std::vector<int>& Ran() {
    static std::vector<int> ran;
    return ran;
}

// The static initialisers' queue ran before the tests; registrations queued later wait for the next lookup of
// either registry and run once each, oldest first, also when one of them asks a registry while they run.
TEST(DeferredRegistrationTest, QueuedRegistrationsRunOnceInOrderAtTheNextLookup) {
    Ran().clear();
    static detail::DeferredRegistration first([] {
        Ran().push_back(1);
        TypeRegistry::Instance();  // a registration asks its registry: the queue must not start again
    });
    static detail::DeferredRegistration second([] { Ran().push_back(2); });
    EXPECT_TRUE(Ran().empty());

    EnumRegistry::Instance();
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2}));

    static detail::DeferredRegistration third([] { Ran().push_back(3); });
    TypeRegistry::Instance();
    TypeRegistry::Instance();
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace vk
