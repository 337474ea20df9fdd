// The desk scene file loads through the data layer, and its animator and tween run the same timeline in every
// headless run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "fixtures/scenes/TweenOnStart.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

// Built from the source directory at compile time, so the test finds the scene whatever folder it
// is run from.
constexpr const char* kDeskScene = VK_SOURCE_DIR "/tests/fixtures/scenes/DeskScene.json";

class DeskSceneTest : public EngineTest {
protected:
    // Runs after the engine fixture is built and before a scene is loaded, since the scene's
    // sprites are looked up under this root.
    DeskSceneTest() { SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources"); }
    // The object has to exist: the result of Find is used without a check, so these are for names
    // in the loaded scene. The position is in world space.
    static float X(const char* name) { return GameObject::Find(name)->transform().position().x; }
    static float Y(const char* name) { return GameObject::Find(name)->transform().position().y; }
};

TEST_F(DeskSceneTest, TheSceneFileBuildsEveryComponentWithItsDesignerFields) {
    auto errors = SceneRegistry::BuildFile(kDeskScene);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(engine.Assets().Errors().empty());
    EXPECT_NE(Camera::main(), nullptr);

    auto* pad = GameObject::Find("InkPad")->GetComponent<SpriteRenderer>();
    ASSERT_NE(pad->sprite(), nullptr);
    EXPECT_EQ(pad->sprite()->name(), "stamp");
    // A sprite can be present and still be marked as a placeholder, so the flag is checked as well
    // as the pointer and the name.
    EXPECT_FALSE(pad->sprite()->placeholder);
    EXPECT_EQ(pad->color(), (Color{0.5f, 1, 1, 1}));
    EXPECT_TRUE(pad->flipX());
    EXPECT_EQ(pad->sortingOrder(), 1);
    // Compared through the layer's name, because its index depends on the order in the settings
    // file.
    EXPECT_EQ(pad->sortingLayerIndex(), SortingLayers::IndexOf("Desk"));
    EXPECT_EQ(GameObject::Find("InkPad")->GetComponent<BoxCollider2D>()->size(), (Vector2{0.5f, 0.5f}));

    auto* sheet = GameObject::Find("PaperSheet")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sheet->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(GameObject::Find("Paper")->GetComponent<SortingGroup>()->sortingLayerIndex(),
              SortingLayers::IndexOf("Papers"));
    EXPECT_EQ(GameObject::Find("PaperMask")->GetComponent<SpriteMask>()->size(), (Vector2{3, 2}));

    auto* persian = GameObject::Find("PersianLine")->GetComponent<WorldTextRenderer>();
    // The text is compared as code points in reading order, as the file holds it. The escapes keep
    // this source in ASCII, and the last three are the Persian digits 1, 2 and 3.
    EXPECT_EQ(persian->textSettings().language, "fa");
    EXPECT_EQ(persian->textSettings().size, (Vector2{5, 0.9f}));
    EXPECT_EQ(persian->textSettings().text,
              "\u0634\u0645\u0627\u0631\u0647 \u06AF\u0630\u0631\u0646\u0627\u0645\u0647 \u06F1\u06F2\u06F3");
}

TEST_F(DeskSceneTest, TheAnimatorAndTheTweenFollowTheirTimelinesFrameByFrame) {
    ASSERT_TRUE(SceneRegistry::BuildFile(kDeskScene).empty());
    auto* animator = GameObject::Find("SlidingStamp")->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("Slide"));
    EXPECT_FLOAT_EQ(X("SlidingStamp"), -6);  // posed at its first key as soon as it is enabled

