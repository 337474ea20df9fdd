// The rules panel of a story day in the real editor scene, played by clicks: the official letter with its
// further brief rules and pages, the papers every entrant must bring, and the filters that ban or admit
// entrants. What is edited is saved, read back equal, and the test-played day's booth shows the letter, asks
// for the day's papers and judges by the day's filter. Tabs and Back wait while a tab loads.

#include <gtest/gtest.h>

#include <string>

#include "booth/MyGameManager.h"
#include "contracts/IDailyRegulationSystem.h"
#include "contracts/IYSRegulationsLoader.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "desk/RegulationPageView.h"
#include "desk/RegulationPaper.h"
#include "desk/RegulationPaperController.h"
#include "editor/YSChooseEntrantsSection.h"
#include "editor/YSRulesManager.h"
#include "editor/YSSaveDataManager.h"
#include "engine/object/SceneQuery.h"
#include "engine/render/WorldTextRenderer.h"
#include "papers/Entrant.h"
#include "papers/RequiredDocumentsInDay.h"
#include "support/ExpectLogError.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

// Drives the rules panel through object paths and clicks, then checks the result in three places:
// the rows on screen, the live story data the editor holds, and the stories loaded back from disk.
// Typed text first lives in the input fields and reaches the story data at set moments, such as a
// type change, a row removal, a tab change or Back, so the order of clicks and checks matters.
// After the panel opens or changes tab, the tests let game time run before they use the new tab.
// The first test follows one day from editing to the booth, the second guards against stale inputs
// after days swap places, and the third loads lists longer than the panel can show.
constexpr const char* kRules = "Canvas/RulesPanel";
// These are object names from parent to child as the scene has them, so renaming or moving an
// object there breaks the lookups here.
constexpr const char* kLetter = "Canvas/RulesPanel/Scroll/Viewport/Content/LetterTab";
constexpr const char* kPapers = "Canvas/RulesPanel/Scroll/Viewport/Content/PapersTab/Papers";
constexpr const char* kEntrants = "Canvas/RulesPanel/Scroll/Viewport/Content/EntrantsTab";

// Adds the rules panel's own steps to the story editor fixture, which supplies the scene, the
// engine and the clicks. It has no fields: the helpers look up scene objects and singletons when
// called, so they go on working after a test opens the editor anew.
class DayRulesPanelTest : public StoryEditorTest {
protected:
    std::string In(const char* base, const std::string& rest) { return std::string(base) + "/" + rest; }
    Component& At(const std::string& path) {
        GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go->transform();
    }
    // Types into the input of the object at `path` (its child "Text" holding the field).
    void Type(const std::string& path, const std::string& typed) { TypeInto(At(path), "Text", typed); }
    // Reads what the field shows, not what the story data holds, so a test can compare the two. A
    // missing child yields "<no input>", which makes the comparison fail with a readable text.
    std::string Input(Component& row, const std::string& child = "Text") {
        Transform* found = row.transform().Find(child);
        return found ? found->gameObject().GetComponent<InputField>()->text() : "<no input>";
    }
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves just this helper, so
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well. The letter or
    // another tab may still be loading on return; call WaitForTab before using it.
    void OpenRules(YSDaysManager& days, int day) {
        ClickIn(*days.DayButton(day), "RulesButton");
        ASSERT_TRUE(Shown(kRules));
        EXPECT_FALSE(Shown("Canvas/DaysPanel"));
    }
    // Lets 1.2 game seconds pass, enough for the loading cover to go; the first test checks the
    // cover both before and after this wait.
    void WaitForTab() { engine.RunGameSeconds(1.2); }
    YSRulesOfficialLetter& Letter() { return *YSRulesOfficialLetter::GetInstance(); }
    // Takes the country name from the loaded table by its zero-based place, so the filter checks
    // follow the table's order instead of fixed names.
    std::string CountryOf(int place) {
        return YSDaysManager::GetInstance()
            ->CountriesData()
            ->CountriesInfo[static_cast<std::size_t>(place)]
            .CountryName;
    }
};

