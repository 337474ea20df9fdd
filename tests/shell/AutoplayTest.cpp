// The automatic run of the real game, headless: from the first scene it picks casual mode, pages through the
// introduction, lets the booth's automatic player judge the day's entrants, sleeps on the result screen and
// reaches the next day's booth with nothing logged as an error; a night without money ends the story and the
// run starts a new game; a run that goes nowhere stops and names what it waited for, and an error logged
// fails it; after the last casual day the run takes the result screen's way to the menu and starts a new
// game. A run by a choice script goes through the stories page into its story and takes the script's
// verdicts, chat options and dialogue answers, the rules' verdict where the script names none; its arrests
// with the booth's arrest button and its quick-time events by handing the item back, each step skipped with
// an error line naming it when its control never comes; it hands the script's items (the main story's
// console onto the army engineer; kept, the console blows up the booth when the boy steps up), and an item
// that is not in the booth is given up with an error line.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "booth/AppearanceEntrant.h"
#include "booth/ArrestSystem.h"
#include "booth/BaseDamageableNPC.h"
#include "booth/BoothEventChannels.h"
#include "booth/ItemReceivingInteraction.h"
#include "booth/MyGameManager.h"
#include "booth/StoryDays.h"
#include "booth/Weapon.h"
#include "contracts/ConversationMessageList.h"
#include "contracts/GameEndingType.h"
#include "contracts/IDecideSideEffectController.h"
#include "contracts/IDialogueBox.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "contracts/PassportVerificationData.h"
#include "core/DatabaseSystem.h"
#include "core/GameConfig.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "desk/InventoryManager.h"
#include "economy/KelvoraGameResultView.h"
#include "economy/ResourceAllocationStore.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/platform/Preferences.h"
#include "engine/render/UIRenderBridge.h"
#include "engine/ui/Button.h"
#include "shell/Autoplay.h"
#include "shell/DialogueBox.h"
#include "shell/MyReviewManager.h"
#include "shell/TestModeCrossingUI.h"
#include "story/AfterEntrantCanReceiveBombCustomBehaviour.h"
#include "story/ConversationSystem.h"
#include "story/EntrantInQueue.h"
#include "story/GiveQteItemBackTask.h"
#include "story/OutsideLocationController.h"
#include "story/OutsideLocationWindow.h"
#include "story/TaskManager.h"
#include "support/ChatFixture.h"
#include "support/ExpectLogError.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

class AutoplayTest : public ShellTest {
protected:
    // World controls (the microphone, the stamp) take the pointer as they do in the program.
    AutoplayTest() { UIRenderBridge::Attach(); }
    void SwitchTheAutomaticPlayerOn() {
        GameConfig* config = GameConfig::GetInstance();
        ASSERT_NE(config, nullptr);
        config->IsTestMode = true;
        config->SetIsBot(true);
    }
    static std::optional<SectionType> CurrentSection() {
        ISectionManager* sections = FindSceneService<ISectionManager>();
        const Section* current = sections ? sections->CurrentSection() : nullptr;
        return current ? std::optional<SectionType>(current->SectionType) : std::nullopt;
    }
    int Today() {
        auto* day = dynamic_cast<IntVariable*>(engine.Assets().Load("data/core/DayNumber"));
        return day ? day->Value : -1;
    }
    // Until the booth of that day (0-based) is open, with its testers' overlay.
    bool RunToBoothOfDay(int day) {
        return engine.RunUntil(
            [&] {
                return Today() == day && CurrentSection() == SectionType::MainSection &&
                       TestModeCrossingUI::GetInstance() != nullptr;
            },
            20000);
    }
    int StoryLine() {
        auto* line = dynamic_cast<IntVariable*>(engine.Assets().Load("data/core/StoryLineIndex"));
        return line ? line->Value : -1;
    }
    DatabaseSystem& Store() {
        return *engine.Assets().Load<DatabaseSystem>("data/core/TextFileDatabaseSystem");
    }
    static ChoiceScript Script(const std::string& json) {
        std::string error;
        std::optional<ChoiceScript> script = ChoiceScript::Parse(json, error);
        EXPECT_TRUE(script) << error;
        return script ? *script : ChoiceScript{};
    }
    // The automatic player on, the script's run from the first scene to its story's first booth; none when
    // the booth did not open.
    Autoplay* PlayScriptToItsFirstBooth(const std::string& json) {
        SwitchTheAutomaticPlayerOn();
        Autoplay* run = Autoplay::BeginScript(Script(json), 120);
        engine.Scenes().LoadSceneAsync("FirstScene");
        if (RunToBoothOfDay(0)) return run;
        ADD_FAILURE() << Summary(*run);
        return nullptr;
    }
    // The run's save brought to that day (every earlier day saved as played) and its booth opened.
    bool JumpToBoothOfDay(int day) {
        IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
        if (!assets) return false;
        const int line = StoryLine();
        for (int d = 1; d <= day; ++d) {
            assets->Load(0, line);
            assets->SaveDayPart1(d, line);
        }
        assets->Load(0, line);
        TestModeCrossingUI::GetInstance()->FinishBtnClicked();
        return RunToBoothOfDay(day);
    }
    static std::string Summary(const Autoplay& run) {
        std::ostringstream out;
        run.WriteSummary(out);
        return out.str();
    }
    // The script's run to its first booth, then on a save that has come as far as `day` (0-based) to that
    // day's booth; none when it did not open.
    Autoplay* PlayScriptToBoothOf(int day, const std::string& json) {
        Autoplay* run = PlayScriptToItsFirstBooth(json);
        if (!run || day == 0) return run;
        if (JumpToBoothOfDay(day)) return run;
        ADD_FAILURE() << Summary(*run);
        return nullptr;
    }
    // The entrant at the booth when he is that person of the day (from 1).
    static GameObject* AtBooth(int person) {
        const MyGameManager* booth = MyGameManager::GetInstance();
        return booth && booth->CurrentEntrantAtOffice && booth->CurrentEntrantIdx() + 1 == person
                   ? booth->CurrentEntrantObj()
                   : nullptr;
    }
    static int ItemsInTheBooth(const std::string& name) {
        const InventoryManager* inventory = InventoryManager::GetInstance();
        return inventory ? static_cast<int>(inventory->FindAllItemsByName(name).size()) : -1;
    }
};

