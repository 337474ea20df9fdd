/*
 * Runs a frame-rate overlay: OnEnable resets the counter and the buttons through the shared
 * opening step, and Update feeds the counter each frame.
 */
#include "shell/TestModeRoom2UI.h"

#include <string>

#include "core/GameConfig.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "shell/TestOverlay.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(TestModeRoom2UI, Component, _fpsText, _showButton, _hideButton, _panel);

void TestModeRoom2UI::OnEnable() {
    shell::OpenTestOverlay(gameObject(), _counter, _showButton, _hideButton, _panel);
}

void TestModeRoom2UI::Update() {
    // The text is rewritten only when Step returns true, with the fraction of the rate cut off.
    if (_counter.Step(Time::DeltaTime(), Time::TimeScale()))
        shell::SetLabel(_fpsText.Get(),
                        std::string(FPSString) + std::to_string(static_cast<int>(_counter.fps)));
}

}  // namespace vk
