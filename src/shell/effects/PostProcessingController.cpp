/*
 * Holds the listed effects and gathers the passes of the enabled ones. Awake sorts the list into a
 * dictionary by kind and switches every effect off, so each must be activated afterwards to show.
 * Lookups by name and rendering walk `_effects` itself, while lookups by kind use the dictionary
 * and find nothing before Awake has run.
 */
#include "shell/effects/PostProcessingController.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(PostProcessingController, Component, _effects);

void PostProcessingController::Awake() {
    _effectDictionary.clear();
    for (const auto& ref : _effects)
        if (BasePostProcessingEffect* effect = ref.Get()) {
            // Dereferencing inside typeid gives the object's actual class, not the base. A blur of
            // the test kind is therefore not found under FastBlurEffect, and the cast in the
            // GetFirstEffect template matches the real type.
            _effectDictionary[std::type_index(typeid(*effect))].push_back(effect);
            effect->Deactivate();
        }
}

void PostProcessingController::OnDisable() {
    for (const auto& ref : _effects)
        if (BasePostProcessingEffect* effect = ref.Get(); effect && effect->IsEnabled()) effect->Deactivate();
}

void PostProcessingController::Render(std::vector<PostEffect>& passes) const {
    // List order is drawing order, since each effect appends its passes after those of the earlier
    // ones.
    for (const auto& ref : _effects)
        if (const BasePostProcessingEffect* effect = ref.Get(); effect && effect->IsEnabled())
            effect->Render(passes);
}

BasePostProcessingEffect* PostProcessingController::GetEffectByName(std::string_view uniqueName) const {
    // Names are compared in list order, so a second effect with the same name is never reached.
    for (const auto& ref : _effects)
        if (BasePostProcessingEffect* effect = ref.Get(); effect && effect->UniqueName() == uniqueName)
            return effect;
    return nullptr;
}

void PostProcessingController::Activate(std::string_view uniqueName) {
    if (BasePostProcessingEffect* effect = GetEffectByName(uniqueName))
        effect->Activate();
    else
        Log::Error("Shader name is invalid: '{}'", uniqueName);
}

void PostProcessingController::Deactivate(std::string_view uniqueName) {
    if (BasePostProcessingEffect* effect = GetEffectByName(uniqueName))
        effect->Deactivate();
    else
        Log::Error("Shader name is invalid: '{}'", uniqueName);
}

const std::vector<BasePostProcessingEffect*>& PostProcessingController::GetAllEffects(
    std::type_index kind) const {
    // An empty list that outlives the call, so a reference can be returned for an unknown kind
    // too.
    static const std::vector<BasePostProcessingEffect*> none;
    auto it = _effectDictionary.find(kind);
    return it == _effectDictionary.end() ? none : it->second;
}

BasePostProcessingEffect* PostProcessingController::GetFirstEffect(std::type_index kind) const {
    const auto& all = GetAllEffects(kind);
    return all.empty() ? nullptr : all.front();
}

}  // namespace vk
