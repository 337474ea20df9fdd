// The interactive test scene driven by scripted input, built in code and loaded from its scene file (where
// the button and slider reach their counter and label through wired calls): the button clicks with a sound
// and counts, the stamp follows a drag through the main camera, the field takes typed text, slider and
// toggle answer the pointer.

#include <gtest/gtest.h>

#include "engine/assets/SceneRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/null/NullAudioBackend.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDragger.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UIRenderBridge.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "support/EngineFixture.h"
#include "testscenes/UiTestScene.h"

namespace vk::test {
namespace {

enum class Source { Code, File };

class UiTestSceneTest : public EngineTest, public ::testing::WithParamInterface<Source> {
protected:
    UiTestSceneTest() {
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        UIRenderBridge::Attach();  // what the render system does when it is made
    }
    void SetUp() override {
        if (GetParam() == Source::Code) {
            scene = BuildUiTestScene();
        } else {
            auto errors = SceneRegistry::BuildFile(VK_SOURCE_DIR "/tests/fixtures/scenes/UiScene.json");
            ASSERT_TRUE(errors.empty()) << errors.front();
            scene = FindUiTestScene();
        }
        ASSERT_TRUE(scene.camera && scene.button && scene.clickSound && scene.clickLabel && scene.slider &&
                    scene.sliderLabel && scene.toggle && scene.field && scene.stamp)
            << "a part of the scene is missing";
    }
    NullAudioBackend& Audio() { return dynamic_cast<NullAudioBackend&>(AudioSystem::Backend()); }
    Vector2 StampOnScreen() const {
        Vector3 p = scene.camera->WorldToScreenPoint(scene.stamp->transform().position());
        return {p.x, p.y};
    }

    ScriptedInput script;
    InputSystem input{engine, script};  // made before the scene: the UI's event pass runs after it
    UiTestScene scene;
};

TEST_P(UiTestSceneTest, TheWidgetsSitWhereTheWindowTestPressesThem) {
    EXPECT_EQ(scene.buttonPoint, (Vector2{160, 570}));
    EXPECT_EQ(scene.sliderStart, (Vector2{60, 490}));
    EXPECT_EQ(scene.sliderEnd, (Vector2{360, 490}));
    EXPECT_EQ(scene.togglePoint, (Vector2{75, 435}));
    EXPECT_EQ(scene.fieldPoint, (Vector2{420, 432}));
    EXPECT_EQ(scene.sliderLabel->text, "0.50");
}

TEST_P(UiTestSceneTest, ClickingTheButtonPlaysTheClickAndCountsOnTheLabel) {
    ASSERT_NE(scene.clickSound->clip(), nullptr);
    EXPECT_EQ(scene.clickLabel->text, "Clicks: 0");
    script.ClickAt(2, scene.buttonPoint);
    engine.RunFrames(4);
    EXPECT_EQ(Audio().startCount(), 1);
    ASSERT_NE(Audio().FindByClip("click"), nullptr);
    EXPECT_EQ(scene.clickLabel->text, "Clicks: 1");

    script.ClickAt(6, scene.buttonPoint);
    script.ClickAt(9, scene.buttonPoint + Vector2{300, 0});  // beside the button: nothing
    engine.RunFrames(8);
    EXPECT_EQ(Audio().startCount(), 2);
    EXPECT_EQ(scene.clickLabel->text, "Clicks: 2");
}

TEST_P(UiTestSceneTest, TheStampFollowsADragKeepingWhereItWasGrabbed) {
    // Grab it off-centre and move 120 px right and 60 px down in steps.
    Vector2 start = StampOnScreen() + Vector2{10, 5};
    std::vector<Vector2> path;
    for (int i = 0; i <= 6; ++i) path.push_back(start + Vector2{20.f * i, -10.f * i});
    float z = scene.stamp->transform().position().z;
    script.DragAt(2, path);
    engine.RunFrames(12);
    Vector2 moved = StampOnScreen() - (start - Vector2{10, 5});
    EXPECT_NEAR(moved.x, 120, 0.01f);
    EXPECT_NEAR(moved.y, -60, 0.01f);
    EXPECT_EQ(scene.stamp->transform().position().z, z);
    EXPECT_FALSE(scene.stamp->dragging());

    // A drag that starts on empty world moves nothing.
    Vector3 before = scene.stamp->transform().position();
    script.DragAt(14, {{1100, 100}, {1150, 120}, {1200, 140}});
    engine.RunFrames(6);
    EXPECT_EQ(scene.stamp->transform().position(), before);
}

TEST_P(UiTestSceneTest, TypingIntoTheFieldShowsTheTextInItsLabel) {
    script.ClickAt(2, scene.fieldPoint);
    script.TypeAt(4, "Anna ");
    script.TypeAt(5, "Kovac");
    engine.RunFrames(6);
    EXPECT_TRUE(scene.field->isFocused());
    EXPECT_EQ(scene.field->text(), "Anna Kovac");
    EXPECT_EQ(scene.field->textComponent->text, "Anna Kovac");
    EXPECT_FALSE(scene.field->placeholder->enabled());
}

TEST_P(UiTestSceneTest, TheSliderFollowsThePointerAndTheToggleFlips) {
    Vector2 at = scene.sliderStart + (scene.sliderEnd - scene.sliderStart) * 0.75f;
    script.ClickAt(2, at);
    script.ClickAt(5, scene.togglePoint);
    engine.RunFrames(7);
    EXPECT_NEAR(scene.slider->value(), 0.75f, 0.01f);
    EXPECT_EQ(scene.sliderLabel->text, "0.75");
    EXPECT_FALSE(scene.toggle->isOn());
}

INSTANTIATE_TEST_SUITE_P(CodeAndFile, UiTestSceneTest, ::testing::Values(Source::Code, Source::File),
                         [](const auto& info) { return info.param == Source::Code ? "InCode" : "FromFile"; });

}  // namespace
}  // namespace vk::test
