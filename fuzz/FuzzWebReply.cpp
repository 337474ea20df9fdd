// A reply of the web service as the client reads it: any text, read as each call's record, never crashes;
// masking and pretty-printing take any text; what a record holds can be written as a request again.

#include <string_view>

#include "FuzzEngine.h"
#include "contracts/IFW_GameProgressGetProgressApi.h"
#include "economy/ItemsInfo.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_Utils.h"
#include "online/FW_WebRecords.h"

namespace {
template <typename T>
void ReadAndWrite(std::string_view text) {
    T record;
    if (vk::FW_ReadReply(text, record, "fuzz")) (void)vk::FW_RequestJson(record);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk::fuzz::TheEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndWrite<vk::RootObjectAuth>(text);
    ReadAndWrite<vk::RootObjectProfile>(text);
    ReadAndWrite<vk::RootObjectVersionInfo>(text);
    ReadAndWrite<vk::RootSync>(text);
    ReadAndWrite<vk::RootGetItemInfo>(text);
    ReadAndWrite<vk::RootGameProgressGetProgress>(text);
    ReadAndWrite<vk::RootObjectGetCountryDetails>(text);
    ReadAndWrite<vk::RootGetSystemRewards>(text);
    ReadAndWrite<vk::RootObjectCheckoutInventoryCreditPurchase>(text);
    ReadAndWrite<vk::CachedSyncData>(text);
    (void)vk::FW_Utils::MaskSecrets(text);
    (void)vk::FW_Utils::FormatJson(text);
    return 0;
}
