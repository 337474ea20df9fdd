// The stamp bar on the real desk, pressed with scripted input: the handle slides it open and shut, a button
// prints its mark on the passport under it and records the verdict, the mark's corners decide a hit, a
// button pressed again too soon is ignored, tutorials gate the handle, narrow screens shrink the bar, the
// marks speak the player's language, and the outlines show over the page only until it is stamped.

#include <gtest/gtest.h>

#include "core/LocalizationSystem.h"
#include "desk/PassportModifierSystem.h"
#include "desk/Stamp.h"
#include "engine/render/Screen.h"
#include "support/DrawOrder.h"
#include "support/ExpectLogError.h"
#include "support/FakeEntrantInteractions.h"
#include "support/PaperDeskFixture.h"

namespace vk::test {
namespace {

// The fixture builds the booth, takes the Stamp out of the desk and lays out one entrant's papers.
// The tests then drive the bar by clicks at screen points, move the passport by hand, and read the
// outcome from two places: the verdict asset and the mark printed on the passport. Time passes
// only through the engine's frames, so a click or a slide shows its effect after a run.
class StampTest : public PaperDeskTest {
protected:
    void SetUp() override {
        BuildBooth();
        stamp = desk->GetComponentInChildren<Stamp>();
        ASSERT_NE(stamp, nullptr);
        verdict = dynamic_cast<PassportVerificationData*>(
            engine.Assets().Load("data/booth/PassportVerificationData"));
        // Starting from None lets a test tell a press that recorded nothing from one that recorded
        // a verdict.
        verdict->VerificationType = PassportVerificationType::None;
        auto* c = MakeEntrant(EveryPaperRecord());
        // The papers go down first, because the passport the tests move is the checking object
        // read on the next line.
        c->PutDocuments();
        passport = c->PassportObjData()->InCheckingObj.Get();
    }
    Vector2 HandleOnScreen() const { return ScreenOf(&stamp->transform().Find("stamp1")->gameObject()); }
    Vector2 ButtonOnScreen(const char* colour) const {
        return ScreenOf(&stamp->transform().Find(std::string(colour) + "_button")->gameObject());
    }
    Bounds Mark(const char* colour) const {
        return stamp->transform()
            .Find(std::string(colour) + "_mark")
            ->gameObject()
            .GetComponent<SpriteRenderer>()
            ->bounds();
    }
    // Lays the passport so that its stamp place lies under the mark of that colour.
    void PassportUnder(const char* colour) {
        Vector3 place = passport->transform().Find("StampPlace")->position();
        // The passport's origin is not its stamp place, so the difference is added to the mark's
        // centre. With the origin at x 3, the place at x 2 and the mark at x 5, the passport goes
        // to x 6 and the place lands on 5. The passport keeps its own z, so the move does not
        // change its depth.
        Vector3 offset = Pos(passport) - place;
        Vector3 at = Mark(colour).center + offset;
        passport->transform().SetPosition({at.x, at.y, Pos(passport).z});
    }
    void Click(Vector2 p) {
        // The press is scripted for the coming frame, and two frames are run so that it has been
        // handled by the time the helper returns.
        script.ClickAt(Time::FrameCount() + 1, p);
        engine.RunFrames(2);
    }
    // The handle is a toggle, so a second call shuts the bar. The handle's screen point is read
    // anew at each call, which lets the second click find it where the first slide left it.
    void Open() {
        Click(HandleOnScreen());
        engine.RunGameSeconds(0.5);
    }
    SpriteRenderer* PrintedMark() const { return passport->GetComponent<PassportStamp>()->PrintedMark(); }

