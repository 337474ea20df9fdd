/*
 * Builds the items information request, turns a reply into product and reward lists, and looks
 * after the cache file. The file holds the reply's raw text, so Parse reads a fresh reply and a
 * cached one in the same way. Because Parse is what writes the file here, ReadCached is meant to
 * follow a successful Parse.
 */
#include "online/FW_ProductsCacheCall.h"

#include "online/FW_DatabaseManager.h"
#include "online/FW_JsonRecords.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/FW_WebRecords.h"

namespace vk {

std::string FW_ProductsCache::ReadCached() {
    Log::Info("In Cache ==> GetItemsInfoApi");
    return FW_DatabaseManager::Read(FileName);
}

std::string FW_ProductsCache::Content(const std::string& callName) {
    Log::Info("GetContent ==> {}", callName);
    // The values are matched by position, so their order must follow the members of
    // GetItemInfoSerialize.
    const GetItemInfoSerialize request{FW_PlayerPrefsMaganer::DeviceUniqueIdentifier(),
                                       FW_CommonConst::GAME_ID, FW_ApiCall::GameVersion(),
                                       FW_PlayerPrefsMaganer::PlayerLanguage()};
    std::string text = FW_RequestJson(request);
    // The log gets a masked copy, while the caller gets the full text to send.
    Log::Info("<color=green>{}</color>", FW_Utils::MaskSecrets(text));
    return text;
}

// Nothing is changed until the reply has been read and reports success, so a failed one leaves the
// earlier lists and the cache file as they were.
bool FW_ProductsCache::Parse(const std::string& text, const std::string& callName, FW_ProductLists& lists) {
    Log::Info("ParseRequestResultJson ==> {}", callName);
    RootGetItemInfo reply;
    if (!FW_ReadReply(text, reply, callName) || !reply.success) {
        FW_ApiCall::LogFailedReply(reply.code, reply.errors, false);
        return false;
    }
    lists.getItemInfoProduct = reply.result.products;
    lists.getItemInfoSystemReward = reply.result.system_rewards;
    // The other two lists are replaced by assignment, but this one is appended to below; without
    // the clearing a second parse would double its entries.
    lists.getItemInfoSystemRewardItem.clear();
    for (const GetItemInfoProduct& p : reply.result.products)
        Log::Info(
            "product id: {}, game_id: {}, name: {}, description: {}, price: {}, code: {}, versions: {}, "
            "created_at: {}, updated_at: {}, coin_price: {}, game_title: {}",
            p.id, p.game_id, p.name, p.description, p.price, p.code, p.versions, p.created_at, p.updated_at,
            p.coin_price, p.game_title);
    for (const GetItemInfoSystemReward& r : reply.result.system_rewards) {
        Log::Info("system reward id: {}, game_id: {}, status: {}, title: {}, version: {}, multi_assign: {}",
                  r.id, r.game_id, r.status, r.title, r.version, r.multi_assign);
        for (const GetItemInfoSystemRewardItem& i : r.items) {
            Log::Info(
                "system reward item id: {}, game_id: {}, reward_id: {}, relation_type: {}, relation_id: {}, "
                "amount: {}, version: {}, min_coin: {}, max_coin: {}",
                i.id, i.game_id, i.reward_id, i.relation_type, i.relation_id, i.amount, i.version, i.min_coin,
                i.max_coin);
            // Flattens the items of the rewards into one list in reward order: rewards with 2 and
            // 3 items give five entries.
            lists.getItemInfoSystemRewardItem.push_back(i);
        }
    }
    // Reached for cached text too, where it merely writes the same text back.
    FW_DatabaseManager::Write(text, FileName);
    return true;
}

void FW_ProductsCache::ClearInTestScene() {
    if (FW_ApiCall::InTestApiScene()) FW_DatabaseManager::Delete(FileName);
}

}  // namespace vk
