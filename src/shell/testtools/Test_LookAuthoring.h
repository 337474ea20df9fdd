#pragma once
// Development scene buttons for the look designers: the sea-border crew template's six previews (a random
// face and body of a kind, or a body alone) on the template placed in the scene, and the head-order tool
// on the look the browser shows.

#include "booth/ApearanceGenerator.h"
#include "booth/BodyGenerator.h"
#include "booth/ChangeTheOrderOfEntrantSprites.h"
#include "engine/reflect/Reflectable.h"
#include "shell/testtools/GuiTestTool.h"

namespace vk {

class Test_LookAuthoring : public GuiTestTool {
    VK_REFLECTABLE;

public:
    static constexpr const char* HeadOrderLabel = "Head order";

protected:
    void Update() override;

private:
    Ref<ApearanceGenerator> _crewGenerator;
    Ref<ChangeTheOrderOfEntrantSprites> _headOrder;
};

}  // namespace vk