TEST_F(AutoplayTest, ACasualDayIsPlayedFromTheMenuThroughSleepIntoTheNextDay) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::Begin(1, 120);
    engine.Scenes().LoadSceneAsync("FirstScene");
    // A casual day of about a dozen entrants takes some 12 000 frames at the automatic player's speed.
    ASSERT_TRUE(engine.RunUntil([&] { return run->Finished(); }, 40000)) << Summary(*run);
    const Autoplay::Tally& tally = run->Result();
    EXPECT_FALSE(tally.stalled) << tally.waitingFor;
    EXPECT_EQ(tally.errors, 0) << tally.firstError;
    EXPECT_EQ(tally.days, 1);
    EXPECT_EQ(tally.endedByClock, 1) << "the day ended before its working hours were over";
    EXPECT_EQ(tally.pauses, 1);
    EXPECT_GT(tally.entrants, 3);
    EXPECT_EQ(tally.approved + tally.denied, tally.entrants);  // one drawn verdict per entrant
    // The first day asked the review question once its third entrant had left, and the run answered it.
    EXPECT_EQ(Preferences::GetInt(MyReviewManager::AskedPreference), 1);
    EXPECT_EQ(run->ExitCode(), 0) << Summary(*run);
}

TEST_F(AutoplayTest, ANightWithoutMoneyEndsTheStoryAndTheRunStartsANewGame) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::Begin(3, 120);
    engine.Scenes().LoadSceneAsync("FirstScene");
    // A tester ends the first day at once with the booth overlay's button; the run sleeps into the second.
    ASSERT_TRUE(RunToBoothOfDay(0)) << Summary(*run);
    TestModeCrossingUI::GetInstance()->FinishBtnClicked();
    ASSERT_TRUE(RunToBoothOfDay(1)) << Summary(*run);
    EXPECT_EQ(run->Result().days, 1);
    // On the second day the tester takes the savings away too: that night ends the story.
    TestModeCrossingUI::GetInstance()->RemoveMoney(1'000'000);
    TestModeCrossingUI::GetInstance()->FinishBtnClicked();
    ASSERT_TRUE(engine.RunUntil([&] { return run->Result().endings == 1; }, 20000)) << Summary(*run);
    EXPECT_EQ(CurrentSection(), SectionType::EndOfStorySection);
    EXPECT_EQ(run->Result().days, 2);  // the night that ended the story closed a day played
    // Pages, menu, casual mode, the calendar's reset (the second day's record stays until then): the new
    // game opens its first day's booth.
    ASSERT_TRUE(engine.RunUntil([&] { return CurrentSection() == SectionType::MainSection; }, 20000))
        << Summary(*run);
    EXPECT_EQ(Today(), 0);
    EXPECT_FALSE(run->Finished());
    const Autoplay::Tally& tally = run->Result();
    EXPECT_FALSE(tally.stalled) << tally.waitingFor;
    EXPECT_EQ(tally.errors, 0) << tally.firstError;
    EXPECT_EQ(tally.days, 2);
}

TEST_F(AutoplayTest, AfterTheLastCasualDayTheRunTakesTheMenuAndStartsANewGame) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::Begin(3, 120);
    engine.Scenes().LoadSceneAsync("FirstScene");
    ASSERT_TRUE(RunToBoothOfDay(0)) << Summary(*run);
    // A save that has come as far as the tenth casual day: the game's own player assets write the start
    // records of days 2 to 10 into the store's day files, so the calendar opens day 10 after tonight.
    IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    ASSERT_NE(assets, nullptr);
    const int line = StoryLine();
    for (int day = 1; day <= 9; ++day) {
        assets->Load(0, line);
        assets->SaveDayPart1(day, line);
    }
    assets->Load(0, line);
    ASSERT_EQ(Store().FindLastDayPlayedPart1(line), 9);
    TestModeCrossingUI::GetInstance()->FinishBtnClicked();
    ASSERT_TRUE(RunToBoothOfDay(9)) << Summary(*run);

    // The automatic player judges the tenth day's first entrants by that day's rules; then the tester ends
    // the day (a whole day would cost minutes here).
    const int verdictsBefore = run->Result().approved + run->Result().denied;
    ASSERT_TRUE(engine.RunUntil(
        [&] { return run->Result().approved + run->Result().denied >= verdictsBefore + 2; }, 20000))
        << Summary(*run);
    TestModeCrossingUI::GetInstance()->FinishBtnClicked();

    // The result screen has no night after the last day: its dialogue offers the social page and the menu,
    // and the run takes the menu, resets the calendar and opens the new game's first day.
    bool sawComingSoon = false;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            DialogueBox* box = DialogueBox::GetInstance();
            if (box && box->DialogueBoxIsActive() && CurrentSection() == SectionType::ResultSection)
                for (const ButtonData& b : box->CurButtonDataList())
                    if (b.TextKey == IDialogueBox::CommonText::MainMenuKey) sawComingSoon = true;
            return Today() == 0 && CurrentSection() == SectionType::MainSection;
        },
        20000))
        << Summary(*run);
    engine.RunFrames(2);  // the run sees the new booth in its own next look
    EXPECT_TRUE(sawComingSoon);
    EXPECT_EQ(Store().FindLastDayPlayedPart1(line), 0) << "the new game starts without the old days";
    const Autoplay::Tally& tally = run->Result();
    EXPECT_FALSE(tally.stalled) << tally.waitingFor;
    EXPECT_EQ(tally.errors, 0) << tally.firstError;
    EXPECT_EQ(tally.endings, 0);
    EXPECT_EQ(tally.days, 2);  // the first night and the last day
    EXPECT_FALSE(run->Finished());
}