// The steps build on each other: the letter, the papers value 17 and the height filter edited
// first are what the save, the reopened editor and the booth are checked against later. Changing
// an early value means changing the late checks too.
TEST_F(DayRulesPanelTest, ADaysLetterPapersAndFiltersAreSavedReadBackAndRuleItsTestPlay) {
    // As in the editor's own test play: the booth's reference book asks for the base story's rules.
    ExpectLogError noRules{"[RefBook] no rules for day index 0 of Ristova"};
    YSDaysManager* days = nullptr;
    YSPersonsManager* persons = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewStoryWithOnePerson(days, persons));
    ClickPath("Canvas/PersonsPanel/BackButton");
    // A reference into the live story, so the checks below see each click's effect without
    // fetching the day again. It belongs to this editor session; after OpenEditor the test fetches
    // the days anew and no longer uses it.
    DaySaveData& day = days->StoryData()->Days[0];
    EXPECT_EQ(day.Rules.RequiredDocuments.Documents, DocumentType::Passport)
        << "a new day asks for the passport";

    // The letter tab opens first and loads behind its cover: tabs and Back wait.
    ASSERT_NO_FATAL_FAILURE(OpenRules(*days, 0));
    EXPECT_TRUE(Shown(In(kRules, "LetterLoading")));
    ClickPath(In(kRules, "PapersTabButton"));
    ClickPath(In(kRules, "BackButton"));
    EXPECT_TRUE(Shown(kLetter)) << "no tab change while the letter loads";
    EXPECT_TRUE(Shown(kRules)) << "no Back while the letter loads";
    EXPECT_FALSE(Shown(In(kRules, "PapersTabButton/Selected")));
    WaitForTab();
    EXPECT_FALSE(Shown(In(kRules, "LetterLoading")));
    const OfficialLetterSaveData& letter = day.Rules.OfficialLetter;
    EXPECT_TRUE(letter.IsInited);
    EXPECT_EQ(letter.BriefRule1.Type, BriefRuleType::AllDay);
    EXPECT_TRUE(letter.OtherBriefRules.empty());

    // Typing alone is not yet checked in the data; the type change on the next line is what copies
    // this text into the letter.
    Type(In(kLetter, "BriefRules/BriefRule1"), "Check every passport");
    ClickPath(In(kLetter, "BriefRules/BriefRule1/Type/Next"));
    EXPECT_EQ(letter.BriefRule1.Type, BriefRuleType::OnlyAtThisDay);
    EXPECT_EQ(letter.BriefRule1.Text, "Check every passport") << "a type change copies the texts too";
    // The first brief rule has its own fixed row, so the added rows start at number two: index 0
    // is titled "Brief Rule 2" and index 3 "Brief Rule 5".
    for (int i = 0; i < 4; ++i) ClickPath(In(kLetter, "BriefRules/AddBriefRuleButton/Button"));
    ASSERT_EQ(Letter().OtherBriefRuleCount(), 4);
    const char* ruleTexts[] = {"Rule two", "Rule three", "Rule four", "Rule five"};
    for (int i = 0; i < 4; ++i) {
        YSBriefRule& row = *Letter().OtherBriefRule(i);
        EXPECT_EQ(Label(row, "Title"), "Brief Rule " + std::to_string(i + 2));
        TypeInto(row, "Text", ruleTexts[i]);
    }
    ClickIn(*Letter().OtherBriefRule(2), "Type/Next");  // Brief Rule 4 holds for this day only
    // Removing Brief Rule 3 keeps every typed text, those not yet copied included, and renumbers the rest.
    ClickIn(*Letter().OtherBriefRule(1), "RemoveButton");
    ASSERT_EQ(Letter().OtherBriefRuleCount(), 3);
    ASSERT_EQ(letter.OtherBriefRules.size(), 3u);
    const char* keptTexts[] = {"Rule two", "Rule four", "Rule five"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Label(*Letter().OtherBriefRule(i), "Title"), "Brief Rule " + std::to_string(i + 2));
        EXPECT_EQ(Input(*Letter().OtherBriefRule(i)), keptTexts[i]);
        EXPECT_EQ(letter.OtherBriefRules[static_cast<std::size_t>(i)].Text, keptTexts[i]);
    }
    // The type must move along with its text. "Rule four" was switched at index 2 and stands at
    // index 1 once "Rule three" is gone, while "Rule five" moves to index 2 and keeps the default
    // type.
    EXPECT_EQ(letter.OtherBriefRules[1].Type, BriefRuleType::OnlyAtThisDay);
    EXPECT_EQ(letter.OtherBriefRules[2].Type, BriefRuleType::AllDay);

    Type(In(kLetter, "Pages/Page1"), "Welcome, inspector.");
    ClickPath(In(kLetter, "Pages/AddPageButton/Button"));
    ClickPath(In(kLetter, "Pages/AddPageButton/Button"));
    EXPECT_EQ(Label(*Letter().OtherPage(1), "Title"), "Page 3 (Official Letter)");
    TypeInto(*Letter().OtherPage(0), "Text", "A page to drop");
    TypeInto(*Letter().OtherPage(1), "Text", "No weapons today.");
    // Page 1 is a fixed row, so OtherPage(0) is page 2. Removing it moves "No weapons today." from
    // index 1 to index 0, and the page added next takes index 1, where that text stood before. Its
    // input must be empty, or the old text would turn up twice. Removing this blank page again
    // leaves one further page for the checks below.
    ClickIn(*Letter().OtherPage(0), "RemoveButton");
    ClickPath(In(kLetter, "Pages/AddPageButton/Button"));
    EXPECT_EQ(Input(*Letter().OtherPage(1)), "") << "a reused row starts empty";
    EXPECT_EQ(Label(*Letter().OtherPage(0), "Title"), "Page 2 (Official Letter)");
    ClickIn(*Letter().OtherPage(1), "RemoveButton");

    // Papers: passport only, then the ID card and the work pass (19), then the ID card again (17).
    ClickPath(In(kRules, "PapersTabButton"));
    EXPECT_EQ(letter.Page1Text, "Welcome, inspector.") << "a tab change copies the letter";
    EXPECT_EQ(letter.OtherPageTexts, std::vector<std::string>{"No weapons today."});
    EXPECT_TRUE(Shown(In(kRules, "PapersTabButton/Selected")));
    WaitForTab();
    EXPECT_EQ(Label(At(In(kPapers, "Day")), "Label"), "Day 1:");
    EXPECT_TRUE(Shown(In(kPapers, "Passport/Tick")));
    ClickPath(In(kPapers, "IdCard"));
    ClickPath(In(kPapers, "WorkPass"));
    EXPECT_EQ(static_cast<int>(day.Rules.RequiredDocuments.Documents), 19);
    ClickPath(In(kPapers, "IdCard"));
    // The papers are kept as flags in one number. The second click on the ID card takes its 2
    // away, 19 - 2 = 17, and must leave the passport and the work pass as they were.
    EXPECT_EQ(static_cast<int>(day.Rules.RequiredDocuments.Documents), 17);
    EXPECT_FALSE(Shown(In(kPapers, "IdCard/Tick")));
    EXPECT_TRUE(Shown(In(kPapers, "WorkPass/Tick")));

    // Filters. Everybody may enter at first: the ban list is shown.
    ClickPath(In(kRules, "EntrantsTabButton"));
    WaitForTab();
    const AuthorizedEntrantsSaveData& entrants = day.Rules.AuthorizedEntrants;
    EXPECT_TRUE(entrants.AllEntrantsAreAllowed);
    ASSERT_TRUE(Shown(In(kEntrants, "Unallowed")));
    EXPECT_FALSE(Shown(In(kEntrants, "CustomAllowed")));
    YSUnAllowedSection* banned = YSUnAllowedSection::GetInstance();
    ASSERT_NE(banned, nullptr);
    // Seven is one more than the countries this test steps through: the first six filters take
    // places 0 to 5 and the seventh has to start over at place 0.
    for (int i = 0; i < 7; ++i) ClickPath(In(kEntrants, "Unallowed/AddFilterButton/Button"));
    ASSERT_EQ(entrants.UnallowedEntrantsList.size(), 7u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(entrants.UnallowedEntrantsList[static_cast<std::size_t>(i)].CountryName, CountryOf(i));
    EXPECT_EQ(entrants.UnallowedEntrantsList[6].CountryName, CountryOf(0))
        << "the seventh gets the first country";
    YSChooseEntrants& seventh = *banned->Row(6);
    EXPECT_EQ(Label(seventh, "Header/Title"), "Unallowed Entrants (Country 7)");
    EXPECT_EQ(Label(seventh, "Inputs/Country/Value"), CountryOf(0));
    // The cities cycle through all, each one, each pair, and back to all.
    const std::vector<std::string>& cities =
        YSDaysManager::GetInstance()->CountriesData()->CountriesInfo[0].States;
    ASSERT_EQ(cities.size(), 3u);
    // With three cities there are seven choices, numbered from 0: all, three single cities, then
    // three pairs. The row starts at 0, so the first click gives cities[0] and the seventh comes
    // back to "All". The three cities together are not listed as a choice of their own, since that
    // is "All".
    const std::vector<std::string> cycle{cities[0],
                                         cities[1],
                                         cities[2],
                                         cities[0] + "," + cities[1],
                                         cities[0] + "," + cities[2],
                                         cities[1] + "," + cities[2],
                                         "All"};
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        ClickIn(seventh, "Inputs/Cities/Next");
        EXPECT_EQ(Label(seventh, "Inputs/Cities/Value"), cycle[i]) << "step " << i + 1;
    }
    // One step back from "All", index 0, wraps to the last pair, index 6. This also leaves a
    // non-zero index behind, without which the reset checked after the country change would prove
    // nothing.
    ClickIn(seventh, "Inputs/Cities/Prev");
    EXPECT_EQ(entrants.UnallowedEntrantsList[6].CitiesIdx, 6);
    ClickIn(seventh, "Inputs/Country/Prev");
    EXPECT_EQ(entrants.UnallowedEntrantsList[6].CountryName, CountryOf(5)) << "stepping back wraps";
    EXPECT_EQ(entrants.UnallowedEntrantsList[6].CitiesIdx, 0) << "a new country starts at all its cities";
    // The filters stand for places 0, 1, 2, 3, 4, 5, 5 here, the last one having been stepped
    // back. Without the first, the list begins with place 1 and each later filter moves up by one.
    // The stored number counts from 0 and the title from 1, so the last filter has number 5 but
    // reads "Country 6".
    ClickIn(*banned->Row(0), "Header/RemoveButton");
    ASSERT_EQ(entrants.UnallowedEntrantsList.size(), 6u);
    EXPECT_EQ(entrants.UnallowedEntrantsList[0].CountryName, CountryOf(1));
    EXPECT_EQ(entrants.UnallowedEntrantsList[5].ChooseEntrantsNumber, 5);
    EXPECT_EQ(Label(*banned->Row(5), "Header/Title"), "Unallowed Entrants (Country 6)");
    EXPECT_EQ(Label(*banned->Row(5), "Inputs/Country/Caption"), "Country 6");

    // Nobody may enter but the admitted: one filter for the tallest only, whose minimum cannot pass its
    // maximum, with the player's warning.
    ClickPath(In(kEntrants, "AllAllowed/Prev"));
    EXPECT_FALSE(entrants.AllEntrantsAreAllowed);
    ASSERT_TRUE(Shown(In(kEntrants, "CustomAllowed")));
    EXPECT_EQ(entrants.UnallowedEntrantsList.size(), 6u) << "both lists are kept";
    ClickPath(In(kEntrants, "CustomAllowed/AddFilterButton/Button"));
    YSChooseEntrants& admitted = *YSCustomAllowedSection::GetInstance()->Row(0);
    EXPECT_EQ(Label(admitted, "Header/Title"), "Allowed Entrants (Country 1)");
    ClickIn(admitted, "Header/MoreButton");
    EXPECT_TRUE(admitted.RowsManager()->Expanded());
    // Brings the maximum down first, so that a single step up of the minimum, to 105, passes it.
    // The maximum is then pulled up to 105 too, leaving a range of 105 to 105 that the random
    // entrant in the booth will not meet.
    for (int i = 0; i < 30; ++i) ClickIn(admitted, "Inputs/MaxHeight/Minus");
    ClickIn(admitted, "Inputs/MinHeight/Plus");
    // Refers to the list's own element, so it shows the warning once Back has copied it. It holds
    // because no filter is added to or removed from this list afterwards.
    const ChooseEntrantsSaveData& filter = entrants.CustomeAllowedEntrantsList[0];
    EXPECT_EQ(filter.MinHeight, 105);
    EXPECT_EQ(filter.MaxHeight, 105) << "the maximum follows a minimum raised past it";
    TypeInto(admitted, "Inputs/Warning/Text", "Only giants may enter");
    ClickPath(In(kRules, "BackButton"));
    ASSERT_TRUE(Shown("Canvas/DaysPanel"));
    EXPECT_EQ(filter.Warning, "Only giants may enter") << "Back copies the texts";

    ClickPath("Canvas/DaysPanel/SaveButton");
    // A copy, not a reference: it has to outlast this editor session, because the rules read back
    // after reopening are compared with it.
    const RulesSaveData written = day.Rules;
    {
        // Loads the stories afresh instead of looking at the editor's data, so these checks cover
        // what was really written by the Save click.
        auto saved = YSSaveDataManager::LoadStories();
        ASSERT_EQ(saved.size(), 1u);
        const RulesSaveData& back = saved[0]->Days[0].Rules;
        EXPECT_EQ(back.OfficialLetter.OtherBriefRules.size(), 3u);
        EXPECT_EQ(back.OfficialLetter.OtherBriefRules[1].Text, "Rule four");
        EXPECT_EQ(static_cast<int>(back.RequiredDocuments.Documents), 17);
        EXPECT_EQ(back.AuthorizedEntrants.UnallowedEntrantsList.size(), 6u);
        EXPECT_EQ(back.AuthorizedEntrants.CustomeAllowedEntrantsList[0].Warning, "Only giants may enter");
    }

    // The panel reopens on the tab used last.
    ASSERT_NO_FATAL_FAILURE(OpenRules(*days, 0));
    EXPECT_EQ(YSRulesManager::GetInstance()->PrevTab(), YSRulesManager::TabType::AuthorizedEntrants);
    EXPECT_TRUE(Shown(In(kRules, "EntrantsTabButton/Selected")));
    WaitForTab();
    ClickPath(In(kRules, "BackButton"));

    // Opened again, the editor shows what was saved.
    OpenEditor();
    // The days manager is fetched again because OpenEditor starts a new session; the pointer from
    // before must not be used.
    days = OpenDaysOfFirstStory();
    ASSERT_NO_FATAL_FAILURE(OpenRules(*days, 0));
    // The last used tab is remembered while the editor stays open, as checked above, but not
    // across a new start, which begins with the letter.
    EXPECT_EQ(YSRulesManager::GetInstance()->PrevTab(), YSRulesManager::TabType::OfficialLetter);
    WaitForTab();
    ClickPath(In(kRules, "EntrantsTabButton"));
    WaitForTab();
    ASSERT_TRUE(Shown(In(kEntrants, "CustomAllowed")));
    YSChooseEntrants& loaded = *YSCustomAllowedSection::GetInstance()->Row(0);
    EXPECT_EQ(Input(loaded, "Inputs/Warning/Text"), "Only giants may enter");
    EXPECT_FALSE(loaded.RowsManager()->Expanded()) << "a loaded filter shows collapsed";
    EXPECT_EQ(Label(loaded, "Inputs/MaxHeight/Value"), "105");
    ClickPath(In(kRules, "LetterTabButton"));
    WaitForTab();
    EXPECT_EQ(Input(At(In(kLetter, "BriefRules/BriefRule1"))), "Check every passport");
    EXPECT_EQ(Label(At(In(kLetter, "BriefRules/BriefRule1/Type")), "Value"), "Only this day");
    ASSERT_EQ(Letter().OtherBriefRuleCount(), 3);
    EXPECT_EQ(Input(*Letter().OtherBriefRule(2)), "Rule five");
    ClickPath(In(kRules, "BackButton"));
    // Read after the tabs were visited and Back was clicked, so the comparison covers loading and
    // also the copying back of inputs: looking at a day without editing it must not change its
    // rules.
    const RulesSaveData& reread = days->StoryData()->Days[0].Rules;
    EXPECT_EQ(reread.OfficialLetter.Page1Text, written.OfficialLetter.Page1Text);
    EXPECT_EQ(reread.OfficialLetter.OtherPageTexts, written.OfficialLetter.OtherPageTexts);
    EXPECT_EQ(reread.AuthorizedEntrants.UnallowedEntrantsList.size(),
              written.AuthorizedEntrants.UnallowedEntrantsList.size());

    // The test-played day: the letter shows its pages, the papers asked are the day's own, and the
    // random entrant, no giant, is wrongly approved with the filter's warning.
    ASSERT_NO_FATAL_FAILURE(TestPlayDay(*days, 0));
    MyGameManager* booth = MyGameManager::GetInstance();
    const auto& table = engine.Assets()
                            .Load<RequiredDocumentsInDay>("data/booth/required/RequiredDocumentsInDay")
                            ->RequiredDocuments;
    ASSERT_GT(table.size(), 0u);
    ASSERT_EQ(table[0].Documents.size(), 1u);
    // The same 17 the papers tab produced, now found in the first entry of the booth's
    // required-documents asset. This shows that the test play puts the story day's papers there.
    EXPECT_EQ(static_cast<int>(table[0].Documents[0].Doc), 17);
    RegulationPaper* paper = RegulationPaper::GetInstance();
    ASSERT_NE(paper, nullptr);
    // Page 1 and the one further page that was kept; the dropped page and the blank one must not
    // appear.
    EXPECT_EQ(paper->PageCount(), 2);
    RegulationPaperController* controller = FindFirstObjectByType<RegulationPaperController>(true);
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->PageViews().size(), 2u);
    // Reads the text drawn on the paper itself, through the page view's child object, so the check
    // covers what the player sees and not just the page count.
    auto pageText = [&](std::size_t page) {
        return controller->PageViews()[page]
            ->transform()
            .Find("Section1/Description")
            ->gameObject()
            .GetComponent<WorldTextRenderer>()
            ->labelProperties()
            .Text;
    };
    EXPECT_EQ(pageText(0), "Welcome, inspector.");
    EXPECT_EQ(pageText(1), "No weapons today.");

    booth->CallNextEntrant(false);
    // The call only starts the entrant's way in, so the engine has to run until he stands at the
    // office. His data is read after that.
    ASSERT_TRUE(engine.RunUntil([&] { return booth->CurrentEntrantAtOffice; }, 600));
    ASSERT_NE(booth->CurrentEntrantData(), nullptr);
    // With AllEntrantsAreAllowed off, an entrant has to match an allowed filter, and the one
    // filter here leaves the height range 105 to 105.
    EXPECT_TRUE(booth->IsEntrantInfoAgainstTheRules()) << "only a denial is right";
    // The yes or no above does not tell which rule was broken. The test therefore loads the day's
    // filters itself and looks for the warning typed in the editor.
    IYSRegulationsLoader* loader = FindSceneService<IYSRegulationsLoader>();
    ASSERT_NE(loader, nullptr);
    IDailyRegulationSystem* rules =
        loader->Load(RunningMode::Current().PlayerStory->Days[0].Rules.AuthorizedEntrants);
    ASSERT_NE(rules, nullptr);
    // Check takes no entrant, so the current one has to be handed over here first.
    rules->ResetSystem(booth->CurrentEntrantData(), booth->CurrentEntrantIdx());
    const std::vector<std::string>& wrong = rules->Check(true);
    ASSERT_FALSE(wrong.empty());
    EXPECT_EQ(wrong.front(), "Only giants may enter");
}

