#pragma once
// The API test scene's system-rewards call: the player's system rewards at the service, for the device's
// identity or the sample one. A good reply is kept in the cache file "Products", and once this call has
// cached one it reads the cache instead of sending.

#include <string>

#include "core/PersistentBaseSingleton.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class FW_GetSystemRewardsApi : public PersistentBaseSingleton<FW_GetSystemRewardsApi> {
    VK_REFLECTABLE;

public:
    void Init(bool useSamplePlayerInfo);
    std::string GetContent();
    void ParseRequestResultJson();
    bool GotProducts() const { return _gotProducts; }

protected:
    void Start() override;

private:
    void OnSuccess(const std::string& reply);
    void OnFail(const std::string& reason);

    static inline std::string _jsonStringCreated;
    RunTime<std::string> _apiUrl;
    RunTime<std::string> _resultJson;
    RunTime<bool> _useSamplePlayerInfo;
    RunTime<bool> _gotProducts;
};

}  // namespace vk
