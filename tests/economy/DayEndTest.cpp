// The day end in the real game scene, played headless with scripted clicks: the result section settles the
// day's money, the optional costs switch against the total, sleeping feeds the family, saves the day, flies
// the day's coins and opens the next day through the loading scene; and the sleep's questions and endings.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "booth/BoothEventChannels.h"
#include "contracts/ISectionManager.h"
#include "core/DatabaseSystem.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/TextView.h"
#include "core/Variables.h"
#include "economy/GameResultController.h"
#include "economy/PlayerInventory.h"
#include "engine/object/SceneQuery.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "papers/BaseCondition.h"
#include "story/Task.h"
#include "story/TaskManager.h"
#include "support/FakeOnlineServices.h"
#include "support/RecordingDialogueBox.h"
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
        // The calendar loads the day's tasks with the assets: the virus endings read them.
        TaskManager* tasks = TaskManager::GetInstance();
        ASSERT_NE(tasks, nullptr);
        tasks->Load(day, casual ? 99 : 0);
        channel = engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
        channel->RemoveListener(&recorder);  // the channel outlives the scene: one registration
        channel->AddListener(&recorder);
        analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
    }
    void Verdicts(int day, int correct, int wrong) {
        for (int i = 0; i < correct; ++i) assets->IncreaseVerificationCount(day, true);
        for (int i = 0; i < wrong; ++i) assets->IncreaseVerificationCount(day, false);
    }
    // Changes to the result section and waits out the fade.
    void OpenResult() {
        FindSceneService<ISectionManager>()->ChangeSection(SectionType::ResultSection);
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
    RecordingDialogueBox* box = RecordingDialogueBox::Make();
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
            return engine.Scenes().ActiveScene()->name() == "GameScene" &&
                   FindSceneService<ISectionManager>() &&
                   FindSceneService<ISectionManager>()->CurrentSection();
        },
        1200));
    EXPECT_EQ(engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value, 1);
    EXPECT_EQ(FindSceneService<ISectionManager>()->CurrentSection()->SectionType,
              SectionType::WalkToWorkCasual);
    EXPECT_EQ(PlayerAssetManager::GetInstance()->SavingMoney(), 32);
}

// The amount of a money text ("$ 32", "-10"), read back from what the screen shows.
int AmountShown(const std::string& text) {
    const std::size_t digits = text.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::stoi(text.substr(digits));
}

// Every caption and heading the screen shows carries its text: the result panel's labels, the family's
// column headings and the coin balance's caption, in English and in Arabic.
std::vector<std::string> EmptyLabels(GameObject& root) {
    std::vector<std::string> empty;
    for (const TextView* label : root.GetComponentsInChildren<TextView>())
        if (const UIText* text = label->gameObject().GetComponent<UIText>(); text && text->text.empty())
            empty.push_back(label->gameObject().name() + " of " +
                            label->transform().parent()->gameObject().name());
    return empty;
}

TEST_F(DayEndTest, TheScreenLabelsWhatItShowsAndATickedCostIsWhatSleepCharges) {
    OpenGameScene(true, MainStoryName::Casual, 0);
    Verdicts(0, 3, 0);
    OpenResult();
    GameObject& canvas = *controller->_resultCanvas;
    for (const char* heading : {"ResultPanel/Family/Heading/Family", "ResultPanel/Family/Heading/Hunger",
                                "ResultPanel/Family/Heading/Coldness", "ResultPanel/Family/Heading/Sickness",
                                "CoinBar/Caption", "ResultPanel/Viewport/Content/LTR/PayHeading/Caption"})
        EXPECT_NE(canvas.transform().Find(heading), nullptr) << heading;
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    for (LanguageType language : {LanguageType::English, LanguageType::Arabic}) {
        texts->SetCurrentLanguage(language);
        engine.RunFrames(1);
        EXPECT_EQ(EmptyLabels(canvas), std::vector<std::string>{}) << static_cast<int>(language);
    }
    texts->SetCurrentLanguage(LanguageType::English);
    engine.RunFrames(1);

    // Each paid choice shows its cost beside its box, and ticking it takes exactly that from the sum.
    int sum = AmountShown(Sum());
    for (Toggle* choice : {view->FoodOptionToggle(), view->HeatOptionToggle()}) {
        const UIText* cost = choice->transform().Find("Value")->gameObject().GetComponent<UIText>();
        ASSERT_EQ(cost->text.substr(0, 1), "-");
        EXPECT_NE(choice->transform().Find("Box"), nullptr);
        Click(*choice);
        EXPECT_TRUE(choice->isOn());
        EXPECT_EQ(AmountShown(Sum()), sum - AmountShown(cost->text)) << cost->text;
        sum = AmountShown(Sum());
    }
    engine.RunGameSeconds(4);
    Click(*controller->_sleepButton->GetComponent<Button>());
    EXPECT_EQ(assets->CurrentMoney(), sum);
}