    // The slide: 2 units a second for two seconds, then it rests at its last key. The drift: 1.5 units down
    // in 1.5 s from the first frame.
    struct Frame {
        int frame;
        float slideX, driftY;
    };
    // The slide is at -6 + 2t and the drift at -1 - t: frame 45 is 0.75 s, which gives -4.5 and
    // -1.75. The drift ends at frame 90 and the slide at 120, and the row for 180 shows that both
    // stay at rest.
    const Frame timeline[] = {
        {30, -5, -1.5f}, {45, -4.5f, -1.75f}, {90, -3, -2.5f}, {120, -2, -2.5f}, {180, -2, -2.5f}};
    int at = 0;
    for (const Frame& f : timeline) {
        // The table counts frames from the start while RunFrames counts from now, so only the
        // difference is run: 30, 15, 45, 30 and 60.
        engine.RunFrames(f.frame - at);
        at = f.frame;
        EXPECT_NEAR(X("SlidingStamp"), f.slideX, 1e-4f) << "frame " << f.frame;
        EXPECT_NEAR(Y("DriftingStamp"), f.driftY, 1e-4f) << "frame " << f.frame;
        EXPECT_FLOAT_EQ(X("DriftingStamp"), 6) << "frame " << f.frame;
    }

    // The trigger restarts the slide: the switch and one step happen in the next frame.
    animator->SetTrigger("Again");
    engine.RunFrames(1);
    // The slide starts from its first key and not from the -2 where it rested, and one frame at 2
    // units a second adds 2/60.
    EXPECT_NEAR(X("SlidingStamp"), -6 + 2.f / 60, 1e-4f);
    EXPECT_TRUE(engine.Assets().Errors().empty());
}

// A controller asset shared by reference: both animators run the one loaded controller.
TEST_F(DeskSceneTest, AnimatorsShareAControllerAssetNamedByReference) {
    std::filesystem::path root = dataDir / "resources";
    std::filesystem::create_directories(root / "anim");
    // Both keys of the curve are 1 while the scene below gives the lamp a y scale of 3. A scale of
    // 1 later on can therefore only come from the clip being played.
    std::ofstream(root / "anim/Blink.json") << R"({"$asset": "AnimatorController", "defaultState": "On",
        "states": [{"name": "On", "clip": {"length": 1, "loop": true, "properties": [
          {"path": "Lamp", "component": "Transform", "property": "localScale.y",
           "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}}]}}]})";
    // Three animators for three cases: A has the lamp that the clip animates, B uses the same
    // controller without a lamp, and C names a controller that does not exist.
    std::ofstream(root / "Room.json") << R"({"$scene": "Room", "Roots": [
        {"Name": "A", "Components": [{"$type": "Animator", "_controller": {"$ref": "anim/Blink"}}],
         "Children": [{"Name": "Lamp", "Transform": {"Scale": [1, 3, 1]}}]},
        {"Name": "B", "Components": [{"$type": "Animator", "_controller": {"$ref": "anim/Blink"}}]},
        {"Name": "C", "Components": [{"$type": "Animator", "_controller": {"$ref": "anim/Missing"}}]}]})";
    // Set once the files are written, because references such as "anim/Blink" are resolved under
    // this root while the scene is built.
    engine.Assets().SetResourceRoot(root);
    // Both expectations are declared before the build, which is when the missing controller is
    // reported.
    ExpectLogError missing{"anim/Missing"};
    ExpectLogError noLampOnB{"on 'B' animates Transform.localScale.y at 'Lamp', which is not there"};
    auto errors = SceneRegistry::BuildFile(root / "Room.json");
    // Only the missing asset is returned as a build error. The lamp that B lacks is logged but
    // does not count as a fault of the scene file.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("anim/Missing"), std::string::npos) << errors.front();

    auto* a = GameObject::Find("A")->GetComponent<Animator>();
    auto* b = GameObject::Find("B")->GetComponent<Animator>();
    ASSERT_NE(a->controller(), nullptr);
    // Compared by address: equal contents would not prove that the controller was loaded once and
    // shared.
    EXPECT_EQ(a->controller().get(), b->controller().get());
    EXPECT_EQ(a->controller().get(), engine.Assets().Find("anim/Blink"));
    // A reference that cannot be resolved leaves the field null, but the object and its animator
    // are still built.
    EXPECT_EQ(GameObject::Find("C")->GetComponent<Animator>()->controller(), nullptr);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(GameObject::Find("Lamp")->transform().localScale().y, 1);
    EXPECT_TRUE(a->IsInState("On"));
}

}  // namespace
}  // namespace vk::test
