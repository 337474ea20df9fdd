// The racing game on the console prop of resources/, played with its keys and its buttons: a dark block ends
// the race and the console goes idle again, the clear top lane reaches the finish and the secret message
// blinks, the lanes stop at eight, and the bomb carrier's exit turns the console into the bomb warning for
// good.

#include <gtest/gtest.h>

#include "booth/BombTransfererExitAction.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "minigames/RacingGameManger.h"
#include "minigames/SmallAtari.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// The scripted tests share one scene: a camera, the closed console moved aside to x -5, and the
// opened console that the game runs on. Each helper schedules its input for the coming frame and
// then runs two frames, so the game has reacted by the time the helper returns.
class RacingGameMangerTest : public EngineTest {
protected:
    // Both resource roots are set before the first Load, since the prefabs are looked up under
    // them. The checks are EXPECT because gtest's ASSERT macros cannot be used in a constructor,
    // so a test body still runs after a failure here.
    RacingGameMangerTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        GameObject* cam = GameObject::Create("BoothCamera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        small = engine.Assets().Load<Prefab>("prefabs/minigames/Atari_closed")->Instantiate();
        small->transform().SetPosition({-5, 0, 0});
        console = engine.Assets().Load<Prefab>("prefabs/minigames/Atari_opened")->Instantiate();
        game = console->GetComponent<RacingGameManger>();
        EXPECT_TRUE(engine.Assets().Errors().empty());
        EXPECT_NE(game, nullptr);
        engine.RunFrames(70);  // the small console's border is taken after 1 s
    }
    // The path is relative to the opened console and must exist in its prefab, as the result is
    // dereferenced at once. Inactive children are found too, which the checks on hidden parts rely
    // on.
    GameObject& Part(const std::string& path) const { return console->transform().Find(path)->gameObject(); }
    float CarY() const { return Part("MainCar").transform().position().y; }
    void Key(KeyCode key) {
        script.TapKeyAt(Time::FrameCount() + 1, key);
        engine.RunFrames(2);
    }
    // The button's position is projected through the camera at each press, so the click follows
    // the button if the layout or the camera moves.
    void Press(const std::string& button) {
        Vector3 s = camera->WorldToScreenPoint(Part(button).transform().position());
        script.ClickAt(Time::FrameCount() + 1, {s.x, s.y});
        engine.RunFrames(2);
    }
    bool Playing(const std::string& sound) const {
        return Part("Sounds/" + sound).GetComponent<AudioSource>()->isPlaying();
    }

    // The script is declared before the input system because that takes it by reference while the
    // members are being built.
    ScriptedInput script;
    InputSystem input{engine, script};
    Camera* camera = nullptr;
    GameObject* small = nullptr;
    GameObject* console = nullptr;
    RacingGameManger* game = nullptr;
};

TEST_F(RacingGameMangerTest, ADarkBlockEndsTheRaceAndTheConsoleIsIdleAgainAfterTheGameOverBlinks) {
    EXPECT_FLOAT_EQ(game->BlockWidth(), 0.16f);
    EXPECT_FALSE(Part("MainCar").activeSelf());
    // Taken before the start, because the race moves the strip and the check below wants exactly
    // this position back.
    const Vector3 strip = Part("CarsObstacle").transform().localPosition();
    Key(KeyCode::KeypadEnter);
    ASSERT_TRUE(game->IsRacing());
    EXPECT_TRUE(Part("MainCar").activeSelf());
    EXPECT_TRUE(Playing("Start"));
    ASSERT_TRUE(engine.RunUntil([&] { return game->IsGameOver(); }, 60 * 3));
    EXPECT_FALSE(game->IsRacing());
    EXPECT_FALSE(Part("MainCar").activeSelf());
    EXPECT_TRUE(Part("Road").activeSelf());
    EXPECT_EQ(Part("CarsObstacle").transform().localPosition(), strip) << "the strip starts over";
    EXPECT_TRUE(Playing("GameOver"));
    // The game-over state outlasts the crash by its blinking time; 3.1 s is enough to be past it,
    // with the letter left hidden.
    engine.RunGameSeconds(3.1f);
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_FALSE(Part("GameOverLetter").activeSelf());
}