// The chapter's verdict tasks, as its persons' exits leave them, decide its early endings at the result.
TEST_F(DayEndTest, TheVirusChaptersVerdictTasksRaiseItsEarlyEndingsOnTheirDays) {
    using S = TaskStatus;
    struct Case {
        int day;
        std::vector<std::pair<const char*, TaskStatus>> results;
        std::optional<GameEndingType> ending;
    };
    const Case cases[] = {
        {3,
         {{"TQ_approve_scientist_1", S::Success}, {"TQ_approve_scientist_2", S::Success}},
         GameEndingType::ApprovedTwoScientists},
        {3, {{"TQ_approve_scientist_1", S::Success}, {"TQ_approve_scientist_2", S::Failure}}, {}},
        {6, {{"TQ_approve_oris_faros", S::Failure}}, GameEndingType::RejectedOrisFaros},
        {6, {{"TQ_approve_oris_faros", S::Success}}, {}},
        {9,
         {{"TQ_approve_wanted_1", S::Success}, {"TQ_approve_wanted_2", S::Success}},
         GameEndingType::BothWantedlist2PersonsApproved},
        {9,
         {{"TQ_approve_cleared_1", S::Failure}, {"TQ_approve_cleared_2", S::Failure}},
         GameEndingType::BothWhitelist2PersonsRejected},
        {9, {{"TQ_approve_cleared_1", S::Failure}, {"TQ_approve_wanted_2", S::Success}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + c.results.front().first);
        recorder.endings.clear();
        OpenGameScene(false, MainStoryName::TessuqeVirus, c.day);
        for (const auto& [name, status] : c.results) {
            Task* task = TaskManager::GetInstance()->FindTask(name);
            ASSERT_NE(task, nullptr) << name;
            task->ActivateTask(nullptr);
            task->SetDone(status);
        }
        OpenResult();
        if (c.ending) {
            ASSERT_EQ(recorder.endings.size(), 1u);
            EXPECT_EQ(recorder.endings[0].GameEndingType, *c.ending);
        } else {
            EXPECT_TRUE(recorder.endings.empty());
        }
    }
}

}  // namespace
}  // namespace vk::test

namespace vk::test {
namespace {

TEST_F(DayEndTest, TheDaysMoneyFollowsItsTermsAndTheDoubleSalaryShowsItAgainFromScratch) {
    // Casual: 5 per correct verdict and arrest, rent 10, a fine of 5 per wrong verdict beyond 2.
    struct Row {
        int correct, wrong, arrests, bribes, gift, reward, shooter;
        int total, doubled;
    };
    for (Row r : {Row{6, 3, 0, 10, 0, 0, 0, 65, 95}, Row{0, 0, 0, 0, 0, 0, 0, 30, 30},
                  Row{2, 0, 1, 0, 7, 4, 3, 59, 74}, Row{0, 6, 0, 0, 0, 0, 0, 10, 10}}) {
        SCOPED_TRACE(::testing::Message() << r.correct << " right " << r.wrong << " wrong");
        OpenGameScene(true, MainStoryName::Casual, 1);
        Verdicts(1, r.correct, r.wrong);
        for (int i = 0; i < r.arrests; ++i) assets->IncreaseArrestCount(1);
        assets->ChangeBribesMoney(r.bribes);
        assets->ChangeGiftMoney(r.gift);
        assets->ChangeRewardMoney(r.reward);
        assets->ChangeShooterBonus(r.shooter);
        OpenResult();
        EXPECT_EQ(controller->TotalMoney(), r.total);
        EXPECT_EQ(view->Active().BribesSection->activeSelf(), r.bribes > 0);
        EXPECT_EQ(view->Active().GiftSection->activeSelf(), r.gift > 0);
        if (r.wrong > 2) {
            EXPECT_EQ(view->Active().PenaltyText->text,
                      "(" + std::to_string(r.wrong - 2) + ") -" + std::to_string(5 * (r.wrong - 2)));
        }
        // Food bought, then the double salary: a new showing with every switch off again.
        if (controller->TotalMoney() >= 10) Click(*view->FoodOptionToggle());
        controller->DoubleSalary();
        EXPECT_EQ(controller->TotalMoney(), r.doubled);
        EXPECT_FALSE(view->FoodOptionToggle()->isOn());
        EXPECT_FALSE(view->FoodOptionToggleIsOn);
        // The day's figures are reported once per opening, the double salary's showing included.
        EXPECT_EQ(std::count_if(analytics->values.begin(), analytics->values.end(),
                                [](const auto& v) { return v.first == "Casual_day2_salaryValue"; }),
                  1);
    }
}

TEST_F(DayEndTest, ACostTheTotalCannotPayIsRefusedAndAWithdrawnRefundTakesTheCostsBack) {
    OpenGameScene(true, MainStoryName::Casual, 0);
    assets->ChangeSavingMoney(-25);  // 15 - rent 10 = 5; food costs 10
    OpenResult();
    ASSERT_EQ(controller->TotalMoney(), 5);
    Click(*view->FoodOptionToggle());
    EXPECT_FALSE(view->FoodOptionToggle()->isOn());
    EXPECT_EQ(controller->TotalMoney(), 5);
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::ThereIsNotEnoughMoney);

