#include "shell/WalkToWorkCasual.h"

#include "booth/ISessionTimeManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(WalkToWorkCasual, Component);

void WalkToWorkCasual::OnEnable() {
    ISessionTimeManager::SetByRunningMode();
}

}  // namespace vk
