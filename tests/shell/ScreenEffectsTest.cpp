// Screen effects from their data: the effects' materials and passes, the camera's controller, the blink
// and blur routines, the confusion sequence on the booth's camera, the effect test scene played, and the
// shine over an interface image.

#include <gtest/gtest.h>

#include <numbers>

#include "engine/object/SceneQuery.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "shell/effects/BlinkEyeEffect.h"
#include "shell/effects/ConfusingNewsEffect.h"
#include "shell/effects/DizzinessEffect.h"
#include "shell/effects/FastBlurEffect.h"
#include "shell/effects/GrayEffect.h"
#include "shell/effects/HighlightShader.h"
#include "shell/effects/PostProcessingController.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

// Checks the screen effects singly, through the controller on the booth's camera, and as sequences
// played over game time. An effect gets its materials from its program names when loaded, has to
// be switched on, and then adds its passes to a list that the tests read instead of looking at a
// drawn picture. The timed tests step the engine and sample shortly before and after an expected
// change, so their steps add up and changing one shifts the later samples. The confusion and shine
// fixtures build on this one and keep pointers to the same effects and material that the code
// under test changes, which is how its progress is read.
class ScreenEffectsTest : public ShellTest {
protected:
    // A fatal assertion needs a function returning void, so a failed load is only recorded here,
    // with the asset's name, and the null pointer still goes back to the caller.
    template <typename T>
    T* Effect(const char* name) {
        T* effect = engine.Assets().Load<T>(std::string("data/shell/effects/") + name);
        EXPECT_NE(effect, nullptr) << name;
        return effect;
    }
    // The booth's camera with its controller, as the game scene has it.
    PostProcessingController* BoothCamera() {
        // The result is null when the desk brings no main camera or the camera has no controller,
        // so callers assert on it before use.
        Build("prefabs/desk/Desk");
        Camera* camera = Camera::main();
        return camera ? camera->GetComponent<PostProcessingController>() : nullptr;
    }
    // Each call starts from an empty list, so the result holds this effect's passes alone.
    static std::vector<PostEffect> Passes(const BasePostProcessingEffect& effect) {
        std::vector<PostEffect> passes;
        effect.Render(passes);
        return passes;
    }
};

TEST_F(ScreenEffectsTest, EffectsLoadTheirMaterialsWithTheirSettingsAndStartOff) {
    auto* blink = Effect<BlinkEyeEffect>("BlinkEyeEffect");
    ASSERT_EQ(blink->Materials().size(), 1u);
    EXPECT_EQ(blink->Materials()[0]->shader(), "BlinkEye");
    EXPECT_EQ(blink->Materials()[0]->GetFloat("_Speed"), 15);
    EXPECT_FALSE(blink->IsEnabled());
    EXPECT_EQ(blink->ScreenWidth(), Screen::width());

    auto* sway = Effect<ComplexDizzinessEffect>("ComplexDizzinessEffect");
    EXPECT_EQ(sway->Materials()[0]->GetVector("_Displacement"), (Vector4{10, 30, 10, 20}));
    EXPECT_EQ(sway->Materials()[0]->GetVector("_Speed"), (Vector4{2, 2.4f, 1, 0.9f}));

    // The returned pointer is not needed here, because the weights and offsets are read from the
    // shader globals and not from the effect's material. 0.22702703 + 2 * (0.31621623 +
    // 0.07027027) is 1, so a blur that samples the centre once and the other two on both sides
    // keeps the picture's brightness.
    Effect<FastBlurEffect>("FastBlurEffect");
    EXPECT_EQ(ShaderGlobals::GetGlobalFloatArray("weights"),
              (std::vector<float>{0.22702703f, 0.31621623f, 0.07027027f}));
    EXPECT_EQ(ShaderGlobals::GetGlobalFloatArray("offsets"), (std::vector<float>{0, 1.3846154f, 3.2307692f}));

    auto* grey = Effect<GrayPostProcessingEffect>("GrayPostProcessingEffect");
    EXPECT_FLOAT_EQ(grey->Materials()[0]->GetFloat("_GrayValue"), 0.8f);
    // A value above the range is cut to 1, and the material receives the cut value, not 1.5.
    grey->ChangeGrayValue(1.5f);
    EXPECT_EQ(grey->GrayValue(), 1);
    EXPECT_EQ(grey->Materials()[0]->GetFloat("_GrayValue"), 1);
}

