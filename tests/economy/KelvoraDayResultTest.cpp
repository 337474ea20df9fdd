// The sea-border chapter's day result in the real game scene, played with clicks: the day's text, the
// allocation store (consumption when it opens, an item bought and taken back, a price equal to the money
// refused), continue into the night with the parameters saved for the next day, and the wars: a quick
// battle nobody loses ends after six rounds in peace, a bloc below 25 starts one, a second continue starts
// nothing more.

#include <gtest/gtest.h>

#include <string>

#include "booth/BoothEventChannels.h"
#include "contracts/ISectionManager.h"
#include "core/DatabaseSystem.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "economy/DecideSideEffectController.h"
#include "economy/EndDayWarView.h"
#include "economy/GameResultController.h"
#include "economy/KelvoraGameResultView.h"
#include "economy/PlayerAssetManager.h"
#include "economy/ResourceAllocationStore.h"
#include "engine/object/SceneQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "support/FakeOnlineServices.h"
#include "support/RecordingDialogueBox.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

using P = DecideSideEffectParameter;

struct EndingRecorder : IGameEventListenerT<StoryEndedEventData> {
    void OnEventRaised(GameObject*, StoryEndedEventData& data) override {
        endings.push_back(data.GameEndingType);
    }
    std::vector<GameEndingType> endings;
};

class KelvoraDayResultTest : public ShellTest {
protected:
    ~KelvoraDayResultTest() override {
        if (channel) channel->RemoveListener(&recorder);
    }
    // The game scene on that day of the chapter, its parameters set up as the booth day does, then the
    // result section opened.
    void OpenResult(int day) {
        SceneLoader::PrevSceneName = "";
        engine.Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        FisrtsceneSceneData& choice = PersistentData::GetInstance()->FisrtsceneSceneData;
        choice.SetChosenSection(FirstMenuChosenSection::MainStories);
        choice.MainStoryName = MainStoryName::StraitofKelvora;
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value = 0;
        PlayerAssetManager::GetInstance()->Load(day, 0);
        channel = engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
        channel->RemoveListener(&recorder);
        channel->AddListener(&recorder);
        GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
        params = DecideSideEffectController::GetInstance();
        ASSERT_NE(params, nullptr);
        params->InitAndLoad(day, 0, MainStoryName::StraitofKelvora);
        ASSERT_TRUE(params->StoryHasParameters());
        if (before) before();
        FindSceneService<ISectionManager>()->ChangeSection(SectionType::ResultSection);
        engine.RunGameSeconds(1.0);
        view = FindFirstObjectByType<KelvoraGameResultView>();
        store = FindFirstObjectByType<ResourceAllocationStore>();
        war = FindFirstObjectByType<EndDayWarView>();
        ASSERT_TRUE(view && store && war) << "the chapter's result panel is not shown";
    }
    void WaitForTheStoreButton() {
        ASSERT_TRUE(engine.RunUntil([&] { return view->_rsAllocBtnObj->activeSelf(); }, 60 * 30))
            << "the store button never showed";
    }
    void OpenTheStore() {
        WaitForTheStoreButton();
        Click(*view->_rsAllocBtnObj->GetComponent<Button>());
        ASSERT_TRUE(store->IsOpen());
        engine.RunGameSeconds(1.5f);  // the consumption's bars settle
    }
    ResourceAlocItemView* Item(const std::string& key) {
        for (ResourceAlocCategoryPanel* page : store->Pages())
            for (ResourceAlocItemView* item : page->Items())
                if (item->ItemData() && item->ItemData()->ItemNameKey == key) return item;
        return nullptr;
    }
    void Continue() { Click(*view->_continueBtnObj->GetComponent<Button>()); }
    int Value(P p) const { return params->GetValueof(p); }

    std::function<void()> before;
    DecideSideEffectController* params = nullptr;
    KelvoraGameResultView* view = nullptr;
    ResourceAllocationStore* store = nullptr;
    EndDayWarView* war = nullptr;
    StoryEndedEvent* channel = nullptr;
    EndingRecorder recorder;
    RecordingDialogueBox* box = RecordingDialogueBox::Make();
};

