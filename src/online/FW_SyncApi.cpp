/*
 * Sends game changes to the web service one report at a time and falls back on the cached list
 * when a report cannot go out. Report answers at once, queues the call or starts a request; the
 * outcome comes back through OnSuccess or OnFail, and both end in Finished. The members that
 * describe the running report count only while _duringWork is set, and Finished relies on the
 * cached actions standing first in _syncActions. The cached list is read afresh for each
 * operation, so no member holds a copy of it that could go stale.
 */
#include "online/FW_SyncApi.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_DatabaseManager.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_SamplePlayerInfo.h"
#include "online/FW_Utils.h"
#include "online/FW_WebRecords.h"

namespace vk {

VK_TYPE(FW_SyncApi, Component, _SyncCachedRepeatTimeInSeconds);
// The API test scene's button: the sample actions, reported now with the sample identity.
VK_METHOD_ADAPTER(FW_SyncApi, SyncSampleActions, [](FW_SyncApi& self) {
    const FW_SamplePlayerInfo* sample = FW_SamplePlayerInfo::GetInstance();
    self.Init(sample ? sample->SyncActions() : std::vector<SyncAction>{}, true);
});
VK_ENUM(ActionType, reward, progress, choosing, order);
VK_ENUM(IFW_SyncApi::CacheOrSend, Send, Cache);

namespace {
// Game calls retry twice; the report between days does not wait for retries.
constexpr int kGameCallRetries = 2;
}  // namespace

std::vector<SyncAction> FW_SyncApi::ReadCache() const {
    std::string text = FW_DatabaseManager::Read(FW_CommonConst::CACHED_SYNC_DATA_NAME);
    CachedSyncData cached;
    if (!text.empty()) FW_ReadReply(text, cached, "CachedSyncData");
    return cached.actions;
}

void FW_SyncApi::WriteCache(const std::vector<SyncAction>& actions) const {
    if (actions.empty()) {
        FW_DatabaseManager::Write("", FW_CommonConst::CACHED_SYNC_DATA_NAME);
        return;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SyncAction& action : actions) list.push_back(FW_RequestObject(action));
    nlohmann::ordered_json doc = {{"actions", std::move(list)}};
    // Strict dumping throws on invalid UTF-8; with replace, a bad byte in one action's text does
    // not stop the whole list from being saved.
    FW_DatabaseManager::Write(doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                              FW_CommonConst::CACHED_SYNC_DATA_NAME);
}

bool FW_SyncApi::IsThereAnyDataInCache() const {
    return !ReadCache().empty();
}

std::size_t FW_SyncApi::CachedActionCount() const {
    return ReadCache().size();
}

// New actions go to the end, so the front is the oldest. The trimming here and the erasing in
// Finished both count from the front and depend on that order.
void FW_SyncApi::Keep(const std::vector<SyncAction>& syncActions) {
    if (syncActions.empty()) return;
    std::vector<SyncAction> cached = ReadCache();
    cached.insert(cached.end(), syncActions.begin(), syncActions.end());
    if (cached.size() > MaxCachedActions) {
        // With 250 cached and 10 new actions the list reaches 260, so the first 4 go and 256 stay.
        const std::size_t dropped = cached.size() - MaxCachedActions;
        Log::Warning("[Sync] the cache is full; the {} oldest change(s) are dropped", dropped);
        cached.erase(cached.begin(), cached.begin() + static_cast<long>(dropped));
        // The oldest are the ones a report under way holds: its answer must not erase newer ones.
        if (_duringWork) _droppedFromReport += std::min(dropped, _cachedInReport - _droppedFromReport);
    }
    WriteCache(cached);
}

void FW_SyncApi::Init(const std::vector<SyncAction>& syncActions, bool useSamplePlayerInfo,
                      CacheOrSend cacheOrSend, FinishAction finishAction) {
    if (cacheOrSend == CacheOrSend::Cache) {
        Keep(syncActions);
        if (finishAction) finishAction(true);  // cached, as asked
        return;
    }
    // The cached actions do not ride along here, as withCache is false; they go with a report that
    // asks for them.
    Report({syncActions, useSamplePlayerInfo, false, kGameCallRetries, std::move(finishAction)});
}

void FW_SyncApi::Init(bool useSamplePlayerInfo, bool justSyncChachedData, CacheOrSend cacheOrSend,
                      FinishAction finishAction) {
    if (cacheOrSend == CacheOrSend::Cache) {
        if (finishAction) finishAction(true);
        return;
    }
    Report({{}, useSamplePlayerInfo, justSyncChachedData, kGameCallRetries, std::move(finishAction)});
}

void FW_SyncApi::TryToSyncCachedSaveData(bool useSamplePlayerInfo, FinishAction finishAction) {
    Report({{}, useSamplePlayerInfo, true, 0, std::move(finishAction)});
}

void FW_SyncApi::Report(Pending pending) {
    if (!FW_CommonConst::ServiceConfigured()) {
        Keep(pending.actions);
        Log::Info("[Sync] no web service is configured; {} change(s) stay cached", CachedActionCount());
        if (pending.finishAction) pending.finishAction(false);
        return;
    }
    if (_duringWork) {
        // Queued before the cache is read: by its turn Finished has removed what the earlier
        // report delivered, so those actions are not sent twice.
        _newSyncActionsQueueDurringWork.push_back(std::move(pending));
        return;
    }
    std::vector<SyncAction> actions;
    if (pending.withCache) actions = ReadCache();
    // Marks the border in the combined list. With 3 cached and 2 new actions it is 3, and a failed
    // report puts only the last two back, because the first three never left the cache.
    _cachedInReport = actions.size();
    actions.insert(actions.end(), pending.actions.begin(), pending.actions.end());
    if (actions.empty()) {
        if (pending.finishAction) pending.finishAction(true);  // nothing waits
        return;
    }
    FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
    if (!requester) {
        // Only the new actions are kept; the cached ones were copied, not removed, so keeping the
        // full list would double them.
        Keep(pending.actions);
        if (pending.finishAction) pending.finishAction(false);
        return;
    }
    // The running-report members are filled before the request leaves, because both reply handlers
    // end in Finished, which reads them.
    _duringWork = true;
    _syncActions = std::move(actions);
    _finishAction = std::move(pending.finishAction);

    SyncSerialize head;
    const FW_SamplePlayerInfo* sample =
        pending.useSamplePlayerInfo ? FW_SamplePlayerInfo::GetInstance() : nullptr;
    head.ud_id = sample ? sample->UDID : FW_PlayerPrefsMaganer::DeviceUniqueIdentifier();
    head.token_id = sample ? sample->TokenID : FW_PlayerPrefsMaganer::PlatformUserIDToken();
    head.game_id = sample ? sample->GameID : FW_CommonConst::GAME_ID;
    head.game_version = sample ? sample->GameVersion : FW_ApiCall::GameVersion();
    head.lang = sample ? sample->Lang : FW_PlayerPrefsMaganer::PlayerLanguage();
    nlohmann::ordered_json request = FW_RequestObject(head);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SyncAction& action : _syncActions) list.push_back(FW_RequestObject(action));
    request["actions"] = std::move(list);
    std::string text = request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Log::Info("<color=green> Sync, input: {}</color>", FW_Utils::MaskSecrets(text));
    requester->SendRequest(FW_CommonConst::Url(FW_CommonConst::SYNC_API_URI), text,
                           FW_ApiCall::Bind(this, &FW_SyncApi::OnSuccess),
                           FW_ApiCall::Bind(this, &FW_SyncApi::OnFail), false, pending.maxTryCount);
}

