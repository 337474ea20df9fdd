/*
 * Prepares the localization system on Awake, calling Init before LoadCommon.
 */
#include "core/LocalizationInitializer.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(LocalizationInitializer, Component, _localizationSystem);

void LocalizationInitializer::Awake() {
    // The singleton is stored in the field, so a wired asset takes precedence over it.
    if (!_localizationSystem) _localizationSystem = LocalizationSystem::GetInstance();
    LocalizationSystem* system = _localizationSystem.Get();
    if (!system) return;  // the singleton accessor has logged why
    system->Init();
    system->LoadCommon();
}

}  // namespace vk
