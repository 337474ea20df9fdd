// The lookups of the services that core reaches through its interfaces.

#include "core/IAnalyticsManager.h"
#include "core/IPlayerPrefsManager.h"
#include "core/ISettingController.h"
#include "core/SceneService.h"

namespace vk {

IAnalyticsManager* IAnalyticsManager::Find() {
    return FindSceneService<IAnalyticsManager>();
}

IPlayerPrefsManager* IPlayerPrefsManager::Find() {
    return FindSceneService<IPlayerPrefsManager>();
}

ISettingController* ISettingController::Find() {
    return FindSceneService<ISettingController>();
}

}  // namespace vk