TEST_F(ScreenEffectsTest, AWrongProgramNameStopsTheMaterialsThereAndALoadedEffectKeepsItsOwn) {
    BlinkEyeEffect effect;
    // The wrong name stands in the middle on purpose: Copy before it is kept, and the valid
    // Greyscale after it is not reached, which leaves one material.
    effect._shadertNames = {"Copy", "NoSuchProgram", "Greyscale"};
    effect.Load();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Shader name is wrong"));
    ASSERT_EQ(effect.Materials().size(), 1u);
    // Two valid names would give two materials, but the effect already has one, so loading again
    // leaves it as it is.
    effect._shadertNames = {"Copy", "Greyscale"};
    effect.Load();
    EXPECT_EQ(effect.Materials().size(), 1u);
}

TEST_F(ScreenEffectsTest, AnEffectPassesThePictureThroughEachProgramInOrderOnlyWhileEnabled) {
    for (const std::vector<std::string>& programs :
         {std::vector<std::string>{"Copy", "Greyscale"},
          std::vector<std::string>{"Copy", "Greyscale", "Drunk"}}) {
        // A new effect is needed for each list, since one that already has materials does not take
        // new program names.
        GrayEffect effect;
        effect._shadertNames = programs;
        effect.Load();
        EXPECT_TRUE(Passes(effect).empty());
        effect.Activate();
        const auto passes = Passes(effect);
        ASSERT_EQ(passes.size(), programs.size());
        for (std::size_t i = 0; i < programs.size(); ++i) {
            EXPECT_EQ(passes[i].name, programs[i]);
            EXPECT_EQ(passes[i].targetWidth, 0);  // full size
        }
    }
}

TEST_F(ScreenEffectsTest, BlurStepsShrinkByTheFactorButNeverBelowTheNarrowestPicture) {
    auto* blur = Effect<FastBlurEffect>("FastBlurEffect");
    blur->Activate();
    // With no steps there are no passes, even though the effect is switched on.
    blur->SetIteration(0);
    EXPECT_TRUE(Passes(*blur).empty());

    blur->SetIteration(4);
    const auto passes = Passes(*blur);
    // Each step adds a pass down and a pass up, so four steps give eight, with step s at indexes
    // 2s and 2s + 1.
    ASSERT_EQ(passes.size(), 8u);
    // Sizes are cut to whole pixels: 1280 / 3 gives 426, and 1280 / 9 gives 142. At the narrowest
    // width the height is 100 * 720 / 1280 = 56.25, so 56.
    struct Size {
        int width, height;
    };
    // 1280x720 at factors 1, 3, 9, 27: the last would be 47 wide, so 100 with the screen's shape.
    const Size expected[] = {{1280, 720}, {426, 240}, {142, 80}, {100, 56}};
    for (int step = 0; step < 4; ++step) {
        const PostEffect& across = passes[static_cast<std::size_t>(2 * step)];
        const PostEffect& back = passes[static_cast<std::size_t>(2 * step + 1)];
        EXPECT_EQ(across.name, "FastBlurDown");
        EXPECT_EQ(across.targetWidth, expected[step].width) << step;
        EXPECT_EQ(across.targetHeight, expected[step].height) << step;
        EXPECT_EQ(back.name, "FastBlurUp");
        // Width 0 means full size, so each step returns to the full picture before the next one
        // shrinks it again.
        EXPECT_EQ(back.targetWidth, 0);
    }
}

TEST_F(ScreenEffectsTest, TheBoothCameraSwitchesEffectsByNameAndFindsThemByTheirExactKind) {
    PostProcessingController* controller = BoothCamera();
    ASSERT_NE(controller, nullptr);
    auto* blink = controller->GetFirstEffect<BlinkEyeEffect>();
    auto* blur = controller->GetFirstEffect<FastBlurEffect>();
    auto* sway = controller->GetFirstEffect<ComplexDizzinessEffect>();
    ASSERT_TRUE(blink && blur && sway);
    // The lookup compares exact classes. Asking for a related effect class gives null and not the
    // blink or sway that the camera does hold, so callers must name the listed class itself.
    EXPECT_EQ(controller->GetFirstEffect<BlinkEyePostProcessingEffect>(), nullptr);
    EXPECT_EQ(controller->GetFirstEffect<DizzinessEffect>(), nullptr);
    EXPECT_EQ(controller->GetEffectByName("FastBlur"), blur);

    std::vector<PostEffect> passes;
    controller->CollectPostEffects(passes);
    EXPECT_TRUE(passes.empty());
    controller->Activate("ComplexDizziness");
    controller->Activate("BlinkEye");
    passes.clear();
    controller->CollectPostEffects(passes);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].name, "BlinkEye");  // the list's order, not the switching order
    EXPECT_EQ(passes[1].name, "ComplexDizziness");

    // An unknown name is logged and changes nothing else, so the sway stays on.
    controller->Deactivate("NoSuchEffect");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Shader name is invalid"));
    EXPECT_TRUE(sway->IsEnabled());
    // Switching off the camera's object also switches off the effects that were still on.
    controller->gameObject().SetActive(false);
    EXPECT_FALSE(sway->IsEnabled());
    EXPECT_FALSE(blink->IsEnabled());
}

