// What the canvases hand a renderer: labels carry their text, their size on screen and their alignment;
// every item knows the canvas scale; the frame's list is built once per frame whoever asks first.

#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UIText.h"

namespace vk::test {
namespace {

class UIDrawItemTest : public UITest {};

TEST_F(UIDrawItemTest, ALabelItemCarriesItsTextScreenSizeAndAlignment) {
    canvasObject->AddComponent<CanvasScaler>()->scaleFactor = 1.5f;
    auto* label = Child("Label", *canvasObject, {10, 10, 200, 40}).gameObject().AddComponent<UIText>();
    label->text = "Next!";
    label->fontSize = 20;
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        Vector2 expected;
    };
    const Case cases[] = {{HorizontalAlignment::Left, VerticalAlignment::Top, {0, 1}},
                          {HorizontalAlignment::Center, VerticalAlignment::Middle, {0.5f, 0.5f}},
                          {HorizontalAlignment::Right, VerticalAlignment::Bottom, {1, 0}},
                          {HorizontalAlignment::Justified, VerticalAlignment::Baseline, {0, 0.5f}}};
    for (const Case& c : cases) {
        label->horizontalAlignment = c.h;
        label->verticalAlignment = c.v;
        CanvasDrawList list;
        Canvas::BuildDrawList(list);
        ASSERT_EQ(list.items.size(), 1u);
        const UIDrawItem& it = list.items[0];
        EXPECT_EQ(it.kind, UIDrawItem::Kind::Text);
        EXPECT_EQ(it.text, "Next!");
        EXPECT_FLOAT_EQ(it.pixelScale, 1.5f);
        EXPECT_FLOAT_EQ(it.fontSize, 30);
        EXPECT_EQ(it.textAlignment, c.expected);
    }
}

TEST_F(UIDrawItemTest, TheFrameListIsBuiltOncePerFrame) {
    Image& panel = Panel("Panel", *canvasObject, {0, 0, 10, 10});
    engine.RunFrames(1);
    const CanvasDrawList& first = Canvas::BuildFrameDrawList();
    ASSERT_EQ(first.items.size(), 1u);
    // A change later in the frame shows from the next frame on, so every reader of one frame sees one list.
    panel.color = Color::Black();
    EXPECT_EQ(Canvas::BuildFrameDrawList().items[0].color, Color::White());
    engine.RunFrames(1);
    EXPECT_EQ(Canvas::frameDrawList().items[0].color, Color::Black());
}

// Widens a row's spacing late in the frame, after the input pass has laid the canvas out.
class LateSpacer : public Component {
public:
    HorizontalLayoutGroup* group = nullptr;
    float spacing = 0;

protected:
    void LateUpdate() override { group->spacing = spacing; }
};

TEST_F(UIDrawItemTest, ARunThatDrawsNothingBuildsNoListsAndStillLaysTheCanvasesOutAfterTheUpdates) {
    RenderSystem render(engine);
    RectTransform& row = Child("Row", *canvasObject, {0, 0, 300, 50});
    auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childForceExpandWidth = false;
    Image& first = Panel("First", row.gameObject(), {0, 0, 50, 50});
    Image& second = Panel("Second", row.gameObject(), {0, 0, 50, 50});
    auto* spacer = row.gameObject().AddComponent<LateSpacer>();
    spacer->group = group;

    struct Case {
        bool builds;
        float spacing;
    } cases[] = {{false, 10}, {false, 25}, {true, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        render.SetBuildsWithoutBackend(c.builds);
        spacer->spacing = c.spacing;
        engine.RunFrames(1);
        EXPECT_EQ(render.drawList().items.empty(), !c.builds);
        EXPECT_EQ(Canvas::frameDrawList().items.empty(), !c.builds);
        EXPECT_NEAR(second.rectTransform().worldRect().x - first.rectTransform().worldRect().x,
                    50 + c.spacing, 1e-3f);
    }
}

}  // namespace
}  // namespace vk::test
