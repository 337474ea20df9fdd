// The entrant-details panel of the story editor, played headless with the player's clicks: a person who is
// not random gets his country, city, name, height and weight, which are saved, read back and met at the booth
// of a test play. The panel ignores changes and Back while it loads, falls back to 175 and 85 for heights and
// weights that are not whole numbers, and its city row follows the citizenship and the country.

#include <gtest/gtest.h>

#include <string>

#include "booth/MyGameManager.h"
#include "core/PersistentData.h"
#include "core/RunningMode.h"
#include "editor/YSDaysManager.h"
#include "editor/YSEntrantInfoManager.h"
#include "editor/YSPersonsManager.h"
#include "editor/YSSaveDataManager.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "papers/Entrant.h"
#include "papers/StorySaveData.h"
#include "support/ExpectLogError.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

// Full paths from the canvas. The row helpers build on kRows, so the rows are found by their names
// under the list's content.
constexpr const char* kDetails = "Canvas/EntrantInfoPanel";
constexpr const char* kRows = "Canvas/EntrantInfoPanel/List/Viewport/Content";

// The helpers depend on an order. The days and persons managers must be there before OpenDetails
// can click a person, and OpenDetails sets the details manager that WaitLoaded asks. Row, Shows,
// Box and Type need the panel to exist, but do not wait for it to load.
class EntrantDetailsTest : public StoryEditorTest {
protected:
    // The first person of a new story's first day made not random, his details panel opened and loaded.
    void OpenDetailsOfANewPerson() {
        // A fatal assertion in a helper leaves just that helper. The wrapper passes the failure
        // on, so that this function stops too and does not go on with managers that were not set.
        ASSERT_NO_FATAL_FAILURE(NewStoryWithOnePerson(days, persons));
        EXPECT_FALSE(
            Shown(std::string("Canvas/PersonsPanel/List/Viewport/Content/PersonButton/DetailsButton")))
            << "a random person has no details";
        // A new person starts random. This click makes him not random, and only then can his
        // details button be used.
        ClickIn(*persons->PersonButton(0), "RandomButton");
        ASSERT_NO_FATAL_FAILURE(OpenDetails(0));
        WaitLoaded();
    }
    // Returns while the panel is still loading. Tests that use the rows call WaitLoaded next, and
    // the test of early clicks uses this very gap.
    void OpenDetails(int person) {
        ClickIn(*persons->PersonButton(person), "DetailsButton");
        details = YSEntrantInfoManager::GetInstance();
        ASSERT_NE(details, nullptr);
        ASSERT_TRUE(Shown(kDetails));
        EXPECT_FALSE(Shown("Canvas/PersonsPanel"));
    }
    void WaitLoaded() {
        // The panel is ready about 1 s after it opens, so 1.2 s leaves a small margin.
        engine.RunGameSeconds(1.2f);
        ASSERT_TRUE(details->LoadingDataCompleted());
        EXPECT_FALSE(Shown("Canvas/EntrantInfoPanel/Loading"));
    }
    void Row(const std::string& row, const char* button) {
        ClickPath(std::string(kRows) + "/" + row + "/" + button);
        // Past the collapse or expansion a row change may start.
        engine.RunGameSeconds(0.4f);
    }
    // Shows reads the text of a select row, while Box below reads the input field of a typed row.
    // A row has one or the other, so the two are not interchangeable.
    std::string Shows(const std::string& row) {
        return Find(std::string(kRows) + "/" + row + "/Value")->GetComponent<UIText>()->text;
    }
    std::string Box(const std::string& row) {
        return Find(std::string(kRows) + "/" + row + "/Box")->GetComponent<InputField>()->text();
    }
    void Type(const std::string& row, const std::string& typed) {
        // Typing goes after what the box holds: empty it first.
        Find(std::string(kRows) + "/" + row + "/Box")->GetComponent<InputField>()->SetTextWithoutNotify("");
        // This path starts at the panel, whose Image is just a component to start from, while the
        // helpers above use paths from the canvas.
        TypeInto(*Find(kDetails)->GetComponent<Image>(), "List/Viewport/Content/" + row + "/Box", typed);
    }
    // Refers straight into the story being edited, so it shows what the panel has stored and can
    // also be written to. The index is the place in the list: after a move or a change of size,
    // call it again and do not keep the reference.
    PersonSaveData& Person(int n = 0) {
        return days->StoryData()->Days[0].Persons[static_cast<std::size_t>(n)];
    }
    const CountryInfo& Country(int n) {
        return days->CountriesData()->CountriesInfo[static_cast<std::size_t>(n)];
    }

