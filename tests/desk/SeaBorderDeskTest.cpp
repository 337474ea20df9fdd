// The sea-border booth's own desk in the real game scene: the customs-duty sheet (per-unit duties and the
// day's route rows) lies on the desk on sea days only, the captain's passport carries the logo of the build
// and story, the short-duty declaration comes from the second day on, and the parameter bars' avatars show
// their mood when a value moves. Other modes keep their desk as it was.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "contracts/IDecideSideEffectController.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "desk/CargoItemData.h"
#include "desk/CountryFlagView.h"
#include "desk/DutyRefSheet.h"
#include "desk/DutySheetController.h"
#include "engine/anim/Animator.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/ui/Image.h"
#include "support/BoothDayFixture.h"

namespace vk::test {
namespace {

// Shared lookups for the desk tests below. They read the live scene and the loaded texts, so a
// test calls OpenBooth before using them.
class SeaBorderDeskTest : public BoothDayTest {
protected:
    static std::string General(const std::string& key) {
        return LocalizationSystem::GetInstance()->GetTextByKey(key);
    }
    // Country names are looked up under the story as well as the key, so Country("Iran") asks the
    // sea story for "countryName/Iran", while General passes a key alone.
    static std::string Country(const std::string& name) {
        return LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::StraitofKelvora,
                                                               "countryName/" + name);
    }
    // A route row as an English player reads it.
    static std::string Route(const std::string& from, const std::string& to, const std::string& coef) {
        // The coefficient is passed as text because the tests compare whole strings: "A", "B" and
        // "1.5" give "A to B: duty x1.5".
        return from + " to " + to + ": duty x" + coef;
    }

    // Searched afresh on each call, so no pointer is kept from one opened booth to the next.
    // SheetForm uses the result unchecked, which is why the tests assert Sheet() first.
    DutySheetController* Sheet() { return FindFirstObjectByType<DutySheetController>(); }
    // The name is a path below the sheet's own transform, such as "DeskSpot/DutySheet_opened". A
    // path that isn't found gives null.
    GameObject* SheetForm(const char* name) {
        Transform* t = Sheet()->transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    }
    GameObject* ShortDutyButton() {
        // The panel is cast to Component to reach its transform, from which the button is found by
        // its path in the hierarchy.
        auto* panelObj = dynamic_cast<Component*>(panel);
        Transform* t = panelObj->transform().Find("Canvas/Panel/Columns/ShippingBill/LessCargoesDuty");
        return t ? &t->gameObject() : nullptr;
    }
};

// The parameter is the day index, counted from zero.
class SeaBorderDutySheetTest : public SeaBorderDeskTest, public ::testing::WithParamInterface<int> {};

TEST_P(SeaBorderDutySheetTest, TheDutySheetLiesOnTheDeskWithTheDutiesAndTodaysRoutes) {
    const int day = GetParam();
    OpenBooth(MainStoryName::StraitofKelvora, day);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_TRUE(Sheet()->IsOnDesk());
    GameObject* desk = SheetForm("DeskSpot/DutySheet_opened");
    GameObject* counter = SheetForm("DutySheet_closed");
    ASSERT_TRUE(desk && counter);
    // Both forms are expected at once: the opened sheet at its desk spot and the closed one beside
    // it. activeInHierarchy also fails if a parent is switched off.
    EXPECT_TRUE(desk->activeInHierarchy());
    EXPECT_TRUE(counter->activeInHierarchy());

    const std::map<std::string, std::string> duties = {
        {"Food", "2"},     {"Fuel", "5"},         {"Clothing", "1"}, {"Military", "7"},
        {"Medicine", "3"}, {"Radioactive", "10"}, {"Other", "0"}};
    for (const auto& [category, duty] : duties) {
        SCOPED_TRACE(category);
        // Each duty has its own text object directly under the opened form, named after its
        // category: "Food" is read from "FoodDuty" and must show exactly "2".
        Transform* row = desk->transform().Find(category + "Duty");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->gameObject().GetComponent<WorldTextRenderer>()->text(), duty);
    }
    Transform* routes = desk->transform().Find("Routes");
    ASSERT_NE(routes, nullptr);
    const std::string shown = routes->gameObject().GetComponent<WorldTextRenderer>()->text();
    if (day == 0) {
        EXPECT_EQ(shown, General("desk/duty/no_route_rule"));
    } else {
        // Day index 4: western ships pay double anywhere, and every ship for the home port half as much
        // again.
        EXPECT_EQ(shown, Route(Country("UnitedStates"), General("desk/duty/any_country"), "2") + "\n" +
                             Route(General("desk/duty/any_country"), Country("Iran"), "1.5"));
    }
}

