#pragma once
// The web service's catalogue for this game (booth-skin products, system rewards, the advertisement units):
// the last good reply is cached in the file "ItemInfo" and read at start; with a service it is asked for
// every 62 s until one request succeeds. Listeners of OnItemInfoChanged hear once after start (at most 0.3 s
// after they add themselves) and again after every good reply.

#include <string>
#include <vector>

#include "core/PersistentBaseSingleton.h"
#include "economy/ItemsInfo.h"
#include "engine/base/Signal.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class FW_GetItemsInfoApi : public PersistentBaseSingleton<FW_GetItemsInfoApi>, public IItemsInfo {
    VK_REFLECTABLE;

public:
    static constexpr float FirstNotificationRepeatSeconds = 0.3f;
    static inline Signal<> OnItemInfoChanged;

    void Init(bool useSamplePlayerInfo);
    void UpdateApiItemsInfo() { Init(false); }
    std::string GetContent();
    void SendRequest();
    void ParseRequestResultJson();
    bool DuringWork() const { return _duringWork; }
    bool ItemInfoFetchedFromServer() const { return _itemInfoFetchedFromServer; }

    const std::vector<GetItemInfoProduct>& Products() const override { return _products; }
    const std::vector<GetItemInfoSystemReward>& Rewards() const override { return _rewards; }
    const std::vector<IMEIInfo>& IMEIInfoList() const { return _imeiInfoList; }
    int IMEIType() const { return _imeiType; }

    Routine IEOnItemInfoChanged(float repeatTimeIfNull);
    Routine IETryToGetItemInfoRepeatedly();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnSuccess(const std::string& reply);
    void OnFail(const std::string& reason);
    void Take(const RootGetItemInfo& reply);

    static inline std::string _jsonStringCreated;
    std::string _apiUrl;
    std::string _resultJson;
    bool _useSamplePlayerInfo = false;
    bool _duringWork = false;
    bool _itemInfoFetchedFromServer = false;
    int _getItemInfoRepeatTimeInSeconds = 62;
    std::vector<GetItemInfoProduct> _products;
    std::vector<GetItemInfoSystemReward> _rewards;
    std::vector<IMEIInfo> _imeiInfoList;
    int _imeiType = 0;
};

}  // namespace vk