void FW_SyncApi::OnSuccess(const std::string& reply) {
    Log::Info("<color=green> Sync, output: {}</color>", FW_Utils::MaskSecrets(reply));
    RootSync root;
    // An answer that arrives can still be a refusal: an unreadable reply or one without success
    // ends like a failed transfer, and the actions are kept.
    if (!FW_ReadReply(reply, root, "Sync") || !root.success) {
        FW_ApiCall::LogFailedReply(root.code, root.errors, true);
        Finished(false);
        return;
    }
    // Warnings are only logged. The report still counts as delivered, so its actions are not sent
    // again.
    for (const auto* list : {&root.warnings.order, &root.warnings.progress, &root.warnings.choose_product,
                             &root.warnings.reward})
        for (const std::string& warning : *list) Log::Info("Sync warning: {}", warning);
    Finished(true);
}

void FW_SyncApi::OnFail(const std::string& reason) {
    Log::Info("<color=orange> Sync, output: {}</color>", reason);
    Finished(false);
}

void FW_SyncApi::Finished(bool success) {
    // The cache may have grown meanwhile: the reported cached actions still in it are its first ones.
    std::vector<SyncAction> cached = ReadCache();
    // If 10 cached actions went out and a full cache dropped 4 of them meanwhile, 6 are left to
    // erase; erasing 10 would also take 4 that this report did not carry. The limit to the cache
    // size keeps the erase range valid.
    std::size_t reportedFromCache = std::min(_cachedInReport - _droppedFromReport, cached.size());
    if (success) {
        cached.erase(cached.begin(), cached.begin() + static_cast<long>(reportedFromCache));
        WriteCache(cached);
    } else {
        // Nothing is lost: the new actions of the failed report join the cache.
        Keep(std::vector<SyncAction>(_syncActions.begin() + static_cast<long>(_cachedInReport),
                                     _syncActions.end()));
    }
    // Cleared only after Keep has copied the unsent actions, and before the callback runs, so that
    // a report started by the callback is not queued behind this finished one.
    _duringWork = false;
    _syncActions.clear();
    _cachedInReport = 0;
    _droppedFromReport = 0;
    // Moved to a local first, since the callback may start a report that stores its own
    // _finishAction.
    FinishAction finish = std::move(_finishAction);
    _finishAction = {};
    if (finish) finish(success);
    // Tested again because the callback may have started a report; the queue then waits for that
    // one to finish.
    if (!_duringWork && !_newSyncActionsQueueDurringWork.empty()) {
        Pending next = std::move(_newSyncActionsQueueDurringWork.front());
        _newSyncActionsQueueDurringWork.pop_front();
        Report(std::move(next));
    }
}

}  // namespace vk