    YSDaysManager* days = nullptr;
    YSPersonsManager* persons = nullptr;
    YSEntrantInfoManager* details = nullptr;
};

TEST_F(EntrantDetailsTest, APersonsDetailsAreSavedReadBackAndMetAtTheBooth) {
    // Built first, so that it covers the whole test up to the play at the booth.
    ExpectLogError noRules{"[RefBook] no rules for day index 0 of Ristova"};
    ASSERT_NO_FATAL_FAILURE(OpenDetailsOfANewPerson());
    // The steps below count on six countries, numbered 0 to 5, when they check the wrap at both
    // ends.
    ASSERT_EQ(days->CountriesData()->CountriesInfo.size(), 6u);

    // First opening: the rows' first values become his details.
    ASSERT_NE(Person().EntrantInfo, nullptr);
    {
        const EntrantInfoSaveData& info = *Person().EntrantInfo;
        EXPECT_TRUE(info.IsInited);
        EXPECT_EQ(info.Name, "EnterName");
        EXPECT_EQ(info.Height, 175);
        EXPECT_EQ(info.Weight, 85);
        // The first values make him a foreigner from country 1. Country 0 is the home country,
        // whose cities are offered to citizens further down.
        EXPECT_EQ(info.CitizenType, CitizenType::OtherForeign);
        EXPECT_EQ(info.ForeignCountry, Country(1).CountryName);
        EXPECT_EQ(info.State, Country(1).States[0]) << "the city shown is the city held";
    }

    // The country steps with wrap, and the city row follows it.
    Row("ForeignCountry", "Next");
    EXPECT_EQ(Shows("ForeignCountry"), Country(2).CountryName);
    EXPECT_EQ(Shows("State"), Country(2).States[0]);
    EXPECT_EQ(Person().EntrantInfo->State, Country(2).States[0]);
    // From country 2, three steps back give 1, 0 and, by wrapping, 5. The next step forward wraps
    // to 0, and three more give 1, 2 and 3, the country that the rest of the test keeps.
    Row("ForeignCountry", "Prev");
    Row("ForeignCountry", "Prev");
    Row("ForeignCountry", "Prev");
    EXPECT_EQ(Shows("ForeignCountry"), Country(5).CountryName) << "Prev on the first shows the last";
    Row("ForeignCountry", "Next");
    EXPECT_EQ(Shows("ForeignCountry"), Country(0).CountryName) << "Next on the last shows the first";
    Row("ForeignCountry", "Next");
    Row("ForeignCountry", "Next");
    Row("ForeignCountry", "Next");
    ASSERT_EQ(Shows("ForeignCountry"), Country(3).CountryName);
    // The city row wraps as well: one step back from the first city, index 0, gives index 2, the
    // last of three.
    Row("State", "Prev");
    EXPECT_EQ(Shows("State"), Country(3).States[2]);
    EXPECT_EQ(Person().EntrantInfo->State, Country(3).States[2]);

    // A home citizen is offered the home country's cities whatever the country row shows, and the country
    // rows fold away.
    Row("CitizenType", "Prev");
    EXPECT_EQ(Person().EntrantInfo->CitizenType, CitizenType::InternalCitizen);
    EXPECT_EQ(Shows("ForeignCountry"), Country(3).CountryName);
    EXPECT_FALSE(Shown(std::string(kRows) + "/ForeignCountry"));
    // The first round comes before a press on the city row: the change of citizenship alone must
    // have moved the city from index 2 of country 3 to index 0 of the home country. The third
    // press wraps back to that city, as the check after the loop shows.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Shows("State"), Country(0).States[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Person().EntrantInfo->State, Country(0).States[static_cast<std::size_t>(i)]);
        Row("State", "Next");
    }
    EXPECT_EQ(Shows("State"), Country(0).States[0]);

    // Back to a foreigner of the fourth country, named and measured.
    Row("CitizenType", "Next");
    EXPECT_TRUE(Shown(std::string(kRows) + "/ForeignCountry"));
    // The city starts again at the first of country 3. Index 2, chosen before the change of
    // citizenship, is not remembered.
    EXPECT_EQ(Shows("State"), Country(3).States[0]);
    Type("Name", "Anna Kovar");
    Type("Height", "182");
    Type("Weight", "63");
    ClickPath("Canvas/EntrantInfoPanel/BackButton");
    EXPECT_FALSE(Shown(kDetails));
    ASSERT_TRUE(Shown("Canvas/PersonsPanel"));
    // A copy, not a reference: the editor is opened anew below, and these values are what the file
    // and the new panel are compared with.
    const EntrantInfoSaveData typed = *Person().EntrantInfo;
    EXPECT_EQ(typed.Name, "Anna Kovar");
    EXPECT_EQ(typed.Height, 182);
    EXPECT_EQ(typed.Weight, 63);
    EXPECT_EQ(typed.ForeignCountry, Country(3).CountryName);
    const std::string country = typed.ForeignCountry;
    // The save button is on the days panel, so the persons panel has to be left first.
    ClickPath("Canvas/PersonsPanel/BackButton");
    ClickPath("Canvas/DaysPanel/SaveButton");

    // Read back from the file, and shown again by the panel.
    OpenEditor();
    // The managers belong to the editor that was open before, so days is fetched again here and
    // persons further down, before either is used.
    days = OpenDaysOfFirstStory();
    ASSERT_NE(days, nullptr);
    {
        // Loads the stories separately from the open editor, so the comparison is with what was
        // written and not with what the editor holds in memory.
        auto saved = YSSaveDataManager::LoadStories();
        ASSERT_EQ(saved.size(), 1u);
        const auto& info = saved[0]->Days[0].Persons[0].EntrantInfo;
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Name, typed.Name);
        EXPECT_EQ(info->Height, typed.Height);
        EXPECT_EQ(info->Weight, typed.Weight);
        EXPECT_EQ(info->CitizenType, typed.CitizenType);
        EXPECT_EQ(info->ForeignCountry, typed.ForeignCountry);
        EXPECT_EQ(info->State, typed.State);
        EXPECT_TRUE(info->IsInited);
    }
    ClickIn(*days->DayButton(0), "PersonsButton");
    persons = YSPersonsManager::GetInstance();
    ASSERT_NO_FATAL_FAILURE(OpenDetails(0));
    WaitLoaded();
    EXPECT_EQ(Shows("ForeignCountry"), country);
    EXPECT_EQ(Shows("State"), typed.State);
    EXPECT_EQ(Box("Name"), "Anna Kovar");
    EXPECT_EQ(Box("Height"), "182");
    ClickPath("Canvas/EntrantInfoPanel/BackButton");
    ClickPath("Canvas/PersonsPanel/BackButton");

    // Test saves first: an edit made after the last Save is in the file too.
    TypeInto(*days->DayButton(0), "Description", "tried at once");
    // There is no click on Save between the typing and the test play, so the description can be in
    // the file only if starting the test wrote it.
    ASSERT_NO_FATAL_FAILURE(TestPlayDay(*days, 0));
    EXPECT_EQ(YSSaveDataManager::LoadStories()[0]->Days[0].Description, "tried at once");
    MyGameManager* booth = MyGameManager::GetInstance();
    booth->CallNextEntrant(false);
    // The entrant takes time to walk up, so the test runs on until he is at the office and asks
    // for his data after that. The limit of 600 ends the wait if he does not come.
    ASSERT_TRUE(engine.RunUntil([&] { return booth->CurrentEntrantAtOffice; }, 600));
    ASSERT_NE(booth->CurrentEntrantData(), nullptr);
    const Entrant& entrant = *booth->CurrentEntrantData();
    EXPECT_EQ(entrant.Name, "Anna Kovar");
    EXPECT_EQ(entrant.Height, 182);
    EXPECT_EQ(entrant.CountryName, country);

    // A casual day chosen from the menu afterwards is no longer a test of the story.
    ASSERT_TRUE(RunningMode::Current().IsPlayerStoryUnderTest());
    // Set before the scene loads, so that the scene already finds the language popup marked as
    // shown.
    Preferences::SetString("LanguageSelectionPopupIsShownBefore", "IsShown");
    engine.Scenes().LoadSceneAsync("FirstScene");
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 60));
    // The end of loading is not enough: the menu button may appear later, so it is waited for
    // separately.
    ASSERT_TRUE(engine.RunUntil([&] { return ButtonCalling("PlayCasualyMode") != nullptr; }, 400));
    engine.RunGameSeconds(0.5);
    Click(*ButtonCalling("PlayCasualyMode"));
    // Read after the click. The story pointer must be gone along with the flags, or the casual day
    // would still hold the tested story.
    const RunningMode mode = RunningMode::Current();
    EXPECT_TRUE(mode.IsCasual);
    EXPECT_FALSE(mode.IsPlayerStoryUnderTest());
    EXPECT_EQ(mode.PlayerStory, nullptr);
}

