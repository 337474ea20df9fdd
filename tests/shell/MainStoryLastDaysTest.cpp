// The main story's last days in the real game scene headless, each opened as the calendar opens it. The war
// day: a soldier comes without a queue, the call for the next one starts the war instead, and the war's end
// shows the war ending's pages. The Grey Lantern's courier ends the story when he is let through and not when
// he is turned back; the chief inspector's offer ends it when it is accepted and not when it is refused; the
// curfew day's gunman shoots an inspector who does not shoot first.

#include <gtest/gtest.h>

#include <string>

#include "booth/BaseEntrantController.h"
#include "booth/WesternInteraction.h"
#include "core/LocalizationSystem.h"
#include "engine/object/SceneQuery.h"
#include "engine/ui/UIText.h"
#include "shell/BoothRequestFixture.h"
#include "story/EndOfStoryController.h"
#include "story/EndingPresenter.h"
#include "story/OutsideLocationController.h"

namespace vk::test {
namespace {

class MainStoryLastDaysTest : public BoothRequestTest {
protected:
    // The calendar loads the story's texts as it opens a day.
    void OpenDay(int day) {
        OpenBooth(MainStoryName::Ristova, day,
                  [] { LocalizationSystem::GetInstance()->Load(MainStoryName::Ristova); });
    }
    std::string Text(const char* key) {
        const std::string text = LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::Ristova, key);
        EXPECT_NE(text, key) << "no text";
        return text;
    }
    std::string EntrantTag() {
        const auto* controller = manager->CurrentEntrantObj()->GetComponent<BaseEntrantController>();
        return controller && controller->Entrant ? controller->Entrant->UniqueTag : "";
    }
    // The end-of-story section is open and its presenter shows this page.
    void ExpectThePage(const char* key) {
        ASSERT_EQ(Current(), SectionType::EndOfStorySection);
        EndingPresenter* presenter = Presenter();
        ASSERT_NE(presenter, nullptr);
        ASSERT_NE(presenter->_descriptionTextRTL.Get(), nullptr);
        EXPECT_EQ(presenter->_descriptionTextRTL->text, Text(key));
    }
    EndingPresenter* Presenter() {
        auto* controller = FindFirstObjectByType<EndOfStoryController>(true);
        return controller ? controller->_endingPresenter.Get() : nullptr;
    }
    // Neither now nor a while later has the story ended: the booth stays open.
    void ExpectTheBoothStaysOpen() {
        engine.RunGameSeconds(5);
        EXPECT_EQ(Current(), SectionType::MainSection);
    }
};

constexpr int WarDay = 28;

TEST_F(MainStoryLastDaysTest, OnTheWarDayASoldierComesThenTheWarEndsTheStoryOnItsPages) {
    OpenDay(WarDay);
    auto* outside = FindFirstObjectByType<OutsideLocationController>();
    ASSERT_NE(outside, nullptr);
    EXPECT_TRUE(outside->Queue().empty()) << "the war day has no queue";
    CallTheNextEntrant();
    EXPECT_EQ(EntrantTag(), "R_Day29_Soldier");
    EXPECT_TRUE(manager->CurrentEntrantData()->IsWarSoldier);
    ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600));
    Judge(PassportVerificationType::Approved);

    // The call for the next one brings nobody: the war starts.
    PressTheNextPersonButton();
    EXPECT_TRUE(manager->WarStarted);
    EXPECT_FALSE(manager->CurrentEntrantAtOffice);
    engine.RunGameSeconds(14);
    EXPECT_EQ(Current(), SectionType::MainSection) << "the story ended before the war's last explosion";
    // The last explosion ends the story; the ending opens after its delay, on its first page.
    ASSERT_TRUE(engine.RunUntil([&] { return Current() == SectionType::EndOfStorySection; }, 60 * 10))
        << "the war ended with the booth locked and no ending";
    ExpectThePage("ending/war_restarted/page1");
    EndingPresenter* presenter = Presenter();
    ASSERT_NE(presenter, nullptr);
    EXPECT_FALSE(presenter->_finishButton->activeSelf());
    presenter->ShowNextPage();
    ExpectThePage("ending/war_restarted/page2");
    EXPECT_TRUE(presenter->_finishButton->activeSelf());
    EXPECT_FALSE(presenter->_rightArrowButton->activeSelf());
}

