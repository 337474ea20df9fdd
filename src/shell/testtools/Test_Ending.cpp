/*
 * Turns a button press into one event: Update() picks the ending and RaiseEnding() sends it on the
 * channel with this object as sender.
 */
#include "shell/testtools/Test_Ending.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/testtools/ResizeGUI.h"

namespace vk {

VK_TYPE(Test_Ending, GuiTestTool, _storyEndedEvent);

void Test_Ending::Update() {
    DebugGui* gui = Gui();
    if (!gui) return;
    if (gui->Button(ResizeGUI("lt", 40, 40, 600, 120), NoMoneyLabel)) RaiseEnding(GameEndingType::NoMoney);
    if (gui->Button(ResizeGUI("lt", 40, 200, 600, 120), FamilyDeadLabel))
        RaiseEnding(GameEndingType::AllFamilyMembersDied);
}

// Public, so an ending can also be raised without the buttons; an unset channel is logged and
// nothing is raised.
void Test_Ending::RaiseEnding(GameEndingType ending) {
    StoryEndedEvent* channel = _storyEndedEvent.Get();
    if (!channel) {
        Log::Error("Test_Ending on '{}' has no story-ended channel", gameObject().name());
        return;
    }
    StoryEndedEventData data;
    data.GameEndingType = ending;
    channel->Raise(&gameObject(), data);
}

}  // namespace vk
