// The small pieces of the shell: the resolution cap, the Persian notice (also on the real calendar), the
// testers-only holder, the origin date by calendar, and the local sync queue that keeps what it cannot send.

#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/Variables.h"
#include "engine/object/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "online/FW_SyncApi.h"
#include "shell/Disclaimer.h"
#include "shell/ScreenResolutionAdjuster.h"
#include "shell/SettingController.h"
#include "support/ModeFixtures.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

using ShellPiecesTest = ShellTest;

// Checks the calculation first and then the component that requests its result from the screen.
// For 2400x1080 the factor is 1280 / 2400, which makes the height 576. A longer side of exactly
// 1280 is left alone.
TEST_F(ShellPiecesTest, LargeScreensAreCappedAtTwelveEightyOnTheLongerSide) {
    using R = ScreenResolutionAdjuster::Resolution;
    EXPECT_EQ(ScreenResolutionAdjuster::Capped(2400, 1080), (R{1280, 576}));
    EXPECT_EQ(ScreenResolutionAdjuster::Capped(1280, 720), (R{1280, 720}));
    EXPECT_EQ(ScreenResolutionAdjuster::Capped(1080, 2400), (R{576, 1280}));  // portrait keeps the cap
    EXPECT_EQ(ScreenResolutionAdjuster::Capped(2560, 1601), (R{1280, 800}));  // 800.5 goes to the even 800

    // The size has to be set before the component is built, because it makes its request from the
    // size it finds when it starts.
    Screen::SetSize(2400, 1080);
    BuildRoots(R"([{"Name": "Adjuster", "Components": [{"$type": "ScreenResolutionAdjuster"}]}])");
    engine.RunFrames(1);
    // Stops the test here if nothing was requested, since the lines below read through the
    // optional.
    ASSERT_TRUE(Screen::RequestedResolution().has_value());
    EXPECT_EQ(Screen::RequestedResolution()->width, 1280);
    EXPECT_EQ(Screen::RequestedResolution()->height, 576);
    EXPECT_TRUE(Screen::RequestedResolution()->fullScreen);
    EXPECT_EQ(Screen::RequestedResolution()->refreshRate, 60);
}

// With a screen within the cap there is no request at all, not a request for the same size.
TEST_F(ShellPiecesTest, APlainScreenKeepsItsResolution) {
    BuildRoots(R"([{"Name": "Adjuster", "Components": [{"$type": "ScreenResolutionAdjuster"}]}])");
    engine.RunFrames(1);
    EXPECT_FALSE(Screen::RequestedResolution().has_value());
}

// Both conditions have to hold: Persian as the language and a story other than StraitofKelvora.
// The second row breaks the story condition and the last two break the language condition.
TEST_F(ShellPiecesTest, ThePersianNoticeShowsOnlyInPersianOutsideTheSeaBorderChapter) {
    struct Row {
        MainStoryName story;
        LanguageType language;
        bool shown;
    };
    for (Row row : {Row{MainStoryName::Ristova, LanguageType::PerFa, true},
                    Row{MainStoryName::StraitofKelvora, LanguageType::PerFa, false},
                    Row{MainStoryName::Ristova, LanguageType::Arabic, false},
                    Row{MainStoryName::TessuqeVirus, LanguageType::English, false}}) {
        // Story and language come before the build, because the notice decides while it is being
        // built whether to show its text; no frame runs before the check.
        ChooseMainStory(row.story);
        LocalizationSystem::GetInstance()->SetCurrentLanguage(row.language);
        auto roots = BuildRoots(R"([{"Name": "Notice", "Components": [{"$type": "Disclaimer",
                                      "_root": {"$obj": "Text"}}], "Children": [{"Name": "Text"}]}])");
        GameObject* notice = roots.front();
        GameObject* root =
            notice->transform().Find("Text") ? &notice->transform().Find("Text")->gameObject() : nullptr;
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->activeSelf(), row.shown);
        // Pressed in every row, so it also has to leave a notice that was never shown hidden.
        notice->GetComponent<Disclaimer>()->GotItBtnClicked();
        EXPECT_FALSE(root->activeSelf());
        Object::DestroyImmediate(notice);
    }
}