    // In a better apartment (class 2: rent 14, heat 6, refund 50) with little money the return is offered.
    OpenGameScene(true, MainStoryName::Casual, 0);
    assets->GoToNextApartment();
    assets->ChangeSavingMoney(-30);  // 10 - 14 = -4
    OpenResult();
    ASSERT_EQ(controller->TotalMoney(), -4);
    ASSERT_TRUE(view->Active().BackToFirstApartmentSuggestionSection->activeSelf());
    Click(*view->BackToFirstApartmentToggle());
    EXPECT_EQ(controller->TotalMoney(), 46);
    Click(*view->HeatOptionToggle());
    Click(*view->FoodOptionToggle());
    EXPECT_EQ(controller->TotalMoney(), 30);
    Click(*view->BackToFirstApartmentToggle());  // -50 leaves -20: the bought costs come back
    EXPECT_EQ(controller->TotalMoney(), -4);
    EXPECT_FALSE(view->FoodOptionToggle()->isOn());
    EXPECT_FALSE(view->HeatOptionToggle()->isOn());
}

TEST_F(DayEndTest, ANegativeTotalEndsTheStoryWithItsNoMoneyEndingAndSavesNothing) {
    struct Row {
        bool casual;
        MainStoryName story;
        int day;
        GameEndingType ending;
    };
    for (Row r :
         {Row{true, MainStoryName::Casual, 1, GameEndingType::NoMoney},
          Row{false, MainStoryName::TessuqeVirus, 4, GameEndingType::NoMoneyDuringKidnappingYourDaughter},
          Row{false, MainStoryName::TessuqeVirus, 7, GameEndingType::NoMoney},
          Row{false, MainStoryName::Ristova, 2, GameEndingType::NoMoney}}) {
        SCOPED_TRACE(r.day);
        recorder.endings.clear();
        OpenGameScene(r.casual, r.story, r.day);
        assets->ChangeSavingMoney(-1000);
        OpenResult();
        ASSERT_LT(controller->TotalMoney(), 0);
        controller->OnSleepButtonClicked();
        ASSERT_EQ(recorder.endings.size(), 1u);
        EXPECT_EQ(recorder.endings[0].GameEndingType, r.ending);
        EXPECT_FLOAT_EQ(recorder.endings[0].DelayTime, 2);
        DatabaseSystem* store = engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
        EXPECT_FALSE(store->DayPart1IsFinished(r.day + 1, r.casual ? 99 : 0));
        controller->OnSleepButtonClicked();  // sleeping again changes nothing
        EXPECT_EQ(recorder.endings.size(), 1u);
    }
}

TEST_F(DayEndTest, TheNightsQuestionsFollowTheAliveRule) {
    // The virus story needs every member alive: a death forecast asks about medicine first.
    OpenGameScene(false, MainStoryName::TessuqeVirus, 1);
    assets->FamilyState().FindMember(FamilyMemberType::Son)->CurrentSicknessCapacity = 1;  // very sick
    OpenResult();
    controller->OnSleepButtonClicked();
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::WantToSleepWithoutProvidingMedicineKey);
    EXPECT_EQ(BoxButtons(), (std::vector<std::string>{IDialogueBox::CommonText::Sleep,
                                                      IDialogueBox::CommonText::Medicine}));
    box->Press(1);  // medicine: back to the screen
    EXPECT_FALSE(controller->IsSleeping());
    controller->OnSleepButtonClicked();
    box->Press(0);  // sleep: the son dies and one death ends this story
    ASSERT_EQ(recorder.endings.size(), 1u);
    EXPECT_EQ(recorder.endings[0].GameEndingType, GameEndingType::AnyFamilyMembersDied);

