// The day's regulation letter on the desk: built from the letter of the mode and day when the booth opens,
// its pages leafed through with the buttons, the player story's own letter, the paper line of a casual day,
// conditional pages, and a letter without pages.

#include <gtest/gtest.h>

#include "core/LocalizationSystem.h"
#include "desk/DailyRegulation.h"
#include "desk/DragManager.h"
#include "desk/RegulationPageView.h"
#include "desk/RegulationPaper.h"
#include "desk/RegulationPaperController.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "papers/StorySaveData.h"
#include "support/ExpectLogError.h"
#include "support/ModeFixtures.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

// A condition whose answer is set at construction and never changes. It ignores the entrant it is
// handed, so a page choice built on it depends only on the order and the answers of the
// conditions.
class FixedCondition : public IBaseCondition {
public:
    explicit FixedCondition(bool holds) : _holds(holds) {}
    bool IsTrue() override { return _holds; }
    void SetEntrant(const Entrant*) override {}

private:
    bool _holds;
};

// Every pointer here stays null until Open has run, and the helpers go through them unchecked. A
// test therefore chooses its mode or story first, calls Open, and only then looks at the letter.
class RegulationLetterTest : public RulesTest {
protected:
    // The day is a zero-based index: 1 opens the letter whose rule text is keyed day02. A failed
    // ASSERT leaves only this function, so the calling test would still run on.
    void Open(int day) {
        // Written before the section is instantiated, because the letter is built for whatever day
        // is stored at that moment.
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        booth = engine.Assets().Load<Prefab>("prefabs/sections/MainSection")->Instantiate();
        ASSERT_NE(booth, nullptr);
        letter = &booth->transform().Find("RegulationLetter")->gameObject();
        paper = RegulationPaper::GetInstance();
        controller = letter->GetComponent<RegulationPaperController>();
        ASSERT_TRUE(paper && controller);
        engine.RunFrames(1);
    }
    // Paths start at the opened desk form of the letter; the empty path is used for that form
    // itself.
    GameObject& Part(const std::string& path) const {
        return letter->transform().Find("DeskSpot/RegulationLetter_opened/" + path)->gameObject();
    }
    std::string Shown(const std::string& path) const {
        return Part(path).GetComponent<WorldTextRenderer>()->labelProperties().Text;
    }
    // The page is a zero-based index into the views, not the number printed on the letter. The
    // text is read from that page's own view, so a page that is not the open one can be checked
    // without turning to it.
    std::string PageText(int page, const char* part) const {
        auto* view = controller->PageViews()[static_cast<std::size_t>(page)].Get();
        return view->transform()
            .Find(std::string("Section1/") + part)
            ->gameObject()
            .GetComponent<WorldTextRenderer>()
            ->labelProperties()
            .Text;
    }
    static std::string General(const std::string& key) { return RegulationText(key); }

    GameObject* booth = nullptr;
    GameObject* letter = nullptr;
    RegulationPaper* paper = nullptr;
    RegulationPaperController* controller = nullptr;
};

TEST_F(RegulationLetterTest, ACasualDaysLetterLiesOnTheDeskWithItsRulesAndPapers) {
    ChooseCasual(true);
    Open(1);
    ASSERT_EQ(controller->PageViews().size(), 1u);
    EXPECT_EQ(PageText(0, "Title"), General("casual/regulation/title"));
    // The day's rule and the paper line share one description, parted by a blank line. Index 1
    // still asks for the passport alone.
    EXPECT_EQ(PageText(0, "Description"),
              General("casual/regulation/day02") + "\n\n" + General("casual/regulation/passport_needed"));
    EXPECT_EQ(Shown("PageNumber"), "1/1");
    EXPECT_FALSE(Part("NextButton").activeSelf());
    EXPECT_FALSE(Part("CheckAll").activeSelf());
    EXPECT_FALSE(Part("PrevButton").activeSelf());
    EXPECT_FALSE(Shown("Date").empty());
    // The counter form waits out of sight; the desk form lies on the desk side, where the drag manager knows
    // it.
    EXPECT_LT(letter->transform().Find("RegulationLetter_closed")->position().x, -10);
    EXPECT_GT(Part("").transform().position().x, 0);
}

