// The day save and load with the game scene's prefabs: the records a day end writes for the next day, what
// opening a day reads, and a save interrupted at any point (a fault in a step, a failed replace, the process
// killed) leaving the next day's file either as it was or wholly new.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "core/Variables.h"
#include "economy/DataController.h"
#include "engine/object/Transform.h"
#include "engine/platform/Files.h"
#include "engine/reflect/JsonConverter.h"
#include "story/TaskManager.h"
#include "support/EconomyFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

// A task whose saved state can be made to fail, as a broken task kind would.
class ProbeTask : public Task {
public:
    std::unique_ptr<TaskSaveData> GetPersistentData() const override {
        if (failOnSave) throw std::runtime_error("probe task cannot save");
        return Task::GetPersistentData();
    }
    bool failOnSave = false;
};

class DataControllerTest : public EconomyTest {
protected:
    DataControllerTest() {
        PlayStory(MainStoryName::Ristova);
        assets = MakeAssets();
        tasks = Instantiate("prefabs/story/TaskManager")->GetComponent<TaskManager>();
        GameObject* probe = GameObject::Create("Probe");
        probe->transform().SetParent(&tasks->_storyTaskParents[0].TaskParentObj->transform());
        task = probe->AddComponent<ProbeTask>();
        task->_name = "Probe";
        controller = Instantiate("prefabs/economy/DayData")->GetComponent<DataController>();
        store = controller->_databaseSystem.Get();
        SetDay(0, 2);
    }
    ~DataControllerTest() override { Files::SimulateRenameFailure(false); }

    void SetDay(int day, int line) {
        controller->_dayNumber->Value = day;
        controller->_currentStoryLineIdx->Value = line;
    }
    // A played day 0: a verdict, the money committed at sleep and the probe task done.
    void PlayDayZero(int money, bool taskDone) {
        SetDay(0, 2);
        controller->LoadData();
        assets->IncreaseVerificationCount(0, true);
        assets->SetCurrentMoney(money);
        if (taskDone) task->SetDone(TaskStatus::Success);
    }
    std::string NextDayFile() { return Files::ReadAllText(store->GetDayPath(1, 2)).value_or("<none>"); }

    PlayerAssetManager* assets = nullptr;
    TaskManager* tasks = nullptr;
    ProbeTask* task = nullptr;
    DataController* controller = nullptr;
    const DatabaseSystem* store = nullptr;
};

TEST_F(DataControllerTest, FinishingADayWritesTheNextDaysRecordsAndOpeningItReadsThemBack) {
    PlayDayZero(65, true);
    ASSERT_TRUE(controller->SaveData());
    auto file = nlohmann::json::parse(NextDayFile());
    for (const char* key : {"PlayerAssetKey", "DayPartFinished", "Tasks"})
        EXPECT_TRUE(file.contains(key)) << key;
    EXPECT_EQ(store->GetDayPath(1, 2), (dataDir / "Ristova_day1_sl2.txt").string());
    EXPECT_TRUE(store->DayPart1IsFinished(1, 2));

    // The next morning: a fresh task state and fresh assets are restored from day 1's records.
    task->SetPersistentData(TaskSaveData{});
    assets->InitData();
    SetDay(1, 2);
    controller->LoadData();
    EXPECT_TRUE(task->Done());
    EXPECT_EQ(task->Status(), TaskStatus::Success);
    EXPECT_EQ(assets->SavingMoney(), 65);
    EXPECT_EQ(assets->CorrectVerificationCount()[0], 1);
    EXPECT_EQ(assets->CorrectVerificationCount()[1], 0);
}

TEST_F(DataControllerTest, OpeningTheFirstDayGivesTheInitialAssetsWhateverTheStoreHolds) {
    PlayDayZero(65, false);
    store->Write(IPlayerAssetManager::PlayerAssetKey, JsonConverter::Serialize(assets->GetSaveData(0)), 0, 2);
    SetDay(0, 2);
    controller->LoadData();
    EXPECT_EQ(assets->SavingMoney(), assets->_initialMoney);
    EXPECT_EQ(assets->TotalVerificationCount(), std::vector<int>{0});
}

