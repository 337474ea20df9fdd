/*
 * Passes the day's entrant filters to the front rule of the referenced system, then returns that
 * system to the caller through its interface.
 */
#include "editor/YSRegulationsLoader.h"

#include "desk/DailyRegulation.h"
#include "desk/DailyRegulationSystem.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_TYPE(YSRegulationsLoader, Component, _ysDailyRegulationSystem);

IDailyRegulationSystem* YSRegulationsLoader::Load(const AuthorizedEntrantsSaveData& authorizedEntrantsData) {
    DailyRegulationSystem* system = _ysDailyRegulationSystem.Get();
    // Without a system there is nothing to return, so callers must be ready for null.
    if (!system) {
        Log::Error("YSRegulationsLoader on '{}' has no player-story rule system", gameObject().name());
        return nullptr;
    }
    const auto& rules = system->GetRegulations();
    // An empty list and an empty first reference both give null here and end in the same error;
    // rules after the first are not touched.
    DailyRegulation* first = rules.empty() ? nullptr : rules.front().Get();
    if (first)
        first->LoadYSData(authorizedEntrantsData);
    else
        Log::Error("The player-story rule system '{}' has no rule to take the day's filters", system->path());
    return system;
}

}  // namespace vk
