#pragma once
// The API test scene's coin purchase of an inventory item at the service: the coin amount, type, inventory
// code and inventory type come from the scene's four input fields. The reply is only logged; the game's own
// wallet does not change.

#include <string>

#include "core/PersistentBaseSingleton.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class InputField;

class FW_CheckoutInventoryCreditPurchaseApi
    : public PersistentBaseSingleton<FW_CheckoutInventoryCreditPurchaseApi> {
    VK_REFLECTABLE;

public:
    void Init();
    // The request text, or empty (logged) when the coin field does not hold a whole number.
    std::string GetContent();
    void ParseRequestResultJson();

    // Designer fields: the test scene's input fields.
    Ref<InputField> ifCoin, ifType, ifInventoryCode, ifInventoryType;

private:
    void OnSuccess(const std::string& reply);
    void OnFail(const std::string& reason);

    static inline std::string _jsonStringCreated;
    RunTime<std::string> _apiUrl;
    RunTime<std::string> _resultJson;
    RunTime<std::string> _ifCoinValue, _ifTypeValue, _ifInventoryCodeValue, _ifInventoryTypeValue;
};

}  // namespace vk