TEST_F(ScreenEffectsTest, ABlinkLastsItsPeriodsAndASecondOneWhileItRunsIsIgnored) {
    auto* blink = Effect<BlinkEyeEffect>("BlinkEyeEffect");
    // Messages from loading are dropped, so the count below covers only the two calls to Blink.
    log.Clear();
    blink->Blink(2);
    blink->Blink(2);
    EXPECT_TRUE(blink->IsEnabled());
    EXPECT_EQ(blink->Materials()[0]->GetInt("_BlinkFlag"), 1);
    // One blink is a full sine period, 2 * pi / speed. With the material's speed of 15, two blinks
    // take 4 * pi / 15 s, and the checks fall 0.05 s before and after that end.
    const float seconds = 2 * 2 * std::numbers::pi_v<float> / 15;  // about 0.84 s
    engine.RunGameSeconds(seconds - 0.05);
    EXPECT_TRUE(blink->IsEnabled());
    engine.RunGameSeconds(0.1);
    EXPECT_FALSE(blink->IsEnabled());
    EXPECT_EQ(blink->Materials()[0]->GetInt("_BlinkFlag"), 0);
    int activated = 0;
    // The whole text is compared because "deactivated" also contains "activated" and a search
    // within the text would count it. The ignored second call logs no message of its own, so the
    // count stays at one.
    for (const LogLine& line : log.Lines()) activated += line.Text == "activated";
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "deactivated"));
}

TEST_F(ScreenEffectsTest, ABlurRampRaisesTheStepsTowardsItsTopAndReportsOnceWithinItsTime) {
    auto* blur = Effect<FastBlurEffect>("FastBlurEffect");
    int finished = 0;
    blur->Blur(2, 6, [&] { ++finished; });
    EXPECT_TRUE(blur->IsEnabled());
    std::vector<int> seen;
    // The frame limit ends the loop if the ramp never reports, and the assertion after it then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 60 * 4 && !finished; ++frame) {
        engine.RunFrames(1);
        // A value is stored only when it changes, so the list shows the ramp's steps and not one
        // entry per frame.
        if (seen.empty() || seen.back() != blur->Iteration()) seen.push_back(blur->Iteration());
    }
    ASSERT_EQ(finished, 1);
    EXPECT_GE(Time::GameTime(), 1.3);
    EXPECT_EQ(seen.front(), 2);
    EXPECT_EQ(seen.back(), 5);  // the top itself is never set
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The end of the ramp does not switch the blur off; that is left to whoever started it.
    EXPECT_TRUE(blur->IsEnabled());
    engine.RunGameSeconds(4);
    EXPECT_EQ(finished, 1);

    // A new ramp replaces one still running: only the new one reports.
    int first = 0, second = 0;
    blur->Blur(0, 3, [&] { ++first; });
    engine.RunFrames(5);
    // This call comes while the first ramp is still running, so the first callback must stay
    // silent even after both ramps would have ended.
    blur->Blur(0, 3, [&] { ++second; });
    engine.RunGameSeconds(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

class ConfusionTest : public ScreenEffectsTest {
protected:
    void SetUp() override {
        controller = BoothCamera();
        // GoogleTest skips the test body after a fatal failure in SetUp, so the pointers below are
        // not used when there is no controller.
        ASSERT_NE(controller, nullptr);
        auto roots = BuildRoots(R"([{"Name": "Confused", "Components": [
            {"$type": "ConfusingNewsEffect", "_delayTime": 1}]}])");
        confusion = roots[0]->GetComponent<ConfusingNewsEffect>();
        // These are the camera's own effects, the ones the sequence switches, so reading them
        // shows how far it has come.
        blink = controller->GetFirstEffect<BlinkEyeEffect>();
        blur = controller->GetFirstEffect<FastBlurEffect>();
        sway = controller->GetFirstEffect<ComplexDizzinessEffect>();
    }
    PostProcessingController* controller = nullptr;
    ConfusingNewsEffect* confusion = nullptr;
    BlinkEyeEffect* blink = nullptr;
    FastBlurEffect* blur = nullptr;
    ComplexDizzinessEffect* sway = nullptr;
};