TEST_F(EntrantDetailsTest, HeightAndWeightThatAreNotWholeNumbersFallBack) {
    ASSERT_NO_FATAL_FAILURE(OpenDetailsOfANewPerson());
    struct Case {
        const char* Height;
        const char* Weight;
        int StoredHeight;
        int StoredWeight;
    };
    // The whole text must be a whole number that fits. "180cm" and "12.5" are not cut to 180 and
    // 12, "7e1" is not read as 70, and "99999999999" is too large for a 32-bit int. Spaces around
    // a number are accepted, so " 80 " gives 80. Each box falls back by itself: a bad weight
    // leaves the height of 190 alone.
    const Case cases[] = {
        {"abc", "70", 175, 70},     {"190", "abc", 190, 85},         {"", "12.5", 175, 85},
        {"180cm", " 80 ", 175, 80}, {"99999999999", "7e1", 175, 85},
    };
    // The rounds share one person, so values carry over. The third case follows a stored height of
    // 190, and its empty box must give 175 rather than keep the 190.
    for (const Case& c : cases) {
        Type("Height", c.Height);
        Type("Weight", c.Weight);
        ClickPath("Canvas/EntrantInfoPanel/BackButton");
        const EntrantInfoSaveData& info = *Person().EntrantInfo;
        EXPECT_EQ(info.Height, c.StoredHeight) << c.Height;
        EXPECT_EQ(info.Weight, c.StoredWeight) << c.Weight;
        // Opened again both to compare the box with the stored number and to have the panel ready
        // for the next round.
        ASSERT_NO_FATAL_FAILURE(OpenDetails(0));
        WaitLoaded();
        EXPECT_EQ(Box("Height"), std::to_string(c.StoredHeight))
            << "opened again, the box shows what is stored";
    }
}

