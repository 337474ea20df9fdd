// Asynchronous scene loads: the old scene goes, the persistent scene stays, a second load in flight is
// refused.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneRegistry.h"
#include "engine/object/SceneQuery.h"
#include "support/DataFixtures.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

// Starts scene loads and advances the engine by hand to check when the old objects go and the new
// ones appear. LoadSceneAsync returns an operation at once, and a valid load then needs engine
// steps: the first shows progress, the second makes the switch. The fixture's resource folder
// supplies the scenes Office and Hall.
class SceneLoadTest : public EngineTest {
protected:
    SceneLoadTest() { engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/tests/fixtures/resources"); }
};

TEST_F(SceneLoadTest, ALoadReplacesTheActiveSceneAndKeepsThePersistentOne) {
    // A Ref turns false once its object is destroyed, so it can be tested after the switch, where
    // a raw pointer would dangle.
    Ref<GameObject> old = GameObject::Create("Old");
    Ref<GameObject> kept = GameObject::Create("Kept");
    KeepAcrossScenes(*kept);
    auto op = engine.Scenes().LoadSceneAsync("Office");
    EXPECT_FALSE(op->IsDone());
    engine.Step();
    EXPECT_FALSE(op->IsDone());  // progress shows for at least one frame before the switch
    EXPECT_GT(op->Progress(), 0.f);
    EXPECT_TRUE(old);
    engine.Step();
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "Office");
    EXPECT_NE(GameObject::Find("Room"), nullptr);
    auto* clock = FindFirstObjectByType<TestClock>();
    ASSERT_NE(clock, nullptr);
    EXPECT_NE(clock->Lamp.Get(), nullptr);
    EXPECT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
}

TEST_F(SceneLoadTest, ASecondLoadInFlightIsRefusedWithAWarning) {
    auto first = engine.Scenes().LoadSceneAsync("Office");
    auto second = engine.Scenes().LoadSceneAsync("Hall");
    // The refused call hands back the operation already running, so a caller waiting on it is
    // waiting for Office, not Hall.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the load of 'Hall' is refused"));
    // One frame more than the two steps the load in the first test takes.
    engine.RunFrames(3);
    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "Office");
    EXPECT_EQ(GameObject::Find("Hall"), nullptr);
    EXPECT_EQ(FindObjectsByType<TestLamp>().size(), 1u);  // the room's lamp; the desk's knob is inactive
}

TEST_F(SceneLoadTest, AnUnknownSceneFailsAndLeavesTheActiveScene) {
    GameObject::Create("Stays");
    ExpectLogError unknown{"There is no scene named 'Nowhere'"};
    auto op = engine.Scenes().LoadSceneAsync("Nowhere");
    // An unknown name ends the operation inside the call, with no step needed, so IsDone alone
    // does not mean success; failed() must be asked too.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->failed());
    engine.RunFrames(2);
    EXPECT_NE(GameObject::Find("Stays"), nullptr);
    // The comparison depends on order, and it shows that the failed request added no name.
    EXPECT_EQ(SceneRegistry::Names(), (std::vector<std::string>{"Hall", "Office"}));
}

}  // namespace
}  // namespace vk::test
