// The entrant's look in the booth window: lifted so the top of his head stands where his height puts it
// (nearly transparent parts and marker sprites do not count), faded in over 0.65 s with the visit beginning
// in the first frame that starts past it, and faded out; the hand-over area ends at the same height for all.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

#include "booth/AppearanceEntrant.h"
#include "booth/BaseEntrantController.h"
#include "booth/HeightCalculator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"
#include "papers/Entrant.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Builds a small booth scene and a look template from JSON in memory, then drives the entrant's
// look through them and measures what is on screen. The fixture's constructor wires the entrant's
// controller to a GameEvent, and the listener here counts how often that event is raised, which is
// how the fade test sees the visit begin. The look is set up again by Initialize in each test, and
// its head height is passed in as a world y. Time passes only through engine.RunFrames, so the
// fade times are exact frame counts.
struct EnteredCount : IGameEventListener {
    void OnEventRaised() override { ++count; }
    int count = 0;
};

class AppearanceEntrantTest : public EngineTest {
protected:
    // The constructor goes from the data up: resource root first because the sprites are resolved
    // from it, then the look template, the booth tree, and last the controller and its event.
    AppearanceEntrantTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        // A look of a face (top at 4.6 units above the look's root, shown) and a faint hat and a marker above
        // it (neither counts toward the head top).
        const nlohmann::json look = {
            {"$prefab", "Look"},
            {"Root",
             {{"Name", "Look"},
              {"Children",
               {{{"Name", "face"},
                 {"Transform", {{"Position", {0, 2, 0}}}},
                 {"Components",
                  {{{"$type", "SpriteRenderer"},
                    {"_sprite", {{"$ref", "sprites/faces#head_heart_light"}}}}}}},
                {{"Name", "faint"},
                 {"Transform", {{"Position", {0, 6, 0}}}},
                 {"Components",
                  {{{"$type", "SpriteRenderer"},
                    {"_sprite", {{"$ref", "sprites/faces#head_heart_light"}}},
                    {"_color", {1, 1, 1, 0.1}}}}}},
                {{"Name", "marker"},
                 {"Transform", {{"Position", {0, 9, 0}}}},
                 {"Components",
                  {{{"$type", "SpriteRenderer"}, {"_sprite", {{"$ref", "sprites/faces#head_heart_light"}}}},
                   {{"$type", "HeightAdjuster"}}}}}}}}}};
        // The fixture owns the template and hands Initialize a bare pointer to it, so it has to
        // live as long as the looks made from it are in use.
        template_ = std::make_unique<Prefab>();
        template_->SetDocument(look, "memory");

        // Low at y 2 and High at y 6 stand for 150 and 200, so one unit of height is 0.08 units of
        // y. The "$obj" paths are read from the root of this tree, which is why the appearance is
        // "Entrant/Appearance" here.
        const nlohmann::json booth = {
            {"$prefab", "Booth"},
            {"Root",
             {{"Name", "Booth"},
              {"Components",
               {{{"$type", "HeightCalculator"},
                 {"_minRangeTransform", {{"$obj", "Low#Transform"}}},
                 {"_maxRangeTransform", {{"$obj", "High#Transform"}}},
                 {"_heightRange", {{"Min", 150}, {"Max", 200}}}}}},
              {"Children",
               {{{"Name", "Low"}, {"Transform", {{"Position", {0, 2, 0}}}}},
                {{"Name", "High"}, {"Transform", {{"Position", {0, 6, 0}}}}},
                {{"Name", "Entrant"},
                 {"Components",
                  {{{"$type", "EntrantController"}},
                   {{"$type", "AppearanceEntrant"},
                    {"_appearanceTransform", {{"$obj", "Entrant/Appearance#Transform"}}},
                    {"_getDocBoxCollider", {{"$obj", "Entrant/Appearance#BoxCollider2D"}}}}}},
                 {"Children",
                  {{{"Name", "Appearance"}, {"Components", {{{"$type", "BoxCollider2D"}}}}}}}}}}}}};
        std::vector<std::string> errors;
        GameObject* root = PrefabBuilder::BuildPrefab(booth, "memory", nullptr, &errors);
        // A reference or component that does not build is reported here by its message. It is an
        // EXPECT because the fatal ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        heights = root->GetComponent<HeightCalculator>();
        entrantObj = &root->transform().Find("Entrant")->gameObject();
        look_ = entrantObj->GetComponent<AppearanceEntrant>();
        controller = entrantObj->GetComponent<EntrantController>();
        controller->Initialize(std::make_shared<Entrant>(), &entered, nullptr, nullptr);
        entered.AddListener(&enteredCount);
    }
    // The listener was registered by address, and members are destroyed after this body runs, so
    // it is taken off the event while both still exist.
    ~AppearanceEntrantTest() override { entered.RemoveListener(&enteredCount); }

    // Measures the part named "face" alone, since the faint part and the marker reach higher.
    // Without a face the result stays at -1e9, which no expected height comes near.
    float HeadTop() const {
        float top = -1e9f;
        for (const auto& r : look_->FadedRenderers())
            if (r->gameObject().name() == "face") top = std::max(top, r->bounds().max().y);
        return top;
    }

    std::unique_ptr<Prefab> template_;
    HeightCalculator* heights = nullptr;
    GameObject* entrantObj = nullptr;
    AppearanceEntrant* look_ = nullptr;
    EntrantController* controller = nullptr;
    GameEvent entered;
    EnteredCount enteredCount;
};