TEST_F(ConfusionTest, AfterTheDelayTheEyesCloseAndOpenOnABlurredSwayingPictureThatStays) {
    confusion->Activate();
    // The sequence counts as enabled from the call itself, although nothing shows on screen until
    // the one-second delay is over.
    EXPECT_TRUE(confusion->IsEnabled());
    engine.RunGameSeconds(0.95);
    EXPECT_FALSE(blink->IsEnabled());
    engine.RunGameSeconds(0.15);  // 1.1 s: the eyes are closing
    EXPECT_TRUE(blink->IsEnabled());
    EXPECT_FALSE(blur->IsEnabled());
    engine.RunGameSeconds(0.25);  // 1.35 s: shut, blur and sway behind them
    EXPECT_TRUE(blink->IsEnabled());
    EXPECT_TRUE(blur->IsEnabled());
    EXPECT_TRUE(sway->IsEnabled());
    engine.RunGameSeconds(0.25);  // 1.6 s: open again
    EXPECT_FALSE(blink->IsEnabled());
    // Blur and sway have no end of their own. They stay until the sequence is deactivated, which
    // switches both off together.
    engine.RunGameSeconds(10);
    EXPECT_TRUE(blur->IsEnabled());
    EXPECT_TRUE(sway->IsEnabled());

    confusion->Deactivate();
    EXPECT_FALSE(confusion->IsEnabled());
    EXPECT_FALSE(blur->IsEnabled());
    EXPECT_FALSE(sway->IsEnabled());
}

TEST_F(ConfusionTest, SwitchedOffDuringItsDelayNothingComesOnAndASecondActivateStartsTheDelayAgain) {
    confusion->Activate();
    engine.RunGameSeconds(0.5);
    confusion->Deactivate();
    // The delay would have ended 0.5 s into this wait, so a sequence that was not really cancelled
    // would show up here.
    engine.RunGameSeconds(3);
    EXPECT_FALSE(blink->IsEnabled());
    EXPECT_FALSE(blur->IsEnabled());

    confusion->Activate();
    engine.RunGameSeconds(0.8);
    confusion->Activate();  // the delay starts again
    // Now 1.6 s have passed since the first call, whose delay would have ended at 1 s. The
    // restarted delay ends at 1.8 s, so the eyes must still be open.
    engine.RunGameSeconds(0.8);
    EXPECT_FALSE(blink->IsEnabled());
    int blinksSeen = 0;
    bool was = false;
    for (int frame = 0; frame < 180; ++frame) {
        engine.RunFrames(1);
        // A blink lasts many frames, so only the change from off to on is counted. Two sequences
        // running side by side could show as a second blink.
        if (blink->IsEnabled() && !was) ++blinksSeen;
        was = blink->IsEnabled();
    }
    EXPECT_EQ(blinksSeen, 1);
}

