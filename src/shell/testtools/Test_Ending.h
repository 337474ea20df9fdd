#pragma once
// Development scene tool: two buttons that end the story at once, for want of money or with the whole family
// dead, on the story-ended channel (its listeners open the ending).

#include "booth/BoothEventChannels.h"
#include "engine/reflect/Reflectable.h"
#include "shell/testtools/GuiTestTool.h"

namespace vk {

class Test_Ending : public GuiTestTool {
    VK_REFLECTABLE;

public:
    static constexpr const char* NoMoneyLabel = "end with no money";
    static constexpr const char* FamilyDeadLabel = "end with family dead";

    void RaiseEnding(GameEndingType ending);

protected:
    void Update() override;

private:
    Ref<StoryEndedEvent> _storyEndedEvent;
};

}  // namespace vk