// Pins the steps at their edges: index 2 asks for the passport only, 3 adds the ID supplement,
// which still stands alone with it at 20, and 21 adds the entry permit. The work pass is checked
// only at 31, so its first day is not fixed here.
TEST_F(RegulationLetterTest, CasualPaperLinesFollowTheDayIndex) {
    using V = RegulationPageView;
    EXPECT_EQ(V::CasualDocumentLineKey(2), "casual/regulation/passport_needed");
    EXPECT_EQ(V::CasualDocumentLineKey(3), "casual/regulation/passport_idsupplement_needed");
    EXPECT_EQ(V::CasualDocumentLineKey(20), "casual/regulation/passport_idsupplement_needed");
    EXPECT_EQ(V::CasualDocumentLineKey(21), "casual/regulation/passport_idsupplement_entrypermit_needed");
    EXPECT_EQ(V::CasualDocumentLineKey(31),
              "casual/regulation/passport_idsupplement_entrypermit_workpass_needed");
    // An index far beyond the steps gives an empty key instead of the last day's line.
    EXPECT_EQ(V::CasualDocumentLineKey(10001), "");
}

// The same booth also prepares the reference book, and this bare story gives it neither rules nor
// countries. Its seven errors are therefore announced before Open, which sets them off.
TEST_F(RegulationLetterTest, APlayerStorysLetterIsLeafedThroughToItsLastPage) {
    ::vk::test::ExpectLogError provoked0{"[RefBook] no rules for day index 0 of Ristova"};
    ::vk::test::ExpectLogError provoked1{"[RefBook] no country of the story at place BottomLeft"};
    ::vk::test::ExpectLogError provoked2{"[RefBook] no country of the story at place TopLeft"};
    ::vk::test::ExpectLogError provoked3{"[RefBook] no country of the story at place BottomMiddle"};
    ::vk::test::ExpectLogError provoked4{"[RefBook] no country of the story at place TopMiddle"};
    ::vk::test::ExpectLogError provoked5{"[RefBook] no country of the story at place BottomRight"};
    ::vk::test::ExpectLogError provoked6{"[RefBook] no country of the story at place TopRight"};
    auto story = std::make_shared<StorySaveData>();
    // One day is enough, since Open(0) reads index 0.
    story->Days.resize(1);
    auto& official = story->Days[0].Rules.OfficialLetter;
    official.Page1Text = "Welcome, inspector.";
    official.OtherPageTexts = {"No Bost.", "No Denber.", "Smile."};
    SceneData().YourStorySceneData.StoryData = story;
    TestPlayerStory(true);
    Open(0);
    // The first page has its own field and the others come from the list: 1 + 3 = 4 pages, in that
    // order.
    ASSERT_EQ(paper->PageCount(), 4);
    EXPECT_EQ(PageText(0, "Description"), "Welcome, inspector.");
    EXPECT_EQ(PageText(3, "Description"), "Smile.");
    EXPECT_EQ(PageText(2, "Title"), "");
    EXPECT_EQ(Shown("PageNumber"), "1/4");
    EXPECT_TRUE(Part("NextButton").activeSelf());
    {
        // The word stands beside the arrow, not under it, and a tap on either turns the page.
        const auto* arrow = Part("NextButton").GetComponent<SpriteRenderer>();
        const auto* word = Part("NextButton/Label").GetComponent<WorldTextRenderer>();
        ASSERT_TRUE(arrow && arrow->sprite() && word);
        // In the button's own units: the word's box ends left of the arrow's sprite.
        const float arrowLeft = -arrow->sprite()->size().x / 2;
        // The label's position is the middle of its box, so half the width is added to reach the
        // right edge. A word 2 wide centred at -2 ends at -1, clear of an arrow 1 wide that starts
        // at -0.5.
        const float wordRight = Part("NextButton/Label").transform().localPosition().x + word->size().x / 2;
        EXPECT_LE(wordRight, arrowLeft);
        const auto* box = Part("NextButton").GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        const Vector3 at = Part("NextButton/Label").transform().position();
        // The button's collider has to reach the middle of the word as well; if it were cut down
        // to the arrow, a tap on the word would miss.
        EXPECT_TRUE(box->OverlapPoint({at.x, at.y}));
    }

    paper->GoToPreviousPage();  // nothing before page 1
    EXPECT_EQ(paper->CurrentPageIdx(), 0);
    paper->GoToNextPage();
    EXPECT_TRUE(Part("PrevButton").activeSelf());
    EXPECT_FALSE(Part("CheckAll").activeSelf());
    EXPECT_EQ(Shown("PageNumber"), "2/4");
    paper->GoToNextPage();
    paper->GoToNextPage();
    EXPECT_EQ(paper->CurrentPageIdx(), 3);
    EXPECT_FALSE(Part("NextButton").activeSelf());
    EXPECT_TRUE(controller->PageViews()[3]->gameObject().activeSelf());
    EXPECT_FALSE(controller->PageViews()[2]->gameObject().activeSelf());
    // Already at index 3, the last of four, so a further turn changes nothing rather than wrapping
    // to the first page.
    paper->GoToNextPage();
    EXPECT_EQ(paper->CurrentPageIdx(), 3);
    paper->GoToPreviousPage();
    paper->GoToPreviousPage();
    paper->GoToPreviousPage();
    EXPECT_FALSE(Part("PrevButton").activeSelf());
    EXPECT_TRUE(Part("NextButton").activeSelf());

    // The language changes while the letter is open. The number is read after the next turn, from
    // index 0 to 1, and must then use Persian digits for 2/4.
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::PerFa);
    paper->GoToNextPage();
    EXPECT_EQ(Shown("PageNumber"), "۲/۴");
}

