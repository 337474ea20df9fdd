// The slide-maze prototype level of resources/, driven by its keys: the character slides until something
// stops it, the exit moves the level on and the spikes lose; the camera jumps at its marks; the wall block,
// the bubble, the hitter and the knife thrower keep their rhythm; the spike trap jabs at the character beside
// it.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "minigames/Bubble.h"
#include "minigames/KnifeThrow.h"
#include "minigames/Manage.h"
#include "minigames/MoveHitter.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class SlideMazeTest : public EngineTest {
protected:
    SlideMazeTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        level = engine.Assets().Load<Prefab>("prefabs/minigames/SlideMaze")->Instantiate();
        EXPECT_TRUE(engine.Assets().Errors().empty());
        engine.RunFrames(2);
    }
    GameObject& Part(const std::string& path) const { return level->transform().Find(path)->gameObject(); }
    Vector3 At(const std::string& path) const { return Part(path).transform().position(); }
    void Key(KeyCode key) {
        script.TapKeyAt(Time::FrameCount() + 1, key);
        engine.RunFrames(3);
        engine.RunUntil([&] { return !Part("Charactor").GetComponent<Manage>()->IsMoving(); }, 120);
        engine.RunFrames(2);
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : log.Lines())
            if (l.Text == line) return true;
        return false;
    }

    ScriptedInput script;
    InputSystem input{engine, script};
    GameObject* level = nullptr;
};

TEST_F(SlideMazeTest, TheCharacterSlidesToTheWallAndThenIntoTheExit) {
    Key(KeyCode::UpArrow);
    EXPECT_EQ(At("Charactor"), (Vector3{1, 5, 0})) << "stopped below the top wall";
    EXPECT_FALSE(Logged("Level up"));
    Key(KeyCode::RightArrow);
    EXPECT_EQ(At("Charactor"), (Vector3{7, 5, 0}));
    EXPECT_TRUE(Logged("Level up"));
    EXPECT_TRUE(Part("Level").activeSelf()) << "only an exit reached to the left hides the level";
    EXPECT_FALSE(Logged("you loose"));
}

TEST_F(SlideMazeTest, SlidingIntoTheSpikesLosesAndTheCameraJumpsAtItsMarks) {
    Key(KeyCode::RightArrow);
    EXPECT_EQ(At("Charactor"), (Vector3{7, 1, 0}));
    EXPECT_TRUE(Logged("you loose"));
    const float camX = At("Camera").x;
    Part("Charactor").transform().SetPosition({35, 20, 0});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(At("Camera").x, camX - 10.5f);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(At("Camera").x, camX - 10.5f) << "each mark once";
    Part("Charactor").transform().SetPosition({23, 20, 0});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(At("Camera").x, camX - 21.f) << "then the next mark";
}

TEST_F(SlideMazeTest, TheMovingPartsKeepTheirRhythm) {
    auto* bubble = Part("Bubble").GetComponent<Bubble>();
    const float hitterX = At("Hitter").x;
    script.TapKeyAt(Time::FrameCount() + 1, KeyCode::Space);  // any key sets the hitter going
    engine.RunGameSeconds(1.0f);
    EXPECT_FALSE(bubble->IsOpen());
    EXPECT_FALSE(Part("Bubble/ur").activeSelf());
    engine.RunGameSeconds(0.4f);
    EXPECT_TRUE(bubble->IsOpen());
    EXPECT_EQ(At("Bubble/ur"), (Vector3{15, 4, 0}));
    engine.RunGameSeconds(0.6f);
    EXPECT_FALSE(bubble->IsOpen());
    EXPECT_EQ(At("Bubble/ur"), (Vector3{14, 3, 0}));
    // The block has stepped up every 0.5 s: at y 6 it wrapped to -4.
    engine.RunGameSeconds(1.1f);
    EXPECT_FLOAT_EQ(At("Block").y, -4);
    // The hitter waited a second, then stepped one unit left every 0.25 s.
    EXPECT_FLOAT_EQ(At("Hitter").x, hitterX - 8);
    EXPECT_EQ(Part("Hitter").GetComponent<MoveHitter>()->Counter(), 8);
    // The thrower's knife flew at 2 s and came back when it met the maze's wall.
    auto* thrower = Part("Thrower").GetComponent<KnifeThrow>();
    EXPECT_FALSE(thrower->Flying());
    EXPECT_FALSE(Part("ThrownKnife").activeSelf());
    EXPECT_EQ(At("ThrownKnife"), At("Thrower"));
}

TEST_F(SlideMazeTest, TheSpikeTrapJabsAtTheCharacterBesideIt) {
    Part("Charactor").transform().SetPosition({6, 3, 0});  // right of the spikes, inside the trap's reach
    engine.RunGameSeconds(0.5f);
    EXPECT_FALSE(Part("Trap/Knife").activeSelf());
    engine.RunGameSeconds(0.35f);
    ASSERT_TRUE(Part("Trap/Knife").activeSelf());
    EXPECT_EQ(At("Trap/Knife"), (Vector3{6, 3, 0}));
    engine.RunGameSeconds(0.4f);
    EXPECT_FALSE(Part("Trap/Knife").activeSelf());
    EXPECT_EQ(At("Trap/Knife"), (Vector3{5, 3, 0}));
}

}  // namespace
}  // namespace vk::test