TEST_F(ScreenEffectsTest, TheEffectTestSceneBlursThenBlinksAndRampsAgain) {
    engine.Scenes().LoadSceneAsync("EffectTest");
    // The scene loads asynchronously, so frames have to run before its camera can be looked up.
    engine.RunFrames(3);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* controller = camera->GetComponent<PostProcessingController>();
    ASSERT_NE(controller, nullptr);
    // This scene's camera holds different effect classes from the booth's, and the lookup by exact
    // class has to name these.
    auto* blur = controller->GetFirstEffect<FastBlurPostProcessingEffect>();
    auto* blink = controller->GetFirstEffect<BlinkEyePostProcessingEffect>();
    ASSERT_TRUE(blur && blink);
    EXPECT_TRUE(blur->IsEnabled());
    // Clearing here limits the message and error checks to the twelve seconds played next.
    log.Clear();
    engine.RunGameSeconds(12);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "activated"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "deactivated"));
    EXPECT_GE(blur->Iteration(), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

class HighlightTest : public ScreenEffectsTest {
protected:
    // A picture with the shine, made inactive so its fields are set before it wakes.
    HighlightShader* Picture(bool autoRun, float speed, float delay) {
        GameObject* go = GameObject::Create("Picture");
        go->SetActive(false);
        image = go->AddComponent<Image>();
        auto* shine = go->AddComponent<HighlightShader>();
        material = engine.Assets().Load<Material>("data/shell/effects/MenuShine");
        EXPECT_NE(material, nullptr);
        // The test keeps its own pointer to this material, so it can read the flag, speed and
        // start time that the shine writes into it.
        shine->_material.Reset(material);
        shine->_autoRun = autoRun;
        shine->_speed = speed;
        shine->_delay = delay;
        return shine;
    }
    // Game time is narrowed to float to match the start time read back from the material.
    float Now() const { return static_cast<float>(Time::GameTime()); }
    Image* image = nullptr;
    Material* material = nullptr;
};

TEST_F(HighlightTest, EachShineLastsOneOverItsSpeedThenRestsItsDelayOverTheFixedStep) {
    HighlightShader* shine = Picture(true, 2, 0.5f);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader(), "Shine");
    shine->gameObject().SetActive(true);  // runs by itself
    // No frame runs between the activation and this reading, so it is the time at which the first
    // shine started.
    const float t0 = Now();
    EXPECT_TRUE(shine->IsEnabled());
    EXPECT_EQ(image->material(), material);
    EXPECT_FLOAT_EQ(material->GetFloat("_Speed"), 2);
    struct Step {
        double after;  // seconds since the start
        int active;
        float startedAt;
    };
    double ran = 0;
    // At speed 2 a shine lasts 0.5 s, and the rest lasts another 0.5 s, so phases begin at 0, 0.5,
    // 1 and 1.5 s. Each sample lies 0.1 s into a phase. The start time is written when a rest
    // begins too, and the tolerance covers a change that lands on the next frame.
    for (const Step& step : {Step{0.1, 1, 0}, Step{0.6, 0, 0.5f}, Step{1.1, 1, 1}, Step{1.6, 0, 1.5f}}) {
        engine.RunGameSeconds(step.after - ran);
        ran = step.after;
        SCOPED_TRACE(step.after);
        EXPECT_EQ(material->GetInt("_ActiveFlag"), step.active);
        EXPECT_NEAR(material->GetFloat("_StartTime"), t0 + step.startedAt, 0.02f);
    }
    // Switched off: the loop stops at once and the picture keeps the material.
    shine->Deactivate();
    EXPECT_FALSE(shine->IsShining());
    // The loop was stopped at 1.6 s, during a rest, and its next shine was due at 2 s. Waiting two
    // seconds more shows that it does not come.
    engine.RunGameSeconds(2);
    EXPECT_EQ(material->GetInt("_ActiveFlag"), 0);
    EXPECT_EQ(image->material(), material);
}

TEST_F(HighlightTest, WithoutAutoRunOnlyActivateOnAnActiveObjectStartsTheShine) {
    HighlightShader* shine = Picture(false, 1, 1);
    shine->Activate();  // the object is not active: nothing
    EXPECT_FALSE(shine->IsEnabled());
    shine->gameObject().SetActive(true);
    // The call made while the object was inactive is not remembered, so waking the object does not
    // start the shine.
    EXPECT_FALSE(shine->IsShining());
    EXPECT_EQ(image->material(), nullptr);
    engine.RunGameSeconds(1.5);
    EXPECT_EQ(image->material(), nullptr);
    shine->Activate();
    EXPECT_TRUE(shine->IsShining());
    EXPECT_EQ(image->material(), material);
    EXPECT_EQ(material->GetInt("_ActiveFlag"), 1);
}

TEST_F(HighlightTest, ClearedWithoutDeactivateTheShineAndPauseFinishThenThePictureIsPlain) {
    HighlightShader* shine = Picture(true, 1, 1);
    shine->gameObject().SetActive(true);
    engine.RunGameSeconds(0.5);
    // Clearing the flag, unlike Deactivate, lets the running cycle finish. With speed 1 and delay
    // 1 the shine ends at 1 s and the pause at 2 s, so the checks at 1.5 s and 2.2 s fall inside
    // the pause and after it.
    shine->SetIsEnabled(false);
    engine.RunGameSeconds(1);  // the shine is over, the pause goes on
    EXPECT_EQ(material->GetInt("_ActiveFlag"), 0);
    EXPECT_EQ(image->material(), material);
    engine.RunGameSeconds(0.7);
    // Ending this way takes the material off the picture, whereas Deactivate leaves it on.
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_FALSE(shine->IsShining());
}

}  // namespace
}  // namespace vk::test
