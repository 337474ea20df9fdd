#include "online/FW_SyncApi.h"

#include "engine/base/Log.h"

namespace vk {

VK_TYPE(SyncAction, SyncAction, action_types, action_type, user_creation_date, type, system_reward_id,
        system_reward_version, amount, platform_type, world_type, level, meta_data, id, is_chosen, target_id,
        cash_type);
VK_TYPE_NO_FIELDS(FW_SyncApi, Component);
VK_ENUM(ActionType, reward, progress, choosing, order);
VK_ENUM(IFW_SyncApi::CacheOrSend, Send, Cache);

void FW_SyncApi::Keep(const std::vector<SyncAction>& syncActions) {
    for (const SyncAction& action : syncActions) {
        if (_cachedActions.size() == MaxCachedActions) {
            Log::Warning("[Sync] the cache is full; the oldest change ({}) is dropped",
                         _cachedActions.front().action_type);
            _cachedActions.pop_front();
        }
        _cachedActions.push_back(action);
    }
}

void FW_SyncApi::Report(FinishAction& finishAction) {
    Log::Info("[Sync] no web service is configured; {} change(s) stay cached", _cachedActions.size());
    if (finishAction) finishAction(false);
}

void FW_SyncApi::Init(const std::vector<SyncAction>& syncActions, bool, CacheOrSend cacheOrSend,
                      FinishAction finishAction) {
    Keep(syncActions);
    if (cacheOrSend == CacheOrSend::Send) {
        Report(finishAction);
    } else if (finishAction) {
        finishAction(true);  // cached, as asked
    }
}

void FW_SyncApi::Init(bool, bool, CacheOrSend, FinishAction finishAction) {
    Report(finishAction);
}

void FW_SyncApi::TryToSyncCachedSaveData(bool, FinishAction finishAction) {
    Report(finishAction);
}

}  // namespace vk
