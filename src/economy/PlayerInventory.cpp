#include "economy/PlayerInventory.h"

#include <algorithm>
#include <charconv>

#include "core/JsonConverter.h"
#include "core/SceneService.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// A number of the catalogue's texts; `fallback` for a text that is not one.
int ParseInt(const std::string& text, int fallback) {
    int value = fallback;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

PlayerInventory::PlayerInventory(const PlayerInventory& other)
    : PersistentBaseSingleton<PlayerInventory>(other),
      IPlayerInventory(other),
      _coinValueChanedEvent(other._coinValueChanedEvent),
      _defaultItemsInfo(other._defaultItemsInfo) {}

void PlayerInventory::Awake() {
    PersistentBaseSingleton<PlayerInventory>::Awake();
    if (IsDuplicate()) return;
    LoadInventoryFromLocal();
}

void PlayerInventory::SetCoinValue(int value) {
    _coinValue = value;
    if (IntGameEvent* channel = _coinValueChanedEvent.Get()) channel->Raise(&gameObject(), value);
}

void PlayerInventory::LoadInventoryFromLocal() {
    if (_loaded) return;
    _loaded = true;
    if (!Preferences::HasKey(Key_PlayerInventorySaveData)) {
        Log::Info("Key_PlayerInventorySaveData does not found! => default inventory assigned");
        TryUpdateLocalSaveData();
        return;
    }
    std::string text = Preferences::GetString(Key_PlayerInventorySaveData);
    try {
        ReadContext ctx(Key_PlayerInventorySaveData);
        PlayerInventorySaveData saved;
        Codec<PlayerInventorySaveData>::Read(saved, nlohmann::json::parse(text), ctx);
        if (ctx.HasErrors()) throw JsonDecodeError(ctx.Errors().front());
        SetCoinValue(saved.CoinValue);
    } catch (const std::exception& e) {
        // The balance stays as it is and the saved text is kept until the next grant rewrites it.
        Log::Error("Coin wallet: the saved wallet cannot be read ({}); starting from {}", e.what(),
                   _coinValue);
    }
}

void PlayerInventory::TryUpdateLocalSaveData() const {
    PlayerInventorySaveData data{_coinValue};
    WriteContext ctx;
    nlohmann::json out;
    Codec<PlayerInventorySaveData>::Write(data, out, ctx);
    Preferences::SetString(Key_PlayerInventorySaveData, out.dump());
    Preferences::Save();
}

const std::vector<GetItemInfoSystemReward>& PlayerInventory::Rewards() const {
    if (IItemsInfo* service = FindSceneService<IItemsInfo>(); service && !service->Rewards().empty())
        return service->Rewards();
    if (!_defaultCatalogueRead) {
        _defaultCatalogueRead = true;
        std::optional<std::string> text = AssetDatabase::Current().LoadText(_defaultItemsInfo);
        if (!text) {
            Log::Error("Coin wallet: the shipped items catalogue '{}' is missing", _defaultItemsInfo);
        } else {
            try {
                ReadContext ctx(_defaultItemsInfo);
                RootGetItemInfo root;
                Codec<RootGetItemInfo>::Read(root, nlohmann::json::parse(*text), ctx);
                if (ctx.HasErrors()) throw JsonDecodeError(ctx.Errors().front());
                _defaultRewards = root.result.system_rewards;
            } catch (const std::exception& e) {
                Log::Error("Coin wallet: the shipped items catalogue cannot be read: {}", e.what());
            }
        }
    }
    return _defaultRewards;
}

const GetItemInfoSystemReward* PlayerInventory::FindReward(const std::string& rewardName) const {
    for (const auto& reward : Rewards())
        if (reward.title == rewardName) return &reward;
    return nullptr;
}

bool PlayerInventory::GiveReward(const std::string& rewardName, CacheOrSend cacheOrSend,
                                 int rangedRewardAmount) {
    const GetItemInfoSystemReward* reward = FindReward(rewardName);
    if (!reward) {
        Log::Error("{} not found in Rewards", rewardName);
        return false;
    }
    GiveReward(*reward, cacheOrSend, rangedRewardAmount);
    return true;
}

void PlayerInventory::GiveReward(const GetItemInfoSystemReward& reward, CacheOrSend, int rangedRewardAmount) {
    Log::Info("GiveReward \"{}\"", reward.title);
    for (const GetItemInfoSystemRewardItem& item : reward.items) {
        if (item.relation_type == "3") {
            SetCoinValue(_coinValue + ParseInt(item.amount, 0));
        } else if (item.relation_type == "4") {
            int low = ParseInt(item.min_coin, 0);
            int high = ParseInt(item.max_coin, low);
            SetCoinValue(_coinValue + std::min(high, std::max(rangedRewardAmount, low)));
        } else if (item.relation_type == "1") {
            Log::Warning(
                "Coin wallet: reward '{}' grants the skin product {}, and the wallet keeps no skins yet",
                reward.title, item.relation_id);
        }
    }
    TryUpdateLocalSaveData();
}

VK_TYPE(GetItemInfoProduct, GetItemInfoProduct, id, game_id, name, description, price, code, versions,
        created_at, updated_at, coin_price, game_title);
VK_TYPE(GetItemInfoSystemRewardItem, GetItemInfoSystemRewardItem, id, game_id, reward_id, relation_type,
        relation_id, amount, version, min_coin, max_coin);
VK_TYPE(GetItemInfoSystemReward, GetItemInfoSystemReward, id, game_id, status, title, version, multi_assign,
        items);
VK_TYPE(IMEIInfo, IMEIInfo, product_name, internal_imei, external_imei);
VK_TYPE(ResultGetItemInfo, ResultGetItemInfo, products, system_rewards, imei_info, imei_type);
VK_TYPE(RootGetItemInfo, RootGetItemInfo, result, success, errors, code, total_count);
VK_TYPE(PlayerInventorySaveData, PlayerInventorySaveData, CoinValue);
VK_TYPE(PlayerInventory, Component, _coinValueChanedEvent, _defaultItemsInfo);
VK_ENUM(CacheOrSend, Send, Cache);

}  // namespace vk
