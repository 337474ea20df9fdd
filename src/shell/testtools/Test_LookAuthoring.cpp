/*
 * Draws a column of buttons at the right edge, each calling one generator or the head-order tool.
 * Buttons whose object is unset are left out.
 */
#include "shell/testtools/Test_LookAuthoring.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/testtools/ResizeGUI.h"

namespace vk {

VK_TYPE(Test_LookAuthoring, GuiTestTool, _crewGenerator, _headOrder);

void Test_LookAuthoring::Update() {
    DebugGui* gui = Gui();
    if (!gui) return;
    float y = 40;
    // y moves down by 130 for each button drawn, pressed or not, so the column has no holes: "Head
    // order" stands at 40 without a crew, at 560 with a crew but no body, and at 820 with both.
    const auto button = [&](const char* label) {
        const bool pressed = gui->Button(ResizeGUI("rt", 40, y, 760, 110), label);
        y += 130;
        return pressed;
    };
    if (ApearanceGenerator* crew = _crewGenerator.Get()) {
        if (button("Crew: middle-aged white man")) crew->GenerateRandomMiddleAgedWhiteMaleApearance();
        if (button("Crew: man")) crew->GenerateRandomMaleApearance();
        if (button("Crew: black man")) crew->GenerateRandomBlackMaleApearance();
        if (button("Crew: woman")) crew->GenerateRandomFemaleApearance();
        if (BodyGenerator* body = crew->Body()) {
            if (button("Crew: male body")) body->GenerateRandomMaleBody();
            if (button("Crew: female body")) body->GenerateRandomFemaleBody();
        }
    }
    if (ChangeTheOrderOfEntrantSprites* order = _headOrder.Get())
        if (button(HeadOrderLabel)) order->Change();
}

}  // namespace vk
