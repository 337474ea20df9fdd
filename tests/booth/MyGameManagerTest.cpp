// The booth day manager as the game scene holds it: its designer data read from the real prefab, the date and
// its response, the day-end and next-entrant queries over a script, the blood splatters and the entrant
// object that goes with the booth section.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "booth/EntrantCreator.h"
#include "booth/MyGameManager.h"
#include "core/ISectionManager.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/assets/SceneRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "support/EngineFixture.h"

namespace vk::test {

// Hears the manager's date-changed response.
class DateProbe : public Component {
public:
    void OnDateChanged(GameObject* sender, Date date) {
        senders.push_back(sender);
        dates.push_back(date);
    }
    std::vector<GameObject*> senders;
    std::vector<Date> dates;
};

}  // namespace vk::test

namespace vk {
VK_TYPE_NO_FIELDS(test::DateProbe, Component);
VK_METHODS(test::DateProbe, OnDateChanged);
}  // namespace vk

namespace vk::test {
namespace {

class MyGameManagerTest : public EngineTest {
protected:
    MyGameManagerTest() { engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources"); }

    // The shipped manager under a booth built here, with a date probe and two blood splatters wired in.
    MyGameManager* BuildBooth() {
        const nlohmann::json booth = {
            {"$prefab", "Booth"},
            {"Root",
             {{"Name", "Booth"},
              {"Components", {{{"$type", "DateProbe"}}}},
              {"Children",
               {{{"$instance", "prefabs/booth/BoothDayManager"},
                 {"Overrides",
                  {{"#MyGameManager",
                    {{"_currentDateChangedEvent", {{{"$obj", "#DateProbe"}, {"Method", "OnDateChanged"}}}},
                     {"_bloodList", {{{"$obj", "Blood1"}}, {{"$obj", "Blood2"}}}}}}}}},
                {{"Name", "Blood1"}, {"Active", false}},
                {{"Name", "Blood2"}, {"Active", false}}}}}}};
        std::vector<std::string> errors;
        root = PrefabBuilder::BuildPrefab(booth, "memory", nullptr, &errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        return MyGameManager::GetInstance();
    }

    GameObject* root = nullptr;
};

TEST_F(MyGameManagerTest, OpeningTheBoothSectionOfTheGameSceneShowsOneManagerWithItsSharedValues) {
    std::vector<std::string> errors =
        SceneRegistry::BuildFile(VK_SOURCE_DIR "/resources/scenes/GameScene.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    ISectionManager* sections = ISectionManager::Find();
    ASSERT_NE(sections, nullptr);
    sections->ChangeSection(SectionType::MainSection);
    ASSERT_TRUE(engine.RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
    MyGameManager* manager = MyGameManager::GetInstance();
    EXPECT_EQ(FindObjectsByType<MyGameManager>().size(), 1u);
    EXPECT_NE(manager->gameObject().transform().parent(), nullptr);

    ASSERT_NE(manager->PassportVerificationData(), nullptr);
    EXPECT_EQ(manager->PassportVerificationData()->VerificationType, PassportVerificationType::None);
    EXPECT_EQ(manager->DayNumber(), 0);
    ASSERT_NE(manager->CasualDayContainers(), nullptr);
    EXPECT_EQ(manager->CasualDayContainersLength(), static_cast<int>(manager->CasualDayContainers()->size()));

    // Before any day has been set up nobody is at the booth and no script is running.
    EXPECT_FALSE(manager->CurrentEntrantAtOffice);
    EXPECT_EQ(manager->CurrentEntrantObj(), nullptr);
    EXPECT_EQ(manager->DayContainer(), nullptr);
    EXPECT_FALSE(manager->IsEntrantInfoAgainstTheRules());
    EXPECT_FALSE(manager->EricComesInFinalThisDay());
    EXPECT_FALSE(manager->HasTerroristAttak());
    EXPECT_FALSE(manager->IsNextEntrantSoldior());
}

TEST_F(MyGameManagerTest, SettingTheDateTellsTheWiredResponseWithTheManagersObject) {
    MyGameManager* manager = BuildBooth();
    ASSERT_NE(manager, nullptr);
    auto* probe = root->GetComponent<DateProbe>();
    manager->SetCurrentDate(Date(1984, 3, 4));
    EXPECT_EQ(manager->CurrentDate(), Date(1984, 3, 4));
    ASSERT_EQ(probe->dates.size(), 1u);
    EXPECT_EQ(probe->dates[0], Date(1984, 3, 4));
    EXPECT_EQ(probe->senders[0], &manager->gameObject());
}

TEST_F(MyGameManagerTest, TheEntrantAtTheBoothReturnsAfterHoursByTheDaysRule) {
    MyGameManager* manager = BuildBooth();
    ASSERT_NE(manager, nullptr);
    struct Case {
        WorkingTimeType rule;
        int minimum;
        int index;
        bool returns;
    };
    const Case cases[] = {
        {WorkingTimeType::Clock, 0, 0, true},
        {WorkingTimeType::Clock, 8, 3, true},
        {WorkingTimeType::AllEntrantsUpToPerson, 8, 5, false},
        {WorkingTimeType::AllEntrantsUpToPerson, 8, 8, true},
        {WorkingTimeType::AllEntrantsUpToPerson, 8, 9, true},
        {WorkingTimeType::EntrantCount, 0, 4, false},
    };
    DayContainer day;
    manager->SetDayContainer(&day);
    for (const Case& c : cases) {
        day.WorkingTimeType = c.rule;
        day._indexStartFrom0 = c.minimum;
        manager->SetCurrentEntrantIdx(c.index);
        EXPECT_EQ(manager->ShouldEntrantReturnAfterFinishingTime(), c.returns)
            << static_cast<int>(c.rule) << " minimum " << c.minimum << " index " << c.index;
    }
    day.EricComesInFinal = true;
    day._hasTerroristAttack = true;
    EXPECT_TRUE(manager->EricComesInFinalThisDay());
    EXPECT_TRUE(manager->HasTerroristAttak());
    manager->SetDayContainer(nullptr);
}

TEST_F(MyGameManagerTest, OnlyASoldierCreatorOnTheNextRowMakesTheNextEntrantASoldier) {
    MyGameManager* manager = BuildBooth();
    ASSERT_NE(manager, nullptr);
    EntrantCreator soldier;
    soldier._customApearanceType = CustomApearnceType::Soldier;
    EntrantCreator officer;
    officer._customApearanceType = CustomApearnceType::Officer;

    DayContainer day;
    day.List.resize(4);
    day.List[1].EntrantCreator.Reset(&soldier);
    day.List[3].EntrantCreator.Reset(&officer);
    manager->SetDayContainer(&day);

    const bool expected[] = {true, false, false, false};  // row 2 has no creator, row 3 is last
    for (int index = 0; index < 4; ++index) {
        manager->SetCurrentEntrantIdx(index);
        EXPECT_EQ(manager->IsNextEntrantSoldior(), expected[index]) << "index " << index;
    }
    manager->SetDayContainer(nullptr);
}

TEST_F(MyGameManagerTest, BloodShowsOnEverySplatterAndClosingTheBoothLeavesNobodyThere) {
    MyGameManager* manager = BuildBooth();
    ASSERT_NE(manager, nullptr);
    GameObject* blood1 = &root->transform().Find("Blood1")->gameObject();
    GameObject* blood2 = &root->transform().Find("Blood2")->gameObject();
    manager->ShowBlood();
    EXPECT_TRUE(blood1->activeSelf());
    EXPECT_TRUE(blood2->activeSelf());

    manager->CurrentEntrantAtOffice = true;
    manager->PapersPuted = true;
    manager->gameObject().SetActive(false);
    EXPECT_FALSE(manager->CurrentEntrantAtOffice);
    EXPECT_TRUE(manager->PapersPuted);  // the next day's set-up decides, not the closing
}

}  // namespace
}  // namespace vk::test
