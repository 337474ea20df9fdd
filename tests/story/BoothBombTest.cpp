// The bomb an entrant brings into the booth: 3 s after he has entered it goes off, unless the player took it
// from him: the booth's blood shows, the view shakes and the behaviour reports its end; with the bomb taken
// nothing happens at all.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "booth/MyGameManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "papers/IBaseCondition.h"
#include "story/AfterEntrantCanReceiveBombCustomBehaviour.h"
#include "support/EngineFixture.h"

namespace vk::test {

// Whether the player took the bomb, as the day's condition would answer.
class BombTaken : public IBaseCondition {
public:
    bool taken = false;
    bool IsTrue() override { return taken; }
    // The answer is the same for whichever entrant is set, so the test alone decides it through
    // `taken`.
    void SetEntrant(const Entrant*) override {}
};

// Sits on the prefab's root as the target of the carrier's finished event, which reaches it by
// method name from the prefab data.
class BehaviourProbe : public Component {
public:
    void Finished() { ++finished; }
    // A count rather than a flag, so that a second report of the same end would fail the test.
    int finished = 0;
};

}  // namespace vk::test

namespace vk {
// The prefab data names this component and its method as strings, so both have to be registered
// here before they can be resolved.
VK_TYPE_NO_FIELDS(test::BehaviourProbe, Component);
VK_METHODS(test::BehaviourProbe, Finished);
}  // namespace vk

namespace vk::test {
namespace {

class BoothBombTest : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    BoothBombTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        // The asset database takes ownership and `condition` only points into it. The path must
        // match the "$ref" in the prefab, so this comes before Build().
        condition = &engine.Assets().Add(std::make_unique<BombTaken>(), "test/BombTaken");
    }
    void Build() {
        // The blood starts inactive and is handed to the manager through an override of
        // `_bloodList`, so its active state shows whether the bomb went off.
        const nlohmann::json booth = {
            {"$prefab", "Booth"},
            {"Root",
             {{"Name", "Booth"},
              {"Components", {{{"$type", "BehaviourProbe"}}}},
              {"Children",
               {{{"$instance", "prefabs/booth/BoothDayManager"},
                 {"Overrides", {{"#MyGameManager", {{"_bloodList", {{{"$obj", "Blood"}}}}}}}}},
                {{"Name", "Blood"}, {"Active", false}},
                {{"Name", "Camera"}, {"Tag", "MainCamera"}, {"Components", {{{"$type", "Camera"}}}}},
                {{"Name", "Carrier"},
                 {"Components",
                  {{{"$type", "AfterEntrantCanReceiveBombCustomBehaviour"},
                    {"_receivedBombCondition", {{"$ref", "test/BombTaken"}}},
                    {"_behaviourFinishedEvent",
                     {{{"$obj", "#BehaviourProbe"}, {"Method", "Finished"}}}}}}}}}}}}};
        std::vector<std::string> errors;
        root = PrefabBuilder::BuildPrefab(booth, "memory", nullptr, &errors);
        // Fatal assertions need a function returning void, so this cannot move into the
        // constructor. The message is evaluated only on failure, when `errors` has a first entry.
        ASSERT_TRUE(errors.empty()) << errors.front();
        probe = root->GetComponent<BehaviourProbe>();
        behaviour = root->GetComponentInChildren<AfterEntrantCanReceiveBombCustomBehaviour>();
        blood = &root->transform().Find("Blood")->gameObject();
        camera = &root->transform().Find("Camera")->gameObject();
        ASSERT_TRUE(probe && behaviour && MyGameManager::GetInstance());
    }

    BombTaken* condition = nullptr;
    GameObject* root = nullptr;
    BehaviourProbe* probe = nullptr;
    AfterEntrantCanReceiveBombCustomBehaviour* behaviour = nullptr;
    GameObject* blood = nullptr;
    GameObject* camera = nullptr;
};

TEST_P(BoothBombTest, TheBombGoesOffThreeSecondsAfterHisEnteringUnlessItWasTaken) {
    const bool taken = GetParam();
    // Set before the behaviour starts, so the result does not depend on when it asks the
    // condition.
    condition->taken = taken;
    Build();
    behaviour->StartBehaviour();
    // The two runs bracket the 3 s delay: nothing may have happened at 2.9 s, and the outcome must
    // be there at 3.1 s.
    engine.RunGameSeconds(2.9f);
    EXPECT_FALSE(blood->activeSelf());
    EXPECT_EQ(probe->finished, 0);
    engine.RunGameSeconds(0.2f);
    EXPECT_EQ(blood->activeSelf(), !taken);
    EXPECT_EQ(probe->finished, taken ? 0 : 1);
    if (!taken) {
        engine.RunFrames(5);
        const Vector3 p = camera->transform().localPosition();
        // Absolute values keep opposite offsets from cancelling: x = 0.02 and y = -0.02 give 0.04,
        // not 0.
        EXPECT_GT(std::abs(p.x) + std::abs(p.y), 1e-3);  // the view shakes
        engine.RunGameSeconds(1.2f);
        // More than 1.3 s after the blast the camera must be exactly back at the origin, not
        // merely near it.
        EXPECT_EQ(camera->transform().localPosition(), Vector3{});
    }
}

// Bool() yields false and true, so the test runs once with the bomb left and once with it taken.
INSTANTIATE_TEST_SUITE_P(BombTakenOrNot, BoothBombTest, ::testing::Bool());

}  // namespace
}  // namespace vk::test