TEST_F(DataControllerTest, ThePlayersPiecesAreSavedWithTheDayAndComeBackWithHisAssetsWhoeverOpensIt) {
    PlayDayZero(10, false);
    BaseCollectionItemInventory* pieces = assets->PlayerCollectionInventory();
    ASSERT_NE(pieces, nullptr);
    EXPECT_TRUE(pieces->GetAllItems().empty());  // day 0: his defaults
    pieces->AddItem("Collection_TinToy");
    ASSERT_TRUE(controller->SaveData());
    EXPECT_TRUE(nlohmann::json::parse(NextDayFile()).contains("CollectionItemList_PurchaseAndSell_Player"));

    // The day selection opens day 1 through the assets alone: the pieces come with them.
    pieces->Initialize();
    assets->Load(1, 2);
    ASSERT_EQ(pieces->GetAllItems().size(), 1u);
    EXPECT_EQ(pieces->GetAllItems()[0].Data->ItemName(), "Collection_TinToy");
    // A day without his record starts from his defaults.
    assets->Load(4, 2);
    EXPECT_TRUE(pieces->GetAllItems().empty());
}

TEST_F(DataControllerTest, ASaveThatFailsPartWayLeavesTheEarlierFileOfTheDay) {
    ::vk::test::ExpectLogError provoked0{"Ristova_day1_sl2.txt (rename): Input/output error"};
    ::vk::test::ExpectLogError provoked1{"Day save: day 1 of line 2 could not be written"};
    // An earlier play of the same day left its records.
    PlayDayZero(30, false);
    ASSERT_TRUE(controller->SaveData());
    std::string earlier = NextDayFile();

    PlayDayZero(90, true);
    task->failOnSave = true;  // the last step breaks after the assets were written
    EXPECT_THROW(controller->SaveData(), std::runtime_error);
    EXPECT_EQ(NextDayFile(), earlier);

    task->failOnSave = false;
    Files::SimulateRenameFailure(true);  // the replace itself fails
    EXPECT_FALSE(controller->SaveData());
    Files::SimulateRenameFailure(false);
    EXPECT_EQ(NextDayFile(), earlier);

    ASSERT_TRUE(controller->SaveData());
    EXPECT_NE(NextDayFile(), earlier);
}

// The process is killed at varied moments while it saves the day again and again, alternating between two
// played days. Whatever the moment, the file holds one whole day end: the money and the task agree.
// The child reports each finished save through a pipe, so the kill always lands after the first whole save
// (however loaded the machine is) and then a varied time into the saves that follow.
TEST_F(DataControllerTest, AKilledSaveLeavesEitherTheOldDayOrTheNewOneNeverAMix) {
    Log::SetEnabled(false);
    for (int round = 0; round < 24; ++round) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(saved[0]);
            for (int i = 0;; ++i) {
                bool a = i % 2 == 0;
                PlayDayZero(a ? 111 : 222, a);
                if (!a) task->SetPersistentData(TaskSaveData{});
                controller->SaveData();
                char mark = 's';
                if (i == 0 && ::write(saved[1], &mark, 1) != 1) ::_exit(1);
            }
        }
        ::close(saved[1]);
        char mark = 0;
        ASSERT_EQ(::read(saved[0], &mark, 1), 1) << "the saving process ended before its first save";
        ::close(saved[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 900 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        std::string text = NextDayFile();
        ASSERT_NE(text, "<none>") << "a whole save was reported, yet the day's file is missing";
        SCOPED_TRACE(text);
        auto file = nlohmann::json::parse(text);
        auto money = nlohmann::json::parse(file["PlayerAssetKey"].get<std::string>())["Money"].get<int>();
        auto record = nlohmann::json::parse(file["Tasks"].get<std::string>());
        bool done = record["Probe"]["Done"].get<bool>();
        EXPECT_TRUE((money == 111 && done) || (money == 222 && !done))
            << "money " << money << ", done " << done;
        EXPECT_EQ(file["DayPartFinished"], "1");
    }
    Log::SetEnabled(true);
    // No temporary of an interrupted replace counts as a day.
    EXPECT_EQ(store->FindLastDayPlayedPart1(2), 1);
}

}  // namespace
}  // namespace vk::test
