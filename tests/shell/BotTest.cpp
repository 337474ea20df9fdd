// The automatic player's hand and choices: its clicks and drags go through the input and event systems (a
// button covered by another is not reached), its verdicts are drawn fairly, and its buttons are found by
// kind.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "contracts/PassportVerificationData.h"
#include "core/GameConfig.h"
#include "engine/base/Random.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDragger.h"
#include "engine/render/UIRenderBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/Bot.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Runs the Bot against a small scene built from JSON and judges it by its effects: clicks counted
// on buttons, where a dragged sprite ends up, the verdicts drawn, the objects looked up and the
// game's time scale. The scene is rebuilt for each test, and its Bot is kept in a field the tests
// share with the setup. Clicks and drags are coroutines, so a test starts one and then runs enough
// frames for it to finish before checking; the draws, lookups and speed checks need no frames.
class BotTest : public ShellTest {
protected:
    // The constructor runs before SetUp, so the bridge is attached by the time the canvas is
    // built.
    BotTest() { UIRenderBridge::Attach(); }
    void SetUp() override {
        // With anchors and pivots at zero, Covered spans x 400 to 520 and y 100 to 160, wholly
        // inside Cover at 380 to 580 and 80 to 200. Cover is the later sibling, so it lies on top,
        // and it has an Image but no Button.
        BuildRoots(R"([
          {"Name": "Main Camera", "Tag": "MainCamera", "Transform": {"Position": [0, 0, -10]},
           "Components": [{"$type": "Camera", "_orthographicSize": 5}]},
          {"Name": "Canvas", "Components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "Children": [
            {"Name": "Next", "Components": [
              {"$type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0, 0],
               "_anchoredPosition": [100, 100], "_sizeDelta": [120, 60]},
              {"$type": "Image"}, {"$type": "Button"}]},
            {"Name": "Covered", "Components": [
              {"$type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0, 0],
               "_anchoredPosition": [400, 100], "_sizeDelta": [120, 60]},
              {"$type": "Image"}, {"$type": "Button"}]},
            {"Name": "Cover", "Components": [
              {"$type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0, 0],
               "_anchoredPosition": [380, 80], "_sizeDelta": [200, 120]},
              {"$type": "Image"}]}]},
          {"Name": "Bot", "Components": [{"$type": "Bot", "_dragFramCount": 5,
            "_discrepancyButtonDataList": [{"Discrepancy": "ExpiredPassport", "Button": {"$obj": "Canvas/Next"}},
                                           {"Discrepancy": "Sex", "Button": {"$obj": "Canvas/Covered"}},
                                           {"Discrepancy": "ExpiredPassport", "Button": {"$obj": "Canvas/Cover"}}]}]}])");
        bot = Bot::GetInstance();
        ASSERT_NE(bot, nullptr);
    }
    void CountClicks(const char* name) {
        // A std::map keeps its elements in place when others are inserted, so this pointer stays
        // valid as more names are counted.
        int* counter = &counts[name];
        GameObject::Find(name)->GetComponent<Button>()->onClick.AddListener([counter] { ++*counter; });
    }
    std::map<std::string, int> counts;
    Bot* bot = nullptr;
};

TEST_F(BotTest, AClickReachesTheTopmostControlUnderThePointerOnly) {
    CountClicks("Next");
    CountClicks("Covered");
    bot->StartRoutine(bot->MoveCursorAndClick(GameObject::Find("Next"), 0));
    engine.RunFrames(3);
    // The first click has had its three frames by now, so the two do not compete for the pointer.
    bot->StartRoutine(bot->MoveCursorAndClick(GameObject::Find("Covered"), 0));
    engine.RunFrames(3);
    EXPECT_EQ(counts["Next"], 1);
    EXPECT_EQ(counts["Covered"], 0);  // the cover took the press, as it would take a player's
}

