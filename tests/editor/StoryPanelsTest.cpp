// The editor's record panels in the real scene: day settings, story settings (countries and cost of living)
// and intro pages. Each panel loads behind a cover for about a second, fills a new record from its rows'
// first values the first time and loads the record's own values afterwards; Back is refused while loading.

#include <gtest/gtest.h>

#include <string>

#include "editor/NumberSelectRow.h"
#include "editor/SelectRow.h"
#include "editor/YSDaysAdvanced.h"
#include "editor/YSFirstStoryManager.h"
#include "editor/YSStoryAdvanced.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

// Checks the save records behind three editor panels as well as what the panels show. Each test
// makes one new story, opens a panel with clicks on scene paths, and then compares the story or
// day record with what was clicked or typed. The tests hold references to those records, so a
// check right after a click shows whether the panel has already written its change. Panels with a
// loading cover need engine time to run after every opening or tab change before their rows can be
// used. Log messages tell a first filling apart from a later loading.
class StoryPanelsTest : public StoryEditorTest {
protected:
    // A new story, open in the editor's story list.
    YSStoryBtn& NewStory() {
        OpenEditor();
        ClickPath(kAddStory);
        return *stories->StoryButton(0);
    }
    // The path must name the object that carries the input field itself, not a parent of it;
    // neither lookup is checked here.
    InputField& Field(const std::string& path) { return *Find(path)->GetComponent<InputField>(); }

    static constexpr const char* kCountries =
        "Canvas/StorySettingsPanel/Scroll/Viewport/Content/CountriesTab";
    static constexpr const char* kCost = "Canvas/StorySettingsPanel/Scroll/Viewport/Content/CostOfLivingTab";
    static constexpr const char* kDaySettings = "Canvas/DaySettingsPanel";
};

TEST_F(StoryPanelsTest, DaySettingsAreFilledFromTheRowsOnceAndLoadedAfterwards) {
    NewStory();
    YSDaysManager* days = OpenDaysOfFirstStory();
    ClickPath(kAddDay);
    // Taken only after the day is added, and no day is added or removed later in this test, so the
    // reference stays on the same element.
    DaySaveData& day = days->StoryData()->Days[0];
    ClickIn(*days->DayButton(0), "SettingsButton");
    ASSERT_TRUE(Shown(kDaySettings));
    EXPECT_TRUE(Shown(std::string(kDaySettings) + "/Loading"));
    // No engine time has run since the panel opened, so this click falls within the loading.
    ClickPath(std::string(kDaySettings) + "/BackButton");
    EXPECT_TRUE(Shown(kDaySettings)) << "Back waits for the loading";

    // A little more than the cover's second, so the rows are filled and Back works from here on.
    engine.RunGameSeconds(1.2);
    EXPECT_FALSE(Shown(std::string(kDaySettings) + "/Loading"));
    EXPECT_TRUE(log.Contains("Init first Data"));
    EXPECT_TRUE(day.Advanced.IsInited);
    // The test has set none of these values: they come from the rows and are what a day gets when
    // its settings are opened for the first time.
    EXPECT_EQ(day.Advanced.WorkingTimeType, WorkingTimeType::Clock);
    EXPECT_FLOAT_EQ(day.Advanced.ClockTime, 5);
    EXPECT_EQ(day.Advanced.SalaryPerPerson, 10);
    EXPECT_EQ(day.Advanced.MistakeWithoutFine, 2);
    EXPECT_FALSE(day.Advanced.HasTerroristAttak);

    // Edits go into the record at once.
    ClickPath(std::string(kDaySettings) + "/Rows/WorkingTime/Next");
    ClickPath(std::string(kDaySettings) + "/Rows/TerroristAttack/Next");
    ClickPath(std::string(kDaySettings) + "/Rows/Fine/Plus");
    // One Next moves the choice on from Clock, the value checked above.
    EXPECT_EQ(day.Advanced.WorkingTimeType, WorkingTimeType::AllEntrantsUpToPerson);
    EXPECT_TRUE(day.Advanced.HasTerroristAttak);
    EXPECT_EQ(day.Advanced.Fine, 10);

    ClickPath(std::string(kDaySettings) + "/BackButton");
    EXPECT_FALSE(Shown(kDaySettings));
    EXPECT_TRUE(Shown("Canvas/DaysPanel"));

    // Opened again, the panel shows the stored values.
    log.Clear();
    ClickIn(*days->DayButton(0), "SettingsButton");
    engine.RunGameSeconds(1.2);
    // The log was cleared before this opening, so the message cannot be left over from the first
    // one.
    EXPECT_TRUE(log.Contains("Load prev Data"));
    auto* working = Find(std::string(kDaySettings) + "/Rows/WorkingTime")->GetComponent<SelectRow>();
    EXPECT_EQ(working->GetValueName(), "AllEntrantsUpToPerson");
    EXPECT_FLOAT_EQ(
        Find(std::string(kDaySettings) + "/Rows/Fine")->GetComponent<NumberSelectRow>()->GetValue(), 10);
    EXPECT_EQ(day.Advanced.Fine, 10) << "loading does not write the rows' events into the record";
}

