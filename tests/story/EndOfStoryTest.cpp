// The endings in the real game scene, played headless: a raise of the story-ended channel changes to the
// end-of-story section (resources/prefabs/sections/EndOfStorySection.json) after its delay, the running
// story's pages of that ending are shown with their arrows and finish button, the ending is reported, and
// the finish button leads back to the first menu. The scene triggers raise the channel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "contracts/IGameResultView.h"
#include "contracts/ISectionManager.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/SceneLoader.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "story/EndOfStoryController.h"
#include "story/EndOfStoryTrigger.h"
#include "support/FakeOnlineServices.h"
#include "support/GameSceneTest.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

// Counts how many times the ending tells the day's result view to stop. The first test adds it to
// the scene before it raises the ending and expects exactly one call once the section is open.
class CountingResultView : public Component, public IGameResultView {
public:
    void StopShowing() override { ++stops; }
    int stops = 0;
};

// Drives the endings as a player would meet them: OpenGameScene first, then the choice of story,
// then a raise on the channel, then reads and clicks on the section's own canvas. The helpers
// below go through `ending`, so none of the path lookups works before OpenGameScene has found the
// controller.
class EndOfStoryTest : public GameSceneTest {
protected:
    // The assertions here leave this helper, not the test that called it. The fake analytics must
    // be in the scene before an ending is raised, since the tests read the reports from it.
    void OpenGameScene() {
        LoadGameScene();
        ASSERT_NE(sections, nullptr);
        ending = FindFirstObjectByType<EndOfStoryController>(true);
        ASSERT_NE(ending, nullptr);
        analytics = GameObject::Create("Analytics")->AddComponent<FakeAnalytics>();
        // The stored day is 4 and the report is expected to carry 5, so the reported day is one
        // above the variable's value.
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 4;
    }
    // Loaded by its asset path on each call. The raises reach the scene's controller, and the
    // triggers built in the last test work, because they all use this one channel asset.
    StoryEndedEvent& Channel() {
        return *engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
    }
    // The sender is null, so an ending must open without knowing who raised it. The delay is in
    // game seconds.
    void Raise(GameEndingType type, float delay = 2) {
        Channel().Raise(nullptr, StoryEndedEventData{type, delay});
    }
    // Paths start below the controller's own object, for example "Canvas/Presenter/Left". A path
    // that leads nowhere gives null.
    GameObject* Find(const std::string& path) {
        Transform* t = ending->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // A missing object reads as hidden, and so does one whose parent is inactive.
    bool Shown(const std::string& path) { return Find(path) && Find(path)->activeInHierarchy(); }
    // Takes the text object for granted: unlike Shown, it and ClickPath follow the path without a
    // null check.
    std::string PageText() { return Find("Canvas/Presenter/Text")->GetComponent<UIText>()->text; }
    void ClickPath(const std::string& path) { Click(*Find(path)->GetComponent<Button>()); }
    // The expected words come from the localization table at run time, so rewording a page's text
    // needs no change here.
    static std::string Text(MainStoryName scope, const std::string& key) {
        return LocalizationSystem::GetInstance()->GetTextByKey(scope, key);
    }
    // Raises the ending and waits out its delay and the section's fade.
    void ShowEnding(GameEndingType type) {
        Raise(type, 0);
        // The wait is over at once if the ending section is already open. A test that shows a
        // second ending through this helper therefore changes to another section first, or it
        // could read the page of the ending before.
        ASSERT_TRUE(engine.RunUntil([&] { return Current() == SectionType::EndOfStorySection; }, 30));
        engine.RunGameSeconds(1.0);
    }
    // The three flags follow the page's place in the ending: the first of several is (false, true,
    // false), a middle one (true, true, false), the last (true, false, true), and a single page
    // (false, false, true).
    void ExpectControls(bool left, bool right, bool finish) {
        EXPECT_EQ(Shown("Canvas/Presenter/Left"), left);
        EXPECT_EQ(Shown("Canvas/Presenter/Right"), right);
        EXPECT_EQ(Shown("Canvas/Presenter/Finish"), finish);
    }

    EndOfStoryController* ending = nullptr;
    FakeAnalytics* analytics = nullptr;
};

// Follows one two-page ending from the raise to the menu, checking on the way what happens beside
// the pages: the sound, the stopped result view and the two reports.
TEST_F(EndOfStoryTest, TheStorysEndingOpensAfterItsDelayAndTheFinishLeadsBackToTheMenu) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    auto* result = GameObject::Create("Result")->AddComponent<CountingResultView>();

