// The immediate-mode gui of the development tools: a button answers in the frame its click lands, the click
// goes through the event system (a box asked for later covers it, a label lets it through), and controls not
// asked for any more leave the screen while their places serve the next ones.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/UITestScene.h"

namespace vk::test {
namespace {

// Asks the gui for its controls every frame, as a tool does.
class Tool : public Component {
public:
    std::function<void(DebugGui&)> draw;
    DebugGui* gui = nullptr;

protected:
    void Update() override {
        if (draw && gui) draw(*gui);
    }
};

class DebugGuiTest : public UITest {
protected:
    DebugGuiTest() {
        GameObject* go = GameObject::Create("Gui");
        EnsureRectTransform(*go);
        gui = go->AddComponent<DebugGui>();
        tool = GameObject::Create("Tool")->AddComponent<Tool>();
        tool->gui = gui;
    }
    // A click at a point given from the top-left corner, as the gui's rectangles are.
    void ClickAt(Vector2 fromTopLeft) {
        script.ClickAt(Time::FrameCount() + 1, {fromTopLeft.x, screen.y - fromTopLeft.y});
        engine.RunFrames(3);
    }
    std::vector<std::string> DrawnTexts() {
        CanvasDrawList list;
        Canvas::BuildDrawList(list);
        std::vector<std::string> texts;
        for (const UIDrawItem& item : list.items)
            if (item.kind == UIDrawItem::Kind::Text && item.color.a > 0) texts.push_back(item.text);
        return texts;
    }

    DebugGui* gui = nullptr;
    Tool* tool = nullptr;
};

TEST_F(DebugGuiTest, AButtonAnswersOnceInTheFrameItsClickLands) {
    int clicks = 0;
    tool->draw = [&](DebugGui& g) {
        if (g.Button({100, 50, 200, 80}, "Next")) ++clicks;
    };
    engine.RunFrames(2);
    ClickAt({400, 90});  // beside the button
    EXPECT_EQ(clicks, 0);
    ClickAt({200, 90});
    EXPECT_EQ(clicks, 1);
    engine.RunFrames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DebugGuiTest, ABoxAskedForLaterCoversAButtonAndALabelLetsTheClickThrough) {
    int clicks = 0;
    bool covered = true;
    tool->draw = [&](DebugGui& g) {
        if (g.Button({100, 50, 200, 80}, "Add")) ++clicks;
        if (covered)
            g.Box({50, 20, 400, 200}, "Panel");
        else
            g.Label({100, 50, 200, 80}, "over the button");
    };
    engine.RunFrames(2);
    ClickAt({200, 90});
    EXPECT_EQ(clicks, 0);
    covered = false;
    engine.RunFrames(2);
    ClickAt({200, 90});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DebugGuiTest, ControlsNotAskedForLeaveTheScreenAndTheirPlacesServeTheNextOnes) {
    int asked = 3;
    int secondClicks = 0;
    tool->draw = [&](DebugGui& g) {
        for (int i = 0; i < asked; ++i)
            if (g.Button({100, 50 + 100.0f * static_cast<float>(i), 200, 80}, "Item " + std::to_string(i)) &&
                i == 1)
                ++secondClicks;
    };
    engine.RunFrames(2);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2"}));
    asked = 1;
    engine.RunFrames(2);
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"Item 0"});
    ClickAt({200, 190});  // where the second button was: nothing there now
    EXPECT_EQ(secondClicks, 0);
    asked = 2;
    engine.RunFrames(2);
    ClickAt({200, 190});
    EXPECT_EQ(secondClicks, 1);
}

}  // namespace
}  // namespace vk::test
