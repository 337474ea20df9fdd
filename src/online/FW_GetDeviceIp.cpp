/*
 * Asks the service for the player's country and stores it in the preferences. Init passes
 * TryToSetCountry to GetCountryDetails, which starts a routine that sends the request, waits frame
 * by frame for the result and then calls back with the parsed reply or null. The transfers belong
 * to this component and are cancelled when it is destroyed.
 */
#include "online/FW_GetDeviceIp.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_CommonConst.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_Utils.h"
#include "online/FW_WebRecords.h"
#include "online/WebTransport.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_GetDeviceIp, Component);

void FW_GetDeviceIp::OnEnable() {
    // Only asks whether a lookup succeeded before; the answer decides nothing yet.
    (void)Preferences::HasKey(Key_CountryFound);
}

void FW_GetDeviceIp::Init() {
    Log::Info("Init ==> GetDeviceIp");
    GetCountryDetails(&FW_GetDeviceIp::TryToSetCountry);
}

void FW_GetDeviceIp::GetCountryDetails(CountryAction onSuccess) {
    if (!FW_CommonConst::ServiceConfigured()) {
        // Nothing to ask: the lookup counts as failed.
        if (onSuccess) onSuccess(nullptr);
        return;
    }
    StartRoutine(IEGetCountryDetails(std::move(onSuccess)));
}

// Takes the callback by value, so it lives in the routine's own frame; a reference would dangle
// once the caller has returned and the routine resumes on a later frame.
Routine FW_GetDeviceIp::IEGetCountryDetails(CountryAction onSuccess) {
    WebTransferRequest request;
    request.url = FW_CommonConst::Url(FW_CommonConst::CountryDetails_API_URI);
    request.post = false;
    Log::Info("<color=green> Get Country, input: {}</color>", request.url);
    // The move gives the request away, so the log line that reads its address has to come before
    // it.
    const std::uint64_t id = _transfers.Start(std::move(request));
    std::optional<WebTransferResult> result;
    // The answer always comes on a later frame, also for an address that is refused at once.
    do {
        co_await NextFrame();
    } while (!(result = _transfers.Take(id)));
    // The loop ends only when Take has handed over a result, so the optional holds a value here.
    if (!result->Succeeded()) {
        Log::Info("<color=orange> Get Country, output: {} {}</color>", result->httpCode, result->error);
        if (onSuccess) onSuccess(nullptr);
        co_return;
    }
    Log::Info("<color=orange> Get Country, output: device ip detailsJSON: {}</color>",
              FW_Utils::MaskSecrets(result->body));
    RootObjectGetCountryDetails reply;
    const bool read = FW_ReadReply(result->body, reply, "Get Country");
    // A reply that could be read is passed on even without success, so the callback has to test
    // the flag itself. The record lives in this routine, so the pointer must not be kept after the
    // callback returns.
    if (onSuccess) onSuccess(read ? &reply : nullptr);
}

void FW_GetDeviceIp::TryToSetCountry(const RootObjectGetCountryDetails* reply) {
    if (reply && reply->success) {
        Log::Info("User country is: ========>   {}", reply->result.country);
        FW_PlayerPrefsMaganer::SetPlayerCountry(reply->result.country);
        // OnEnable tests whether the key exists and not what it holds, so the text itself carries
        // no meaning.
        Preferences::SetString(Key_CountryFound, "AnyThing");
    }
    // Also reached after a failed lookup, which leaves the country and the marker from an earlier
    // run as they were.
    Preferences::Save();
}

void FW_GetDeviceIp::OnDestroy() {
    _transfers.CancelAll();
}

}  // namespace vk