TEST_F(BotTest, AClickWaitsItsDelayInGameTimeAtTheBotsSpeed) {
    Time::SetTimeScale(3);
    bool done = false;
    // The bot and flag come in as parameters because a coroutine copies those into its frame;
    // captures would die with the temporary lambda at the end of this statement.
    bot->StartRoutine([](Bot* b, bool* flag) -> Routine {
        co_await b->MoveCursorAndClick(GameObject::Find("Next"), 1.5f);
        *flag = true;
    }(bot, &done));
    engine.RunFrames(30);  // 0.5 s real time, 1.5 s game time, and the click's own two frames
    EXPECT_FALSE(done);
    // Counted in real time, the 1.5 s delay would need about 90 frames, and the flag would still
    // be false here.
    engine.RunFrames(3);
    EXPECT_TRUE(done);
}

TEST_F(BotTest, ADragCarriesAWorldPaperToItsDestinationOverItsFrames) {
    SpriteDragger* paper = SpriteDragger::Create("Paper", "sprites/test#stamp", {-2, 0, 0});
    ASSERT_NE(paper, nullptr);
    bot->StartRoutine(bot->DragToPoint(&paper->gameObject(), {3, 1, 0}));
    // The drag is set to 5 frames; the rest leave room for the press and the release.
    engine.RunFrames(10);
    const Vector3 p = paper->transform().position();
    EXPECT_NEAR(p.x, 3, 0.05);
    EXPECT_NEAR(p.y, 1, 0.05);
    EXPECT_FALSE(paper->dragging());
}

TEST_F(BotTest, VerdictsAreApprovedAndDeniedInRoughlyEqualNumbers) {
    // A fixed seed repeats the same draws on each run, so the tolerance below cannot fail by
    // chance.
    Random::InitState(7);
    PassportVerificationData verdict;
    int denied = 0;
    const int entrants = 2000;
    for (int i = 0; i < entrants; ++i)
        denied += bot->ChooseVerificationType(verdict) == PassportVerificationType::Rejected;
    EXPECT_NE(verdict.VerificationType,
              PassportVerificationType::None);  // the draw is written into the verdict
    // Between 900 and 1100 denials pass.
    EXPECT_NEAR(denied, entrants / 2, entrants * 0.05);
}

TEST_F(BotTest, DeclarationButtonsAreFoundByKindInListOrder) {
    const auto expired = bot->GetDiscrepancyButton(DiscrepancyType::ExpiredPassport);
    // Asserted first, since the lines below index the list. The Sex entry between the two matches
    // is skipped.
    ASSERT_EQ(expired.size(), 2u);
    EXPECT_EQ(expired[0]->name(), "Next");
    EXPECT_EQ(expired[1]->name(), "Cover");
    EXPECT_TRUE(bot->GetDiscrepancyButton(DiscrepancyType::None).empty());
}

TEST_F(BotTest, TheBotsSpeedAppliesOnlyWithTheAutomaticPlayerSwitched) {
    GameConfig* config = GameConfig::GetInstance();
    config->IsTestMode = true;
    config->SetIsBot(true);
    // The switch is set before this build because the speed is expected at once, with no frame
    // run.
    BuildRoots(R"([{"Name": "FastBot", "Components": [{"$type": "Bot", "_timeScale": 3}]}])");
    EXPECT_EQ(Time::TimeScale(), 3);
    // The day manager slows the game when an entrant has stepped up; his inspection runs at the bot's speed.
    auto* fast = GameObject::Find("FastBot")->GetComponent<Bot>();
    PassportVerificationData verdict;
    for (bool switched : {false, true}) {
        config->SetIsBot(switched);
        // Resetting to 1 on each pass means a 3 can only come from the call below.
        Time::SetTimeScale(1);
        fast->CheckPressStampGiveBacDocs(GameObject::Create("Stranger"), &verdict);
        EXPECT_EQ(Time::TimeScale(), switched ? 3 : 1) << "automatic player " << switched;
    }
}

}  // namespace
}  // namespace vk::test
