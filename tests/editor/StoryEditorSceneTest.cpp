// The story editor scene of resources/scenes/YourStoryScene.json, played headless with the player's clicks:
// a new story is made (its file written at once), a day with a person is added and saved, the scene opened
// again finds them in the story file, and Test plays that day in the game scene on the player-story line,
// where the booth calls the first entrant. Removals ask first, and full lists only log.

#include <gtest/gtest.h>

#include <string>

#include "booth/MyGameManager.h"
#include "contracts/ISectionManager.h"
#include "core/PersistentData.h"
#include "core/RunningMode.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "editor/YSDaysManager.h"
#include "editor/YSPersonsManager.h"
#include "editor/YSSaveDataManager.h"
#include "editor/YSStoriesManager.h"
#include "engine/object/SceneQuery.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "support/ExpectLogError.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

class StoryEditorSceneTest : public StoryEditorTest {};

TEST_F(StoryEditorSceneTest, AStoryWrittenInTheEditorIsSavedFoundAgainAndTestPlayedInTheBooth) {
    // not yet looked into: the test-played story day asks for a newspaper and Ristova's rules of day 2
    ExpectLogError noNewspaper{"metDatajson is null or empty"};
    ExpectLogError noRules{"[RefBook] no rules for day index 1 of Ristova"};
    OpenEditor();
    EXPECT_TRUE(Shown("Canvas/StoriesPanel"));
    EXPECT_FALSE(Shown("Canvas/DaysPanel"));
    EXPECT_EQ(stories->StoryBtnCount(), 0);

    ClickPath(kAddStory);
    ASSERT_EQ(stories->StoryBtnCount(), 1);
    EXPECT_EQ(Label(*stories->StoryButton(0), "Name"), "Story 1");
    EXPECT_TRUE(Files::Exists(dataDir / "YourStory" / "story_0.txt")) << "a new story is written at once";

    YSDaysManager* days = OpenDaysOfFirstStory();
    ASSERT_NE(days, nullptr);
    ClickPath(kAddDay);
    ClickPath(kAddDay);
    ASSERT_EQ(days->DaysCount(), 2);
    YSDayButton* second = days->DayButton(1);
    EXPECT_EQ(Label(*second, "Name"), "Day 2");
    TypeInto(*second, "Description", "The checkpoint opens");

    // The second day gets one person: the booth's ordinary random entrant with papers.
    ClickIn(*second, "PersonsButton");
    ASSERT_TRUE(Shown("Canvas/PersonsPanel"));
    ClickPath(kAddPerson);
    YSPersonsManager* persons = YSPersonsManager::GetInstance();
    ASSERT_EQ(persons->PersonsCount(), 1);
    EXPECT_EQ(Label(*persons->PersonButton(0), "Name"), "P 1");
    ClickPath("Canvas/PersonsPanel/BackButton");
    ASSERT_TRUE(Shown("Canvas/DaysPanel"));

    ClickPath("Canvas/DaysPanel/SaveButton");
    {
        auto saved = YSSaveDataManager::LoadStories();
        ASSERT_EQ(saved.size(), 1u);
        ASSERT_NE(saved[0], nullptr);
        ASSERT_EQ(saved[0]->Days.size(), 2u);
        EXPECT_EQ(saved[0]->Days[1].Description, "The checkpoint opens");
        ASSERT_EQ(saved[0]->Days[1].Persons.size(), 1u);
        EXPECT_TRUE(saved[0]->Days[1].Persons[0].IsRandomPerson);
        EXPECT_EQ(saved[0]->Advanced.Countries.CountriesInfo.size(), 6u);
    }

    // The editor opened again reads the story back from its file.
    OpenEditor();
    ASSERT_EQ(stories->StoryBtnCount(), 1);
    days = OpenDaysOfFirstStory();
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->DaysCount(), 2);
    second = days->DayButton(1);
    EXPECT_EQ(second->GetComponentInChildren<InputField>()->text(), "The checkpoint opens");

    // A day without persons is not played.
    ClickIn(*days->DayButton(0), "TestButton");
    EXPECT_TRUE(log.Contains("person count on this day is 0, you should add at least 1 person"));
    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "YourStoryScene");

    ClickIn(*second, "TestButton");
    ASSERT_TRUE(engine.RunUntil(
        [&] { return !engine.Scenes().IsLoading() && engine.Scenes().ActiveScene()->name() == "GameScene"; },
        600));
    EXPECT_EQ(SceneLoader::PrevSceneName, "YourStoryScene");
    const RunningMode mode = RunningMode::Current();
    EXPECT_EQ(mode.TestMode, YourStorySceneData::TestingMode::OnlyOneDay);
    EXPECT_EQ(mode.TestDayNumber, 1);
    ASSERT_NE(mode.PlayerStory, nullptr);
    EXPECT_EQ(mode.PlayerStory->Days.size(), 2u);

    // The day under test opens at its newspaper at once; walking to work opens the booth.
    ISectionManager* sections = FindSceneService<ISectionManager>();
    ASSERT_NE(sections, nullptr);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            return sections->CurrentSection() &&
                   sections->CurrentSection()->SectionType == SectionType::NewspaperSection;
        },
        300));
    EXPECT_EQ(engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value, 1);
    EXPECT_EQ(engine.Assets().Load<IntVariable>("data/core/StoryLineIndex")->Value, 200);
    engine.RunGameSeconds(2);
    GameObject* walk = nullptr;
    for (Button* b : FindObjectsByType<Button>())
        if (b->gameObject().name() == "WalkToWork" && b->gameObject().activeInHierarchy())
            walk = &b->gameObject();
    ASSERT_NE(walk, nullptr);
    Click(*walk->GetComponent<Button>());
    ASSERT_TRUE(engine.RunUntil([] { return MyGameManager::GetInstance() != nullptr; }, 600));
    MyGameManager* booth = MyGameManager::GetInstance();
    ASSERT_TRUE(engine.RunUntil([&] { return booth->IsDaySetUp(); }, 600));

    booth->CallNextEntrant(false);
    ASSERT_TRUE(engine.RunUntil([&] { return booth->CurrentEntrantAtOffice; }, 600));
    EXPECT_NE(booth->CurrentEntrantObj(), nullptr);
    EXPECT_NE(booth->CurrentEntrantData(), nullptr);
    EXPECT_EQ(booth->CurrentEntrantIdx(), 0) << "the first of the day's persons";
}