    Stamp* stamp = nullptr;
    PassportVerificationData* verdict = nullptr;
    GameObject* passport = nullptr;
};

TEST_F(StampTest, TheHandleSlidesTheBarOpenOverTheDeskAndShutAgain) {
    float closed = stamp->ClosedX();
    // Twice the camera's x is the right edge of the view only for a view that starts at x 0, as
    // this one is taken to do. The closed bar rests 0.45 beyond that edge and comes in by 5.4.
    float viewRight = desk->transform().Find("BoothCamera")->position().x * 2;
    EXPECT_NEAR(closed, viewRight + 0.45f, 1e-3);
    EXPECT_NEAR(Pos(&stamp->gameObject()).y, 7, 1e-4);
    Open();
    EXPECT_TRUE(stamp->StampIsOpen());
    EXPECT_NEAR(Pos(&stamp->gameObject()).x, closed - 5.4f, 1e-3);
    Open();
    EXPECT_FALSE(stamp->StampIsOpen());
    EXPECT_NEAR(Pos(&stamp->gameObject()).x, closed, 1e-3);
}

TEST_F(StampTest, ApproveThenDenyOnOnePassportLeavesOneMarkAndTheDenial) {
    Open();
    PassportUnder("green");
    Click(ButtonOnScreen("green"));
    // The print follows the press with a delay, so the verdict is read 0.3 seconds later and not
    // straight after the click.
    engine.RunGameSeconds(0.3);
    EXPECT_EQ(verdict->VerificationType, PassportVerificationType::Approved);
    ASSERT_TRUE(PrintedMark()->gameObject().activeSelf());
    EXPECT_EQ(PrintedMark()->sprite(), stamp->MarkSprite(true));
    engine.RunGameSeconds(0.5);

    // The passport is moved with its approval already on it, so the second press has an earlier
    // mark to replace.
    PassportUnder("red");
    Click(ButtonOnScreen("red"));
    engine.RunGameSeconds(0.3);
    EXPECT_EQ(verdict->VerificationType, PassportVerificationType::Rejected);
    // It is the same renderer as before with the other sprite, which is how one passport ends up
    // with a single mark.
    EXPECT_EQ(PrintedMark()->sprite(), stamp->MarkSprite(false));
    // The mark has to move as well as change: it sits where the red outline was at the press, not
    // where the approval was printed.
    EXPECT_NEAR(PrintedMark()->transform().position().x, Mark("red").center.x, 1e-3);
}

TEST_F(StampTest, APressWithNoPassportUnderTheMarkLeavesTheVerdictAlone) {
    Open();
    passport->transform().SetPosition({12, 1.5f, Pos(passport).z});  // well away from both marks
    Click(ButtonOnScreen("red"));
    // The wait is longer than the 0.3 seconds in which a hit is printed above, so a late print
    // would be noticed.
    engine.RunGameSeconds(0.4);
    EXPECT_EQ(verdict->VerificationType, PassportVerificationType::None);
    EXPECT_FALSE(PrintedMark()->gameObject().activeSelf());
}

TEST_F(StampTest, AButtonPressedAgainBeforeItsReturnIsIgnoredWhileTheOtherStillWorks) {
    Open();
    PassportUnder("green");
    Click(ButtonOnScreen("green"));
    // Only a twentieth of a second and a few frames lie between the two green presses, less than
    // the button needs to go down and return.
    engine.RunGameSeconds(0.05);
    PassportUnder("red");
    Click(ButtonOnScreen("green"));  // still on its way down and back
    // Each button keeps its own waiting time: red works while green is still busy, and its denial
    // replaces the approval.
    Click(ButtonOnScreen("red"));
    engine.RunGameSeconds(0.4);
    EXPECT_EQ(verdict->VerificationType, PassportVerificationType::Rejected);
}

TEST_F(StampTest, TheMarkCountsWhenOneOfItsCornersLiesInTheStampPlace) {
    auto* place = passport->GetComponent<PassportStamp>();
    Bounds p =
        passport->transform().Find("StampPlace")->gameObject().GetComponent<SpriteRenderer>()->bounds();
    // Half of this size is 0.25 by 0.15. A centre 0.25 to the right of the place puts the left
    // corners exactly on its edge, which counts as inside, while 0.3 leaves a gap of 0.05 and
    // misses.
    Vector3 size{0.5f, 0.3f, 0};
    struct Case {
        const char* what;
        Vector3 center;
        Vector3 size;
        bool hits;
    };
    // The last row fixes the rule as one about corners and not about overlap: at one and a half
    // times the size, the mark's corners lie at 0.75 of the place's width and height from the
    // centre, beyond its own 0.5, so it misses though it covers the whole place.
    const Case cases[] = {
        {"inside", p.center, size, true},
        {"over the top-left corner", {p.min().x, p.max().y, 0}, size, true},
        {"corner on the edge", {p.max().x + 0.25f, p.center.y, 0}, size, true},
        {"beside it", {p.max().x + 0.3f, p.center.y, 0}, size, false},
        {"covering it all, no corner inside", p.center, p.size() * 1.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(place->Intersects(Bounds(c.center, c.size)), c.hits);
    }
}

TEST_F(StampTest, AnotherTutorialLocksTheHandleAndTheOpenStampStepFinishesOnIt) {
    auto* tutorials = GameObject::Create("Tutorials")->AddComponent<FakeTutorialController>();
    auto* step = GameObject::Create("Step")->AddComponent<FakeTutorialStep>();
    // While a tutorial other than OpenStamp runs, the click on the handle has no effect.
    tutorials->Run(TutorialType::RefBook, step);
    Click(HandleOnScreen());
    EXPECT_FALSE(stamp->StampIsOpen());
    tutorials->Run(TutorialType::OpenStamp, step);
    // The bar is handed the step before the click, since it is the opening that finishes it.
    stamp->SetOpenStampTutorial(step);
    Click(HandleOnScreen());
    EXPECT_TRUE(stamp->StampIsOpen());
    EXPECT_EQ(step->finished, 1);
}

TEST_F(StampTest, OpeningTheBarClosesAnOpenPassportModifier) {
    auto* modifier = GameObject::Create("Modifier")->AddComponent<PassportModifierSystem>();
    modifier->DeviceIsOpen = true;
    // The desk is built a second time, with the bar's modifier field pointing at an object added
    // to the same booth. The modifier made above stays outside it and is not referred to by the
    // bar.
    BuildDesk(
        0, MainStoryName::Ristova,
        {{"Stamp#Stamp", {{"_passportModifierSystem", {{"$obj", "Modifier2#PassportModifierSystem"}}}}}},
        nlohmann::json::array(
            {{{"Name", "Modifier2"},
              {"Components", nlohmann::json::array({{{"$type", "PassportModifierSystem"}}})}}}));
    // The bar is fetched again because the pointer from SetUp belongs to the earlier desk.
    auto* bar = desk->GetComponentInChildren<Stamp>();
    auto* own = booth->transform().Find("Modifier2")->gameObject().GetComponent<PassportModifierSystem>();
    own->DeviceIsOpen = true;
    bar->OpenStamp();
    EXPECT_FALSE(own->DeviceIsOpen);
    EXPECT_TRUE(modifier->DeviceIsOpen);  // another booth's device is left alone
}

TEST_F(StampTest, TheOutlinesShowOverThePageUntilItIsStampedAndNeverOverItsMark) {
    Open();
    PassportUnder("green");
    GameObject& red = stamp->transform().Find("red_mark")->gameObject();
    GameObject& green = stamp->transform().Find("green_mark")->gameObject();
    // Before the verdict they show the player where the mark will print.
    EXPECT_TRUE(LiesUnder(*passport, green));
    Click(ButtonOnScreen("green"));
    engine.RunGameSeconds(0.5);
    ASSERT_EQ(verdict->VerificationType, PassportVerificationType::Approved);
    // The page is wide enough to reach under the denial's outline as well.
    EXPECT_TRUE(LiesUnder(red, *passport));
    EXPECT_TRUE(LiesUnder(green, *passport));
    // The next entrant's verdict starts empty: the outlines are back.
    verdict->VerificationType = PassportVerificationType::None;
    // The verdict is changed directly in the asset, so a frame has to pass before the outlines can
    // follow it.
    engine.RunFrames(1);
    EXPECT_TRUE(LiesUnder(*passport, red));
}

TEST_F(StampTest, EachRightToLeftLanguageStampsInItsOwnWords) {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    const std::pair<LanguageType, const char*> rows[] = {
        {LanguageType::English, ""}, {LanguageType::Arabic, "_ar"}, {LanguageType::PerFa, "_fa"}};
    for (const auto& [language, suffix] : rows) {
        texts->SetCurrentLanguage(language);
        for (bool approved : {true, false}) {
            const std::string name = stamp->MarkSprite(approved)->name();
            const std::string expected = std::string(approved ? "mark_approved" : "mark_denied") + suffix;
            // The part after '#' is compared. For a name without '#', find gives npos, and npos +
            // 1 wraps to 0, so the whole name is compared instead of throwing.
            EXPECT_EQ(name.substr(name.find('#') + 1), expected) << static_cast<int>(language);
        }
    }
    // The language belongs to a shared instance, so it is put back for whatever reads a text or
    // mark next.
    texts->SetCurrentLanguage(LanguageType::English);
}

TEST_F(StampTest, OnANarrowScreenTheBarShrinksAndPersianUsesItsOwnMarks) {
    EXPECT_FLOAT_EQ(Stamp::ComputeRatio(), 1.f);
    Screen::SetSize(1024, 768);
    // 1024 by 768 has a width to height of 1.333 against 1.778 for 1280 by 720, a quotient of
    // 0.75. The bar shrinks further than that, to 0.675. At 2560 by 1080, about 2.37, it stays at
    // 1, so a wide screen does not enlarge it.
    EXPECT_NEAR(Stamp::ComputeRatio(), 0.675f, 1e-4);
    Screen::SetSize(2560, 1080);
    EXPECT_FLOAT_EQ(Stamp::ComputeRatio(), 1.f);
    Screen::SetSize(1280, 720);
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::PerFa);
    // The sprite is chosen by the language current at the call, so this one is held before the
    // switch to English.
    Sprite* persian = stamp->MarkSprite(false);
    LocalizationSystem::GetInstance()->SetCurrentLanguage(LanguageType::English);
    EXPECT_NE(persian, stamp->MarkSprite(false));
    ASSERT_NE(persian, nullptr);
    EXPECT_NE(std::string(persian->name()).find("_fa"), std::string::npos);
}

}  // namespace
}  // namespace vk::test
