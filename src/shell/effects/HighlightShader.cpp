/*
 * Repeats a sweep and a rest on one image by setting the shine material's start time and active
 * flag. OnEnable and Activate both set the enabled flag and then call Run, which replaces any loop
 * already going. Deactivate, also called by OnDisable, clears the flag and stops the loop.
 */
#include "shell/effects/HighlightShader.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(HighlightShader, BaseEffect, _material, _autoRun, _delay, _speed);
VK_METHODS(HighlightShader, Run);

void HighlightShader::Awake() {
    _image = GetComponent<Image>();
    if (!_image.Value())
        Log::Error("[HighlightShader] '{}' has no image to shine on", gameObject().DebugName());
}

void HighlightShader::OnEnable() {
    SetIsEnabled(_autoRun);
    if (_autoRun) Run();
}

void HighlightShader::OnDisable() {
    Deactivate();
}

void HighlightShader::Activate() {
    if (!gameObject().activeInHierarchy()) return;
    _image = GetComponent<Image>();
    // The flag has to be set before Run, because the loop ends as soon as it finds the effect off.
    SetIsEnabled(true);
    Run();
}

void HighlightShader::Deactivate() {
    SetIsEnabled(false);
    StopRoutine(_loop);
}

void HighlightShader::Run() {
    StopRoutine(_loop);
    _loop = StartRoutine(ShineLoop());
}

Routine HighlightShader::ShineLoop() {
    Material* material = _material.Get();
    if (!material) co_return;
    if (Image* picture = image()) picture->SetMaterial(material);
    // Speed is read once per run, so a change to `_speed` takes effect at the next Run; `_delay`
    // is read afresh each round.
    material->SetFloat("_Speed", _speed);
    // A speed of 0 or less would make one shine last for ever.
    const float shine = _speed > 0 ? 1 / _speed : 1;
    // A speed of 2 and a delay of 1 give half a second of shine and a second of rest.
    while (IsEnabled()) {
        material->SetFloat("_StartTime", static_cast<float>(Time::GameTime()));
        material->SetInt("_ActiveFlag", 1);
        co_await WaitSeconds(shine);
        material->SetFloat("_StartTime", static_cast<float>(Time::GameTime()));
        material->SetInt("_ActiveFlag", 0);
        co_await WaitSeconds(_delay);
    }
    // Reached only if the flag goes off while the loop still runs; Deactivate stops the routine at
    // its wait instead.
    if (Image* picture = image()) picture->SetMaterial(nullptr);
}

}  // namespace vk
