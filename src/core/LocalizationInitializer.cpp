#include "core/LocalizationInitializer.h"

namespace vk {

VK_REGISTER_TYPE(LocalizationInitializer, Component);

void LocalizationInitializer::Awake() {
    if (!_localizationSystem) _localizationSystem = LocalizationSystem::GetInstance();
    LocalizationSystem* system = _localizationSystem.Get();
    if (!system) return;  // the singleton accessor has logged why
    system->Init();
    system->LoadCommon();
}

}  // namespace vk
