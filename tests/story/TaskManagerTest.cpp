// The task manager over the game scene's task roots: the root of the mode, the tasks' state carried from
// one day's record to the next day (the derived records of the kinds with more state included), entries
// it cannot read, tasks unknown to a record, loads that must start fresh, and the lookups by kind.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameConfig.h"
#include "desk/ItemComponent.h"
#include "story/ArrestTask.h"
#include "story/DeterminePassportVerificationTask.h"
#include "story/GiveAdvertisementCardTask.h"
#include "story/GiveItemToPersonTask.h"
#include "story/PersonVerdictTask.h"
#include "support/ExpectLogError.h"
#include "support/TaskFixture.h"

namespace vk::test {
namespace {

// Fixture for the manager itself: tests save and load through it and compare what the tasks hold
// afterwards.
class TaskManagerTest : public TaskTest {
protected:
    // The manager's own store, so a test can read the saved text and put a damaged one in its
    // place before the next load.
    DatabaseSystem& Store() { return *tasks->_databaseSystem.Get(); }
};

TEST_F(TaskManagerTest, TheModesRootIsShownAndItsTasksCarryTheirStateToTheNextDay) {
    PlayStory(MainStoryName::TessuqeVirus);
    Task* first = AddTask("SaveTheScientist", 3, MainStoryName::TessuqeVirus);
    Task* second = AddTask("DenyTheLooter", 4, MainStoryName::TessuqeVirus);
    AddTask("OtherStory", 3);
    // Shown on purpose before the load, so the test sees that loading hides the root of the story
    // not being played.
    Root()->SetActive(true);

    tasks->Load(0, 0);
    EXPECT_TRUE(Root(MainStoryName::TessuqeVirus)->activeSelf());
    EXPECT_FALSE(Root()->activeSelf());
    ASSERT_EQ(tasks->GetTaskAll().size(), 2u);
    EXPECT_EQ(tasks->FindTask("OtherStory"), nullptr);

    // The record gets one finished task and one that is only active, so both states are seen to
    // survive the load.
    tasks->ActivateTask("SaveTheScientist", nullptr);
    first->SetDone(TaskStatus::Failure);
    tasks->ActivateTask("DenyTheLooter", nullptr);
    tasks->Save(1, 0);

    // Added between saving and loading, so the record has no entry under its name.
    Task* added = AddTask("Newcomer", 3, MainStoryName::TessuqeVirus);
    tasks->Load(1, 0);
    EXPECT_TRUE(first->Done());
    EXPECT_EQ(first->Status(), TaskStatus::Failure);
    EXPECT_TRUE(second->IsActive());
    EXPECT_FALSE(second->Done());
    // A task added after the record was made keeps its own fresh state.
    EXPECT_FALSE(added->Done());
    EXPECT_EQ(added->Status(), TaskStatus::None);
    // Looks at the day given to AddTask: the first and the new task have 3, the second has 4. They
    // come in the order they were added.
    EXPECT_EQ(tasks->GetTasksByDayNumber(3), (std::vector<Task*>{first, added}));
}

TEST_F(TaskManagerTest, TheDerivedRecordsComeBackAsTheirOwnKindsAndAnUnreadableEntryStaysFresh) {
    auto* cards = AddTask<GiveAdvertisementCardTask>("Cards");
    cards->_totalCount = 6;
    cards->_hasTargetSex = true;
    auto* handOver = AddTask<GiveItemToPersonTask>("HandOver");
    handOver->_list = {{MainStoryName::Ristova, "Anna", "Letter", false},
                       {MainStoryName::Ristova, "Boris", "Key", false}};
    Task* plain = AddTask("Plain");
    Task* broken = AddTask("Broken");
    tasks->Load(0, 0);

    tasks->ActivateTask("Cards", nullptr);
    tasks->ActivateTask("HandOver", nullptr);
    tasks->ActivateTask("Plain", nullptr);
    plain->SetDone(TaskStatus::Success);
    tasks->ActivateTask("Broken", nullptr);
    // Finished before saving, so that a fresh state after the load can be told from the saved one.
    broken->SetDone(TaskStatus::Success);
    BaseEntrantController* anna = Entrant("Anna");
    GameObject* letter = GameObject::Create("Letter");
    letter->AddComponent<ItemComponent>()->ItemName = "Letter";
    // One right hand-over out of two planned: the task stays active with a partly filled list,
    // which is the state the record must carry.
    handOver->DoTask(nullptr, {Ref<GameObject>(&anna->gameObject()), Ref<GameObject>(letter)});
    tasks->Save(2, 0);

    // The saved text names each record's kind; an entry of a kind no task saves is read as missing.
    nlohmann::json saved = nlohmann::json::parse(Store().Read(TaskManager::TasksKey, 2, 0));
    EXPECT_EQ(saved["Cards"]["$type"], "GiveAdvertisementCardTaskSaveData");
    EXPECT_EQ(saved["HandOver"]["$type"], "GiveItemToPersonTaskSaveData");
    EXPECT_EQ(saved["HandOver"]["CurrentList"]["$values"][0]["$type"], "GiveItemToPersonTaskWithStatusData");
    // Only the kind is changed and the rest of the entry stays as saved, so it is the kind that
    // makes the entry unreadable.
    saved["Broken"]["$type"] = "PlayerAssetSaveData";
    Store().Write(TaskManager::TasksKey, saved.dump(), 2, 0);

    ExpectLogError foreign{"is not a TaskSaveData"};
    tasks->Load(2, 0);
    EXPECT_TRUE(cards->IsActive());
    EXPECT_EQ(cards->CurrentCount(), 0);
    EXPECT_TRUE(handOver->IsActive());
    EXPECT_EQ(handOver->SubTaskDoneCount(), 1);
    EXPECT_EQ(handOver->SubTaskSuccessfulDoneCount(), 1);
    ASSERT_EQ(handOver->CurrentList().size(), 1u);
    EXPECT_EQ(handOver->CurrentList()[0].PersonTag, "Anna");
    EXPECT_EQ(handOver->CurrentList()[0].Status, TaskStatus::Success);
    // One bad entry does not spoil the others: tasks from the same record still get their state.
    EXPECT_EQ(plain->Status(), TaskStatus::Success);
    EXPECT_FALSE(broken->Done()) << "an entry that cannot be read leaves its task fresh";
    EXPECT_EQ(broken->Status(), TaskStatus::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));
}

TEST_F(TaskManagerTest, ADayWithoutARecordStartsFreshAfterAReplayLoadedALaterDay) {
    auto* handOver = AddTask<GiveItemToPersonTask>("HandOver");
    handOver->_list = {{MainStoryName::Ristova, "Anna", "Letter", false},
                       {MainStoryName::Ristova, "Boris", "Key", false}};
    Task* arrest = AddTask("Arrest", 1);
    tasks->Load(0, 0);
    tasks->ActivateTask("Arrest", nullptr);
    arrest->SetDone(TaskStatus::Success);
    tasks->ActivateTask("HandOver", nullptr);
    BaseEntrantController* anna = Entrant("Anna");
    GameObject* key = GameObject::Create("Key");
    key->AddComponent<ItemComponent>()->ItemName = "Key";
    // Anna is planned with the letter, so the key is a wrong hand-over. It counts as done all the
    // same, which gives the 1 below, and Boris's entry keeps the task open.
    handOver->DoTask(nullptr, {Ref<GameObject>(&anna->gameObject()), Ref<GameObject>(key)});
    tasks->Save(4, 0);

    // The calendar's replay popup for day 3 loads the record of day 4 ...
    tasks->Load(4, 0);
    EXPECT_EQ(arrest->Status(), TaskStatus::Success);
    EXPECT_EQ(handOver->SubTaskDoneCount(), 1);
    // ... and day 0 of another story line, which has no record, must not inherit it.
    tasks->Load(0, 1);
    EXPECT_FALSE(arrest->Done());
    EXPECT_EQ(arrest->Status(), TaskStatus::None);
    EXPECT_FALSE(handOver->IsActive());
    // The counts and the list belong to the derived kind, so resetting only the common status
    // would leave them behind.
    EXPECT_EQ(handOver->SubTaskDoneCount(), 0);
    EXPECT_TRUE(handOver->CurrentList().empty());
    EXPECT_TRUE(arrest->GetResultDescription(false).empty());
    // A record that is not JSON at all: logged, every task fresh.
    tasks->Load(4, 0);
    Store().Write(TaskManager::TasksKey, "{ not json", 5, 0);
    tasks->Load(5, 0);
    EXPECT_EQ(arrest->Status(), TaskStatus::None);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
}

TEST_F(TaskManagerTest, LookupsByKindTakeExactKindsOrDerivedOnes) {
    auto* arrest = AddTask<ArrestTask>("Arrest");
    auto* verdict = AddTask<DeterminePassportVerificationTask>("Verdict");
    auto* second = AddTask<ArrestTask>("SecondArrest");
    tasks->Load(0, 0);
    EXPECT_EQ(tasks->FindTask<ArrestTask>("Arrest"), arrest);
    // The name exists but its task is of another kind, so the lookup gives null, just as for an
    // unknown name.
    EXPECT_EQ(tasks->FindTask<ArrestTask>("Verdict"), nullptr);
    // A lookup by name accepts a derived kind, while FindTaskAll below takes exact kinds only: the
    // same base finds the verdict here and nothing there.
    EXPECT_EQ(tasks->FindTask<PersonVerdictTask>("Verdict"), verdict);
    EXPECT_EQ(tasks->FindTask<ArrestTask>("Nobody"), nullptr);
    EXPECT_EQ(tasks->FindTaskAll<ArrestTask>(), (std::vector<ArrestTask*>{arrest, second}));
    EXPECT_TRUE(tasks->FindTaskAll<PersonVerdictTask>().empty()) << "derived kinds are left out";
}

TEST_F(TaskManagerTest, AResultIsReportedToAnalyticsOutsideTestModeOnly) {
    Task* task = AddTask("T2");
    tasks->Load(0, 0);
    std::vector<TaskStatus> heard;
    // Notes every status the event carries and checks that the sender is the task itself.
    Connection c = task->TaskDoneEvent.Connect([&](Task* sender, const TaskDoneEventArgs& args) {
        EXPECT_EQ(sender, task);
        heard.push_back(args.Status);
    });
    tasks->ActivateTask("T2", nullptr);
    task->SetDone(TaskStatus::Success);
    EXPECT_EQ(heard, std::vector<TaskStatus>{TaskStatus::Success});
    ASSERT_EQ(analytics->values.size(), 1u);
    // The key is "Task" followed by the task's name, and a success is sent as 1.
    EXPECT_EQ(analytics->values[0], (std::pair<std::string, float>{"TaskT2", 1.0f}));
    GameConfig::GetInstance()->IsTestMode = true;
    task->SetDone(TaskStatus::Failure);
    // The configuration is one shared instance, so the flag is put back right after the call; left
    // on, it would carry into whatever runs next.
    GameConfig::GetInstance()->IsTestMode = false;
    EXPECT_EQ(analytics->values.size(), 1u);
    EXPECT_EQ(heard.size(), 2u) << "the listeners hear every result";
}

TEST_F(TaskManagerTest, CasualPlayUsesItsOwnRootAndAPlayerStoryHasNoTasks) {
    // The chosen section, not a story name, makes the load below take the casual root.
    holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
    GameObject* casual = tasks->TaskParentObj_Casual.Get();
    GameObject* go = GameObject::Create("CasualTask");
    // The manager looks for tasks under the root of the mode, so the object must hang there before
    // the load.
    go->transform().SetParent(&casual->transform());
    go->AddComponent<Task>()->_name = "CasualTask";
    tasks->Load(0, 99);
    EXPECT_TRUE(casual->activeSelf());
    EXPECT_NE(tasks->FindTask("CasualTask"), nullptr);

    holder->YourStorySceneData.TestMode = YourStorySceneData::TestingMode::OnlyOneDay;
    // A player's own story leaves the manager with an empty list: the casual task from the load
    // before can no longer be found.
    tasks->LoadStoryTasks("my story", 0, 200);
    EXPECT_TRUE(tasks->GetTaskAll().empty());
    EXPECT_EQ(tasks->FindTask("CasualTask"), nullptr);
}

}  // namespace
}  // namespace vk::test