    Raise(GameEndingType::NoMoney);
    // The default delay is 2 seconds: at 1.9 the section must still be closed, and at 2.1 it must
    // be open. The further second below lets the fade finish before the page is read.
    engine.RunGameSeconds(1.9);
    EXPECT_NE(Current(), SectionType::EndOfStorySection);
    engine.RunGameSeconds(0.2);
    EXPECT_EQ(Current(), SectionType::EndOfStorySection);
    engine.RunGameSeconds(1.0);

    EXPECT_TRUE(Shown("Canvas/Presenter"));
    EXPECT_EQ(PageText(), Text(MainStoryName::Ristova, "ending/no_money/page1"));
    EXPECT_FALSE(PageText().empty());
    ExpectControls(false, true, false);
    EXPECT_TRUE(Find("Canvas/Presenter")->GetComponent<SoundObject>()->IsPlaying());
    EXPECT_EQ(result->stops, 1);
    // The reported name joins "Ending", the ending type and the story with underscores. The value
    // and the day_number are the stored day 4 plus one.
    EXPECT_EQ(analytics->values.back(), std::make_pair(std::string("Ending_NoMoney_Ristova"), 5.0f));
    EXPECT_EQ(analytics->attributions.back(), "Ending_NoMoney_Ristova(day_number=5)");

    ClickPath("Canvas/Presenter/Right");
    EXPECT_EQ(PageText(), Text(MainStoryName::Ristova, "ending/no_money/page2"));
    ExpectControls(true, false, true);
    ClickPath("Canvas/Presenter/Left");
    EXPECT_EQ(PageText(), Text(MainStoryName::Ristova, "ending/no_money/page1"));
    ExpectControls(false, true, false);

    // The walk above ended on page 1, where the finish button is hidden, so the test must go to
    // page 2 again before it can finish.
    ClickPath("Canvas/Presenter/Right");
    ClickPath("Canvas/Presenter/Finish");
    EXPECT_EQ(Current(), SectionType::FirstMenuSection);
}

// Shows the same ending type in two stories in one scene: the pages must follow the story that is
// running at the raise, not the ending type alone.
TEST_F(EndOfStoryTest, AOnePageEndingShowsTheFinishButtonAtOnceAndCasualHasItsOwnPages) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::TessuqeVirus);
    ShowEnding(GameEndingType::AnyFamilyMembersDied);
    EXPECT_EQ(PageText(), Text(MainStoryName::TessuqeVirus, "ending/any_family_member_died/page1"));
    ExpectControls(false, false, true);
    ASSERT_NE(ending->ShownEnding(), nullptr);
    EXPECT_EQ(ending->ShownEnding()->StoryDataList[0].MainStoryName, MainStoryName::TessuqeVirus);

    // Leaves the ending so that the next ShowEnding waits for a real change of section.
    sections->ChangeSection(SectionType::DaySelectionSection);
    engine.RunGameSeconds(1.0);
    ChooseCasual(true);
    // The running story's name is written into the scene data by hand for Casual, before the
    // raise, because the pages and the reported name are both expected to follow it.
    SceneData().FisrtsceneSceneData.MainStoryName = MainStoryName::Casual;
    ShowEnding(GameEndingType::AnyFamilyMembersDied);
    ASSERT_NE(ending->ShownEnding(), nullptr);
    EXPECT_EQ(ending->ShownEnding()->StoryDataList[0].MainStoryName, MainStoryName::Casual);
    EXPECT_EQ(PageText(), Text(MainStoryName::Casual, "ending/any_family_member_died/page1"));
    // The first ending's report is still in the list, so the last one is the one to look at.
    EXPECT_EQ(analytics->values.back().first, "Ending_AnyFamilyMembersDied_Casual");
}

