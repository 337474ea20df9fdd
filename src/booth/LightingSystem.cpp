/*
 * Switches the lamps and the main camera's color grading in opposition: lamps on disables the
 * effect, lamps off enables it. TurnOn, TurnOff and Blink stop a running blink routine before they
 * change the lamps, so two routines do not compete for them. Enabling the component leaves the
 * lights on.
 */
#include "booth/LightingSystem.h"

#include "booth/ColorGradingEffect.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace vk {

VK_ENUM(LightingSystemState, None, On, Off, Blink);
VK_TYPE(LightingSystem, Component, _lightObjs);
VK_METHODS(LightingSystem, TurnOn, TurnOff, Blink);

void LightingSystem::OnEnable() {
    _camera = Camera::main();
    // The effect is added only when the camera lacks one; TurnOn below then disables it, since the
    // lamps start lit.
    if (Camera* camera = _camera.Get(); camera && !camera->gameObject().GetComponent<ColorGradingEffect>())
        camera->gameObject().AddComponent<ColorGradingEffect>();
    if (!_camera) Log::Warning("The booth's lighting finds no main camera; only the lamps switch");
    TurnOn();
}

ColorGradingEffect* LightingSystem::ColorGrading() const {
    Camera* camera = _camera.Get();
    return camera ? camera->gameObject().GetComponent<ColorGradingEffect>() : nullptr;
}

void LightingSystem::TurnOn() {
    _lightingSystemState = ::vk::LightingSystemState::On;
    StopBlinking();
    LightsOn();
}

void LightingSystem::TurnOff() {
    _lightingSystemState = ::vk::LightingSystemState::Off;
    StopBlinking();
    LightsOff();
}

void LightingSystem::Blink() {
    StopBlinking();
    _blink = StartRoutine(BlinkRoutine());
}

// A blink can be stopped in its dark phase and leaves the lamps as they are, so each caller sets
// them afterwards.
void LightingSystem::StopBlinking() {
    if (_blink.IsRunning()) StopRoutine(_blink);
    _blink = {};
}

void LightingSystem::LightsOn() {
    for (const Ref<GameObject>& light : _lightObjs)
        if (GameObject* go = light.Get()) go->SetActive(true);
    if (ColorGradingEffect* grading = ColorGrading()) grading->SetEnabled(false);
}

void LightingSystem::LightsOff() {
    for (const Ref<GameObject>& light : _lightObjs)
        if (GameObject* go = light.Get()) go->SetActive(false);
    if (ColorGradingEffect* grading = ColorGrading()) grading->SetEnabled(true);
}

Routine LightingSystem::BlinkRoutine() {
    _lightingSystemState = ::vk::LightingSystemState::Blink;
    // One round runs in any case; after it the loop goes on only while the state is still Blink.
    do {
        const int bursts = Random::Range(1, 3);
        for (int i = 0; i < bursts; ++i) {
            LightsOff();
            co_await WaitSeconds(Random::Range(0.15f, 0.25f));
            LightsOn();
            co_await WaitSeconds(Random::Range(0.15f, 0.25f));
        }
        // Each flash ends with the lamps on, so this longer pause between groups of flashes is
        // lit.
        co_await WaitSeconds(Random::Range(3.0f, 5.5f));
    } while (_lightingSystemState == ::vk::LightingSystemState::Blink);
}

}  // namespace vk