// Day 0 covers the text for a day without route rules, day 4 a day with two rows.
INSTANTIATE_TEST_SUITE_P(SeaDays, SeaBorderDutySheetTest, ::testing::Values(0, 4));

class OtherModesDeskTest : public SeaBorderDeskTest, public ::testing::WithParamInterface<MainStoryName> {};

// The sheet's controller exists in these modes too, but both its forms must be off. The short-duty
// button stays on from day 0, unlike on the first sea day.
TEST_P(OtherModesDeskTest, TheDutySheetStaysOffTheDeskAndTheShortDutyButtonIsLeftAlone) {
    OpenBooth(GetParam(), 0);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_FALSE(Sheet()->IsOnDesk());
    EXPECT_FALSE(SheetForm("DeskSpot/DutySheet_opened")->activeSelf());
    EXPECT_FALSE(SheetForm("DutySheet_closed")->activeSelf());
    ASSERT_NE(ShortDutyButton(), nullptr);
    EXPECT_TRUE(ShortDutyButton()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Modes, OtherModesDeskTest,
                         ::testing::Values(MainStoryName::Casual, MainStoryName::Ristova,
                                           MainStoryName::TessuqeVirus));

TEST_F(SeaBorderDeskTest, RouteRowsNameEachSideOrAnyCountryAndSkipARowThatMatchesNoShip) {
    OpenBooth(MainStoryName::StraitofKelvora, 0);
    using C = StraitofKelvoraCountry;
    TodayCountriesDuty duty;
    // Each row holds the coefficient, then an any-country flag and a list for the source, then the
    // same pair for the destination. The first reads China or Japan to UnitedStates at 3.
    duty._countryDuties = {
        {3, false, {C::China, C::Japan}, false, {C::UnitedStates}},
        {2, false, {}, true, {}},  // no source: no ship matches, nothing to show
        {1.5f, true, {}, true, {}},
    };
    const std::string any = General("desk/duty/any_country");
    // Three rows go in and two lines come out, so the skipped row must leave no blank line behind.
    // Whole coefficients print without decimals: 3 gives "x3", 1.5f gives "x1.5".
    EXPECT_EQ(DutyRefSheet::RouteLines(&duty),
              Route(Country("China") + ", " + Country("Japan"), Country("UnitedStates"), "3") + "\n" +
                  Route(any, any, "1.5"));
    // No duty data and data without rows both give the same "no route rule" text.
    EXPECT_EQ(DutyRefSheet::RouteLines(nullptr), General("desk/duty/no_route_rule"));
    TodayCountriesDuty empty;
    EXPECT_EQ(DutyRefSheet::RouteLines(&empty), General("desk/duty/no_route_rule"));
}

TEST_F(SeaBorderDeskTest, TheShortDutyButtonComesFromTheSecondDay) {
    for (int day : {0, 1}) {
        SCOPED_TRACE(day);
        // The booth is opened again for each day, so the button is looked up after this call and
        // not kept across passes.
        OpenBooth(MainStoryName::StraitofKelvora, day);
        ASSERT_NE(ShortDutyButton(), nullptr);
        EXPECT_EQ(ShortDutyButton()->activeSelf(), day >= 1);
    }
}

TEST_F(SeaBorderDeskTest, TheCaptainsPassportShowsTheLogoOfTheBuildAndStory) {
    OpenBooth(MainStoryName::StraitofKelvora, 0);
    // An entrant may already be at the office once the booth opens; another is called only if
    // nobody is there.
    if (!manager->CurrentEntrantAtOffice) manager->CallNextEntrant(false);
    ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600)) << "no papers came";
    CountryFlagView* flag = FindFirstObjectByType<CountryFlagView>();
    ASSERT_NE(flag, nullptr) << "the sea passport carries the logo view";
    // Joins the names of all active logos, so comparing with one name also proves the others are
    // off: two at once would read "Logo,LogoSea".
    auto shown = [&] {
        std::string on;
        for (const char* logo : {"Logo", "LogoOld", "LogoNew", "LogoStory", "LogoSea"})
            if (flag->transform().Find(logo)->gameObject().activeSelf())
                on += std::string(on.empty() ? "" : ",") + logo;
        return on;
    };
    EXPECT_EQ(shown(), "Logo");
    GameConfig* config = GameConfig::GetInstance();
    config->ForPerFaMarket = true;
    // Switching the view off and on makes it choose its logo again under the changed setting.
    flag->SetEnabled(false);
    flag->SetEnabled(true);
    EXPECT_EQ(shown(), "LogoSea");
    // The setting is put back because the config is a shared instance. The check above is a
    // non-fatal EXPECT, so this line runs even when it fails.
    config->ForPerFaMarket = false;
}