// Needs a middle page, the one place where both arrows show without the finish button. It builds
// its own ending of three pages from texts that Ristova already has, so each page can be told
// apart by its words.
TEST_F(EndOfStoryTest, ArrowsWalkAThreePageEnding) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    EndOfStoryData three;
    three.GameEndingType = GameEndingType::WarRestarted;
    for (const char* key : {"ending/no_money/page1", "ending/no_money/page2", "ending/fired/page1"})
        three.StoryDataList.push_back(EndingPageData{key, MainStoryName::Ristova, "", "pic", {}});
    // Replaces the controller's whole list, so Ristova's own WarRestarted page cannot be shown
    // instead. It must come after the scene is open and before the raise.
    ending->StoryEndOfStories = {StoryEndOfStoryData{MainStoryName::Ristova, {three}}};

    ShowEnding(GameEndingType::WarRestarted);
    ExpectControls(false, true, false);
    // The page index goes 0, 1, 2 and back to 1; the arrows are checked at each stop and the words
    // at the last two.
    ClickPath("Canvas/Presenter/Right");
    ExpectControls(true, true, false);
    ClickPath("Canvas/Presenter/Right");
    EXPECT_EQ(PageText(), Text(MainStoryName::Ristova, "ending/fired/page1"));
    ExpectControls(true, false, true);
    ClickPath("Canvas/Presenter/Left");
    EXPECT_EQ(PageText(), Text(MainStoryName::Ristova, "ending/no_money/page2"));
    ExpectControls(true, true, false);
    EXPECT_EQ(Find("Canvas/Presenter/Picture")->GetComponent<Image>()->sprite, "pic");
}

// The section opens although the story has no such ending: no ending is shown, an error is logged
// and nothing goes to analytics. The finish button must still appear, or the player would be stuck
// there.
TEST_F(EndOfStoryTest, AnEndingWithoutPagesIsReportedAndStillLetsThePlayerLeave) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::StraitofKelvora);
    ShowEnding(GameEndingType::ApprovedTwoScientists);  // the virus story's own ending
    EXPECT_EQ(ending->ShownEnding(), nullptr);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    ExpectControls(false, false, true);
    EXPECT_TRUE(analytics->values.empty());
    ClickPath("Canvas/Presenter/Finish");
    EXPECT_EQ(Current(), SectionType::FirstMenuSection);
}