TEST_F(AutoplayTest, TestModePlaysEveryRowOfTheShippedDaysAndTheExtraEntrantsAfterThem) {
    // The automatic player works in test mode: nothing a player meets may be skipped there.
    const GameConfig* config = engine.Assets().Load<GameConfig>("data/core/GameConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->ExtraPeopleAreActiveInTestMode) << "test-mode days would end when their rows run out";
    for (const char* story : {"Casual", "Ristova", "TessuqeVirus", "StraitofKelvora", "Endless"}) {
        const auto* days = engine.Assets().Load<StoryDays>(std::string("data/booth/days/") + story);
        ASSERT_NE(days, nullptr) << story;
        for (std::size_t d = 0; d < days->DayContainers.size(); ++d)
            for (std::size_t r = 0; r < days->DayContainers[d].List.size(); ++r)
                EXPECT_TRUE(days->DayContainers[d].List[r].IsActiveInTest)
                    << story << " day " << d + 1 << " row " << r + 1 << " is skipped in test mode";
    }
}

TEST_F(AutoplayTest, ARunThatGoesNowhereStopsAndNamesWhatItWaitedFor) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::Begin(2, 3);  // no scene is ever opened: the engine's untitled one stays
    {
        LogCapture quiet;
        ASSERT_TRUE(engine.RunUntil([&] { return run->Finished(); }, 60 * 5));
        EXPECT_TRUE(quiet.Contains(LogLevel::Error, "nothing moved on"));
    }
    EXPECT_TRUE(run->Result().stalled);
    EXPECT_NE(run->Result().waitingFor.find("Untitled"), std::string::npos) << run->Result().waitingFor;
    EXPECT_NE(run->ExitCode(), 0);
    EXPECT_NE(Summary(*run).find("stalled waiting for"), std::string::npos);
}

TEST_F(AutoplayTest, AScreenSeenAgainTheSameDayIsNoStepForward) {
    // A dialogue that comes back each time the run answers it: the two screens take turns for ever.
    ASSERT_NE(Build("prefabs/shell/DialogueBox"), nullptr);
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    ASSERT_NE(box, nullptr);
    Autoplay* run = Autoplay::Begin(2, 3);
    {
        LogCapture quiet;
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                if (!box->DialogueBoxIsActive())
                    box->Show("", "UI/want_reset_game", {ButtonData(IDialogueBox::CommonText::OkKey, [] {})});
                return run->Finished();
            },
            60 * 10));
    }
    EXPECT_TRUE(run->Result().stalled);
    EXPECT_NE(run->Result().waitingFor.find("dialogue"), std::string::npos) << run->Result().waitingFor;
}