struct Verdict {
    const char* name;
    PassportVerificationType verdict;
    bool endsTheStory;
};

class LanternCourierTest : public MainStoryLastDaysTest, public ::testing::WithParamInterface<Verdict> {};

TEST_P(LanternCourierTest, LettingTheCourierThroughEndsTheStory) {
    OpenDay(24);
    CallTheNextEntrant();
    ASSERT_EQ(EntrantTag(), "R_Day25_Lantern");
    ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600));
    Judge(GetParam().verdict);
    if (!GetParam().endsTheStory) return ExpectTheBoothStaysOpen();
    ASSERT_TRUE(FastUntil([&] { return Current() == SectionType::EndOfStorySection; }, 60 * 60));
    ExpectThePage("ending/approved_organization_people/page1");
}

INSTANTIATE_TEST_SUITE_P(Ristova, LanternCourierTest,
                         ::testing::Values(Verdict{"Approved", PassportVerificationType::Approved, true},
                                           Verdict{"Rejected", PassportVerificationType::Rejected, false}),
                         [](const ::testing::TestParamInfo<Verdict>& info) {
                             return std::string(info.param.name);
                         });

struct Offer {
    const char* name;
    const char* answer;
    bool endsTheStory;
};

class ChiefInspectorsOfferTest : public MainStoryLastDaysTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(ChiefInspectorsOfferTest, AcceptingThePromotionEndsTheStory) {
    OpenDay(27);
    CallTheNextEntrant();
    ASSERT_EQ(EntrantTag(), "R_Day28_ChiefInspector");
    AnswerTheRequest(GetParam().answer);
    if (!GetParam().endsTheStory) {
        ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600));
        return ExpectTheBoothStaysOpen();
    }
    ASSERT_TRUE(FastUntil([&] { return Current() == SectionType::EndOfStorySection; }, 60 * 60));
    ExpectThePage("ending/boss_promoted_player/page1");
}

INSTANTIATE_TEST_SUITE_P(Ristova, ChiefInspectorsOfferTest,
                         ::testing::Values(Offer{"Accepted", "request/ristova/T_promotion/accept", true},
                                           Offer{"Refused", "request/ristova/T_promotion/reject", false}),
                         [](const ::testing::TestParamInfo<Offer>& info) {
                             return std::string(info.param.name);
                         });

// The curfew day's fifth caller is the gunman, of whom the day's letter warns (well inside the nine to
// eleven callers a quick inspector judges in a day): an inspector who does not shoot first is shot, and the
// story ends on the gunman's ending in the main story's list.
TEST_F(MainStoryLastDaysTest, TheCurfewDaysGunmanEndsTheStoryOfAnInspectorWhoDoesNotShootFirst) {
    OpenDay(25);
    EXPECT_TRUE(weapon->transform().Find("Box")->gameObject().activeSelf()) << "the gun is back at the booth";
    manager->SetCurrentEntrantIdx(4);
    CallTheNextEntrant();
    auto* controller = manager->CurrentEntrantObj()->GetComponentInChildren<BaseEntrantController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->FindInteraction<WesternInteraction>(), nullptr) << "the fifth caller is no gunman";
    ASSERT_TRUE(engine.RunUntil([&] { return Current() == SectionType::EndOfStorySection; }, 60 * 60))
        << "the gunman never fired";
    engine.RunGameSeconds(1);
    ASSERT_NE(Presenter(), nullptr);
    EXPECT_EQ(Presenter()->_descriptionTextRTL->text,
              LocalizationSystem::GetInstance()->GetTextByKey(MainStoryName::Ristova,
                                                              "ending/western_killed_the_player/page1"));
}

}  // namespace
}  // namespace vk::test
