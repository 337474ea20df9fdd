// Without a chat engine in the scene a booth caller's conversation counts as finished at once (interrupted),
// so no visit waits for ever.

#include <gtest/gtest.h>

#include "contracts/IConversationSystem.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using ConversationSeamTest = EngineTest;

TEST_F(ConversationSeamTest, WithoutAChatEngineEveryConversationFinishesAtOnceInterrupted) {
    std::vector<int> finished;
    IConversationSystem::PlayOrFinish(ConversationType::RequestDocuments,
                                      [&](bool interrupted) { finished.push_back(interrupted ? 1 : 0); });
    IConversationSystem::PlayOrFinish(nullptr, ConversationType::ApprovedFirst,
                                      [&](bool interrupted) { finished.push_back(interrupted ? 1 : 0); });
    IConversationSystem::PlayOrFinish(ConversationType::Arrest);  // no callback: nothing to call
    EXPECT_EQ(finished, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace vk::test
