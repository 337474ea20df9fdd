// The testers' booth overlay from its prefab: hidden outside test mode yet still answering, the frame-rate
// and money readout on game time, money buttons, the task rows, the finish button and the parameter list;
// the interrogation room's overlay, and the result screen's next-day button.

#include <gtest/gtest.h>

#include "contracts/IPlayerAssetManager.h"
#include "contracts/ITestModeCrossingUI.h"
#include "core/GameConfig.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "shell/SectionManager.h"
#include "shell/TaskInfoRow.h"
#include "shell/TestModeCrossingUI.h"
#include "support/ExpectLogError.h"
#include "support/ModeFixtures.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Checks the test-mode overlays from two starting points: three tests build the booth overlay
// alone from its prefab, and three load a whole scene and look the overlay up in it. The test-mode
// flag is set before the overlay or scene exists, so each starts with the mode under test. Clicks
// and direct calls drive the overlay, and the outcome is read from label texts, the log, the
// current section or which objects can be found. The flag, the previous scene's name and the time
// scale are reached statically, so each test sets the ones it depends on.
class TestModePanelTest : public ShellTest {
protected:
    TestModeCrossingUI* BuildOverlay() {
        GameObject* go = Build("prefabs/shell/TestModeCrossingUI");
        return go ? go->GetComponent<TestModeCrossingUI>() : nullptr;
    }
    // The named object and its UIText must both exist, since neither lookup is checked; tests of
    // the readout press ShowButton first.
    std::string Text(const char* name) { return GameObject::Find(name)->GetComponent<UIText>()->text; }
};

TEST_F(TestModePanelTest, OutsideTestModeTheOverlayHidesButStillAnswers) {
    GameConfig::GetInstance()->IsTestMode = false;
    TestModeCrossingUI* overlay = BuildOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    // The argument true lets the search reach inactive objects; the overlay has just been seen to
    // be inactive, so callers find it only this way.
    ASSERT_EQ(FindSceneService<ITestModeCrossingUI>(true), overlay);
    FindSceneService<ITestModeCrossingUI>(true)
        ->RefreshTaskPanel();  // a task done now: nothing to refresh, nothing breaks
    FindSceneService<ITestModeCrossingUI>(true)->InitSideEffectsParamsDropDown({});
    EXPECT_EQ(overlay->ChosenSideEffectParam(), "");
}

TEST_F(TestModePanelTest, TheReadoutShowsTheRateEveryHalfSecondAndStandsStillWhilePaused) {
    GameConfig::GetInstance()->IsTestMode = true;
    TestModeCrossingUI* overlay = BuildOverlay();
    ASSERT_NE(overlay, nullptr);
    Click(*GameObject::Find("ShowButton")->GetComponent<Button>());
    ASSERT_TRUE(GameObject::Find("Panel"));
    // 0.6 seconds is just enough to pass one half-second refresh. Cutting off the fraction turns a
    // rate slightly under 60 into 59, so both texts are accepted.
    engine.RunGameSeconds(0.6);
    const std::string rate = Text("Fps");  // the integer part of about 60 frames a second
    EXPECT_TRUE(rate == "FPS: 60" || rate == "FPS: 59") << rate;
    EXPECT_EQ(Text("Money"), "Money: 0");  // no player assets in this scene
    // At scale 0 the 60 frames still run but add no game time, so the readout must keep the text
    // saved before the pause.
    Time::SetTimeScale(0);
    engine.RunFrames(60);
    EXPECT_EQ(Text("Fps"), rate);
    Time::SetTimeScale(1);
}

TEST_F(TestModePanelTest, TheParameterListRemembersTheChoiceAndRefusesAnUnknownName) {
    GameConfig::GetInstance()->IsTestMode = true;
    TestModeCrossingUI* overlay = BuildOverlay();
    overlay->InitSideEffectsParamsDropDown({"Money", "People", "Military"});
    // Filling the list already chooses its first name, without any change event.
    EXPECT_EQ(overlay->ChosenSideEffectParam(), "Money");
    // The index counts from zero: 2 picks the third name, Military.
    overlay->SideEffectParamsChanged(2);
    EXPECT_EQ(overlay->ChosenSideEffectParam(), "Military");
    // Refilling replaces the earlier choice with this name, so the value 5 is then refused because
    // of the name and not the number.
    overlay->InitSideEffectsParamsDropDown({"NoSuchParameter"});
    overlay->AddSideEffectParamsValue(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "input value is not correct"));
    log.Clear();
}

TEST_F(TestModePanelTest, TheFinishButtonOpensTheResultOutsideEndlessMode) {
    GameConfig::GetInstance()->IsTestMode = true;
    SceneLoader::PrevSceneName.clear();
    engine.Scenes().LoadSceneAsync("GameScene");
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    auto* overlay = FindFirstObjectByType<TestModeCrossingUI>(true);
    ASSERT_NE(overlay, nullptr);
    overlay->FinishBtnClicked();
    // No frame runs between the click and this check, so the section has to change within the call
    // itself.
    EXPECT_EQ(SectionManager::GetInstance()->CurrentSection()->SectionType, SectionType::ResultSection);
}

TEST_F(TestModePanelTest, TheInterrogationRoomHasItsRateOverlayInTestModeOnly) {
    // The order matters: true comes last, so the room left loaded after the loop is the one with
    // the overlay that the rest of the test uses.
    for (bool testMode : {false, true}) {
        GameConfig::GetInstance()->IsTestMode = testMode;
        SceneLoader::PrevSceneName.clear();
        engine.Scenes().LoadSceneAsync("Room2Scene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        engine.RunFrames(2);
        EXPECT_EQ(GameObject::Find("TestModeRoom2UI") != nullptr, testMode);
    }
    Transform* show = GameObject::Find("TestModeRoom2UI")->transform().Find("ShowButton");
    ASSERT_NE(show, nullptr);
    Click(*show->gameObject().GetComponent<Button>());
    engine.RunGameSeconds(0.6);
    const std::string rate = Text("Fps");
    EXPECT_TRUE(rate == "FPS: 60" || rate == "FPS: 59") << rate;
}

TEST_F(TestModePanelTest, TheResultsNextDayButtonSleepsThroughTheNextDayChannel) {
    GameConfig::GetInstance()->IsTestMode = true;
    SceneLoader::PrevSceneName.clear();
    engine.Scenes().LoadSceneAsync("GameScene");
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
    // The result of the first casual day.
    ChooseCasual(true);
    IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    ASSERT_NE(assets, nullptr);
    assets->Load(0, 99);
    SectionManager::GetInstance()->ChangeSection(SectionType::ResultSection);
    ASSERT_TRUE(engine.RunUntil([] { return GameObject::Find("SleepButton") != nullptr; }, 60 * 60))
        << "the result never offered its night";
    GameObject* testSleep = GameObject::Find("TestSleep");
    ASSERT_NE(testSleep, nullptr);
    // The object is simply called Button, so it is looked up beneath TestSleep rather than across
    // the whole scene.
    Transform* nextDay = testSleep->transform().Find("Button");
    ASSERT_NE(nextDay, nullptr);
    Click(*nextDay->gameObject().GetComponent<Button>());
    // Checked straight after the click with no frame between, so the night must begin during the
    // click.
    EXPECT_EQ(GameObject::Find("SleepButton"), nullptr) << "the result did not begin its night";
}

}  // namespace
}  // namespace vk::test