TEST_F(AppearanceEntrantTest, HisHeadTopStandsWhereHisHeightPutsIt) {
    EXPECT_FLOAT_EQ(heights->Calculate(150), 2);
    EXPECT_FLOAT_EQ(heights->Calculate(200), 6);
    // 210 lies past the range: 2 + (210 - 150) / 50 * 4 = 6.8.
    EXPECT_FLOAT_EQ(heights->Calculate(210), 6.8f);  // not clamped
    for (const float height : {150.0f, 175.0f, 199.0f}) {
        auto e = std::make_shared<Entrant>();
        e->Height = static_cast<int>(height);
        // The same component is initialized three times, so a lift left over from the previous
        // height would show up as a wrong head top. For 175 the target is 2 + 25 / 50 * 4 = 4.
        look_->Initialize(e, MainStoryName::Casual, template_.get(), heights->Calculate(height), false,
                          nullptr);
        EXPECT_NEAR(HeadTop(), heights->Calculate(height), 1e-4f) << height;
        // The marker takes part in nothing; the faint part fades but does not lift the head.
        EXPECT_EQ(look_->FadedRenderers().size(), 2u);
    }
}

TEST_F(AppearanceEntrantTest, TheLookFadesInOverItsTimeThenTheVisitBeginsAndItFadesOut) {
    look_->Initialize(std::make_shared<Entrant>(), MainStoryName::Casual, template_.get(), 4, false, nullptr);
    look_->SetAppearanceColorAlpha(0);
    look_->ShowAppearane();
    engine.RunFrames(20);
    // 20 frames of 1/60 s are about 0.33 s of 0.65 s, so the alpha is near one half; the wide
    // bounds leave the shape of the curve free.
    const float halfway = look_->FadedRenderers().front()->color().a;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    engine.RunFrames(19);  // 39 frames: 0.65 s has just been reached, not yet started past
    EXPECT_EQ(enteredCount.count, 0);
    engine.RunFrames(1);
    EXPECT_EQ(enteredCount.count, 1);
    // This includes the faint part, whose template alpha is 0.1: the fade drives all the faded
    // renderers to the same alpha.
    for (const auto& r : look_->FadedRenderers()) EXPECT_FLOAT_EQ(r->color().a, 1);
    look_->HideAppearane();
    engine.RunFrames(41);
    for (const auto& r : look_->FadedRenderers()) EXPECT_FLOAT_EQ(r->color().a, 0);
    // The count is still 1, so fading out does not raise the event again.
    EXPECT_EQ(enteredCount.count, 1);
}

TEST_F(AppearanceEntrantTest, TheHandOverAreaEndsBetweenTheSameHeightsForEveryone) {
    // The heads run from low to far above the area's end; at 12 the top of the area must lie below
    // the head, so it cannot simply follow the look.
    for (const float head : {2.0f, 4.0f, 12.0f}) {
        look_->Initialize(std::make_shared<Entrant>(), MainStoryName::Casual, template_.get(), head, false,
                          nullptr);
        engine.RunFrames(5);
        const float top =
            look_->GetAppearanceTransform()->gameObject().GetComponent<BoxCollider2D>()->bounds().max().y;
        EXPECT_LT(top, 9.7f) << head;
        EXPECT_GE(top, 9.2f) << head;
    }
}

}  // namespace
}  // namespace vk::test