TEST_F(RacingGameMangerTest, TheClearTopLaneReachesTheFinishAndTheLanesStopAtEight) {
    // The car can change lanes while the console is idle and the car itself is hidden. Counted
    // from this lane there are three above and four below, which with the lane itself makes eight.
    const float start = CarY();
    for (int i = 0; i < 5; ++i) Key(KeyCode::UpArrow);
    EXPECT_NEAR(CarY(), start + 3 * game->BlockWidth(), 1e-4) << "three lanes up, then the top stops it";
    // From +3 the car can go down seven lanes to -4, so three of the ten presses have no effect.
    // With a block width of 0.16 that is from 0.48 above the start to 0.64 below it.
    for (int i = 0; i < 10; ++i) Press("DownBtn");
    EXPECT_NEAR(CarY(), start - 4 * game->BlockWidth(), 1e-4) << "eight lanes in all";
    // Seven presses lead from -4 back to +3, the top lane, which is the one without dark blocks up
    // to the finish.
    for (int i = 0; i < 7; ++i) Press("UpBtn");
    Key(KeyCode::RightArrow);
    EXPECT_TRUE(Playing("Move")) << "the side arrows only click";
    Press("CircleBtn");
    ASSERT_TRUE(game->IsRacing());
    ASSERT_TRUE(engine.RunUntil([&] { return game->IsWon(); }, 60 * 10));
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_FALSE(Part("Road").activeSelf());
    EXPECT_NEAR(CarY(), start, 1e-4) << "the car is back at its first place";
    int shown = 0, hidden = 0;
    // The message blinks, so a single look could fall into either phase. Counting frame by frame
    // over several cycles of 0.65 s shows both the blinking and the longer visible part.
    for (int f = 0; f < 120; ++f) {
        engine.RunFrames(1);
        (Part("SecretMessage").activeSelf() ? shown : hidden)++;
    }
    EXPECT_GT(shown, hidden) << "shown 0.5 s, hidden 0.15 s";
    EXPECT_GT(hidden, 0);
    // A new race starts straight from the won state, and starting it must also put the message
    // away.
    Key(KeyCode::KeypadEnter);
    EXPECT_TRUE(game->IsRacing());
    EXPECT_FALSE(Part("SecretMessage").activeSelf());
}

TEST_F(RacingGameMangerTest, TheBombCarriersExitTurnsTheConsoleIntoTheBombWarningForGood) {
    // A race is running when the carrier leaves, so the test covers a warning that breaks into a
    // game and not only one on an idle console.
    Key(KeyCode::KeypadEnter);
    engine.RunFrames(10);
    GameObject* carrier = GameObject::Create("BombCarrier");
    auto* exit = carrier->AddComponent<BombTransfererExitAction>();
    bool completed = false;
    // The completion callback runs inside Act itself; no frame passes before it is checked.
    exit->Act(carrier, [&] { completed = true; });
    EXPECT_TRUE(completed);
    ASSERT_TRUE(game->BombWarningShown());
    EXPECT_FALSE(Part("CarsObstacle").activeSelf());
    EXPECT_TRUE(Playing("Alarm"));
    // Both positions are read after the warning has begun, so movement in the following frames
    // would show as a difference.
    const Vector3 strip = Part("CarsObstacle").transform().position();
    const float carY = CarY();
    Key(KeyCode::UpArrow);
    Press("CircleBtn");
    engine.RunFrames(30);
    EXPECT_EQ(Part("CarsObstacle").transform().position(), strip) << "the race stands still";
    EXPECT_FLOAT_EQ(CarY(), carY) << "the buttons do nothing";
    GameObject& border = small->transform().Find("Border")->gameObject();
    int together = 0;
    // Equal states are counted in every frame, so a sum of zero means that exactly one of the two
    // is visible each time. One shared frame during a change-over would already fail the test.
    for (int f = 0; f < 90; ++f) {
        engine.RunFrames(1);
        together += border.activeSelf() == Part("MessageAboutBomb").activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(together, 0) << "the warning and the small console's border take turns";
    console->SetActive(false);
    EXPECT_FALSE(Playing("Alarm"));
}

}  // namespace
}  // namespace vk::test