// Guards against a panel that recognises the edited day by its place alone. Place 1 is edited last
// and the inputs still hold "Rule of day 2"; after the swap, place 1 holds the other day. Treating
// it as the same day would write the old inputs over "Rule of day 1".
TEST_F(DayRulesPanelTest, ADayMovedIntoTheLastEditedPlaceKeepsItsOwnLetter) {
    OpenEditor();
    ClickPath(kAddStory);
    YSDaysManager* days = OpenDaysOfFirstStory();
    ClickPath(kAddDay);
    ClickPath(kAddDay);
    // The order matters: day 0 has to be edited before day 1, so that place 1 is the one edited
    // last when the days swap.
    for (int d : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(OpenRules(*days, d));
        WaitForTab();
        Type(In(kLetter, "BriefRules/BriefRule1"), "Rule of day " + std::to_string(d + 1));
        ClickPath(In(kRules, "BackButton"));
    }
    // The first day moves into the place of the day edited last; opening it must not write the old inputs.
    ClickIn(*days->DayButton(0), "DownButton");
    ASSERT_NO_FATAL_FAILURE(OpenRules(*days, 1));
    WaitForTab();
    EXPECT_EQ(days->StoryData()->Days[1].Rules.OfficialLetter.BriefRule1.Text, "Rule of day 1");
    EXPECT_EQ(Input(At(In(kLetter, "BriefRules/BriefRule1"))), "Rule of day 1");
    // The other half of the swap: the day moved up to place 0 has kept its text as well.
    EXPECT_EQ(days->StoryData()->Days[0].Rules.OfficialLetter.BriefRule1.Text, "Rule of day 2");
}

