#pragma once
// The sync queue of the web-service client: changes (rewards, progress, choices, coin purchases) are reported
// in one request or kept in the cache file "CachedSyncData" for a later report. The cache holds the actions
// only, never a credential, and is bounded (the oldest go first). A failed report keeps its actions; changes
// handed over while a report runs wait for it. While no service is configured nothing is sent: changes stay
// cached and every report answers at once as not sent, so nobody waits for a reply that cannot come.

#include <string>

#include <deque>
#include <vector>

#include "contracts/IFW_SyncApi.h"
#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class FW_SyncApi : public PersistentBaseSingleton<FW_SyncApi>, public IFW_SyncApi {
    VK_REFLECTABLE;

public:
    // The cache keeps at most this many changes; older ones go first.
    static constexpr std::size_t MaxCachedActions = 256;

    void Init(const std::vector<SyncAction>& syncActions, bool useSamplePlayerInfo = false,
              CacheOrSend cacheOrSend = CacheOrSend::Send, FinishAction finishAction = {}) override;
    // Reports without new changes (only the cached ones when justSyncChachedData).
    void Init(bool useSamplePlayerInfo, bool justSyncChachedData, CacheOrSend cacheOrSend = CacheOrSend::Send,
              FinishAction finishAction = {});
    void TryToSyncCachedSaveData(bool useSamplePlayerInfo, FinishAction finishAction = {}) override;
    bool IsThereAnyDataInCache() const override;
    bool DuringWork() const override { return _duringWork; }

    std::size_t CachedActionCount() const;

private:
    struct Pending {
        std::vector<SyncAction> actions;
        bool useSamplePlayerInfo = false;
        bool withCache = false;  // the cached actions go with this report
        int maxTryCount = 0;
        FinishAction finishAction;
    };
    std::vector<SyncAction> ReadCache() const;
    void WriteCache(const std::vector<SyncAction>& actions) const;
    void Keep(const std::vector<SyncAction>& syncActions);
    void Report(Pending pending);
    void OnSuccess(const std::string& reply);
    void OnFail(const std::string& reason);
    void Finished(bool success);

    bool _duringWork = false;
    std::vector<SyncAction> _syncActions;  // the actions of the report under way
    std::size_t _cachedInReport = 0;       // how many of them came from the cache
    std::size_t _droppedFromReport = 0;    // of those, how many a full cache dropped meanwhile
    FinishAction _finishAction;
    std::deque<Pending> _newSyncActionsQueueDurringWork;
    int _SyncCachedRepeatTimeInSeconds = 120;
};

}  // namespace vk