TEST_F(AutoplayTest, AScriptedStoryTakesTheScriptsVerdictsAndChatOptionsElseTheRulesVerdict) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run =
        Autoplay::BeginScript(Script(R"({"story": "TessuqeVirus", "expect": {"ending": 30, "day": 0},
        "days": {"0": {"verdicts": {"person2": "deny", "person3": "approve"}, "chat": {"person1": [2]}}}})"),
                              120);
    engine.Scenes().LoadSceneAsync("FirstScene");
    // Through the stories page: the virus chapter's first day opens.
    ASSERT_TRUE(RunToBoothOfDay(0)) << Summary(*run);
    EXPECT_EQ(PersistentData::GetInstance()->FisrtsceneSceneData.MainStoryName, MainStoryName::TessuqeVirus);

    // A chat that ends in three answers before the first entrant has stepped up: the script's third is taken.
    ConversationSystem* chat = ConversationSystem::GetInstance();
    ASSERT_NE(chat, nullptr);
    auto* question = &engine.Assets().Add(std::make_unique<ConversationMessageList>(), "test/question");
    AddWrittenOptions(*question, {"Stay", "Go", "Wait"});
    int chosen = -1;
    chat->StartConversation(question, ConversationType::ApprovedAfterSuggestion, {}, {},
                            [&](int i) { chosen = i; });
    ASSERT_TRUE(engine.RunUntil([&] { return chosen >= 0; }, 3000)) << Summary(*run);
    EXPECT_EQ(chosen, 2);

    // Each verdict as it is printed, against what the day's rules say of that entrant.
    struct Verdict {
        PassportVerificationType verdict;
        bool againstTheRules;
    };
    std::map<int, Verdict> verdicts;  // by person, from 1
    PassportVerificationType before = PassportVerificationType::None;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            MyGameManager* booth = MyGameManager::GetInstance();
            const PassportVerificationData* data = booth ? booth->PassportVerificationData() : nullptr;
            const PassportVerificationType now =
                data ? data->VerificationType : PassportVerificationType::None;
            // The frame the verdict is written, with its entrant still at the booth.
            if (before == PassportVerificationType::None && now != PassportVerificationType::None)
                verdicts.try_emplace(booth->CurrentEntrantIdx() + 1,
                                     Verdict{now, booth->IsEntrantInfoAgainstTheRules()});
            before = now;
            return verdicts.size() >= 4;
        },
        20000))
        << Summary(*run);
    EXPECT_EQ(verdicts.at(2).verdict, PassportVerificationType::Rejected);
    EXPECT_EQ(verdicts.at(3).verdict, PassportVerificationType::Approved);
    for (int person : {1, 4})
        EXPECT_EQ(verdicts.at(person).verdict, verdicts.at(person).againstTheRules
                                                   ? PassportVerificationType::Rejected
                                                   : PassportVerificationType::Approved)
            << "person " << person << " was not judged by the rules";
    EXPECT_EQ(run->Result().errors, 0) << run->Result().firstError;
    EXPECT_FALSE(run->Result().stalled) << run->Result().waitingFor;
}

// The sea-border chapter from the stories page: the automatic player judges the first day's ships; the day's
// result is then played by hand: its text, the store (an item bought from the treasury) and continue; the
// second day's booth opens on the bought values.
TEST_F(AutoplayTest, TheSeaBordersFirstDayEndsOnItsResultAndStoreAndGoesOnToTheSecond) {
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::BeginScript(
        Script(R"({"story": "StraitofKelvora", "seed": 3, "expect": {"ending": 106, "day": 2}})"), 120);
    engine.Scenes().LoadSceneAsync("FirstScene");
    ASSERT_TRUE(RunToBoothOfDay(0)) << Summary(*run);
    EXPECT_EQ(PersistentData::GetInstance()->FisrtsceneSceneData.MainStoryName,
              MainStoryName::StraitofKelvora);
    KelvoraGameResultView* view = nullptr;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            view = FindFirstObjectByType<KelvoraGameResultView>();
            return view && view->gameObject().activeInHierarchy();
        },
        30000))
        << Summary(*run);
    run->SetEnabled(false);  // the result screen by hand from here

    // The day's text is typed, then the store button comes; continue waits for the store.
    ASSERT_TRUE(engine.RunUntil([&] { return view->_rsAllocBtnObj->activeInHierarchy(); }, 60 * 30));
    EXPECT_FALSE(view->_descriptionTM->text.empty());
    EXPECT_FALSE(view->_continueBtnObj->activeInHierarchy());
    Click(*view->_rsAllocBtnObj->GetComponent<Button>());
    engine.RunFrames(3);
    auto* store = view->_rsAllocObj->GetComponent<ResourceAllocationStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->_rootPanel->activeInHierarchy());
    ASSERT_TRUE(view->_continueBtnObj->activeInHierarchy());

    // The cheapest item the treasury can pay for: its price leaves the treasury at once.
    auto* params = FindSceneService<IDecideSideEffectController>();
    ASSERT_NE(params, nullptr);
    const int treasury = params->GetValueof(DecideSideEffectParameter::IranMoney);
    ResourceAlocItemView* cheapest = nullptr;
    for (ResourceAlocItemView* item : FindObjectsByType<ResourceAlocItemView>())
        if (item->ItemData() && item->ItemData()->Price < treasury &&
            (!cheapest || item->ItemData()->Price < cheapest->ItemData()->Price))
            cheapest = item;
    ASSERT_NE(cheapest, nullptr) << "nothing the treasury of " << treasury << " can pay for";
    Click(*cheapest->GetComponent<Button>());
    engine.RunGameSeconds(1);
    EXPECT_TRUE(cheapest->Chosen());
    const int spent = treasury - cheapest->ItemData()->Price;
    EXPECT_EQ(params->GetValueof(DecideSideEffectParameter::IranMoney), spent);
    EXPECT_EQ(view->TodayAllocatedItemsCount(), 1);

    // Continue: with nobody short of food, power, fuel or health the day ends and the second one begins.
    Click(*view->_continueBtnObj->GetComponent<Button>());
    run->SetEnabled(true);
    ASSERT_TRUE(RunToBoothOfDay(1)) << Summary(*run);
    params = FindSceneService<IDecideSideEffectController>();  // the game scene is made anew for the day
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->GetValueof(DecideSideEffectParameter::IranMoney), spent)
        << "the bought values were saved";
    EXPECT_EQ(run->Result().errors, 0) << run->Result().firstError;
    EXPECT_FALSE(run->Result().stalled) << run->Result().waitingFor;
}

