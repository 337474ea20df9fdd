// The inspector struck in the middle of a casual booth day in the real game scene: confused (the screen
// blurs behind a blink, panel and gun are taken away, a soldier comes, the day ends, the wife's health is
// gone) and poisoned (the rules go wrong from the next entrant, the gun is taken away); switched off early,
// nothing more happens and the gun and the rules come back.

#include <gtest/gtest.h>

#include "booth/ArrestSystem.h"
#include "core/SceneService.h"
#include "desk/DailyRegulationSystem.h"
#include "papers/FamilyMemberType.h"
#include "shell/effects/ConfusingNewsEffect.h"
#include "shell/effects/FastBlurEffect.h"
#include "shell/effects/PostProcessingController.h"
#include "story/PlayerConfusedResponse.h"
#include "story/PlayerPoisonedResponse.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

class StoryResponsesTest : public BoothDayTest {
protected:
    void SetUp() override {
        OpenCasualBooth(1);
        auto roots = BuildRoots(R"([{"Name": "StoryMoment", "Components": [
            {"$type": "ConfusingNewsEffect", "_delayTime": 0},
            {"$type": "PlayerConfusedResponse", "_finishAfterSeconds": 10, "_soldierComesAfterSeconds": 4,
             "_confusedEffect": {"$obj": "#ConfusingNewsEffect"}},
            {"$type": "PlayerPoisonedResponse", "_poisonedEffect": {"$obj": "#ConfusingNewsEffect"}}]}])");
        ASSERT_EQ(roots.size(), 1u);
        moment = roots[0];
        confused = moment->GetComponent<PlayerConfusedResponse>();
        poisoned = moment->GetComponent<PlayerPoisonedResponse>();
        confused->_weapon = weapon;
        poisoned->_weapon = weapon;
        auto* effects = camera->GetComponent<PostProcessingController>();
        ASSERT_NE(effects, nullptr);
        blur = effects->GetFirstEffect<FastBlurEffect>();
        ASSERT_NE(blur, nullptr);
        arrest = ArrestSystem::GetInstance();
        ASSERT_NE(arrest, nullptr);
        arrests = arrest->EntrantArrestingEvent.Connect([this](Object*, const EventArgs&) { ++arrested; });
        ASSERT_TRUE(weapon->CanFire());
    }

    GameObject* moment = nullptr;
    PlayerConfusedResponse* confused = nullptr;
    PlayerPoisonedResponse* poisoned = nullptr;
    FastBlurEffect* blur = nullptr;
    ArrestSystem* arrest = nullptr;
    Connection arrests;
    int arrested = 0;
};

TEST_F(StoryResponsesTest, ConfusionBringsTheSoldierAfterFourSecondsAndTheResultAfterTen) {
    CallTheNextEntrant();
    IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    ASSERT_GT(assets->GetFamilyMemberSicknessCapacity(FamilyMemberType::Wife), 0);
    confused->OnPlayerConfused();
    EXPECT_FALSE(panel->CanShow());
    EXPECT_FALSE(weapon->CanFire());
    EXPECT_EQ(assets->GetFamilyMemberSicknessCapacity(FamilyMemberType::Wife), 0);
    engine.RunGameSeconds(1);
    EXPECT_TRUE(blur->IsEnabled());

    engine.RunGameSeconds(2.9);
    EXPECT_EQ(arrested, 0);
    engine.RunGameSeconds(0.2);
    EXPECT_EQ(arrested, 1);
    EXPECT_EQ(Current(), SectionType::MainSection);
    engine.RunGameSeconds(6);
    EXPECT_TRUE(engine.RunUntil([&] { return Current() == SectionType::ResultSection; }, 120))
        << "the confused day never ends";
}

TEST_F(StoryResponsesTest, ConfusionSwitchedOffEarlyEndsNothingAndGivesTheGunBack) {
    confused->OnPlayerConfused();
    engine.RunGameSeconds(2);
    confused->SetEnabled(false);
    EXPECT_TRUE(weapon->CanFire());
    EXPECT_FALSE(blur->IsEnabled());
    EXPECT_FALSE(panel->CanShow());  // the panel is not given back by the moment
    engine.RunGameSeconds(12);
    EXPECT_EQ(arrested, 0);
    EXPECT_EQ(Current(), SectionType::MainSection);
}

TEST_F(StoryResponsesTest, PoisoningTurnsTheRulesWrongUntilTheMomentGoes) {
    auto* rules = dynamic_cast<DailyRegulationSystem*>(manager->DayContainer()->DailyRegulationSystem.Get());
    ASSERT_NE(rules, nullptr);
    poisoned->_regulationSystem = rules;
    ASSERT_TRUE(rules->OldWorksCorrectly());
    poisoned->OnPlayerPoisoned();
    EXPECT_FALSE(rules->OldWorksCorrectly());
    EXPECT_FALSE(weapon->CanFire());
    engine.RunGameSeconds(1);
    EXPECT_TRUE(blur->IsEnabled());
    poisoned->SetEnabled(false);
    EXPECT_TRUE(rules->OldWorksCorrectly());
    EXPECT_TRUE(weapon->CanFire());
    EXPECT_FALSE(blur->IsEnabled());
}

}  // namespace
}  // namespace vk::test
