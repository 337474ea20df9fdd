// The day end in the real game scene, played headless with scripted clicks: the result section settles the
// day's money, the optional costs switch against the total, sleeping feeds the family, saves the day, flies
// the day's coins and opens the next day through the loading scene; and the sleep's questions and endings.

#include <gtest/gtest.h>

#include <string>

#include "booth/BoothEventChannels.h"
#include "core/DatabaseSystem.h"
#include "core/ISectionManager.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/Variables.h"
#include "economy/GameResultController.h"
#include "economy/PlayerInventory.h"
#include "engine/object/SceneQuery.h"
#include "story/BaseCondition.h"
#include "support/FakeDialogueBox.h"
#include "support/FakeOnlineServices.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

struct EndingRecorder : IGameEventListenerT<StoryEndedEventData> {
    void OnEventRaised(GameObject*, StoryEndedEventData& data) override { endings.push_back(data); }
    std::vector<StoryEndedEventData> endings;
};

class DayEndTest : public ShellTest {
protected:
    ~DayEndTest() override {
        if (channel) channel->RemoveListener(&recorder);
    }

    // The game scene with the day selection shown, the mode chosen and the day's assets loaded.
    void OpenGameScene(bool casual, MainStoryName story, int day) {
        SceneLoader::PrevSceneName = "";
        engine.Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
        choice.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                       : FirstMenuChosenSection::MainStories);
        choice.MainStoryName = casual ? MainStoryName::Casual : story;
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = casual ? 99 : 0;
        assets = PlayerAssetManager::GetInstance();
        ASSERT_NE(assets, nullptr);
        assets->Load(day, casual ? 99 : 0);
        channel = engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
        channel->AddListener(&recorder);
        analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
    }
    void Verdicts(int day, int correct, int wrong) {
        for (int i = 0; i < correct; ++i) assets->IncreaseVerificationCount(day, true);
        for (int i = 0; i < wrong; ++i) assets->IncreaseVerificationCount(day, false);
    }
    // Changes to the result section and waits out the fade.
    void OpenResult() {
        ISectionManager::Find()->ChangeSection(SectionType::ResultSection);
        engine.RunGameSeconds(1.0);
        controller = GameResultController::GetInstance();
        ASSERT_NE(controller, nullptr);
        view = controller->ResultView();
        ASSERT_NE(view, nullptr);
    }
    std::string Sum() const { return view->Active().SumText->text; }
    // The button labels of the last dialogue while it is open; empty when none is.
    std::vector<std::string> BoxButtons() const {
        std::vector<std::string> keys;
        if (box->open)
            for (const ButtonData& b : box->shown.back().buttons) keys.push_back(b.TextKey);
        return keys;
    }

    PlayerAssetManager* assets = nullptr;
    GameResultController* controller = nullptr;
    GameResultView* view = nullptr;
    StoryEndedEvent* channel = nullptr;
    EndingRecorder recorder;
    FakeAnalytics* analytics = nullptr;
    FakeDialogueBox* box = FakeDialogueBox::Make();
};

TEST_F(DayEndTest, CasualDaySettlesItsMoneyFeedsTheFamilyAndSleepsIntoTheNextDay) {
    OpenGameScene(true, MainStoryName::Casual, 0);
    Verdicts(0, 4, 1);  // 4 x 5 pay, one wrong verdict within the allowance of 2
    FamilyState& family = assets->FamilyState();
    for (auto& m : family.Members()) m.CurrentHungerCapacity = m.Member()->HungerCapacity - 4;
    family.FindMember(FamilyMemberType::Wife)->CurrentSicknessCapacity = 5;  // sick
    OpenResult();

    // Savings 40 + salary 20 - rent 10.
    EXPECT_EQ(Sum(), "$ 50");
    EXPECT_EQ(view->Active().SalaryText->text, "(4) 20");
    EXPECT_EQ(view->Active().PenaltyText->text, "0");
    EXPECT_EQ(view->Active().RentText->text, "-10");
    EXPECT_FALSE(view->Active().BribesSection->activeSelf());
    // Day 0: the guide shows; casual play keeps the sleep button back for 4 s.
    EXPECT_TRUE(view->Active().GuideBorder->activeSelf());
    EXPECT_FALSE(controller->_sleepButton->activeSelf());

    Click(*view->FoodOptionToggle());  // food 10
    Click(*view->HeatOptionToggle());  // heat 8
    EXPECT_EQ(Sum(), "$ 32");
    engine.RunGameSeconds(4);
    ASSERT_TRUE(controller->_sleepButton->activeSelf());
    // The summary has been typed by now.
    EXPECT_EQ(view->SummaryTextShown(), "\n- A member of your family needs medicine.");
    EXPECT_TRUE(view->Active().MedicineSection->activeSelf());
    EXPECT_EQ(view->Active().MedicineTitleText->text, "Medicine: (Wife)");

    PlayerInventory* wallet = PlayerInventory::GetInstance();
    ASSERT_NE(wallet, nullptr);
    const int coinsBefore = wallet->CoinValue();
    Click(*controller->_sleepButton->GetComponent<Button>());
    for (const auto& m : family.Members()) EXPECT_EQ(m.CurrentHungerCapacity, m.Member()->HungerCapacity);
    EXPECT_EQ(assets->CurrentMoney(), 32);
    DatabaseSystem* store = engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
    EXPECT_TRUE(store->DayPart1IsFinished(1, 99));
    EXPECT_TRUE(recorder.endings.empty());
    EXPECT_EQ(analytics->progressions, std::vector<std::string>{"Complete:Casual:1"});
    EXPECT_EQ(analytics->attributions, std::vector<std::string>{"Casual_day_1_finished"});

    // The coins fly in, the wallet grants the day's 50, and the loading scene brings the next morning.
    ASSERT_TRUE(
        engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "LoadingScene"; }, 600));
    EXPECT_EQ(PlayerInventory::GetInstance()->CoinValue(), coinsBefore + 50);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            return engine.Scenes().ActiveScene()->name() == "GameScene" && ISectionManager::Find() &&
                   ISectionManager::Find()->CurrentSection();
        },
        1200));
    EXPECT_EQ(engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value, 1);
    EXPECT_EQ(ISectionManager::Find()->CurrentSection()->SectionType, SectionType::WalkToWorkCasual);
    EXPECT_EQ(PlayerAssetManager::GetInstance()->SavingMoney(), 32);
}

}  // namespace
}  // namespace vk::test