TEST_F(ShellPiecesTest, TheCalendarShowsThePersianNoticeOverItsDaysAndItsButtonPutsItAway) {
    ChooseMainStory(MainStoryName::Ristova);
    for (LanguageType language : {LanguageType::English, LanguageType::PerFa}) {
        LocalizationSystem::GetInstance()->SetCurrentLanguage(language);
        GameObject* calendar = Build("prefabs/sections/DaySelectionSection");
        ASSERT_NE(calendar, nullptr);
        engine.RunFrames(2);
        Transform* notice = calendar->transform().Find("Canvas/Disclaimer/Notice");
        ASSERT_NE(notice, nullptr);
        // Looks at the whole chain of parents, so the notice counts as shown only if nothing above
        // it is switched off.
        EXPECT_EQ(notice->gameObject().activeInHierarchy(), language == LanguageType::PerFa);
        if (language == LanguageType::PerFa) {
            const std::string message =
                notice->Find("Panel/Message")->gameObject().GetComponent<UIText>()->text;
            // The comparison with the table shows that the label uses this key, and the search for
            // a Persian word below shows that the table gave the Persian text and not a fallback
            // in another language.
            EXPECT_EQ(message, LocalizationSystem::GetInstance()->GetTextByKey("UI/calendar/disclaimer"));
            EXPECT_NE(message.find("داستان"), std::string::npos) << message;  // written in Persian
            Click(*notice->Find("Panel/GotIt")->gameObject().GetComponent<Button>());
            EXPECT_FALSE(notice->gameObject().activeSelf());
        }
        Object::DestroyImmediate(calendar);
    }
}

TEST_F(ShellPiecesTest, TheTestersOnlyHolderStaysOnlyInTestMode) {
    for (bool testMode : {false, true}) {
        // Set before the holder is built, since it checks the mode on waking. Outside test mode
        // the object still exists and is merely inactive, which is why it can be examined and
        // destroyed in both passes.
        GameConfig::GetInstance()->IsTestMode = testMode;
        auto roots = BuildRoots(R"([{"Name": "TestersButton", "Components": [{"$type": "TestModeOnly"}]}])");
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(roots[0]->activeSelf(), testMode);
        Object::DestroyImmediate(roots[0]);
    }
}

// All the rows name the same day: 2 March 2020 is 12 Esfand 1398 in the Persian calendar and 7
// Rajab 1441 in the Islamic one. Russian and Japanese use the Gregorian date.
TEST_F(ShellPiecesTest, TheOriginDateFollowsTheCalendarOfTheLanguage) {
    ChooseMainStory(MainStoryName::TessuqeVirus);
    ASSERT_NE(Build("prefabs/shell/SettingController"), nullptr);
    SettingController* settings = SettingController::GetInstance();
    // Loaded once and read in each row, because UpdateDate writes into this shared asset.
    auto* origin = engine.Assets().Load<DateContainer>("data/core/OriginDate");
    struct Row {
        LanguageType language;
        Date date;
    };
    for (Row row :
         {Row{LanguageType::Arabic, Date(1441, 7, 7)}, Row{LanguageType::PerFa, Date(1398, 12, 12)},
          Row{LanguageType::Russian, Date(2020, 3, 2)}, Row{LanguageType::Japanese, Date(2020, 3, 2)}}) {
        LocalizationSystem::GetInstance()->SetCurrentLanguage(row.language);
        // Called after the language is set, as it converts the date for the language current at
        // that moment.
        settings->UpdateDate();
        EXPECT_EQ(origin->Date(), row.date) << static_cast<int>(row.language);
    }
}

TEST_F(ShellPiecesTest, TheLocalSyncQueueKeepsWhatItCannotSendAndAnswersAtOnce) {
    auto* sync = GameObject::Create("Sync")->AddComponent<FW_SyncApi>();
    SyncAction progress;
    progress.action_type = "progress";
    progress.level = "5";
    int answers = 0;
    // Starts as true so that the false checked below can only have come from the callback.
    bool sent = true;
    sync->Init({progress}, false, IFW_SyncApi::CacheOrSend::Send, [&](bool ok) {
        ++answers;
        sent = ok;
    });
    // Checked without running a frame: the answer arrives before Init returns. It is false, and
    // the action stays in the queue.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(sent);
    EXPECT_TRUE(sync->IsThereAnyDataInCache());
    sync->TryToSyncCachedSaveData(false, [&](bool ok) { sent = ok, ++answers; });
    EXPECT_EQ(answers, 2);
    // A failed retry neither drops the action nor adds it a second time.
    EXPECT_EQ(sync->CachedActionCount(), 1u);

    // Bounded: the oldest changes give way.
    std::vector<SyncAction> many(FW_SyncApi::MaxCachedActions + 3, progress);
    // With the action already waiting, this makes four more than the limit, and the count has to
    // stop at the limit. The callback may be left out.
    sync->Init(many, false, IFW_SyncApi::CacheOrSend::Cache);
    EXPECT_EQ(sync->CachedActionCount(), FW_SyncApi::MaxCachedActions);
    EXPECT_FALSE(sync->DuringWork());
}

}  // namespace
}  // namespace vk::test