TEST_F(EntrantDetailsTest, NamesThatNoRowOffersAreStoredAsTheirFallBacks) {
    // A story file written outside the editor: names no row knows.
    ASSERT_NO_FATAL_FAILURE(OpenDetailsOfANewPerson());
    // The panel is closed before the data is changed by hand, because it brings the data into its
    // rows when it opens.
    ClickPath("Canvas/EntrantInfoPanel/BackButton");
    auto& info = Person().EntrantInfo;
    info->ForeignCountry = "Atlantis";
    info->State = "NOWHERE";
    info->Name = "Old Name";
    ASSERT_NO_FATAL_FAILURE(OpenDetails(0));
    WaitLoaded();
    // An unknown country or city is shown as it stands; the row's next step starts from the first entry.
    EXPECT_EQ(Shows("ForeignCountry"), "Atlantis");
    EXPECT_EQ(Shows("State"), "NOWHERE");
    EXPECT_EQ(info->ForeignCountry, "Atlantis") << "loading writes nothing";
    // An unknown country counts as position 0, so one step forward gives country 1, not 0. The
    // unknown city is replaced at the same time by the first city of that country.
    Row("ForeignCountry", "Next");
    EXPECT_EQ(Shows("ForeignCountry"), Country(1).CountryName);
    EXPECT_EQ(info->State, Country(1).States[0]);

    // Select-row names without a value of their enumeration take the field's fall-back when copied.
    struct Case {
        const char* Row;
        const char* Shown;  // what the row is made to hold
        // A plain function pointer is enough, since the lambdas capture nothing. Each case needs
        // its own check because the fields are of different enumeration types.
        bool (*Check)(const EntrantInfoSaveData&);
    };
    const Case cases[] = {
        {"AppearanceType", "Sideways",
         [](const EntrantInfoSaveData& i) {
             return i.AppearanceType == InspectorAppearanceType::RandomCompletely;
         }},
        {"AppearanceGroup", "",
         [](const EntrantInfoSaveData& i) {
             return i.AppearanceGroup == EntrantAppearanceGroup::YoungNormalMale;
         }},
        {"Sex", "Unknown", [](const EntrantInfoSaveData& i) { return i.Sex == Sex::Male; }},
        {"DiscrepancyType", "Bogus",
         [](const EntrantInfoSaveData& i) { return i.DiscrepancyType == DiscrepancyType::ExpiredPassport; }},
        {"WhitlistBlacklistType", "GreyList",
         [](const EntrantInfoSaveData& i) { return i.WhitlistBlacklistType == EntrantListType::BlackList; }},
        {"RandomDiscrepancyType", "Some",
         [](const EntrantInfoSaveData& i) {
             return i.RandomDiscrepancyType == RandomDiscrepancyType::CompletelyRandom;
         }},
    };
    for (const Case& c : cases) {
        SelectRow* row = Find(std::string(kRows) + "/" + c.Row)->GetComponent<SelectRow>();
        ASSERT_NE(row, nullptr) << c.Row;
        // Loading an unknown name still fires the row's event. That is how the details are updated
        // here without a click, and why the check can follow at once.
        row->InitFirstValueOnDataLoad(c.Shown);
        EXPECT_TRUE(c.Check(*info)) << c.Row << " holding \"" << c.Shown << "\"";
    }
}