// A script's store step: its items are chosen on the first day's store by the name of their data file, and
// the second day's booth opens on their effects; an item the store does not offer is named as an error.
TEST_F(AutoplayTest, TheScriptsStoreItemsAreBoughtOnTheSeaBordersResult) {
    ::vk::test::ExpectLogError missing{"the script buys 1 of \"Caviar\", the store offers 0"};
    SwitchTheAutomaticPlayerOn();
    Autoplay* run = Autoplay::BeginScript(Script(R"({"story": "StraitofKelvora", "seed": 3,
        "expect": {"ending": 106, "day": 2},
        "days": {"0": {"store": {"Grain": 1, "CoastalGuns": 1, "Medicine": 0, "Caviar": 1}}}})"),
                                          120);
    engine.Scenes().LoadSceneAsync("FirstScene");
    ASSERT_TRUE(RunToBoothOfDay(0)) << Summary(*run);
    auto* params = FindSceneService<IDecideSideEffectController>();
    ASSERT_NE(params, nullptr);
    using P = DecideSideEffectParameter;
    const int food = params->GetValueof(P::IranPeopleFood);
    const int health = params->GetValueof(P::IranPeopleHealth);
    const int defence = params->GetValueof(P::IranMilitaryDeffence);
    ASSERT_TRUE(RunToBoothOfDay(1)) << Summary(*run);
    params = FindSceneService<IDecideSideEffectController>();
    ASSERT_NE(params, nullptr);
    // Grain feeds by 6 and the coastal guns defend by 10; medicine, named 0 times, is not bought.
    EXPECT_EQ(params->GetValueof(P::IranPeopleFood), food + 6);
    EXPECT_EQ(params->GetValueof(P::IranMilitaryDeffence), defence + 10);
    EXPECT_EQ(params->GetValueof(P::IranPeopleHealth), health);
    EXPECT_EQ(run->Result().errors, 1) << run->Result().firstError;
    EXPECT_FALSE(run->Result().stalled) << run->Result().waitingFor;
}

TEST_F(AutoplayTest, AScriptsDialogueAnswersArePressedInOrderThenTheFirstButton) {
    ASSERT_NE(Build("prefabs/shell/DialogueBox"), nullptr);
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    ASSERT_NE(box, nullptr);
    Autoplay* run = Autoplay::BeginScript(Script(R"({"story": "Ristova", "expect": {"ending": 0, "day": 0},
                   "days": {"0": {"dialogues": ["UI/no", "UI/cancel", "UI/no"]}}})"),
                                          60);
    std::vector<std::string> pressed;
    const auto show = [&] {
        box->Show("", "UI/want_reset_game",
                  {ButtonData("UI/yes", [&] { pressed.push_back("UI/yes"); }),
                   ButtonData("UI/no", [&] { pressed.push_back("UI/no"); })});
    };
    // The second answer is not offered by the second box: it waits, and that box takes the default.
    for (int i = 0; i < 3; ++i) {
        show();
        ASSERT_TRUE(engine.RunUntil([&] { return pressed.size() == static_cast<std::size_t>(i + 1); }, 600))
            << Summary(*run);
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"UI/no", "UI/yes", "UI/yes"}));
}

// A scripted shot at a walker: while the first entrant is served, the next one waits at the queue's front;
// the run lets the street view down, opens the gun box, takes the gun and presses on him. He falls to that
// shot, with the gun in the hand, and the story ends on the day's ending for a walker killed.
TEST_F(AutoplayTest, AScriptedShotFellsTheQueuesFrontWalkerAndEndsTheStoryThatDay) {
    constexpr int kGunDay = 12;  // the main story's first day with the gun
    Autoplay* run = PlayScriptToItsFirstBooth(R"({"story": "Ristova", "expect": {"ending": 2, "day": 12},
                   "days": {"12": {"shoot": ["person2"]}}})");
    ASSERT_NE(run, nullptr);
    // A save that has come as far as the gun's first day.
    ASSERT_TRUE(JumpToBoothOfDay(kGunDay)) << Summary(*run);

    // The second person at the front of the queue while the first is at the booth.
    Ref<GameObject> walker;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            const MyGameManager* booth = MyGameManager::GetInstance();
            const auto* square = FindFirstObjectByType<OutsideLocationController>();
            if (!booth || !square || !booth->CurrentEntrantAtOffice || booth->CurrentEntrantIdx() != 0 ||
                square->Queue().empty())
                return false;
            walker = Ref<GameObject>(&square->Queue().front()->gameObject());
            return true;
        },
        20000))
        << Summary(*run);
    const auto* figure = walker->GetComponent<BaseDamageableNPC>();
    ASSERT_NE(figure, nullptr);
    const Weapon* weapon = FindFirstObjectByType<Weapon>();
    ASSERT_NE(weapon, nullptr);
    bool viewOpen = false, gunHeld = false;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // A walker gone from the square (he entered the booth) was not shot.
            if (!walker || figure->IsDead()) return true;
            const auto* view = FindFirstObjectByType<OutsideLocationWindow>();
            viewOpen = view && view->IsOpen();
            gunHeld = weapon->IsEquipped() && !weapon->BoxIsClosed();
            return run->Finished();
        },
        20000))
        << Summary(*run);
    ASSERT_TRUE(walker && figure->IsDead()) << "the front walker was not shot";
    EXPECT_TRUE(viewOpen) << "shot with the street view drawn up";
    EXPECT_TRUE(gunHeld) << "shot without the gun taken from its open box";
    ASSERT_TRUE(engine.RunUntil([&] { return run->Finished(); }, 6000)) << Summary(*run);
    EXPECT_EQ(run->Result().ending, 2);
    EXPECT_EQ(run->Result().endingDay, kGunDay);
    EXPECT_EQ(run->ExitCode(), 0) << Summary(*run);
}