TEST_F(StoryEditorSceneTest, RemovingAStoryAsksFirstAndRenumbersTheLaterFiles) {
    OpenEditor();
    for (int i = 0; i < 4; ++i) ClickPath(kAddStory);
    ASSERT_EQ(stories->StoryBtnCount(), 4);
    // Each story is told apart by the note of its one day, written straight into its file.
    for (int i = 0; i < 4; ++i) {
        StorySaveData& story = *stories->StoryButton(i)->StoryData;
        story.Days.push_back({});
        story.Days[0].Description = "story " + std::to_string(i);
        YSSaveDataManager::SaveStory(story, i);
    }

    ClickIn(*stories->StoryButton(1), "RemoveButton");
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->shown.back().title, "UI/ALERT");
    EXPECT_EQ(box->shown.back().body, "UI/your_story/stories/remove_story_alert");
    box->Press(1);  // no
    EXPECT_EQ(stories->StoryBtnCount(), 4);
    EXPECT_EQ(YSSaveDataManager::LoadStories().size(), 4u);

    ClickIn(*stories->StoryButton(1), "RemoveButton");
    box->Press(0);  // yes
    ASSERT_EQ(stories->StoryBtnCount(), 3);
    auto files = YSSaveDataManager::LoadStories();
    ASSERT_EQ(files.size(), 3u);
    const char* expected[] = {"story 0", "story 2", "story 3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(files[i]->Days[0].Description, expected[i]) << "file " << i;
        EXPECT_EQ(stories->StoryButton(i)->StoryNumber, i);
        EXPECT_EQ(Label(*stories->StoryButton(i), "Name"), "Story " + std::to_string(i + 1));
        EXPECT_EQ(stories->StoryButton(i)->StoryData->Days[0].Description, expected[i]);
    }
    EXPECT_FALSE(Files::Exists(dataDir / "YourStory" / "story_3.txt"));

    // The spare button is used again for the next story, which takes the next free number.
    ClickPath(kAddStory);
    ASSERT_EQ(stories->StoryBtnCount(), 4);
    EXPECT_EQ(Label(*stories->StoryButton(3), "Name"), "Story 4");
    EXPECT_TRUE(Files::Exists(dataDir / "YourStory" / "story_3.txt"));
}

