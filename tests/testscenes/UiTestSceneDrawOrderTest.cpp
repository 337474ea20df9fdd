// The interactive test scene as the window draws it: the world stamp first, then the canvas widgets back to
// front, each where the scripted pointer of the window test presses it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RenderFixture.h"
#include "testscenes/UiTestScene.h"

namespace vk::test {
namespace {

using UiTestSceneDrawing = RenderTest;

TEST_F(UiTestSceneDrawing, TheWorldStampComesFirstThenTheWidgetsBackToFront) {
    UiTestScene scene = BuildUiTestScene();
    const RecordingRenderer& rec = Frame();
    EXPECT_EQ(rec.DrawOrder(),
              (std::vector<std::string>{"Stamp", "Panel", "Title", "Button", "ButtonText", "ClickLabel",
                                        "Slider", "SliderFill", "SliderHandle", "SliderLabel", "Toggle",
                                        "ToggleCheck", "ToggleLabel", "Field", "FieldPlaceholder"}));
    EXPECT_FALSE(rec.Find("Stamp")->overlay);
    EXPECT_EQ(rec.Find("Button")->color, scene.buttonColor);
    EXPECT_TRUE(rec.Find("Button")->bounds.Contains({scene.buttonPoint.x, scene.buttonPoint.y, 0}));
    const DrawRecord* placeholder = rec.Find("FieldPlaceholder");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->kind, DrawItemKind::TextRun);
    EXPECT_TRUE(placeholder->clipped);  // inside the field's text area
}

}  // namespace
}  // namespace vk::test