// The add button stops at ten rows, so longer lists can only come from a story file. The test
// writes one directly, then opens and saves it through the editor, which must neither show more
// than ten nor cut off the rest.
TEST_F(DayRulesPanelTest, AnEditedStoryFileWithOverlongListsShowsWhatFitsAndKeepsTheRest) {
    ExpectLogError rules{"[YourStory] the brief rules list holds 12 entries but shows only 10"};
    ExpectLogError pages{"[YourStory] the letter pages list holds 11 entries but shows only 10"};
    ExpectLogError filters{"[YourStory] the entrant filters list holds 13 entries but shows only 10"};
    OpenEditor();
    ClickPath(kAddStory);
    auto saved = YSSaveDataManager::LoadStories();
    ASSERT_EQ(saved.size(), 1u);
    DaySaveData day;
    // Marks the letter as already set up, the state the first test finds after opening a new day's
    // panel; the lists below then stand for a letter that was edited earlier.
    day.Rules.OfficialLetter.IsInited = true;
    day.Rules.OfficialLetter.OtherBriefRules.resize(12);
    // Index 11 lies beyond the ten rows shown, so finding this text after the save proves that the
    // hidden end of the list itself was kept, not just its length.
    day.Rules.OfficialLetter.OtherBriefRules[11].Text = "The twelfth";
    day.Rules.OfficialLetter.OtherPageTexts.assign(11, "page");
    day.Rules.AuthorizedEntrants.IsInited = true;
    // Selects the ban list as the section in use, the one whose rows are counted below.
    day.Rules.AuthorizedEntrants.AllEntrantsAreAllowed = true;
    day.Rules.AuthorizedEntrants.UnallowedEntrantsList.resize(13);
    saved[0]->Days.push_back(day);
    YSSaveDataManager::SaveStory(*saved[0], 0);

    // Opened a second time so that the editor reads the changed file; the session before it still
    // held the story without this day.
    OpenEditor();
    YSDaysManager* days = OpenDaysOfFirstStory();
    ASSERT_NO_FATAL_FAILURE(OpenRules(*days, 0));
    WaitForTab();
    EXPECT_EQ(Letter().OtherBriefRuleCount(), 10);
    EXPECT_EQ(Letter().OtherPagesCount(), 10);
    // Adding to a full list must be refused with a log message. The count of 12 after the save
    // confirms that nothing was appended to the data either.
    ClickPath(In(kLetter, "BriefRules/AddBriefRuleButton/Button"));
    EXPECT_TRUE(log.Contains("You can not create more than _maxAllowedOtherBriefRuleCount OtherBriefRules!"));
    ClickPath(In(kRules, "EntrantsTabButton"));
    WaitForTab();
    EXPECT_EQ(YSUnAllowedSection::GetInstance()->ChooseEntrantsCount(), 10);
    // Leaving the panel copies ten shown rows into longer lists. This is where the entries without
    // a row could get lost, so the save comes after it.
    ClickPath(In(kRules, "BackButton"));
    ClickPath("Canvas/DaysPanel/SaveButton");
    auto again = YSSaveDataManager::LoadStories();
    const RulesSaveData& kept = again[0]->Days[0].Rules;
    ASSERT_EQ(kept.OfficialLetter.OtherBriefRules.size(), 12u);
    EXPECT_EQ(kept.OfficialLetter.OtherBriefRules[11].Text, "The twelfth");
    EXPECT_EQ(kept.OfficialLetter.OtherPageTexts.size(), 11u);
    EXPECT_EQ(kept.AuthorizedEntrants.UnallowedEntrantsList.size(), 13u);
}

}  // namespace
}  // namespace vk::test
