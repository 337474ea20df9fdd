#pragma once
// The base of the development tools that draw immediate-mode controls: the gui they draw on and the skin they
// draw with, both set in the scene. Gui() is the gui with the tool's skin, or null (logged once) when the
// scene gave none.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/DebugGui.h"

namespace vk {

class GuiTestTool : public Component {
    VK_REFLECTABLE;

protected:
    DebugGui* Gui();

    Ref<DebugGui> _gui;
    Ref<GuiSkin> _skin;

private:
    bool _warned = false;
};

}  // namespace vk
