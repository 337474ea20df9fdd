// The soldiers on the square, from the outside view's prefab: how many stand each day, how many attack, the
// arresting soldier's walk to the office and back, the scripted soldier's and the boss's visits, and the
// attackers falling when a bomb goes off.

#include <gtest/gtest.h>

#include "booth/BaseEntrantController.h"
#include "engine/anim/Animator.h"
#include "story/Navigation.h"
#include "support/OutsideFixture.h"

namespace vk::test {
namespace {

using CommandCenterTest = OutsideTest;

TEST_F(CommandCenterTest, SoldierCountsAndAttackersFollowTheDayAndThePercentage) {
    const std::vector<MilitaryUnitInDay> rows = {{0, 4}, {10, 6}};
    EXPECT_EQ(SoldierCountOfDay(rows, 0), 4);
    EXPECT_EQ(SoldierCountOfDay(rows, 9), 4);  // 3 defenders and the arresting soldier
    EXPECT_EQ(SoldierCountOfDay(rows, 10), 6);
    EXPECT_EQ(SoldierCountOfDay(rows, 40), 6);
    EXPECT_EQ(SoldierCountOfDay({}, 3), 0);
    struct Case {
        int percentage, defenders, attackers;
    };
    for (const Case& c : {Case{50, 4, 2}, Case{50, 5, 2}, Case{50, 7, 4}, Case{100, 3, 3}, Case{0, 5, 0}})
        EXPECT_EQ(AttackerCount(c.percentage, c.defenders), c.attackers)
            << c.percentage << "% of " << c.defenders;
}

TEST_F(CommandCenterTest, TheDaysSoldiersTakeTheirPostsAndTheArresterFetchesFromTheOffice) {
    Build(12);  // the story's rows: 3 until day 10, then 5
    ASSERT_EQ(command->Defenders().size(), 4u);
    Navigation* arrester = command->ArrestingSoldier();
    ASSERT_NE(arrester, nullptr);
    engine.RunFrames(2);
    EXPECT_TRUE(arrester->IsMoving());
    RunUntil([&] { return !arrester->IsMoving(); });
    EXPECT_NEAR(arrester->transform().position().x, Point("ArrestPosition")->position().x, 0.1f);

    bool arrived = false;
    command->SoldierWalkToOffice([&] { arrived = true; });
    RunUntil([&] { return arrived; });
    EXPECT_NEAR(arrester->transform().position().x, Point("FromArrestToOffice/A2")->position().x, 0.1f);
    command->SoldierComeBackToArrestPointDelayed(4);
    engine.RunGameSeconds(3.9f);
    EXPECT_FALSE(arrester->IsMoving());
    engine.RunGameSeconds(0.2f);
    EXPECT_TRUE(arrester->IsMoving());
}

TEST_F(CommandCenterTest, AttackersWalkAtTheTargetAndFallWhenTheBombGoesOff) {
    Build(0, MainStoryName::Casual, true);  // casual rows: 2 defenders
    ASSERT_EQ(command->Defenders().size(), 2u);
    GameObject* target = GameObject::Create("Terrorist");
    target->transform().SetParent(outside->Root(), false);
    target->transform().SetPosition(Point("EntryOfficePoint")->position() + Vector3{-9, 0, 0});
    command->OnTerroristAttackStarted(nullptr, target);
    engine.RunFrames(5);
    for (const Ref<Navigation>& soldier : command->Defenders()) EXPECT_TRUE(soldier->IsMoving());
    command->OnBombExploded();
    for (const Ref<Navigation>& soldier : command->Defenders()) {
        const Vector3 at = soldier->transform().position();
        engine.RunFrames(5);
        EXPECT_EQ(soldier->transform().position(), at);  // stopped where the blast caught him
    }
}

TEST_F(CommandCenterTest, AScriptedSoldierAndTheBossComeToTheOfficeAndGoBack) {
    Build();
    struct Entered : IGameEventListener {
        int count = 0;
        void OnEventRaised() override { ++count; }
    } entered;
    auto* entering = dynamic_cast<GameEvent*>(engine.Assets().Load("data/booth/events/EntrantEntering"));
    entering->AddListener(&entered);
    RunUntil([&] { return window->DayOpeningDone(); });

    NextEntrantEventData soldier;
    soldier.EntrantData = std::make_shared<Entrant>();
    soldier.EntrantData->HasCustomApearance = true;
    soldier.EntrantData->CustomEntrantType = CustomApearnceType::Soldier;
    command->OnNextEntrant(nullptr, soldier);
    EXPECT_TRUE(window->IsOpen());
    RunUntil([&] { return entered.count == 1; });
    command->OnEntrantExited(nullptr,
                             {soldier.EntrantObj, soldier.EntrantData, soldier.BaseEntrantController});
    EXPECT_TRUE(command->ArrestingSoldier()->IsMoving());

    // An entrant with no custom look is not the command centre's.
    NextEntrantEventData plain;
    plain.EntrantData = std::make_shared<Entrant>();
    command->OnNextEntrant(nullptr, plain);
    engine.RunGameSeconds(5);
    EXPECT_EQ(entered.count, 1);
    entering->RemoveListener(&entered);
}

}  // namespace
}  // namespace vk::test
