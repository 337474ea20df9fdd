/*
 * Hands each tool its gui, dressed in that tool's skin.
 */
#include "shell/testtools/GuiTestTool.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(GuiTestTool, Component, _gui, _skin);

DebugGui* GuiTestTool::Gui() {
    DebugGui* gui = _gui.Get();
    if (!gui) {
        if (!_warned) Log::Error("The tool on '{}' has no gui to draw on", gameObject().name());
        _warned = true;
        return nullptr;
    }
    // Set on every call, so tools that share one gui each draw with their own skin.
    gui->SetSkin(_skin.Get());
    return gui;
}

}  // namespace vk
