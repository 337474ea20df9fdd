// The booth's lighting, as shipped: lamps on, off (the camera's picture darkened) or flickering in bursts on
// game time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booth/ColorGradingEffect.h"
#include "booth/LightingSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/render/Camera.h"
#include "support/RenderFixture.h"

namespace vk::test {
namespace {

class LightingSystemTest : public RenderTest {
protected:
    LightingSystemTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        GameObject* cam = GameObject::Create("BoothCamera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({8.888889f, 5, -10});
        camera = cam->AddComponent<Camera>();
    }
    // The shipped booth lighting.
    LightingSystem* Open() {
        GameObject* go = engine.Assets().Load<Prefab>("prefabs/booth/BoothLighting")->Instantiate();
        EXPECT_TRUE(engine.Assets().Errors().empty());
        return go ? go->GetComponent<LightingSystem>() : nullptr;
    }
    std::vector<GameObject*> Lamps(LightingSystem* lighting) {
        std::vector<GameObject*> lamps;
        for (const Ref<GameObject>& lamp : lighting->LightObjs())
            if (lamp) lamps.push_back(lamp.Get());
        return lamps;
    }
    bool LampsOn(LightingSystem* lighting) {
        for (GameObject* lamp : Lamps(lighting))
            if (!lamp->activeSelf()) return false;
        return true;
    }
    bool LampsOff(LightingSystem* lighting) {
        for (GameObject* lamp : Lamps(lighting))
            if (lamp->activeSelf()) return false;
        return true;
    }
    // Whether the last frame's booth camera pass darkened the picture.
    bool PictureGraded() {
        engine.RunFrames(1);
        for (const CameraPass& pass : recorder.lastList().cameras)
            for (const PostEffect& effect : pass.postEffects)
                if (effect.name == "ColorGrade") return true;
        return false;
    }
    Camera* camera = nullptr;
};

TEST_F(LightingSystemTest, TheLampsSwitchWithTheDarkenedPictureAndStartLit) {
    LightingSystem* lighting = Open();
    ASSERT_NE(lighting, nullptr);
    ASSERT_FALSE(Lamps(lighting).empty());
    EXPECT_EQ(lighting->LightingSystemState(), LightingSystemState::On);
    ASSERT_NE(camera->gameObject().GetComponent<ColorGradingEffect>(), nullptr);
    EXPECT_TRUE(LampsOn(lighting));
    EXPECT_FALSE(PictureGraded());

    lighting->TurnOff();
    EXPECT_EQ(lighting->LightingSystemState(), LightingSystemState::Off);
    EXPECT_TRUE(LampsOff(lighting));
    EXPECT_TRUE(PictureGraded());

    lighting->TurnOn();
    EXPECT_EQ(lighting->LightingSystemState(), LightingSystemState::On);
    EXPECT_TRUE(LampsOn(lighting));
    EXPECT_FALSE(PictureGraded());
}

TEST_F(LightingSystemTest, ABoothWithoutLampsStillDarkensThePicture) {
    GameObject* go = GameObject::Create("Lighting");
    auto* lighting = go->AddComponent<LightingSystem>();
    lighting->TurnOff();
    EXPECT_TRUE(PictureGraded());
    lighting->TurnOn();
    EXPECT_FALSE(PictureGraded());
}

// The flicker: one or two bursts of off (0.15 to 0.25 s) and on (the same), then 3 to 5.5 s lit, over again
// while the state stays Blink.
TEST_F(LightingSystemTest, BlinkingFlickersInBurstsAndTurningOffEndsItDark) {
    LightingSystem* lighting = Open();
    ASSERT_NE(lighting, nullptr);
    lighting->Blink();
    EXPECT_EQ(lighting->LightingSystemState(), LightingSystemState::Blink);
    EXPECT_TRUE(LampsOff(lighting)) << "a burst begins at once";
    // Count the dark spells over 20 s: each lasts 0.15 to 0.25 s, a pause of at least 3 s lit follows every
    // one or two of them.
    int spells = 0, frames = 0, darkFrames = 0, longestDark = 0;
    bool wasDark = true;
    spells = 1;
    for (; frames < 20 * 60; ++frames) {
        engine.RunFrames(1);
        const bool dark = LampsOff(lighting);
        if (dark) {
            ++darkFrames;
            longestDark = std::max(longestDark, darkFrames);
        } else {
            darkFrames = 0;
        }
        if (dark && !wasDark) ++spells;
        wasDark = dark;
    }
    EXPECT_LE(longestDark, 16) << "no dark spell outlasts 0.25 s";
    EXPECT_GE(spells, 4) << "the pattern repeats while blinking";
    EXPECT_LE(spells, 2 * (20 / 3 + 1)) << "at most two bursts between pauses of at least 3 s";

    // Blinking again starts a new burst at once.
    engine.RunUntil([&] { return LampsOn(lighting); }, 60);
    lighting->Blink();
    EXPECT_TRUE(LampsOff(lighting));
    // Turned off during the burst: dark for good, no flicker follows.
    engine.RunFrames(3);
    lighting->TurnOff();
    for (int i = 0; i < 8 * 60; ++i) {
        engine.RunFrames(1);
        ASSERT_TRUE(LampsOff(lighting)) << "frame " << i;
    }
    EXPECT_EQ(lighting->LightingSystemState(), LightingSystemState::Off);
}

}  // namespace
}  // namespace vk::test