TEST_F(EntrantDetailsTest, ChangesAndBackWhileThePanelLoadsAreIgnored) {
    ASSERT_NO_FATAL_FAILURE(OpenDetailsOfANewPerson());
    // The first opening is completed and closed, so his details already hold the first values:
    // Male, country 1 and "EnterName". The checks in the loop compare with these.
    ClickPath("Canvas/EntrantInfoPanel/BackButton");
    ASSERT_NO_FATAL_FAILURE(OpenDetails(0));
    ASSERT_TRUE(Shown("Canvas/EntrantInfoPanel/Loading"));
    // Before his details reach the rows (0.5 s) and after, while the panel is not yet ready (1 s); each round
    // of clicks and typing takes about 0.25 s.
    const struct {
        const char* When;
        float Wait;
    } moments[] = {{"before the rows are loaded", 0.2f}, {"after the rows are loaded", 0.15f}};
    // The waits place each round inside its phase. The first runs from about 0.2 s to 0.45 s,
    // before the rows are loaded at 0.5 s. The second starts near 0.6 s and ends near 0.85 s,
    // before the panel is ready at 1 s. Slower clicks or other loading times would need other
    // waits.
    for (const auto& moment : moments) {
        engine.RunGameSeconds(moment.Wait);
        ClickPath(std::string(kRows) + "/Sex/Next");
        ClickPath(std::string(kRows) + "/ForeignCountry/Next");
        Type("Name", "Typed too early");
        ClickPath("Canvas/EntrantInfoPanel/BackButton");
        EXPECT_TRUE(Shown(kDetails)) << "Back " << moment.When;
        EXPECT_FALSE(Shown("Canvas/PersonsPanel")) << moment.When;
        const EntrantInfoSaveData& info = *Person().EntrantInfo;
        EXPECT_EQ(info.Sex, Sex::Male) << moment.When;
        EXPECT_EQ(info.ForeignCountry, Country(1).CountryName) << moment.When;
        EXPECT_EQ(info.Name, "EnterName") << moment.When;
    }
    // The same Back button works once loading is over, so it was the loading that held it back
    // before.
    WaitLoaded();
    ClickPath("Canvas/EntrantInfoPanel/BackButton");
    EXPECT_FALSE(Shown(kDetails));
    EXPECT_TRUE(Shown("Canvas/PersonsPanel"));
}

