// The side window of the booth section: an entrant walks in to his face's x, turns and grows, fades out as
// his front look fades in; on leaving the cover darkens, he walks out to his side and only he is reported
// as exited; casual mode hurries the walk-out; the lamp never flickers during a visit.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "booth/AppearanceEntrant.h"
#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "desk/SideViewController.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "papers/Entrant.h"
#include "support/ModeFixtures.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

class Exits : public IGameEventListenerT<EntrantExitedEventData> {
public:
    void OnEventRaised(GameObject*, EntrantExitedEventData& data) override {
        left.push_back(data.EntrantObj.Get());
    }
    std::vector<GameObject*> left;
};

class Counter : public IGameEventListener {
public:
    void OnEventRaised() override { ++count; }
    int count = 0;
};

class SideViewTest : public RulesTest {
protected:
    SideViewTest() { SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources"); }
    void SetUp() override {
        ChooseCasual(true);
        booth = engine.Assets().Load<Prefab>("prefabs/sections/MainSection")->Instantiate();
        side = booth->transform().Find("SideView/Figure")->gameObject().GetComponent<SideViewController>();
        ASSERT_NE(side, nullptr);
        exited.Raise(nullptr, {});  // no listener yet: nothing happens
        exited.AddListener(&exits);
        entered.AddListener(&enteredCount);
    }
    void TearDown() override {
        exited.RemoveListener(&exits);
        entered.RemoveListener(&enteredCount);
        Time::SetTimeScale(1);
    }
    // An entrant whose look's face sits at `faceX`.
    GameObject* MakeEntrant(float faceX) {
        nlohmann::json doc = nlohmann::json::parse(R"({"$prefab": "Entrant", "Root": {"Name": "Entrant",
            "Components": [{"$type": "EntrantController"},
                           {"$type": "AppearanceEntrant", "_appearanceTransform": {"$obj": "Look"}}],
            "Children": [{"Name": "Look", "Children": [{"Name": "body"}, {"Name": "head", "Children": [
                {"Name": "Face_front", "Transform": {"Position": [0, 6, 0]}}]}]}]}})");
        doc["Root"]["Children"][0]["Children"][1]["Children"][0]["Transform"]["Position"][0] = faceX;
        std::vector<std::string> errors;
        GameObject* e = PrefabBuilder::BuildPrefab(doc, "entrant test", nullptr, &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        auto* controller = e->GetComponent<BaseEntrantController>();
        auto record = std::make_shared<Entrant>();
        record->AppearanceGroup = EntrantAppearanceGroup::YoungFemale;
        controller->Initialize(record, &entered, &exited, side);
        return e;
    }
    SpriteRenderer& Renderer(const std::string& path) const {
        return *booth->transform().Find("SideView/" + path)->gameObject().GetComponent<SpriteRenderer>();
    }

    GameObject* booth = nullptr;
    SideViewController* side = nullptr;
    EntrantExitedGameEvent exited;
    GameEvent entered;
    Exits exits;
    Counter enteredCount;
};

TEST_F(SideViewTest, AnEntrantWalksInAndOutAndOnlyHeIsReportedAsExited) {
    GameObject* entrant = MakeEntrant(4.8f);
    side->Initialize(9.0f, entrant);
    side->OnEntrantEntering();
    EXPECT_FALSE(side->LampBlinkingAllowed());
    EXPECT_EQ(Renderer("Figure/BodyAndHead").sprite()->reference, "sprites/sideview#profile_0_0_idle");
    engine.RunGameSeconds(1.45);
    EXPECT_NEAR(side->transform().position().x, 4.8f, 0.01f);
    engine.RunGameSeconds(1.25 + 0.7);
    EXPECT_NEAR(Renderer("Figure/BodyAndHead").color().a, 0, 0.01f);
    EXPECT_NEAR(Renderer("Lamp").color().a, 1, 0.01f);
    EXPECT_FALSE(Renderer("Darkness").gameObject().activeSelf());
    EXPECT_TRUE(engine.RunUntil([&] { return enteredCount.count > 0; }, 120));  // his front look came in

    side->ShowBlackDarkness();
    side->ShowSideViewForExit(true, nullptr, 1);
    engine.RunGameSeconds(0.7);
    EXPECT_TRUE(Renderer("Darkness").gameObject().activeSelf());
    EXPECT_NEAR(Renderer("Darkness").color().a, 1, 0.01f);
    EXPECT_NEAR(Renderer("Figure/BodyAndHead").color().a, 1, 0.01f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 5);  // casual days hurry the walk-out
    EXPECT_TRUE(exits.left.empty());
    engine.RunUntil([&] { return !exits.left.empty(); }, 600);
    ASSERT_EQ(exits.left.size(), 1u);
    EXPECT_EQ(exits.left[0], entrant);
    EXPECT_TRUE(side->LampBlinkingAllowed());
    EXPECT_NEAR(side->transform().localPosition().x, SideViewController::OffLeftX, 0.01f);
}

TEST_F(SideViewTest, ANewWalkInEndsTheLastWalkOutWithoutParkingTheNewFigure) {
    GameObject* first = MakeEntrant(4.8f);
    side->Initialize(9.0f, first);
    side->OnEntrantEntering();
    engine.RunGameSeconds(3.5);
    side->ShowSideViewForExit(false, nullptr, 0);
    engine.RunGameSeconds(0.3);  // still walking out

    GameObject* second = MakeEntrant(3.9f);
    side->Initialize(9.0f, second);
    side->OnEntrantEntering();
    ASSERT_EQ(exits.left.size(), 1u);
    EXPECT_EQ(exits.left[0], first);
    engine.RunGameSeconds(1.45);
    EXPECT_NEAR(side->transform().position().x, 3.9f, 0.01f);  // not parked by the first one's late steps
    engine.RunGameSeconds(5);
    EXPECT_EQ(exits.left.size(), 1u);
}

TEST_F(SideViewTest, WithoutAFaceTheWalkEndsAtTheDefaultPlace) {
    nlohmann::json doc = nlohmann::json::parse(R"({"$prefab": "Plain", "Root": {"Name": "Plain",
        "Components": [{"$type": "AppearanceEntrant", "_appearanceTransform": {"$obj": "Look"}}],
        "Children": [{"Name": "Look", "Children": [{"Name": "hat"}]}]}})");
    std::vector<std::string> errors;
    GameObject* plain = PrefabBuilder::BuildPrefab(doc, "look test", nullptr, &errors);
    ASSERT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(SideViewController::FacePositionX(*plain->GetComponent<AppearanceEntrant>(), false),
                    SideViewController::DefaultFaceX);
}

}  // namespace
}  // namespace vk::test
