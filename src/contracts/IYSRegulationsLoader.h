#pragma once
// How the booth day gets the rules of a player story's day under test: the loader of the game scene hands
// the day's entrant filters to its player-story rule system and returns that system. The story editor's
// YSRegulationsLoader implements it.

namespace vk {

class IDailyRegulationSystem;
struct AuthorizedEntrantsSaveData;

class IYSRegulationsLoader {
public:
    virtual ~IYSRegulationsLoader() = default;
    // The player-story rule system, its first rule holding the filters; null when the loader has none.
    virtual IDailyRegulationSystem* Load(const AuthorizedEntrantsSaveData& authorizedEntrantsData) = 0;
};

}  // namespace vk
