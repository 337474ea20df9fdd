#include "shell/WalkToWorkCasual.h"

#include "contracts/ISectionManager.h"
#include "contracts/ISessionTimeManager.h"
#include "core/SceneService.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(WalkToWorkCasual, Component, _walkTime);

void WalkToWorkCasual::OnEnable() {
    ISessionTimeManager::SetByRunningMode();
    StartRoutine(IEWalkToWork());
}

Routine WalkToWorkCasual::IEWalkToWork() {
    co_await WaitSeconds(_walkTime);
    ISectionManager* sections = FindSceneService<ISectionManager>();
    // Only while the walk is still the screen: a change made meanwhile (the back key's menu) wins.
    if (!sections || !sections->CurrentSection() ||
        sections->CurrentSection()->SectionType != SectionType::WalkToWorkCasual)
        co_return;
    sections->ChangeSection(SectionType::MainSection);
}

}  // namespace vk