TEST_F(StoryPanelsTest, StorySettingsReplaceTheStartingCountriesOnFirstOpeningAndKeepEdits) {
    YSStoryBtn& story = NewStory();
    StorySaveData& data = *story.StoryData;
    ClickIn(story, "SettingsButton");
    ASSERT_TRUE(Shown("Canvas/StorySettingsPanel"));
    // The name is in its field before any time has run, so a filled row does not mean that loading
    // is over.
    EXPECT_EQ(Field(std::string(kCountries) + "/Country1/Name").text(), "Alanan");
    ClickPath("Canvas/StorySettingsPanel/BackButton");
    EXPECT_TRUE(Shown("Canvas/StorySettingsPanel")) << "Back waits for the countries";
    ClickPath("Canvas/StorySettingsPanel/CostOfLivingTabButton");
    EXPECT_TRUE(Shown(kCountries)) << "the tab waits for the countries too";

    engine.RunGameSeconds(1.2);
    const auto& countries = data.Advanced.Countries;
    ASSERT_TRUE(countries.IsInited);
    ASSERT_EQ(countries.CountriesInfo.size(), 6u);
    const char* names[] = {"Alanan", "Artaguana", "Bost", "Denber", "Ezireta", "Partakna"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(countries.CountriesInfo[i].CountryName, names[i]);
    EXPECT_EQ(countries.CountriesInfo[0].States, (std::vector<std::string>{"PERSER", "ELAMIS", "ESPAD"}));

    // A renamed country survives a visit to the cost of living, whose rows store their first values.
    Field(std::string(kCountries) + "/Country2/Name").SetTextWithoutNotify("Vellora");
    // The new name was set without a change event, so nothing has told the panel about it. Leaving
    // the tab has to read the fields back into the record, and the check follows the click with no
    // time in between.
    ClickPath("Canvas/StorySettingsPanel/CostOfLivingTabButton");
    EXPECT_EQ(countries.CountriesInfo[1].CountryName, "Vellora");
    // The cost of living tab has its own loading, so the wait for the countries does not cover it.
    engine.RunGameSeconds(1.2);
    const auto& cost = data.Advanced.CostOfLiving;
    EXPECT_TRUE(cost.IsInited);
    EXPECT_EQ(cost.CostOfLivingClass3.Price, 600);
    EXPECT_EQ(cost.CostOfLivingClass4.Price, 0) << "class 4 has no price";
    EXPECT_EQ(cost.CostOfLivingClass1.Rent, 80);
    ClickPath(std::string(kCost) + "/Class2Food/Plus");
    EXPECT_EQ(cost.CostOfLivingClass2.Food, 25);

    ClickPath("Canvas/StorySettingsPanel/CountriesTabButton");
    engine.RunGameSeconds(1.2);
    // "Artaguana" here would mean that the rows' first values had replaced the stored ones on the
    // way back.
    EXPECT_EQ(Field(std::string(kCountries) + "/Country2/Name").text(), "Vellora");
    ClickPath("Canvas/StorySettingsPanel/BackButton");
    EXPECT_TRUE(Shown("Canvas/StoriesPanel"));

    // Opened again, the panel opens on the tab used last.
    ClickIn(story, "SettingsButton");
    // Cost of living was visited in between, but Countries was the open tab when Back was pressed.
    EXPECT_EQ(YSStoryAdvanced::GetInstance()->PrevTab(), YSStoryAdvanced::TabType::Countries);
}

TEST_F(StoryPanelsTest, IntroPagesAreAddedUpToFourAndRemovedWithTheirTextsKept) {
    YSStoryBtn& story = NewStory();
    StorySaveData& data = *story.StoryData;
    ClickIn(story, "IntroPagesButton");
    ASSERT_TRUE(Shown("Canvas/IntroPagesPanel"));
    YSFirstStoryManager* pages = YSFirstStoryManager::GetInstance();
    const std::string add = "Canvas/IntroPagesPanel/List/Viewport/Content/AddPageButton/Button";
    for (int i = 0; i < 3; ++i) ClickPath(add);
    ASSERT_EQ(pages->FSPagesCount(), 3);
    EXPECT_EQ(Label(*pages->Page(0), "PageNumberText"), "Page 1 Text:");
    EXPECT_EQ(data.FirstStoryPages[0].SpriteName, "news_picture_0") << "a new page shows the first picture";

    // Only the outer pages get text, so removing the middle one shows whether the last page's text
    // moves with it.
    TypeInto(*pages->Page(0), "Text", "Winter came early.");
    TypeInto(*pages->Page(2), "Text", "Then the border closed.");
    ClickIn(*pages->Page(2), "PrevButton");
    // The pictures run from 0 to 5, so one step back from 0 wraps round to 5.
    EXPECT_EQ(data.FirstStoryPages[2].SpriteName, "news_picture_5")
        << "Previous on the first picture shows the last";

    ClickIn(*pages->Page(1), "RemoveButton");
    ASSERT_EQ(pages->FSPagesCount(), 2);
    ASSERT_EQ(data.FirstStoryPages.size(), 2u);
    EXPECT_EQ(data.FirstStoryPages[0].Text, "Winter came early.");
    EXPECT_EQ(data.FirstStoryPages[1].Text, "Then the border closed.");
    // The page that was third moves from index 2 to 1 and its number follows; labels count from
    // one, so it now reads "Page 2".
    EXPECT_EQ(data.FirstStoryPages[1].PageNumber, 1);
    EXPECT_EQ(Label(*pages->Page(1), "ImageNumberText"), "Page 2 Image:");

    // Two pages are left, so the first two clicks bring the count to four and the third is refused
    // with a log message.
    for (int i = 0; i < 3; ++i) ClickPath(add);
    EXPECT_EQ(pages->FSPagesCount(), 4);
    EXPECT_TRUE(log.Contains("You can not create more than _maxAllowedFSPageCount FSPages!"));

    TypeInto(*pages->Page(3), "Text", "The end of the beginning.");
    ClickPath("Canvas/IntroPagesPanel/BackButton");
    EXPECT_TRUE(Shown("Canvas/StoriesPanel"));
    // Read only after Back, so the text of the last allowed page, index 3, must have reached the
    // record by the time the panel closes.
    EXPECT_EQ(data.FirstStoryPages[3].Text, "The end of the beginning.");
}

}  // namespace
}  // namespace vk::test