TEST_F(EntrantDetailsTest, BackRedrawsThePersonsOwnButtonAfterAMove) {
    ASSERT_NO_FATAL_FAILURE(NewStoryWithOnePerson(days, persons));
    ClickPath(kAddPerson);
    ASSERT_EQ(persons->PersonsCount(), 2);
    // The second person alone is made not random. The move up then puts him at index 0 and the
    // first person, still random, at index 1, which is what the face checks below expect.
    ClickIn(*persons->PersonButton(1), "RandomButton");
    TypeInto(*persons->PersonButton(1), "Description", "the smuggler");
    ClickIn(*persons->PersonButton(1), "UpButton");
    ASSERT_EQ(Person(0).Description, "the smuggler");
    ASSERT_NO_FATAL_FAILURE(OpenDetails(0));
    WaitLoaded();
    // A face of his own, as the face designer or a preset gives it.
    Person(0).EntrantInfo->FaceInfo = std::make_shared<FaceInfoSaveData>();
    ClickPath("Canvas/EntrantInfoPanel/BackButton");
    YSPersonButton& button = *persons->PersonButton(0);
    // The label goes by the place in the list: he was added second, but after the move his button
    // reads "P 1". The description moves along with him.
    EXPECT_EQ(Label(button, "Name"), "P 1");
    EXPECT_EQ(button.GetComponentInChildren<InputField>()->text(), "the smuggler");
    EXPECT_FALSE(button.transform().Find("Face/Random")->gameObject().activeSelf());
    EXPECT_TRUE(button.transform().Find("Face/Mask/View")->gameObject().activeSelf());
    EXPECT_TRUE(persons->PersonButton(1)->transform().Find("Face/Random")->gameObject().activeSelf());

    // Editing a face he does not have only logs.
    ClickIn(*persons->PersonButton(1), "RandomButton");
    ASSERT_NO_FATAL_FAILURE(OpenDetails(1));
    WaitLoaded();
    ClickPath("Canvas/EntrantInfoPanel/EditFaceButton");
    EXPECT_TRUE(log.Contains("there is no face to edit"));
    EXPECT_TRUE(Shown(kDetails));
}

TEST_F(EntrantDetailsTest, AFaceDesignedFromTheDetailsShowsThereAndOnThePersonsRow) {
    ASSERT_NO_FATAL_FAILURE(OpenDetailsOfANewPerson());
    ClickPath("Canvas/EntrantInfoPanel/CreateFaceButton");
    ASSERT_TRUE(Shown("Canvas/FaceDesignerPanel"));
    EXPECT_FALSE(Shown(kDetails));
    ASSERT_NE(Person().EntrantInfo->FaceInfo, nullptr) << "a new face is his at once";
    engine.RunFrames(3);
    // The designer may show either of two back buttons, so the one that is visible now is clicked.
    ClickPath(Shown("Canvas/FaceDesignerPanel/BackButton") ? "Canvas/FaceDesignerPanel/BackButton"
                                                           : "Canvas/FaceDesignerPanel/MenuBackButton");
    ASSERT_TRUE(Shown(kDetails)) << "the designer goes back to the details";
    EXPECT_FALSE(Shown("Canvas/FaceDesignerPanel"));
    // Counts the images under a view that are switched on themselves. Inactive ones are searched
    // too, so the count also works while the panel around the view is hidden. The last check needs
    // this: without it, the closed details panel would give 0 whether or not its face was cleared.
    auto drawn = [](GameObject* view) {
        int shown = 0;
        for (Image* slot : view->GetComponentsInChildren<Image>(true))
            if (slot->gameObject().activeSelf()) ++shown;
        return shown;
    };
    EXPECT_GT(drawn(Find("Canvas/EntrantInfoPanel/Face/Mask/View")), 0);
    ClickPath("Canvas/EntrantInfoPanel/BackButton");
    GameObject& row = persons->PersonButton(0)->gameObject();
    EXPECT_FALSE(row.transform().Find("Face/Random")->gameObject().activeSelf());
    EXPECT_GT(drawn(&row.transform().Find("Face/Mask/View")->gameObject()), 0);
    EXPECT_EQ(drawn(Find("Canvas/EntrantInfoPanel/Face/Mask/View")), 0) << "Back clears the panel's face";
}