TEST_F(KelvoraDayResultTest, TheStoreSpendsTheTreasuryAndContinueSleepsIntoTheNextDayWithTheValuesSaved) {
    OpenResult(1);
    const int food = Value(P::IranPeopleFood);
    WaitForTheStoreButton();
    EXPECT_NE(view->_descriptionTM->text.find(std::to_string(Value(P::ArabiaBlock))), std::string::npos)
        << "the second day's text names the blocs' values: " << view->_descriptionTM->text;
    OpenTheStore();
    EXPECT_LE(Value(P::IranPeopleFood), food - 2) << "the day's consumption";
    EXPECT_GE(Value(P::IranPeopleFood), food - 3);
    EXPECT_EQ(Value(P::IranPeople), Value(P::IranPeopleFood) + Value(P::IranPeoplePower) +
                                        Value(P::IranPeopleFuel) + Value(P::IranPeopleHealth));

    ResourceAlocItemView* grain = Item("GameResult/RsAlloc/Item/Grain");
    ASSERT_NE(grain, nullptr);
    const int money = Value(P::IranMoney);
    const int fed = Value(P::IranPeopleFood);
    Click(*grain->GetComponent<Button>());
    engine.RunGameSeconds(1.0f);
    EXPECT_TRUE(grain->Chosen());
    EXPECT_EQ(Value(P::IranMoney), money - 30);
    EXPECT_EQ(Value(P::IranPeopleFood), fed + 6);
    EXPECT_EQ(view->_moneyValueTM->text, std::to_string(money - 30));
    Click(*grain->GetComponent<Button>());  // taken back
    engine.RunGameSeconds(1.0f);
    EXPECT_EQ(Value(P::IranMoney), money);
    EXPECT_EQ(Value(P::IranPeopleFood), fed);
    EXPECT_EQ(view->TodayAllocatedItemsCount(), 0);

    // With exactly its price in the treasury an item cannot be bought.
    params->SetValueToParameterImmediatelyWithoutAnim(30, P::IranMoney, nullptr);
    Click(*grain->GetComponent<Button>());
    EXPECT_FALSE(grain->Chosen());
    ASSERT_TRUE(box->open);
    EXPECT_EQ(box->shown.back().body, IDialogueBox::Message::NotEnoughMoneyToAllocResource);
    box->Press(0);
    params->SetValueToParameterImmediatelyWithoutAnim(100, P::IranMoney, nullptr);
    Click(*grain->GetComponent<Button>());
    engine.RunGameSeconds(1.0f);
    ASSERT_TRUE(grain->Chosen());

    Continue();
    Continue();  // a second press while the check is on its way starts nothing more
    ASSERT_TRUE(
        engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "LoadingScene"; }, 60 * 20))
        << "continue did not end the day";
    EXPECT_TRUE(recorder.endings.empty());
    DatabaseSystem* saves = engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
    const std::string record = saves->Read(DecideSideEffectController::SaveDataKey, 2, 0);
    EXPECT_NE(record.find("\"Value\": 70"), std::string::npos) << record;  // 100 - 30 for the grain
}

TEST_F(KelvoraDayResultTest, ABlocBelowTwentyFiveBringsAQuickBattleThatEndsInPeaceAfterSixRounds) {
    before = [&] {
        params->SetValueToParameterImmediatelyWithoutAnim(20, P::WestBlock, nullptr);
        params->SetValueToParameterImmediatelyWithoutAnim(100, P::IranMilitaryDeffence, nullptr);
        params->SetValueToParameterImmediatelyWithoutAnim(100, P::IranMilitaryOffence, nullptr);
    };
    // Day index 2: no strike on the coast comes with the store (day index 5 may bring one).
    OpenResult(2);
    OpenTheStore();
    Continue();
    ASSERT_TRUE(box->open) << "continuing with nothing allocated asks first";
    EXPECT_EQ(box->shown.back().body, IDialogueBox::Message::ContinueWithoutAnyAllocResourcesWarning);
    box->Press(1);  // yes
    ASSERT_TRUE(engine.RunUntil([&] { return war->_rootPanelObj->activeSelf(); }, 60 * 5)) << "no war";
    EXPECT_EQ(war->Battle(), EndDayWarView::BattleType::Quick);
    ASSERT_TRUE(engine.RunUntil([&] { return war->_startWarBtn->activeSelf(); }, 60 * 60));
    Click(*war->_startWarBtn->GetComponent<Button>());
    EXPECT_GE(Value(P::WarEnemyMilitaryDeffence), 87);
    EXPECT_LE(Value(P::WarEnemyMilitaryDeffence), 90);
    ASSERT_TRUE(engine.RunUntil([&] { return war->_continiueBtn->activeSelf(); }, 60 * 60))
        << "the battle never ended in peace";
    EXPECT_FALSE(war->Lost());
    // Three blows each way: at most 3 x (4 + 4) off each side.
    EXPECT_GE(Value(P::IranMilitaryDeffence) + Value(P::IranMilitaryOffence), 200 - 24);
    EXPECT_LE(Value(P::IranMilitaryDeffence) + Value(P::IranMilitaryOffence), 200 - 12);
    EXPECT_TRUE(recorder.endings.empty());
    Click(*war->_continiueBtn->GetComponent<Button>());
    EXPECT_TRUE(
        engine.RunUntil([&] { return engine.Scenes().ActiveScene()->name() == "LoadingScene"; }, 60 * 20));
}

}  // namespace
}  // namespace vk::test
