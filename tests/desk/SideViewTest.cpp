// The side window of the booth section: an entrant walks in to his face's x, turns and grows, fades out as
// his front look fades in; on leaving the cover darkens, he walks out to his side and only he is reported
// as exited; casual mode hurries the walk-out; the lamp never flickers during a visit; the profile figure
// follows the hair of his front look.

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

// The figure the real side-window data gives a front look of the group's body, then a head with these
// sprites in hierarchy order ("" a renderer without a sprite).
std::string FigureFor(SideViewController& side, GameEvent& entered, EntrantExitedGameEvent& exited,
                      EntrantAppearanceGroup group, const std::vector<std::string>& headSprites) {
    nlohmann::json head = nlohmann::json::array();
    for (const std::string& sprite : headSprites) {
        nlohmann::json renderer = {{"$type", "SpriteRenderer"}};
        if (!sprite.empty()) renderer["_sprite"] = {{"$ref", sprite}};
        head.push_back({{"Name", "part"}, {"Components", {renderer}}});
    }
    nlohmann::json doc = nlohmann::json::parse(R"({"$prefab": "Entrant", "Root": {"Name": "Entrant",
        "Components": [{"$type": "EntrantController"},
                       {"$type": "AppearanceEntrant", "_appearanceTransform": {"$obj": "Look"}}],
        "Children": [{"Name": "Look", "Children": [{"Name": "body", "Components": [{"$type": "SpriteRenderer",
            "_sprite": {"$ref": "sprites/bodies_male#body_male_jacket_brown"}}]}, {"Name": "head"}]}]}})");
    doc["Root"]["Children"][0]["Children"][1]["Children"] = head;
    std::vector<std::string> errors;
    GameObject* e = PrefabBuilder::BuildPrefab(doc, "hair test", nullptr, &errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    auto record = std::make_shared<Entrant>();
    record->AppearanceGroup = group;
    e->GetComponent<BaseEntrantController>()->Initialize(record, &entered, &exited, &side);
    side.Initialize(9.0f, e);
    const SideViewData* figure = side.ChooseFigure();
    return figure ? figure->Sprite : "none";
}

TEST_F(SideViewTest, TheFigureFollowsTheCatalogueHairOfTheFrontLook) {
    using G = EntrantAppearanceGroup;
    struct Case {
        G group;
        std::vector<std::string> head;
        std::string figure;
    };
    const std::string profile = "sprites/sideview#profile_";
    const std::vector<Case> cases{
        // A black-haired man of the light-skinned group keeps his group's figure.
        {G::YoungNormalMale,
         {"sprites/faces#head_oval_fair", "sprites/hair#hair_quiff_black"},
         profile + "3_0_idle"},
        {G::YoungNormalMale, {"sprites/hair#hair_side_blonde"}, profile + "3_1_idle"},
        // The dark-skinned group's two figures share its hairs by style.
        {G::YoungBlackMale, {"sprites/hair#hair_buzz_black"}, profile + "2_0_idle"},
        {G::YoungBlackMale, {"sprites/hair#hair_curly_black"}, profile + "2_1_idle"},
        {G::OldMale, {"sprites/hair#hair_short_white"}, profile + "5_1_idle"},
        {G::YoungFatMale, {"sprites/hair#hair_side_brown"}, profile + "4_1_idle"},
        {G::YoungFemale, {"sprites/hair#hair_bob_blonde"}, profile + "0_1_idle"},
        // The first hair in hierarchy order decides: the back of a wavy hairdo comes before its front.
        {G::OldFemale,
         {"sprites/hair#hair_wavy_back_white", "sprites/hair#hair_wavy_white"},
         profile + "1_0_idle"},
        {G::OldFemale, {"", "sprites/hair#hair_wavy_white"}, profile + "1_1_idle"},
        // A hat or a beard is no hair: bare of hair, the family's first figure.
        {G::OldMale, {"sprites/hair#hat_fedora", "sprites/hair#beard_full_white"}, profile + "3_0_idle"},
        {G::YoungFemale, {}, profile + "0_0_idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure + " for " + (c.head.empty() ? std::string("no hair") : c.head.back()));
        EXPECT_EQ(FigureFor(*side, entered, exited, c.group, c.head), c.figure);
    }
}

}  // namespace
}  // namespace vk::test
