#pragma once
// The web service's sync queue as the newspaper and the coin wallet see it: changes (rewards, progress,
// choices, coin purchases) are reported at once or cached for a later report. The online front's FW_SyncApi
// implements it; find it with FindSceneService (none: the change is not reported).

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Reflectable.h"

namespace vk {

enum class ActionType : int { reward = 0, progress = 1, choosing = 2, order = 3 };

// One change for the service; each kind fills its own fields, the others keep their defaults.
struct SyncAction {
    VK_REFLECTABLE;

public:
    std::string action_types;  // never set: written empty
    std::string action_type;   // the ActionType's name: "reward", "progress", "choosing" or "order"
    double user_creation_date = 0;
    int type = 0;
    int system_reward_id = 0;
    int system_reward_version = 0;
    int amount = 0;
    int platform_type = 0;
    std::string world_type;
    std::string level;
    std::string meta_data;
    int id = 0;
    bool is_chosen = false;
    std::string target_id;
    std::string cash_type;
};

class IFW_SyncApi {
public:
    enum class CacheOrSend : int { Send = 0, Cache = 1 };
    using FinishAction = std::function<void(bool success)>;

    virtual ~IFW_SyncApi() = default;

    // Hands over changes to be reported now or kept for later.
    virtual void Init(const std::vector<SyncAction>& syncActions, bool useSamplePlayerInfo = false,
                      CacheOrSend cacheOrSend = CacheOrSend::Send, FinishAction finishAction = {}) = 0;
    // Reports the cached changes; finishAction gets the outcome.
    virtual void TryToSyncCachedSaveData(bool useSamplePlayerInfo, FinishAction finishAction = {}) = 0;
    virtual bool IsThereAnyDataInCache() const = 0;
    // A report is in progress.
    virtual bool DuringWork() const = 0;
};

}  // namespace vk
