// The reference book in the real booth section: where it starts each day, today's rules on its two pages,
// page turning and bookmarks with the pointer, the pages of certain days, the blocking of its buttons, and
// no book in casual mode or the sea-border story.

#include <gtest/gtest.h>

#include <cmath>

#include "desk/DragManager.h"
#include "desk/RefBook.h"
#include "desk/RefBookController.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "support/ModeFixtures.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

class RefBookTest : public RulesTest {
protected:
    RefBookTest() { SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources"); }
    void Open(MainStoryName story, int day, bool casual = false) {
        ChooseMainStory(story);
        if (casual) ChooseCasual(true);
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        booth = engine.Assets().Load<Prefab>("prefabs/sections/MainSection")->Instantiate();
        ASSERT_NE(booth, nullptr);
        controller = RefBookController::GetInstance();
        book = RefBook::GetInstance();
        drag = DragManager::GetInstance();
        camera = booth->transform().Find("Desk/BoothCamera")->gameObject().GetComponent<Camera>();
        ASSERT_TRUE(controller && book && drag && camera);
        engine.RunGameSeconds(0.6);  // the pages are prepared half a second after the day's set-up
    }
    GameObject& Find(const std::string& path) const {
        Transform* t = booth->transform().Find("Desk/RefBook/" + path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : *booth;
    }
    GameObject& Large() const { return Find("RefBook_opened"); }
    GameObject& Small() const { return Find("RefBook_closed"); }
    bool Parked(const GameObject& go) const {
        Vector3 a = go.transform().position(), b = drag->InvisiblePoint()->position();
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }
    Vector2 ScreenOf(const GameObject& go) const {
        Vector3 s = camera->WorldToScreenPoint(go.transform().position());
        return {s.x, s.y};
    }
    void Click(const GameObject& go) {
        script.ClickAt(Time::FrameCount() + 1, ScreenOf(go));
        engine.RunFrames(3);
    }
    std::string PageName() const {
        return book->Pages()[static_cast<size_t>(book->CurrentPageIdx())]->name();
    }
    std::vector<std::string> PageNames() const {
        std::vector<std::string> names;
        for (const auto& p : book->Pages()) names.push_back(p->name());
        return names;
    }
    // Which look the bookmark shows: "Black", "CurWhite", "White", or "" for none.
    std::string Look(const std::string& bookmark) const {
        for (const char* look : {"Black", "CurWhite", "White"})
            if (Find("RefBook_opened/Bookmarks/" + bookmark + "/" + look).activeSelf()) return look;
        return "";
    }
    // The book alone in the middle of the desk, nothing lying over it.
    void BookInTheMiddle() {
        for (GameObject* other :
             {GameObject::Find("RegulationLetter_opened"), GameObject::Find("WarningLetter_opened")})
            if (other) other->transform().SetPosition(drag->InvisiblePoint()->position());
        Vector3 p = Large().transform().position();
        Large().transform().SetPosition({12.5f, 5, p.z});
    }
    const RefBookRules* Rules() const { return Large().GetComponent<RefBookRules>(); }

    ScriptedInput script;
    InputSystem input{engine, script};
    GameObject* booth = nullptr;
    RefBookController* controller = nullptr;
    RefBook* book = nullptr;
    DragManager* drag = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RefBookTest, TheBookStartsOpenOnTheFirstDayAndOnDaysWithNewsElseClosedOnTheCounter) {
    struct Row {
        MainStoryName story;
        int day;
        bool open;
    };
    // Ristova: a new rule every day, the fingerprint page on day 5. The virus story's day 5 brings only a new
    // day page, its day 6 nothing new.
    for (Row r : {Row{MainStoryName::Ristova, 0, true}, Row{MainStoryName::Ristova, 3, true},
                  Row{MainStoryName::Ristova, 5, true}, Row{MainStoryName::Ristova, 12, true},
                  Row{MainStoryName::TessuqeVirus, 5, true}, Row{MainStoryName::TessuqeVirus, 6, false}}) {
        Open(r.story, r.day);
        SCOPED_TRACE(std::string(MainStoryNameText(r.story)) + " day " + std::to_string(r.day));
        EXPECT_FALSE(controller->IsThisStoryWithoutRefBook);
        EXPECT_TRUE(Small().activeSelf());
        EXPECT_EQ(Parked(Large()), !r.open);
        EXPECT_EQ(Parked(Small()), r.open);
        EXPECT_EQ(book->HasNotifeIcon(), r.open);  // day 0 brings the first rule
        EXPECT_TRUE(drag->RightStack().Contains(&Large()));
        EXPECT_TRUE(drag->LeftStack().Contains(&Small()));
        if (r.open) {
            // Somewhere on the desk side, clear of the counter.
            EXPECT_GT(Large().transform().position().x, 8.f);
        } else {
            EXPECT_NEAR(Small().transform().position().x, 7, 1e-3);
        }
        Object::DestroyImmediate(booth);
    }
}

TEST_F(RefBookTest, TodaysRulesFillTheLeftPageFirstAndTheNewOneIsMarked) {
    EXPECT_EQ(RefBookRules::LeftPageCount(3), 3);
    EXPECT_EQ(RefBookRules::LeftPageCount(9), 4);
    EXPECT_EQ(RefBookRules::LeftPageCount(10), 5);
    EXPECT_EQ(RefBookRules::LeftPageCount(21), 10);
    EXPECT_EQ(RefBookRules::LeftPageCount(0), 0);

    Open(MainStoryName::Ristova, 2);
    const std::string left = Rules()->LeftText();
    EXPECT_NE(left.find(Text("regulation/Ristova/day01")), std::string::npos);
    EXPECT_NE(left.find(Text("regulation/Ristova/day03") + " <color=red><size=70%>NEW</size></color>"),
              std::string::npos);
    EXPECT_EQ(left.find("NEW"), left.rfind("NEW"));  // only today's rule is new
    EXPECT_EQ(Rules()->RightText(), "");
    EXPECT_TRUE(Find("RefBook_opened/RulesNotice").activeSelf());
    Object::DestroyImmediate(booth);

    // Index 12: eleven regulations in force (the fourth day's ban was lifted on the fifth, the twelfth day's
    // notice was news of its day only): the left page holds the first five, the right page the rest from the
    // seventh day's on, today's last and marked.
    Open(MainStoryName::Ristova, 12);
    ASSERT_EQ(RefBookRules::LeftPageCount(11), 5);
    EXPECT_EQ(Rules()->RightText().rfind(Text("regulation/Ristova/day07"), 0), 0u) << Rules()->RightText();
    const std::string both = Rules()->LeftText() + Rules()->RightText();
    EXPECT_EQ(both.find(Text("regulation/Ristova/day04")), std::string::npos)
        << "a lifted ban is in the book";
    EXPECT_EQ(both.find(Text("regulation/Ristova/day12")), std::string::npos)
        << "yesterday's notice is in it";
    EXPECT_EQ(Rules()->LeftText().find("NEW"), std::string::npos);
    EXPECT_NE(Rules()->RightText().find(Text("regulation/Ristova/day13") +
                                        " <color=red><size=70%>NEW</size></color>"),
              std::string::npos);
    EXPECT_TRUE(Find("RefBook_opened/RulesNotice").activeSelf());
}

// However many rules a day holds, both pages show them inside the book at one size: a short list at the
// designed size, the long list of the main story's last day smaller.
TEST_F(RefBookTest, EveryDaysRulesFitTheirPagesAtOneSize) {
    struct Row {
        int day;
        bool designedSize;
    };
    for (const Row& row : {Row{2, true}, Row{28, false}}) {
        SCOPED_TRACE("day index " + std::to_string(row.day));
        Open(MainStoryName::Ristova, row.day);
        const auto page = [&](const char* side) {
            return Find(std::string("RefBook_opened/Pages/Rules/FirstRules/") + side)
                .GetComponent<WorldTextRenderer>();
        };
        const WorldTextRenderer* left = page("Left");
        const WorldTextRenderer* right = page("Right");
        ASSERT_TRUE(left && right);
        // The layout measures in text pixels.
        for (const WorldTextRenderer* p : {left, right})
            EXPECT_LE(p->layout().Size.y, p->size().y * p->pixelsPerUnit() + 0.5f)
                << "the rules run off the page";
        if (!right->text().empty()) {
            EXPECT_FLOAT_EQ(left->layout().FontSize, right->layout().FontSize);
        }
        const float designed = left->fontSize() * left->pixelsPerUnit();
        EXPECT_EQ(std::abs(left->layout().FontSize - designed) < 0.01f, row.designedSize)
            << left->layout().FontSize << " against the designed " << designed;
        Object::DestroyImmediate(booth);
    }
}

TEST_F(RefBookTest, ThePointerTurnsThePagesAndTheBookmarksShowWhereTheOpenPageLies) {
    Open(MainStoryName::Ristova, 0);
    BookInTheMiddle();
    ASSERT_EQ(PageNames(), (std::vector<std::string>{"Rules", "Map", "Countries"}));
    EXPECT_EQ(PageName(), "Rules");
    EXPECT_FALSE(Find("RefBook_opened/Prev").activeSelf());
    EXPECT_EQ(Look("Rules"), "CurWhite");
    EXPECT_EQ(Look("Countries"), "White");
    EXPECT_EQ(Look("Fingerprints"), "");  // its page comes on a later day
    EXPECT_FALSE(Find("RefBook_opened/Bookmarks/Fingerprints").activeSelf());

    Click(Find("RefBook_opened/Next"));
    EXPECT_EQ(PageName(), "Map");
    EXPECT_TRUE(Find("RefBook_opened/Pages/Map").activeSelf());
    EXPECT_FALSE(Find("RefBook_opened/Pages/Rules").activeSelf());
    EXPECT_EQ(Look("Rules"), "Black");
    EXPECT_EQ(Look("Map"), "CurWhite");
    Click(Find("RefBook_opened/Next"));
    EXPECT_EQ(PageName(), "Countries");
    EXPECT_FALSE(Find("RefBook_opened/Next").activeSelf());  // the last page
    Click(Find("RefBook_opened/Bookmarks/Rules/Black"));
    EXPECT_EQ(PageName(), "Rules");
    EXPECT_TRUE(Find("RefBook_opened/Next").activeSelf());
    EXPECT_FALSE(Find("RefBook_opened/Prev").activeSelf());

    // A press that travels more than a few pixels before the release is a drag, not a click.
    Vector2 at = ScreenOf(Find("RefBook_opened/Next"));
    script.DragAt(Time::FrameCount() + 1, {at, {at.x - 8, at.y}, {at.x - 16, at.y}});
    engine.RunFrames(5);
    EXPECT_EQ(PageName(), "Rules");

    // From the last page back to the first, the way forward stays open.
    book->GoToPage(&Find("RefBook_opened/Pages/Countries"));
    book->GoToPreviousPage();
    book->GoToPreviousPage();
    EXPECT_EQ(PageName(), "Rules");
    EXPECT_TRUE(Find("RefBook_opened/Next").activeSelf());
}

TEST_F(RefBookTest, BlockedButtonsTurnNoPageButAPageCanStillBeOpenedDirectly) {
    Open(MainStoryName::Ristova, 0);
    BookInTheMiddle();
    book->DeactiveAllButtons();
    EXPECT_TRUE(Find("RefBook_opened/TopFullCollider").activeSelf());
    Click(Find("RefBook_opened/Next"));
    book->GoToNextPage();
    EXPECT_EQ(PageName(), "Rules");
    book->GoToPage(&Find("RefBook_opened/Pages/Countries"));
    EXPECT_EQ(PageName(), "Countries");
    book->GoToPreviousPage();
    EXPECT_EQ(PageName(), "Countries");
    book->ActiveAllButtons();
    Click(Find("RefBook_opened/Prev"));
    EXPECT_EQ(PageName(), "Map");
}

TEST_F(RefBookTest, DayPagesComeOnTheirDaysAndTheBookmarksCountThePagesLeftInTheBook) {
    Open(MainStoryName::TessuqeVirus, 0);  // the fingerprint page comes on day 5, the vaccine page is there
    BookInTheMiddle();
    ASSERT_EQ(PageNames(), (std::vector<std::string>{"Rules", "Map", "Countries", "Vaccines"}));
    EXPECT_TRUE(Find("RefBook_opened/Pages/Vaccines/New").activeSelf());  // its first day
    EXPECT_NE(booth->transform().Find("Desk/RefBook/DestroyedPages/Fingerprints"), nullptr);
    EXPECT_EQ(Look("Vaccines"), "White");
    Click(Find("RefBook_opened/Bookmarks/Vaccines/White"));
    EXPECT_EQ(PageName(), "Vaccines");
    EXPECT_EQ(Look("Vaccines"), "CurWhite");
    EXPECT_EQ(Look("Countries"), "Black");
    Object::DestroyImmediate(booth);

    Open(MainStoryName::TessuqeVirus, 7);
    EXPECT_EQ(PageNames(),
              (std::vector<std::string>{"Rules", "Map", "Countries", "Fingerprints", "Vaccines"}));
    EXPECT_FALSE(Find("RefBook_opened/Pages/Vaccines/New").activeSelf());
    EXPECT_FALSE(Find("RefBook_opened/Pages/Fingerprints/New").activeSelf());
}

TEST_F(RefBookTest, AOneDayPageIsInTheBookOnItsDayOnly) {
    GameObject* root = GameObject::Create("Pages");
    GameObject* out = GameObject::Create("Out");
    GameObject* page = GameObject::Create("Notice");
    GameObject* link = GameObject::Create("Link");
    GameObject* icon = GameObject::Create("Icon");
    page->transform().SetParent(&root->transform());
    RefBookDayRelatedPage day;
    day.Pages = {page};
    day.RelatedPageBtn = link;
    day.NotifeIconList = {icon};
    day.DayNumberActivation = 3;
    day.IsActiveOnlyAtOneDay = true;
    for (int d : {2, 3, 4}) {
        day.Init(d, &out->transform());
        EXPECT_EQ(page->transform().parent(), d == 3 ? &root->transform() : &out->transform()) << d;
        EXPECT_EQ(link->activeSelf(), d == 3) << d;
        EXPECT_EQ(icon->activeSelf(), d == 3) << d;
        EXPECT_EQ(day.HasNotifeIcon, d == 3) << d;
        day.ResetPagesParent(&root->transform());
        EXPECT_EQ(page->transform().parent(), &root->transform());
    }
}

TEST_F(RefBookTest, CasualModeAndTheSeaBorderStoryHaveNoBookAndItsPointerDoesNothing) {
    for (bool casual : {true, false}) {
        Open(MainStoryName::StraitofKelvora, 0, casual);
        EXPECT_TRUE(controller->IsThisStoryWithoutRefBook);
        EXPECT_TRUE(Parked(Large()));
        EXPECT_FALSE(Small().activeSelf());
        EXPECT_FALSE(drag->RightStack().Contains(&Large()));
        // Put where a click would reach it, the book still ignores the pointer.
        Large().transform().SetPosition({13, 5, 0});
        Click(Find("RefBook_opened/Next"));
        EXPECT_EQ(book->CurrentPageIdx(), 0);
        Object::DestroyImmediate(booth);
    }
}

}  // namespace
}  // namespace vk::test