// Every ending that a story's own script raises (its gunman, its wanted lists, its island passages, its sea
// battles) has its page in that story: raised there, the story's own text shows.
TEST_F(EndOfStoryTest, EveryEndingAStorysScriptRaisesShowsThatStorysPage) {
    OpenGameScene();
    using E = GameEndingType;
    // Pairs each story with its endings. An ending added to a story's script belongs in that
    // story's row too, otherwise its page is not checked here.
    const struct {
        MainStoryName story;
        std::vector<GameEndingType> endings;
    } table[] = {
        {MainStoryName::Casual, {E::WesternKilledThePlayer}},
        {MainStoryName::Ristova,
         {E::WesternKilledThePlayer, E::ApprovedOrganizationPeople, E::BossPromotedPlayer, E::WarRestarted}},
        {MainStoryName::TessuqeVirus,
         {E::ThreeList1WantedAreAccepted, E::SecretDocsNotDelivered, E::NoMoneyDuringKidnappingYourDaughter,
          E::ApprovedTwoScientists, E::RejectedOrisFaros, E::NoMoneyToSendYourSonToTheIsland,
          E::NoMoneyToSendYourMotherAndDaughterToTheIsland, E::NoMonyToSendYourselfOrYourWifeToTheIsland,
          E::YouChooseYourWifeToMigrate, E::YouChooseYourselfToMigrate, E::BothWantedlist2PersonsApproved,
          E::BothWhitelist2PersonsRejected}},
        {MainStoryName::StraitofKelvora,
         {E::Kelvora_LowPeopleParamValueEnding, E::Kelvora_USAColonizeIranAtDay4Ending,
          E::Kelvora_War4LoosEnding, E::Kelvora_SoudiStartInternalWarInIranDay4Ending,
          E::Kelvora_USAGreaterThan90AndColonizeIranEnding,
          E::Kelvora_ChinaGreaterThan90AndColonizeIranEnding,
          E::Kelvora_SoudiGreaterThan90AndColonizeIranEnding, E::Kelvora_War8LoosEnding,
          E::Kelvora_War8WinEnding, E::Kelvora_QuickBattleLoosEnding}},
    };
    for (const auto& row : table) {
        if (row.story == MainStoryName::Casual) {
            ChooseCasual(true);
            SceneData().FisrtsceneSceneData.MainStoryName = MainStoryName::Casual;
        } else {
            ChooseMainStory(row.story);
        }
        for (GameEndingType type : row.endings) {
            // Names the story and the ending in a failure message, as the same checks run for the
            // whole table.
            SCOPED_TRACE(std::string(EnumName(row.story)) + " " + EnumName(type));
            ShowEnding(type);
            const EndOfStoryData* shown = ending->ShownEnding();
            // Stops the test before the null ending is read below; the rows after it are then not
            // tried.
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->GameEndingType, type);
            ASSERT_FALSE(shown->StoryDataList.empty());
            const EndingPageData& page = shown->StoryDataList.front();
            EXPECT_EQ(page.MainStoryName, row.story);
            EXPECT_FALSE(page.Picture.empty());
            EXPECT_EQ(PageText(), Text(row.story, page.Key));
            EXPECT_FALSE(PageText().empty());
            // Text that equals its key would mean the player sees the key in place of the words,
            // and the comparison with Text alone could miss that.
            EXPECT_NE(PageText(), page.Key);
            // Without this step the next ShowEnding would find the section already open and not
            // wait for the new ending.
            sections->ChangeSection(SectionType::DaySelectionSection);
            engine.RunGameSeconds(1.0);
        }
    }
    // Covers the whole walk: a story without the raised ending logs an error, as the test before
    // this one shows.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Raises through the trigger components, whose delay is their own, instead of through Raise.
TEST_F(EndOfStoryTest, TriggersRaiseTheirEndingAndTheTaskFormOnlyOnItsStatus) {
    OpenGameScene();
    ChooseMainStory(MainStoryName::Ristova);
    // Set before the first raise, so none of the endings below may reach analytics.
    GameConfig::GetInstance()->IsTestMode = true;
    GameObject* holder = GameObject::Create("Triggers");
    auto* byTask = holder->AddComponent<TaskBasedEndOfStoryTrigger>();
    byTask->_statusLeadStoryToEnd = TaskStatus::Failure;
    byTask->_endingType = GameEndingType::PlayerKilledEntrant;
    byTask->_storyEndedEvent = &Channel();
    auto* plain = holder->AddComponent<EndOfStoryTrigger>();
    plain->_endingType = GameEndingType::AllFamilyMembersDied;
    plain->_storyEndedEvent = &Channel();

    byTask->OnStoryEnded(nullptr, TaskStatus::Success);
    // The same wait is enough for the ending to open after the Failure below, so a closed section
    // here means that Success raised nothing, not that the delay was still running.
    engine.RunGameSeconds(3.5);
    EXPECT_NE(Current(), SectionType::EndOfStorySection);

    byTask->OnStoryEnded(nullptr, TaskStatus::Failure);
    engine.RunGameSeconds(3.5);
    EXPECT_EQ(Current(), SectionType::EndOfStorySection);
    EXPECT_EQ(PageText(), Text(MainStoryName::Ristova, "ending/player_killed_entrant/page1"));

    // Raised while the first ending is still open: the new ending's page must replace the one on
    // screen.
    plain->OnStoryEnded();
    engine.RunGameSeconds(3.5);
    EXPECT_EQ(PageText(), Text(MainStoryName::Ristova, "ending/all_family_members_died/page1"));
    // Test mode reports no ending.
    EXPECT_TRUE(analytics->values.empty());
    EXPECT_TRUE(analytics->attributions.empty());
}

}  // namespace
}  // namespace vk::test