TEST_F(SeaBorderDeskTest, TheBarsAvatarIsHappyWhenItsValueRisesAndAngryWhenItFalls) {
    OpenBooth(MainStoryName::StraitofKelvora, 0);
    auto* params = FindSceneService<IDecideSideEffectController>();
    ASSERT_NE(params, nullptr);
    Transform* avatar = nullptr;
    // The name "Avatar" alone isn't enough to pick the bar, so the parent's name selects the money
    // one.
    for (Animator* a : FindObjectsByType<Animator>())
        if (a->gameObject().name() == "Avatar" && a->transform().parent()->gameObject().name() == "Money")
            avatar = &a->transform();
    ASSERT_NE(avatar, nullptr);
    auto* animator = avatar->gameObject().GetComponent<Animator>();
    const Image* face = avatar->Find("Face")->gameObject().GetComponent<Image>();
    // The rise comes first and the fall takes the same amount back, so the two changes cancel out.
    for (const auto& [amount, mood] : {std::pair{10, "Happy"}, std::pair{-10, "Angry"}}) {
        SCOPED_TRACE(mood);
        params->AddValueToParameter(amount, DecideSideEffectParameter::IranMoney, {});
        // One frame lets the animator take up the new mood before its state is read.
        engine.RunFrames(1);
        EXPECT_TRUE(animator->IsInState(mood));
        // At the first hop's height the happy avatar has swelled; the angry one has darkened and shakes.
        engine.RunGameSeconds(0.2f);
        Transform* pictureT = avatar->Find("Face");
        if (amount > 0) {
            EXPECT_GT(pictureT->localScale().x, 1.1f);
            EXPECT_FLOAT_EQ(face->color.r, 1);
        } else {
            EXPECT_LT(face->color.r, 0.6f);
            EXPECT_NE(pictureT->localEulerAngles().z, 0);
        }
        // Long enough for the mood to play out. The checks that follow prove the face is back to
        // full colour and normal size, so the next pass starts from rest.
        engine.RunGameSeconds(2);
        EXPECT_TRUE(animator->IsInState("Idle"));
        EXPECT_FLOAT_EQ(face->color.r, 1);
        EXPECT_FLOAT_EQ(avatar->Find("Face")->localScale().x, 1);
    }
}

}  // namespace
}  // namespace vk::test
