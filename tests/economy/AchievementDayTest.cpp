// Achievements at the end of a day in the real game scene: the day save judges the scene's rules on the
// finished day's counters and the earned one is in the preference file before the day's records are
// written, so a save broken after that step still keeps it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/PersistentData.h"
#include "core/Variables.h"
#include "economy/DataController.h"
#include "economy/PlayerAssetManager.h"
#include "engine/object/Transform.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "story/TaskManager.h"
#include "support/GameSceneTest.h"

namespace vk::test {
namespace {

// A task whose saved state fails, as a save interrupted after the achievements would.
class BrokenTask : public Task {
public:
    std::unique_ptr<TaskSaveData> GetPersistentData() const override {
        throw std::runtime_error("broken task cannot save");
    }
};

class AchievementDayTest : public GameSceneTest {
protected:
    void OpenDay(int day) {
        LoadGameScene();
        FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
        choice.SetChosenSection(FirstMenuChosenSection::MainStories);
        choice.MainStoryName = MainStoryName::Ristova;
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = 0;
        saver = DataController::GetInstance();
        ASSERT_NE(saver, nullptr);
        saver->LoadData();
        assets = PlayerAssetManager::GetInstance();
        ASSERT_NE(assets, nullptr);
    }
    void Verdicts(int day, int correct, int wrong) {
        for (int i = 0; i < correct; ++i) assets->IncreaseVerificationCount(day, true);
        for (int i = 0; i < wrong; ++i) assets->IncreaseVerificationCount(day, false);
    }
    // Whether the preference file on disk holds the achievement as earned.
    static bool OnDisk(const char* name) {
        auto prefs =
            nlohmann::json::parse(Files::ReadAllText(Preferences::FilePath()).value_or("{}"), nullptr, false);
        return prefs.dump().find(std::string("\"") + name + "\"") != std::string::npos;
    }

    DataController* saver = nullptr;
    PlayerAssetManager* assets = nullptr;
};

TEST_F(AchievementDayTest, TheDaySaveStoresAnEarnedAchievementBeforeTheDaysRecords) {
    OpenDay(2);
    // The shipped hard-work rule: from day index 2, at least 10 correct at 90 %.
    const DatabaseSystem* store = saver->_databaseSystem.Get();
    ASSERT_NE(store, nullptr);

    // The task step breaks after the achievements were judged: no record of day 3 is written...
    GameObject* broken = GameObject::Create("Broken");
    TaskManager* tasks = TaskManager::GetInstance();
    ASSERT_NE(tasks, nullptr);
    broken->transform().SetParent(&tasks->_storyTaskParents[0].TaskParentObj->transform());
    broken->AddComponent<BrokenTask>()->_name = "Broken";
    saver->LoadData();  // the task manager takes its tasks in when the day opens
    Verdicts(2, 10, 1);
    EXPECT_THROW(saver->SaveData(), std::runtime_error);
    EXPECT_FALSE(Files::ReadAllText(store->GetDayPath(3, 0)).has_value());
    // ...but the achievement is already in the preference file.
    EXPECT_EQ(Preferences::GetString("Achievement_HardWorking"), "true");
    EXPECT_TRUE(OnDisk("Achievement_HardWorking"));
    // The others did not hold on this day.
    EXPECT_FALSE(Preferences::HasKey("Achievement_SkilledPlayer"));

    GameObject::DestroyImmediate(broken);
    ASSERT_TRUE(saver->SaveData());
    EXPECT_TRUE(store->DayPart1IsFinished(3, 0));
}

}  // namespace
}  // namespace vk::test