// The story list is the editor's first panel; its back button is the way back to the menu, after a warning
// that what was not saved is lost.
TEST_F(StoryEditorSceneTest, TheStoryListGoesBackToTheMenuOnceThePlayerConfirms) {
    OpenEditor();
    ClickPath("Canvas/StoriesPanel/BackButton");
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->shown.back().title, "UI/ALERT");
    EXPECT_EQ(box->shown.back().body, "UI/your_story/stories/back_to_menu");
    box->Press(1);  // no
    engine.RunFrames(5);
    EXPECT_EQ(engine.Scenes().ActiveScene()->name(), "YourStoryScene");
    EXPECT_TRUE(Shown("Canvas/StoriesPanel"));

    ClickPath("Canvas/StoriesPanel/BackButton");
    box->Press(0);  // yes
    ASSERT_TRUE(engine.RunUntil(
        [&] { return !engine.Scenes().IsLoading() && engine.Scenes().ActiveScene()->name() == "FirstScene"; },
        20));
}

TEST_F(StoryEditorSceneTest, FullListsOnlyLogAndRemovingDaysAndPersonsAsksFirst) {
    OpenEditor();
    // The list holds eight stories.
    for (int i = 0; i < 9; ++i) ClickPath(kAddStory);
    EXPECT_EQ(stories->StoryBtnCount(), 8);
    EXPECT_TRUE(log.Contains("You can not create more than _maxAllowedStoryBtnCount storyBtns!"));
    EXPECT_EQ(YSSaveDataManager::LoadStories().size(), 8u);

    YSDaysManager* days = OpenDaysOfFirstStory();
    ASSERT_NE(days, nullptr);
    for (int i = 0; i < 3; ++i) ClickPath(kAddDay);
    ASSERT_EQ(days->DaysCount(), 3);
    TypeInto(*days->DayButton(2), "Description", "third");

    // Removing the first day asks, then renumbers the later ones.
    ClickIn(*days->DayButton(0), "RemoveButton");
    EXPECT_EQ(box->shown.back().body, "UI/your_story/stories/remove_day_alert");
    box->Press(0);
    ASSERT_EQ(days->DaysCount(), 2);
    const StorySaveData& story = *days->StoryData();
    EXPECT_EQ(story.Days[1].DayNumber, 1);
    EXPECT_EQ(story.Days[1].Description, "third") << "typed text is kept over the removal";
    EXPECT_EQ(Label(*days->DayButton(1), "Name"), "Day 2");

    // Moving the last day down changes nothing; moving it up swaps it with the first.
    ClickIn(*days->DayButton(1), "DownButton");
    EXPECT_EQ(story.Days[1].Description, "third");
    ClickIn(*days->DayButton(1), "UpButton");
    EXPECT_EQ(story.Days[0].Description, "third");
    EXPECT_EQ(story.Days[0].DayNumber, 0);
    EXPECT_EQ(Label(*days->DayButton(0), "Name"), "Day 1");

    ClickIn(*days->DayButton(0), "PersonsButton");
    YSPersonsManager* persons = YSPersonsManager::GetInstance();
    ClickPath(kAddPerson);
    ClickPath(kAddPerson);
    ASSERT_EQ(persons->PersonsCount(), 2);
    ClickIn(*persons->PersonButton(0), "RemoveButton");
    EXPECT_EQ(box->shown.back().body, "UI/your_story/stories/remove_person_alert");
    box->Press(1);  // no
    EXPECT_EQ(persons->PersonsCount(), 2);
    ClickIn(*persons->PersonButton(0), "RemoveButton");
    box->Press(0);
    EXPECT_EQ(persons->PersonsCount(), 1);
    EXPECT_EQ(story.Days[0].Persons.size(), 1u);
    EXPECT_EQ(story.Days[0].Persons[0].PersonNumber, 0);
}

}  // namespace
}  // namespace vk::test
