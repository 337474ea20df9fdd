#pragma once
// The sync queue of the web-service client, in its local form: no service is configured, so nothing is sent.
// Changes handed over are kept in the run's cache (the newest ones, up to a bound) so none is dropped
// silently, and every report answers at once as not sent, so nobody waits for a reply that cannot come.

#include <deque>

#include "contracts/IFW_SyncApi.h"
#include "core/PersistentBaseSingleton.h"

namespace vk {

class FW_SyncApi : public PersistentBaseSingleton<FW_SyncApi>, public IFW_SyncApi {
public:
    // The cache keeps at most this many changes; older ones go first.
    static constexpr std::size_t MaxCachedActions = 256;

    void Init(const std::vector<SyncAction>& syncActions, bool useSamplePlayerInfo = false,
              CacheOrSend cacheOrSend = CacheOrSend::Send, FinishAction finishAction = {}) override;
    // Reports without new changes (only the cached ones when justSyncChachedData).
    void Init(bool useSamplePlayerInfo, bool justSyncChachedData, CacheOrSend cacheOrSend = CacheOrSend::Send,
              FinishAction finishAction = {});
    void TryToSyncCachedSaveData(bool useSamplePlayerInfo, FinishAction finishAction = {}) override;
    bool IsThereAnyDataInCache() const override { return !_cachedActions.empty(); }
    bool DuringWork() const override { return false; }

    std::size_t CachedActionCount() const { return _cachedActions.size(); }

private:
    void Keep(const std::vector<SyncAction>& syncActions);
    void Report(FinishAction& finishAction);

    std::deque<SyncAction> _cachedActions;
};

}  // namespace vk