TEST_F(RegulationLetterTest, TheSeaBorderLetterOffersItsBriefRulesOnTheFirstPage) {
    ChooseMainStory(MainStoryName::StraitofKelvora);
    Open(0);
    const std::string label =
        Part("NextButton/Label").GetComponent<WorldTextRenderer>()->labelProperties().Text;
    EXPECT_EQ(PageText(0, "Description"), General("regulation/StraitofKelvora/day01"));
    // One page only: the next button is hidden, but its label names the brief rules.
    EXPECT_EQ(label, General("desk/regulation/brief_regulations"));
}

// No booth is opened, as the choice needs only the data. Pages are compared by address, so the
// local pages and conditions must outlive the calls.
TEST_F(RegulationLetterTest, TheLastHoldingConditionChoosesThePages) {
    RegulationPageData first, second, third;
    FixedCondition no(false), yes(true);
    OfficialRegulationData data;
    data.HasCondition = true;
    // Three entries hold, and the third wins over the two before it. The failing entry after it
    // does not clear that choice.
    data.ConditionalPages = {{&yes, {&first}}, {&yes, {&second}}, {&yes, {&third}}, {&no, {&first}}};
    EXPECT_EQ(data.ChoosePages(), std::vector<RegulationPageData*>{&third});
    // With no condition holding, the result is empty; there is no fallback to the first entry.
    data.ConditionalPages = {{&no, {&first}}};
    EXPECT_TRUE(data.ChoosePages().empty());
    // With the flag off, the plain list is returned whole and in order, and the conditional entry
    // still stored is ignored.
    data.HasCondition = false;
    data.Pages = {&first, &second};
    EXPECT_EQ(data.ChoosePages(), (std::vector<RegulationPageData*>{&first, &second}));
}

// Index 40 lies past the ten days listed for the casual mode, so other parts of the booth complain
// too. Those two errors are announced first; the letter's own is looked up in the log afterwards.
TEST_F(RegulationLetterTest, ADayWithoutALetterShowsTheDefaultPage) {
    ::vk::test::ExpectLogError provoked0{"_dayNumber.Value 40 is greater then _dayContainers.Length 10"};
    ::vk::test::ExpectLogError provoked1{
        "The declaration panel finds no required papers for day 40 (10 listed)"};
    ChooseCasual(true);
    Open(40);  // past the casual letters
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no page; the default page is shown"));
    ASSERT_EQ(controller->PageViews().size(), 1u);
    // The title's key lacks the casual prefix, which tells the default page from a casual day's
    // letter.
    EXPECT_EQ(PageText(0, "Title"), General("regulation/title"));
}

}  // namespace
}  // namespace vk::test
