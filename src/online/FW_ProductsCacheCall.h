#pragma once
// What the API test scene's reward-of-the-day and progress-upload calls share: each sends the items
// information request to its own path and reads the reply as items information; a good reply is kept in
// the cache file "Products" (which the system-rewards call also writes), and once a call has cached one it
// reads the cache instead of sending. Entering the test scene empties the cache.

#include <string>
#include <vector>

#include "core/PersistentBaseSingleton.h"
#include "economy/ItemsInfo.h"
#include "engine/base/Log.h"
#include "engine/object/RunTime.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_Utils.h"

namespace vk {

// The lists last read from a reply, logged entry by entry.
struct FW_ProductLists {
    std::vector<GetItemInfoProduct> getItemInfoProduct;
    std::vector<GetItemInfoSystemReward> getItemInfoSystemReward;
    std::vector<GetItemInfoSystemRewardItem> getItemInfoSystemRewardItem;
};

struct FW_ProductsCache {
    static constexpr const char* FileName = "Products";
    // Logs "In Cache ==> GetItemsInfoApi" and reads the cache.
    static std::string ReadCached();
    // The items information request of the device, logged under the call's name.
    static std::string Content(const std::string& callName);
    // Reads a reply as items information: a good one fills the lists, is logged and cached (true).
    static bool Parse(const std::string& text, const std::string& callName, FW_ProductLists& lists);
    // Empties the cache when the API test scene is the active one.
    static void ClearInTestScene();
};

template <typename T>
class FW_ProductsCacheCall : public PersistentBaseSingleton<T> {
public:
    void Init() {
        if (_gotProducts) {
            _resultJson = FW_ProductsCache::ReadCached();
            ParseRequestResultJson();
            return;
        }
        Log::Info("Init ==> {}", T::CallName);
        _apiUrl = FW_CommonConst::Url(T::ApiPath);
        _jsonStringCreated = FW_ProductsCache::Content(T::CallName);
        FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
        if (!requester) return;
        requester->SendRequest(_apiUrl, _jsonStringCreated,
                               FW_ApiCall::Bind(this, &FW_ProductsCacheCall::OnSuccess),
                               FW_ApiCall::Bind(this, &FW_ProductsCacheCall::OnFail), true);
    }
    void ParseRequestResultJson() {
        if (FW_ProductsCache::Parse(_resultJson, T::CallName, _lists)) _gotProducts = true;
    }
    bool GotProducts() const { return _gotProducts; }
    const FW_ProductLists& Lists() const { return _lists; }

protected:
    FW_ProductsCacheCall() = default;

    void Start() override {
        if (!this->IsDuplicate()) FW_ProductsCache::ClearInTestScene();
    }

private:
    void OnSuccess(const std::string& reply) {
        Log::Info("<color=orange> {}, output: {}</color>", T::CallName, FW_Utils::MaskSecrets(reply));
        _resultJson = reply;
        if (!_resultJson.empty()) ParseRequestResultJson();
    }
    void OnFail(const std::string& reason) {
        Log::Info("<color=orange> {}, output: {}</color>", T::CallName, reason);
    }

    static inline std::string _jsonStringCreated;
    RunTime<std::string> _apiUrl;
    RunTime<std::string> _resultJson;
    RunTime<FW_ProductLists> _lists;
    RunTime<bool> _gotProducts;
};

}  // namespace vk