// The curfew day's gunman, scripted to be shot, is met at the booth: the run takes the gun up while he
// crosses the square (a shot there would kill a walker, another ending) and fells him before he fires. The
// day ends at once on its result, and the story goes on.
TEST_F(AutoplayTest, AScriptedShotFellsTheCurfewGunmanAtTheBoothBeforeHeFires) {
    constexpr int kCurfewDay = 25;
    constexpr int kGunmanIdx = 4;  // the fifth caller, of whom the day's letter warns
    Autoplay* run = PlayScriptToItsFirstBooth(R"({"story": "Ristova", "expect": {"ending": 7, "day": 28},
                   "days": {"25": {"shoot": ["person5"]}}})");
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(JumpToBoothOfDay(kCurfewDay)) << Summary(*run);
    Ref<BaseDamageableNPC> gunman;
    Ref<AppearanceEntrant> look;
    bool fell = false, seenWhenShot = false;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            if (gunman && gunman->IsDead() && !fell) {
                fell = true;
                // Shot as a player shoots him: behind the counter, his look faded in, not while he crossed.
                seenWhenShot = look && !look->FadedRenderers().empty() &&
                               look->FadedRenderers().front()->color().a > 0.99f;
            }
            const MyGameManager* booth = MyGameManager::GetInstance();
            if (CurrentSection() != SectionType::MainSection) return true;
            if (!booth || booth->CurrentEntrantIdx() != kGunmanIdx || !booth->CurrentEntrantAtOffice)
                return false;
            if (!gunman) {
                GameObject* entrant = booth->CurrentEntrantObj();
                gunman = entrant ? entrant->GetComponentInChildren<BaseDamageableNPC>() : nullptr;
                look = entrant ? entrant->GetComponentInChildren<AppearanceEntrant>() : nullptr;
            }
            return false;
        },
        40000))
        << Summary(*run);
    ASSERT_TRUE(gunman) << "the fifth caller is no gunman";
    EXPECT_TRUE(fell) << "the gunman was not shot";
    EXPECT_TRUE(seenWhenShot) << "shot before he stood in sight at the booth";
    EXPECT_EQ(CurrentSection(), SectionType::ResultSection) << "the day did not end on its result";
    EXPECT_EQ(Today(), kCurfewDay);
    EXPECT_FALSE(run->Result().ending.has_value()) << "the story ended: " << *run->Result().ending;
    EXPECT_EQ(run->Result().errors, 0) << run->Result().firstError;
}

// Before the gun's first day the booth has no gun box: the scripted shot waits for it a while, is given up
// with an error line naming it, and the automatic player goes on with the day.
TEST_F(AutoplayTest, AScriptedShotOnADayWithoutTheGunIsSkippedWithAnErrorLine) {
    ::vk::test::ExpectLogError skipped{"for the gun box, which did not come"};
    Autoplay* run = PlayScriptToItsFirstBooth(R"({"story": "Ristova", "expect": {"ending": 0, "day": 1},
                   "days": {"0": {"shoot": ["person2"]}}})");
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return run->Result().errors > 0; }, 20000)) << Summary(*run);
    EXPECT_NE(run->Result().firstError.find("day 0: the script's step \"shoot person2\""), std::string::npos)
        << run->Result().firstError;
    // The day goes on: the second person is judged, and the step is not tried again.
    ASSERT_TRUE(engine.RunUntil([&] { return run->Result().approved + run->Result().denied >= 2; }, 20000))
        << Summary(*run);
    EXPECT_EQ(run->Result().errors, 1) << run->Result().firstError;
    EXPECT_FALSE(run->Result().stalled) << run->Result().waitingFor;
}

// The virus chapter's first scientist (day index 3, from the chapter's arrest day on) carries an expired
// passport: the automatic player declares it, the arrest button slides in and is pressed, the soldier takes
// him out and no verdict is drawn for him; the day goes on with the next person.
TEST_F(AutoplayTest, AScriptedArrestPressesTheButtonTheDeclarationBringsAndNoVerdictFollows) {
    constexpr int kScientistsDay = 3;
    Autoplay* run = PlayScriptToItsFirstBooth(R"({"story": "TessuqeVirus", "expect": {"ending": -1, "day": 9},
                   "days": {"3": {"arrest": ["person1"]}}})");
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(JumpToBoothOfDay(kScientistsDay)) << Summary(*run);
    ArrestSystem* arrest = ArrestSystem::GetInstance();
    ASSERT_NE(arrest, nullptr);
    int arrests = 0, arrestedPerson = 0;
    bool buttonShown = false;
    Connection heard = arrest->EntrantArrestingEvent.Connect([&](Object*, const EventArgs&) {
        ++arrests;
        arrestedPerson = MyGameManager::GetInstance()->CurrentEntrantIdx() + 1;
        buttonShown = arrest->IsArrestButtonShown();
    });
    int verdictsBeforeTheSecond = -1;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            const MyGameManager* booth = MyGameManager::GetInstance();
            if (booth && booth->CurrentEntrantAtOffice && booth->CurrentEntrantIdx() == 1 &&
                verdictsBeforeTheSecond < 0)
                verdictsBeforeTheSecond = run->Result().approved + run->Result().denied;
            return verdictsBeforeTheSecond >= 0 && run->Result().approved + run->Result().denied >= 1;
        },
        20000))
        << Summary(*run);
    heard.Disconnect();
    EXPECT_EQ(arrests, 1);
    EXPECT_EQ(arrestedPerson, 1);
    EXPECT_TRUE(buttonShown) << "the arrest came without the button offered";
    EXPECT_EQ(run->Result().arrests, 1);
    EXPECT_EQ(verdictsBeforeTheSecond, 0) << "a verdict was drawn for the arrested scientist";
    Task* task = TaskManager::GetInstance()->FindTask("TQ_approve_scientist_1");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Status(), TaskStatus::Failure) << "the arrested scientist was let through";
    EXPECT_EQ(run->Result().errors, 0) << run->Result().firstError;
    EXPECT_FALSE(run->Result().stalled) << run->Result().waitingFor;
}

