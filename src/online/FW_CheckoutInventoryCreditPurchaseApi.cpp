/*
 * Sends one credit purchase built from four text inputs and logs what comes back. Init copies the
 * field texts into members, GetContent turns those copies into the JSON body, and the requester
 * later calls OnSuccess or OnFail; a reply with text is stored and read by ParseRequestResultJson.
 * GetContent works on the copies and not on the fields, so it uses what the last Init took over.
 */
#include "online/FW_CheckoutInventoryCreditPurchaseApi.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "online/FW_ApiCall.h"
#include "online/FW_CommonConst.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_JsonWebRequesterApi.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_Utils.h"
#include "online/FW_WebRecords.h"

namespace vk {

VK_TYPE(FW_CheckoutInventoryCreditPurchaseApi, Component, ifCoin, ifType, ifInventoryCode, ifInventoryType);
VK_METHODS(FW_CheckoutInventoryCreditPurchaseApi, Init);

namespace {
// An unset reference and a destroyed field both read as empty text, which for the coin field means
// that the request is refused.
std::string TextOf(const Ref<InputField>& field) {
    const InputField* live = field.Get();
    return live ? live->text() : std::string();
}
}  // namespace

void FW_CheckoutInventoryCreditPurchaseApi::Init() {
    _apiUrl = FW_CommonConst::Url(FW_CommonConst::CHECKOUT_INVENTORY_CREDIT_PURCHASE_API_URI);
    _ifCoinValue = TextOf(ifCoin);
    _ifTypeValue = TextOf(ifType);
    _ifInventoryCodeValue = TextOf(ifInventoryCode);
    _ifInventoryTypeValue = TextOf(ifInventoryType);
    // An empty body is the signal to stop. Otherwise the returned text is not needed, because
    // GetContent also leaves it in _jsonStringCreated, which is what gets sent below.
    if (GetContent().empty()) return;
    FW_JsonWebRequesterApi* requester = FW_ApiCall::RequesterOf(*this);
    if (!requester) return;
    // Both callbacks go through FW_ApiCall::Bind, so a reply that arrives after this component is
    // gone is dropped.
    requester->SendRequest(_apiUrl, _jsonStringCreated,
                           FW_ApiCall::Bind(this, &FW_CheckoutInventoryCreditPurchaseApi::OnSuccess),
                           FW_ApiCall::Bind(this, &FW_CheckoutInventoryCreditPurchaseApi::OnFail), true);
}

std::string FW_CheckoutInventoryCreditPurchaseApi::GetContent() {
    Log::Info("GetContent ==> CheckoutInventoryCreditPurchase");
    int coin = 0;
    const char* end = _ifCoinValue.data() + _ifCoinValue.size();
    // from_chars accepts no leading space or plus sign and stops at the first character that does
    // not fit, so the end position must be checked too. "12" gives 12 with ptr at the end; "12a"
    // also gives 12, but ptr stops at the "a" and the text is refused. A number too large for int
    // is refused through ec.
    auto [ptr, ec] = std::from_chars(_ifCoinValue.data(), end, coin);
    if (_ifCoinValue.empty() || ec != std::errc() || ptr != end) {
        Log::Error(
            "CheckoutInventoryCreditPurchase: the coin field \"{}\" is not a whole number; nothing is sent",
            _ifCoinValue);
        // The body is static and outlives this call, so without the clearing it would still hold
        // the text of an earlier purchase.
        _jsonStringCreated.clear();
        return {};
    }
    CheckoutInventoryCreditPurchaseSerialize request;
    request.token_id = FW_PlayerPrefsMaganer::PlatformUserIDToken();
    request.ud_id = FW_PlayerPrefsMaganer::DeviceUniqueIdentifier();
    request.game_id = FW_CommonConst::GAME_ID;
    request.type = _ifTypeValue;
    request.method = "credit";
    request.coin = coin;
    request.inventory_code = _ifInventoryCodeValue;
    request.inventory_type = _ifInventoryTypeValue;
    request.device_model = FW_ApiCall::DeviceModel();
    request.os_type = FW_ApiCall::OsType();
    request.os_version = std::to_string(FW_Utils::GetAndroidApiLevel());
    request.country_name = FW_PlayerPrefsMaganer::PlayerCountry();
    request.game_version = FW_ApiCall::GameVersion();
    _jsonStringCreated = FW_RequestJson(request);
    // The body carries the user's token and the device id, so the log gets a masked copy while the
    // member keeps the full text for sending.
    Log::Info("<color=green>#####=====>: jsonStringCreated==> {}</color>",
              FW_Utils::MaskSecrets(_jsonStringCreated));
    return _jsonStringCreated;
}

void FW_CheckoutInventoryCreditPurchaseApi::OnSuccess(const std::string& reply) {
    Log::Info("<color=orange> CheckoutInventoryCreditPurchase, output: {}</color>",
              FW_Utils::MaskSecrets(reply));
    _resultJson = reply;
    // An empty reply is logged and stored, but not handed to the reader.
    if (!_resultJson.empty()) ParseRequestResultJson();
}

// Leaves _resultJson alone, so that member still holds the last reply that came through OnSuccess,
// if there was one.
void FW_CheckoutInventoryCreditPurchaseApi::OnFail(const std::string& reason) {
    Log::Info("<color=orange> CheckoutInventoryCreditPurchase, output: {}</color>", reason);
}

void FW_CheckoutInventoryCreditPurchaseApi::ParseRequestResultJson() {
    Log::Info("ParseRequestResultJson ==> CheckoutInventoryCreditPurchase");
    RootObjectCheckoutInventoryCreditPurchase reply;
    if (!FW_ReadReply(_resultJson, reply, "CheckoutInventoryCreditPurchase")) return;
    // The wallet is reported only when the flag and code 200 agree. Code 200 without the flag
    // falls through to the last branch, and a code other than 200 and 401 writes no line here.
    if (reply.success && reply.code == 200) {
        Log::Info("CheckoutInventoryCreditPurchase: the wallet at the service holds {} coins",
                  reply.result.wallet);
    } else if (reply.code == 401) {
        Log::Info("Code 401 , Required field or unknown error");
    } else if (reply.code == 200) {
        Log::Info("CheckoutInventoryCreditPurchase: code 200 without success ({})", reply.message);
    }
}

}  // namespace vk
