// The outside view inside the booth section as the game scene builds it: the day opens behind the cover with
// the desk locked, then the panel rises, the desk can be dragged, and the player opens and closes the panel
// by tapping its arrows.

#include <gtest/gtest.h>

#include "desk/DragManager.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "story/OutsideLocationWindow.h"
#include "support/OutsideFixture.h"

namespace vk::test {
namespace {

class OutsideSceneTest : public OutsideTest {
protected:
    void Tap(const GameObject& target) {
        Camera* camera = Camera::main();
        const Vector3 screen = camera->WorldToScreenPoint(target.transform().position());
        script.ClickAt(Time::FrameCount() + 1, {screen.x, screen.y});
        engine.RunFrames(3);
    }
    ScriptedInput script;
    InputSystem input{engine, script};
};

TEST_F(OutsideSceneTest, TheDayOpensBehindTheCoverAndThePlayerTapsThePanelOpenAndShut) {
    holder->FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::Casual);
    DayNumber()->Value = 1;  // a day without a reading tutorial, which keeps the desk locked
    Prefab* section = engine.Assets().Load<Prefab>("prefabs/sections/MainSection");
    ASSERT_NE(section, nullptr);
    GameObject* booth = section->Instantiate();
    engine.RunFrames(2);
    auto* drag = DragManager::GetInstance();
    auto* panel = booth->GetComponentInChildren<OutsideLocationWindow>();
    ASSERT_TRUE(drag && panel);
    EXPECT_FALSE(drag->DragActivation());
    RunUntil([&] { return panel->DayOpeningDone(); });
    EXPECT_TRUE(drag->DragActivation());
    engine.RunFrames(40);  // the panel has risen

    GameObject* open = &booth->transform().Find("OutsideView/Panel/ArrowOpen")->gameObject();
    ASSERT_TRUE(open->activeSelf());
    Tap(*open);
    EXPECT_TRUE(panel->IsOpen());
    engine.RunFrames(40);
    GameObject* close = &booth->transform().Find("OutsideView/Panel/ArrowClose")->gameObject();
    ASSERT_TRUE(close->activeSelf());
    Tap(*close);
    EXPECT_FALSE(panel->IsOpen());
}

}  // namespace
}  // namespace vk::test