    // Casual play goes on while one member lives; no question unless everyone may die.
    recorder.endings.clear();
    box->shown.clear();
    OpenGameScene(true, MainStoryName::Casual, 1);
    assets->FamilyState().FindMember(FamilyMemberType::Son)->CurrentSicknessCapacity = 1;
    OpenResult();
    controller->OnSleepButtonClicked();
    EXPECT_TRUE(box->shown.empty());
    EXPECT_TRUE(recorder.endings.empty());
    EXPECT_TRUE(assets->FamilyState().FindMember(FamilyMemberType::Son)->IsDead());

    // Everyone at home may die tonight: the question before sleeping.
    box->shown.clear();
    OpenGameScene(true, MainStoryName::Casual, 1);
    for (auto& m : assets->FamilyState().Members()) m.CurrentSicknessCapacity = 1;
    OpenResult();
    controller->OnSleepButtonClicked();
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::WantToSleepKey);
    box->Press(1);  // no
    EXPECT_FALSE(controller->IsSleeping());
}

TEST_F(DayEndTest, TheVirusStoryRaisesOneEarlyEndingAndShowsNoResultOverIt) {
    OpenGameScene(false, MainStoryName::TessuqeVirus, 9);
    auto* always = engine.Assets().Load<IBaseCondition>("data/booth/required/AlwaysTrue");
    FindSceneService<ISectionManager>()->ChangeSection(SectionType::ResultSection);
    auto* c = FindFirstObjectByType<GameResultController>(true);
    ASSERT_NE(c, nullptr);
    c->_isBothWantedlist2PersonsApprovedCond.Set(always);
    c->_isBothWhitelist2PersonsRejectedCond.Set(always);
    engine.RunGameSeconds(1.0);
    ASSERT_EQ(recorder.endings.size(), 1u);
    EXPECT_EQ(recorder.endings[0].GameEndingType, GameEndingType::BothWantedlist2PersonsApproved);
    EXPECT_FLOAT_EQ(recorder.endings[0].DelayTime, 0);
    EXPECT_TRUE(c->HasEndStory());
    EXPECT_FALSE(c->_resultCanvas->activeSelf());
    // The day was not shown: the only report is the ending's own, once its screen opens.
    for (const auto& [name, value] : analytics->values) EXPECT_EQ(name.rfind("Ending_", 0), 0u) << name;
}

TEST_F(DayEndTest, TheLastVirusDayOffersOneMigrationAndTheChoiceEndsTheStory) {
    OpenGameScene(false, MainStoryName::TessuqeVirus, 9);
    assets->ChangeSavingMoney(175);  // 215 - rent 12 = 203: enough for both at 100 each, so both are raised
    OpenResult();
    const int total = controller->TotalMoney();
    EndOfDayEvents* events = EndOfDayEvents::GetInstance();
    ASSERT_GE(total, 200);
    EXPECT_GT(events->YourselfMigrationCost + events->YourWifeMigrationCost, total);
    ASSERT_TRUE(view->Active().TQFinalChooseYourWifeSection->activeSelf());
    controller->OnSleepButtonClicked();  // nobody chosen though the money is there
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::YouMustChooseAtLeastOnePersonToMigrate);
    Click(*view->TQFinalChooseYourWifeToggle());
    Click(*view->TQFinalChooseYourselfToggle());  // the second choice cannot be paid
    EXPECT_FALSE(view->TQFinalChooseYourselfToggle()->isOn());
    controller->OnSleepButtonClicked();
    EXPECT_EQ(box->LastBody(), IDialogueBox::Message::YouChoseYourWife);
    box->Press(0);
    ASSERT_EQ(recorder.endings.size(), 1u);
    EXPECT_EQ(recorder.endings[0].GameEndingType, GameEndingType::YouChooseYourWifeToMigrate);
    EXPECT_TRUE(assets->FamilyState().FindMember(FamilyMemberType::Wife)->IsAbroad);
}

}  // namespace
}  // namespace vk::test
