// The task manager over the game scene's task roots: the root of the mode, the tasks' state carried from
// one day's record to the next day, tasks unknown to a record, and the tasks of a day's summary.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/PersistentData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Transform.h"
#include "story/TaskManager.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class TaskManagerTest : public EngineTest {
protected:
    TaskManagerTest() {
        AssetDatabase::Current().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
        holder = GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        tasks = AssetDatabase::Current()
                    .Load<Prefab>("prefabs/story/TaskManager")
                    ->Instantiate()
                    ->GetComponent<TaskManager>();
    }
    void PlayCasual() { holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual); }
    void PlayStory(MainStoryName story) {
        holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::MainStories);
        holder->FisrtsceneSceneData.MainStoryName = story;
    }
    Task* AddTask(GameObject* root, const std::string& name, int day) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&root->transform());
        Task* t = go->AddComponent<Task>();
        t->_name = name;
        t->_dayNumberTaskCompletedOn = day;
        return t;
    }

    PersistentData* holder = nullptr;
    TaskManager* tasks = nullptr;
};

TEST_F(TaskManagerTest, TheModesRootIsShownAndItsTasksCarryTheirStateToTheNextDay) {
    PlayStory(MainStoryName::TessuqeVirus);
    GameObject* virus = tasks->_storyTaskParents[1].TaskParentObj.Get();
    GameObject* ristova = tasks->_storyTaskParents[0].TaskParentObj.Get();
    Task* first = AddTask(virus, "SaveTheScientist", 3);
    Task* second = AddTask(virus, "DenyTheLooter", 4);
    AddTask(ristova, "OtherStory", 3);
    ristova->SetActive(true);

    tasks->Load(0, 0);
    EXPECT_TRUE(virus->activeSelf());
    EXPECT_FALSE(ristova->activeSelf());
    ASSERT_EQ(tasks->GetTaskAll().size(), 2u);
    EXPECT_EQ(tasks->FindTask("OtherStory"), nullptr);

    tasks->ActivateTask("SaveTheScientist", nullptr);
    first->SetDone(TaskStatus::Failure);
    tasks->ActivateTask("DenyTheLooter", nullptr);
    tasks->Save(1, 0);

    // A new day starts from fresh tasks; a task added after the record was made keeps its own state.
    first->SetPersistentData(TaskSaveData{});
    second->SetPersistentData(TaskSaveData{});
    Task* added = AddTask(virus, "Newcomer", 3);
    tasks->Load(1, 0);
    EXPECT_TRUE(first->Done());
    EXPECT_EQ(first->Status(), TaskStatus::Failure);
    EXPECT_TRUE(second->IsActive());
    EXPECT_FALSE(second->Done());
    EXPECT_FALSE(added->Done());
    EXPECT_EQ(added->Status(), TaskStatus::None);

    std::vector<Task*> dayThree = tasks->GetTasksByDayNumber(3);
    EXPECT_EQ(dayThree, (std::vector<Task*>{first, added}));
}

TEST_F(TaskManagerTest, CasualPlayUsesItsOwnRootAndAPlayerStoryHasNoTasks) {
    PlayCasual();
    GameObject* casual = tasks->TaskParentObj_Casual.Get();
    AddTask(casual, "CasualTask", 0);
    tasks->Load(0, 99);
    EXPECT_TRUE(casual->activeSelf());
    EXPECT_NE(tasks->FindTask("CasualTask"), nullptr);

    holder->YourStorySceneData.TestMode = YourStorySceneData::TestingMode::OnlyOneDay;
    tasks->LoadStoryTasks("my story", 0, 200);
    EXPECT_TRUE(tasks->GetTaskAll().empty());
    EXPECT_EQ(tasks->FindTask("CasualTask"), nullptr);
}

}  // namespace
}  // namespace vk::test