TEST_F(EntrantDetailsTest, TheBackKeyLeavesTheDesignerForTheDetailsOnceAndKeepsTheFace) {
    // The back key has to be added before the first tap, or Escape would have nothing to act on.
    AddTheRunsBackKey();
    ASSERT_NO_FATAL_FAILURE(OpenDetailsOfANewPerson());
    ClickPath("Canvas/EntrantInfoPanel/CreateFaceButton");
    ASSERT_TRUE(Shown("Canvas/FaceDesignerPanel"));
    // Holds on to the face object itself, so the comparison below asks for the same object and not
    // for one that looks alike.
    const std::shared_ptr<const FaceInfoSaveData> face = Person().EntrantInfo->FaceInfo;
    engine.RunFrames(3);
    TapKey(KeyCode::Escape);
    EXPECT_TRUE(Shown(kDetails)) << "the back key on the designer did nothing";
    EXPECT_FALSE(Shown("Canvas/FaceDesignerPanel"));
    EXPECT_EQ(Person().EntrantInfo->FaceInfo, face) << "the face made is kept";
    EXPECT_TRUE(box->shown.empty()) << "story use asks nothing";
    // The designer is no longer in front: the key does not open the details again over the persons list.
    ClickPath("Canvas/EntrantInfoPanel/BackButton");
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(Shown(kDetails));
    EXPECT_TRUE(Shown("Canvas/PersonsPanel"));
}

TEST_F(EntrantDetailsTest, AStoryFileWithMorePersonsThanTheListHoldsShowsWhatFits) {
    // The numbers in the message are the 25 persons put into the day below and the 20 rows that
    // the list can show.
    ExpectLogError tooMany{"the persons list holds 25 entries but shows only 20"};
    ASSERT_NO_FATAL_FAILURE(NewStoryWithOnePerson(days, persons));
    // The panel is left before the list grows, so that the next opening builds its rows from the
    // longer list.
    ClickPath("Canvas/PersonsPanel/BackButton");
    std::vector<PersonSaveData>& list = days->StoryData()->Days[0].Persons;
    // Adds 24 default persons to the one already there. The last, at index 24, gets a description
    // so that he can be recognised in the file.
    list.resize(25);
    list[24].Description = "the last one";
    ClickIn(*days->DayButton(0), "PersonsButton");
    // PersonsCount gives the rows shown, while the story's own list still holds 25.
    EXPECT_EQ(persons->PersonsCount(), 20);
    ClickPath(kAddPerson);
    EXPECT_EQ(days->StoryData()->Days[0].Persons.size(), 25u) << "a full list takes no one more";
    ClickPath("Canvas/PersonsPanel/BackButton");
    ClickPath("Canvas/DaysPanel/SaveButton");
    // Saving writes the story's list and not the rows on screen, so the five persons past the
    // twentieth are kept, in their old places.
    auto saved = YSSaveDataManager::LoadStories();
    ASSERT_EQ(saved[0]->Days[0].Persons.size(), 25u) << "the persons not shown stay in the file";
    EXPECT_EQ(saved[0]->Days[0].Persons[24].Description, "the last one");
}

}  // namespace
}  // namespace vk::test
