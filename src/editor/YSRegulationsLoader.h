#pragma once
// The game scene's entry for a player story's rules: hands a test day's entrant filters to the first rule of
// the player-story rule system and gives the booth day that system.

#include "contracts/IYSRegulationsLoader.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class DailyRegulationSystem;

class YSRegulationsLoader : public Component, public IYSRegulationsLoader {
    VK_REFLECTABLE;

public:
    // A system without rules is a content error: logged, and the system is returned unchanged.
    IDailyRegulationSystem* Load(const AuthorizedEntrantsSaveData& authorizedEntrantsData) override;

private:
    Ref<DailyRegulationSystem> _ysDailyRegulationSystem;
};

}  // namespace vk