// Before the chapter's arrest day the booth offers no arrest button: the step waits for it, is given up
// with an error line naming it, and the person is judged as the rules say.
TEST_F(AutoplayTest, AScriptedArrestWithoutTheButtonIsSkippedWithAnErrorLineAndJudged) {
    ::vk::test::ExpectLogError skipped{"waited for the arrest button, which did not come"};
    Autoplay* run = PlayScriptToItsFirstBooth(R"({"story": "TessuqeVirus", "expect": {"ending": -1, "day": 9},
                   "days": {"0": {"arrest": ["person1"]}}})");
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return run->Result().approved + run->Result().denied >= 1; }, 20000))
        << Summary(*run);
    EXPECT_NE(run->Result().firstError.find("day 0: the script's step \"arrest person1\""), std::string::npos)
        << run->Result().firstError;
    EXPECT_EQ(run->Result().errors, 1) << run->Result().firstError;
    EXPECT_EQ(run->Result().arrests, 0);
}

// A quick-time event at the booth: the boy of the main story's day index 8 wants his console back before a
// countdown runs out (the task is given by this fixture as he steps up; no shipped day has one). With "qte"
// true the console is carried from the counter onto him in time; with false the countdown runs out.
class AutoplayQteTest : public AutoplayTest, public ::testing::WithParamInterface<bool> {
protected:
    struct HandedBack : IGameEventListenerT<EntrantItemContainer> {
        void OnEventRaised(GameObject* sender, EntrantItemContainer& data) override {
            if (task) task->DoTask(sender, data);
        }
        GiveQteItemBackTask* task = nullptr;
    };
};

TEST_P(AutoplayQteTest, TheScriptsQuickTimeEventIsPlayedOrLeftToRunOut) {
    constexpr int kBoysDay = 8;
    constexpr int kBoysRow = 6;
    const bool handBack = GetParam();
    Autoplay* run = PlayScriptToItsFirstBooth(fmt::format(
        R"({{"story": "Ristova", "expect": {{"ending": -1, "day": 9}},
            "days": {{"8": {{"answers": {{"person1": false}}, "qte": {}}}}}}})",
        handBack ? "true" : "false"));
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(JumpToBoothOfDay(kBoysDay)) << Summary(*run);
    // The boy at the window, waiting for what he is given. The booth bomb he carries when the console is
    // still in the booth is not what this test is about: it is taken off him as he is called.
    GameObject* boy = nullptr;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            MyGameManager* booth = MyGameManager::GetInstance();
            GameObject* at = booth && booth->CurrentEntrantAtOffice && booth->CurrentEntrantIdx() == kBoysRow
                                 ? booth->CurrentEntrantObj()
                                 : nullptr;
            if (at)
                if (auto* bomb = at->GetComponentInChildren<AfterEntrantCanReceiveBombCustomBehaviour>(true))
                    Object::DestroyImmediate(bomb);
            const auto* waits = at ? at->GetComponentInChildren<ItemReceivingInteraction>() : nullptr;
            if (waits && waits->State() == ReceivingInteractionState::InteractionStarted) boy = at;
            return boy != nullptr;
        },
        40000))
        << Summary(*run);
    auto* task = GameObject::Create("QteFixture")->AddComponent<GiveQteItemBackTask>();
    task->_name = "QteFixture";
    task->_itemName = "Atari";
    task->_durationTimeToAccomplishTask = 20;
    task->_warningTime = 15;
    HandedBack listener;
    listener.task = task;
    auto* received =
        engine.Assets().Load<EntrantReceivedItemGameEvent>("data/booth/events/EntrantReceivedItem");
    received->AddListener(&listener);
    const auto consoles = [] { return InventoryManager::GetInstance()->FindAllItemsByName("Atari").size(); };
    const std::size_t before = consoles();
    task->ActivateTask(boy);
    ASSERT_TRUE(engine.RunUntil([&] { return task->Done(); }, 6000)) << Summary(*run);
    received->RemoveListener(&listener);
    EXPECT_EQ(task->Status(), handBack ? TaskStatus::Success : TaskStatus::Failure);
    EXPECT_EQ(consoles(), handBack ? before : before + 1)
        << "the console is his when handed back, the player's otherwise";
    EXPECT_EQ(run->Result().errors, 0) << run->Result().firstError;
    EXPECT_FALSE(run->Result().stalled) << run->Result().waitingFor;
}

INSTANTIATE_TEST_SUITE_P(HandedBackOrNot, AutoplayQteTest, ::testing::Bool());

constexpr int kConsoleDay = 8;  // the day the console comes into the booth
constexpr int kEngineer = 5;    // who asks for what the delivery man left
constexpr int kBoy = 7;         // the console's owner

// The console the uncle left on the counter is handed to the engineer, who takes it; the boy then finds no
// bomb in the booth and the day goes on to its result.
TEST_F(AutoplayTest, TheConsoleHandedToTheEngineerLeavesTheBoothAndTheBoyFindsNoBomb) {
    Autoplay* run =
        PlayScriptToBoothOf(kConsoleDay, R"({"story": "Ristova", "expect": {"ending": 7, "day": 28},
                         "days": {"8": {"give": {"person5": ["Atari"]}}}})");
    ASSERT_NE(run, nullptr);
    bool received = false, consoleAtHisCall = false, engineerCame = false;
    Ref<GameObject> engineer;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // The day counts the next visit once the last one's exit is announced: his own object is the one
            // that asks for items.
            if (GameObject* at = AtBooth(kEngineer);
                at && !engineerCame && at->GetComponentInChildren<ItemReceivingInteraction>()) {
                engineerCame = true;
                engineer = Ref<GameObject>(at);
                consoleAtHisCall = ItemsInTheBooth("Atari") == 1;
            }
            if (engineer)
                if (const auto* wants = engineer->GetComponentInChildren<ItemReceivingInteraction>())
                    received = received || wants->ItemReceived();
            return AtBooth(kBoy) != nullptr || run->Finished();
        },
        40000))
        << Summary(*run);
    ASSERT_TRUE(engineerCame) << "the engineer never stood at the booth";
    EXPECT_TRUE(consoleAtHisCall) << "the console was not in the booth when the engineer came";
    EXPECT_TRUE(received) << "the engineer did not take the console";
    EXPECT_EQ(ItemsInTheBooth("Atari"), 0);
    // The boy steps up; the booth stands and the day reaches its result.
    ASSERT_TRUE(engine.RunUntil(
        [&] { return CurrentSection() == SectionType::ResultSection || run->Finished(); }, 40000))
        << Summary(*run);
    EXPECT_FALSE(run->Result().ending.has_value()) << Summary(*run);
    EXPECT_EQ(CurrentSection(), SectionType::ResultSection);
    EXPECT_EQ(run->Result().errors, 0) << run->Result().firstError;
    EXPECT_FALSE(run->Result().stalled) << run->Result().waitingFor;
}

// Kept on the desk, the bomb goes off a few seconds after the boy has stepped up: the story ends there, with
// the booth-bomb ending, on the console day.
TEST_F(AutoplayTest, TheConsoleKeptBlowsUpTheBoothWhenTheBoyStepsUp) {
    Autoplay* run =
        PlayScriptToBoothOf(kConsoleDay, R"({"story": "Ristova", "expect": {"ending": 4, "day": 8}})");
    ASSERT_NE(run, nullptr);
    bool boyCame = false;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            boyCame = boyCame || AtBooth(kBoy) != nullptr;
            return run->Finished();
        },
        60000))
        << Summary(*run);
    EXPECT_TRUE(boyCame);
    EXPECT_EQ(run->Result().ending, static_cast<int>(GameEndingType::BombExplodedOnBooth)) << Summary(*run);
    EXPECT_EQ(run->Result().endingDay, kConsoleDay);
    EXPECT_EQ(run->ExitCode(), 0) << Summary(*run);
}

// On the first day there is no console: the step waits for it while its person stands at the booth, is given
// up with an error line naming the step and the item, and the day goes on.
TEST_F(AutoplayTest, AnItemThatIsNotInTheBoothIsGivenUpWithAnErrorLine) {
    ::vk::test::ExpectLogError skipped{"for the item \"Atari\" in the booth, which did not come"};
    Autoplay* run = PlayScriptToBoothOf(0, R"({"story": "Ristova", "expect": {"ending": 0, "day": 1},
                                              "days": {"0": {"give": {"person1": ["Atari"]}}}})");
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return run->Result().errors > 0; }, 40000)) << Summary(*run);
    EXPECT_NE(run->Result().firstError.find("day 0: the script's step \"give person1 Atari\""),
              std::string::npos)
        << run->Result().firstError;
    ASSERT_TRUE(engine.RunUntil([&] { return run->Result().approved + run->Result().denied >= 2; }, 20000))
        << Summary(*run);
    EXPECT_EQ(run->Result().errors, 1) << run->Result().firstError;
    EXPECT_FALSE(run->Result().stalled) << run->Result().waitingFor;
}

TEST_F(AutoplayTest, AnErrorLoggedDuringTheRunFailsItAndIsNamed) {
    ::vk::test::ExpectLogError provoked0{"the day script has no rules"};
    Autoplay* run = Autoplay::Begin(0, 60);
    engine.RunFrames(2);
    EXPECT_EQ(run->ExitCode(), 0);
    Log::Error("the day script has no rules");
    Log::Warning("a warning does not count");
    EXPECT_EQ(run->Result().errors, 1);
    EXPECT_EQ(run->Result().firstError, "the day script has no rules");
    EXPECT_NE(run->ExitCode(), 0);
}

}  // namespace
}  // namespace vk::test
