/*
 * Holds the coin wallet: the coins, and which booth skins are owned and chosen. Awake fills it
 * from the stored entry, or starts a new wallet when there is none or it cannot be read, and then
 * adds whatever the catalogue has beyond the save. Purchases, rewards and choices change the live
 * groups in memory, are handed to the sync service as actions, and end in a write of the whole
 * wallet. A cloud profile replaces coins and item ownership, but only when no unsent actions are
 * cached. Prices, products and rewards come from the items service. Loading has to finish before
 * prices are set, which is why OnItemInfoChanged waits for the loaded flag.
 */
#include "economy/PlayerInventory.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "core/FW_PlayerPrefs.h"
#include "core/IPlayerPrefsManager.h"
#include "core/SceneService.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {
namespace {

// A number of the catalogue's texts; `fallback` for a text that is not one.
int ParseInt(const std::string& text, int fallback) {
    // The whole text must be a number: "12" gives 12, while "12.5", "7x", " 7", an empty text and
    // a value too large for int all give the fallback.
    int value = fallback;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Android 1, iPhone 2, any other platform 3.
constexpr int kPlatformType = 3;

// The wallet and the sync service each have their own enum of this name. Anything but Cache
// becomes Send.
IFW_SyncApi::CacheOrSend ToSync(CacheOrSend cacheOrSend) {
    return cacheOrSend == CacheOrSend::Cache ? IFW_SyncApi::CacheOrSend::Cache
                                             : IFW_SyncApi::CacheOrSend::Send;
}

// Whole seconds since the epoch, so actions made within the same second carry the same creation
// date.
double CurrentSystemTimeSpan() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

const char* ActionTypeName(ActionType type) {
    switch (type) {
        case ActionType::reward:
            return "reward";
        case ActionType::progress:
            return "progress";
        case ActionType::choosing:
            return "choosing";
        case ActionType::order:
            return "order";
    }
    // Reached only by a value outside the enum.
    return "";
}

// Fills the two fields every action needs; the caller adds those of its own action type.
SyncAction NewAction(ActionType type) {
    SyncAction action;
    action.action_type = ActionTypeName(type);
    action.user_creation_date = CurrentSystemTimeSpan();
    return action;
}

std::string SkinName(const BoothSkin& skin) {
    // A skin without a name is logged by its path, so the message still identifies it.
    return skin.name().empty() ? skin.path() : skin.name();
}

void LogMissingItem(const BoothSkin& skin) {
    Log::Error("Can not find {} skin with {} skinType", SkinName(skin), EnumName(skin.SkinType));
}

}  // namespace

void PlayerInventory::Awake() {
    PersistentBaseSingleton<PlayerInventory>::Awake();
    // A second instance stops here, before it can load or write the stored wallet.
    if (IsDuplicate()) return;
    // The items get their wallet before loading, because a load that starts as new calls
    // SetChoosed on these very items.
    AttachWallet();
    LoadInventoryFromLocal();
}

void PlayerInventory::AttachWallet() {
    for (BoothSkinItemGroup& group : BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems) item.SetWallet(this);
}

// Raises the event on every call, also when the value stays the same, and does without a channel.
// It does not save: the caller follows up with TryUpdateLocalSaveData once its whole change is
// made.
void PlayerInventory::SetCoinValue(int value) {
    _coinValue = value;
    if (IntGameEvent* channel = _coinValueChanedEvent.Get()) channel->Raise(&gameObject(), value);
}

void PlayerInventory::LoadInventoryFromLocal() {
    // Loads once; a later call leaves the live wallet as it is.
    if (_boothSkinItemGroupsLoaded) return;
    if (!Preferences::HasKey(Key_PlayerInventorySaveData)) {
        Log::Info("Key_PlayerInventorySaveData does not found! => default inventory assigned");
        StartAsNew();
    } else {
        LoadSavedEntry();
    }
    // Must be set before the call below. With the flag still false, OnItemInfoChanged would start
    // its waiting routine instead of setting the prices.
    _boothSkinItemGroupsLoaded = true;
    OnItemInfoChanged();
}

// Builds the first-start state on the groups already in memory and saves it under the main key. A
// caller that wants to keep an unreadable entry must therefore copy it aside first. The coin value
// is left alone.
void PlayerInventory::StartAsNew() {
    // Clears choices left in the designer data, so that only the default skins chosen below
    // remain.
    for (BoothSkinItemGroup& group : BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems) item.SetChoosedDirectly(false);
    for (BoothSkinItemGroup& group : BoothSkinItemGroups) {
        if (group.Theme != BoothSkinTheme::Default) continue;
        group.SetAllItemsIsPurchased(true);
        // Of several default skins of one object the last stays chosen.
        for (BoothSkinItem& item : group.BoothSkinItems) item.SetChoosed(true);
    }
    // Every other theme is owned as well, but none of its skins is chosen.
    for (BoothSkinItemGroup& group : BoothSkinItemGroups) group.SetAllItemsIsPurchased(true);
    TryUpdateLocalSaveData();
}

// Three cases: a plain entry on an installation without a secret is read and rewritten, an entry
// the store can decipher is read, and everything else is set aside and replaced by a new wallet.
void PlayerInventory::LoadSavedEntry() {
    const std::string stored = Preferences::GetString(Key_PlayerInventorySaveData);
    std::string text = stored;
    if (!FW_PlayerPrefs::IsEnciphered(stored) && !FW_PlayerPrefs::HasInstallSecret()) {
        // A wallet saved before the enciphered store: read it as it is and store it enciphered. Once the
        // installation has its secret, a plain entry is not the game's and is refused below.
        LoadSavedWallet(text);
        Log::Info("Coin wallet: the plain saved wallet moves to the enciphered store");
        // Runs after the load, because it writes the live wallet and not the text just read.
        TryUpdateLocalSaveData();
        return;
    }
    if (!FW_PlayerPrefs::TryGetString(Key_PlayerInventorySaveData, text)) {
        // The store has named the key; the entry as stored is kept aside, as an unreadable wallet is.
        Log::Warning("Coin wallet: the saved wallet is kept under {} and the wallet starts as new",
                     Key_UnreadableSaveData);
        Preferences::SetString(Key_UnreadableSaveData, stored);
        StartAsNew();
        return;
    }
    LoadSavedWallet(text);
}

// Reads into a separate record first, then builds the groups in a local list and exchanges them in
// one step. A text that fails to parse thus never leaves half-filled groups behind.
void PlayerInventory::LoadSavedWallet(const std::string& text) {
    // Gives the stamp type a starting value from the default theme's stamp that cannot be hidden.
    // A chosen stamp found at the end of the load overrides it; without one, this value stands.
    if (const BoothSkinItemGroup* defaults = FindCatalogueGroup(BoothSkinTheme::Default))
        for (const BoothSkinItem& item : defaults->BoothSkinItems)
            if (const BoothSkin* skin = item.Skin.Get();
                skin && skin->ObjType == BoothObjType::Stamp && !skin->Hideable)
                _choosedStampType = skin->StampType;
    PlayerInventorySaveData saved;
    try {
        ReadContext ctx(Key_PlayerInventorySaveData);
        Codec<PlayerInventorySaveData>::Read(saved, nlohmann::json::parse(text), ctx);
        // The codec collects field errors instead of throwing. Throwing the first one sends a
        // record with one bad field down the same path as broken JSON.
        if (ctx.HasErrors()) throw JsonDecodeError(ctx.Errors().front());
    } catch (const std::exception& e) {
        Log::Error(
            "Coin wallet: the saved wallet cannot be read ({}); it is kept under {} and the wallet "
            "starts as new",
            e.what(), Key_UnreadableSaveData);
        // Has to come before StartAsNew, whose save overwrites the main key.
        Preferences::SetString(Key_UnreadableSaveData, text);
        StartAsNew();
        return;
    }
    SetCoinValue(saved.CoinValue);
    std::vector<BoothSkinItemGroup> groups;
    for (const BoothSkinItemGroupSaveData& savedGroup : saved.BoothSkinItemGroups) {
        BoothSkinItemGroup& group = groups.emplace_back();
        // A theme number missing from the catalogue is kept with its items and only lacks its
        // theme data, so the next save does not drop it.
        group.Theme = static_cast<BoothSkinTheme>(savedGroup.Theme);
        if (const BoothSkinItemGroup* catalogue = FindCatalogueGroup(group.Theme))
            group.ThemeData = catalogue->ThemeData;
        else
            Log::Warning("Coin wallet: the saved theme {} is not in the catalogue", savedGroup.Theme);
        // Set directly: the saved flags are taken as they stand.
        for (const BoothSkinItemSaveData& savedItem : savedGroup.BoothSkinItems) {
            BoothSkinItem& item = group.BoothSkinItems.emplace_back();
            item.SetWallet(this);
            item.SkinType = static_cast<BoothSkinType>(savedItem.SkinType);
            item.Purchased = savedItem.Purchased;
            item.SetChoosedDirectly(savedItem._choosed);
            // The skin is found by SkinType through all catalogue groups; the instance ID stored
            // beside it is not used. An item without a match keeps an empty Skin, so code that
            // walks the items must check for it.
            for (const BoothSkinItemGroup& catalogue : _boothSkinItemGroupsLoadingHelper)
                for (const BoothSkinItem& definition : catalogue.BoothSkinItems)
                    if (definition.SkinType == item.SkinType) item.Skin = definition.Skin;
        }
        if (savedGroup._allItemsIsPurchased) group.SetAllItemsIsPurchased(true);
    }
    // Replaces all groups, so pointers to earlier groups or items, such as those from FindItem,
    // are no longer valid.
    BoothSkinItemGroups = std::move(groups);
    MergeNewerCatalogueEntries();
    // Comes after the merge, because the merge can itself choose default skins. If several stamps
    // are chosen, the last one in group order sets the type.
    for (const BoothSkinItemGroup& group : BoothSkinItemGroups)
        for (const BoothSkinItem& item : group.BoothSkinItems) TryUpdatingChoosedStampType(item);
}

// Adds what the catalogue has and the wallet lacks, comparing groups by Theme and items by
// SkinType. Saved entries are neither changed nor removed. With skins 1 and 2 saved and 1, 2 and 3
// in the catalogue, only 3 is appended.
void PlayerInventory::MergeNewerCatalogueEntries() {
    bool merged = false;
    for (const BoothSkinItemGroup& catalogue : _boothSkinItemGroupsLoadingHelper) {
        // Searched anew for each catalogue group, because adding a group below can move the list
        // and invalidate an older iterator.
        auto live = std::find_if(BoothSkinItemGroups.begin(), BoothSkinItemGroups.end(),
                                 [&](const BoothSkinItemGroup& g) { return g.Theme == catalogue.Theme; });
        if (live == BoothSkinItemGroups.end()) {
            // A theme the save does not know. Every theme is owned from the first start on; the default
            // theme also dresses the booth, as on a first start, so an older save does not leave it bare.
            BoothSkinItemGroup& group = BoothSkinItemGroups.emplace_back(catalogue);
            for (BoothSkinItem& item : group.BoothSkinItems) {
                item.SetWallet(this);
                // The copy brings the catalogue's chosen flag along; it is cleared so that a new
                // theme does not dress the booth by itself.
                item.SetChoosedDirectly(false);
            }
            group.SetAllItemsIsPurchased(true);
            if (group.Theme == BoothSkinTheme::Default)
                for (BoothSkinItem& item : group.BoothSkinItems) item.SetChoosed(true);
            merged = true;
            continue;
        }
        for (const BoothSkinItem& definition : catalogue.BoothSkinItems) {
            bool known =
                std::any_of(live->BoothSkinItems.begin(), live->BoothSkinItems.end(),
                            [&](const BoothSkinItem& i) { return i.SkinType == definition.SkinType; });
            if (known) continue;
            BoothSkinItem& item = live->BoothSkinItems.emplace_back(definition);
            item.SetWallet(this);
            item.SetChoosedDirectly(false);
            // A new skin in a known theme is owned only if the saved theme was owned as a whole.
            item.Purchased = live->AllItemsIsPurchased();
            merged = true;
        }
    }
    // A start that finds nothing new does not write.
    if (merged) {
        Log::Info("Coin wallet: the catalogue's newer themes and skins were added to the saved wallet");
        TryUpdateLocalSaveData();
    }
}

// Searches the catalogue copy, not the live groups, which may already hold saved data. Null for a
// theme it does not have.
const BoothSkinItemGroup* PlayerInventory::FindCatalogueGroup(BoothSkinTheme theme) const {
    for (const BoothSkinItemGroup& group : _boothSkinItemGroupsLoadingHelper)
        if (group.Theme == theme) return &group;
    return nullptr;
}

// Writes a full snapshot of the wallet each time, not just the change, so a caller with several
// changes makes them all first and calls this once.
void PlayerInventory::TryUpdateLocalSaveData() const {
    PlayerInventorySaveData data;
    data.CoinValue = _coinValue;
    for (const BoothSkinItemGroup& group : BoothSkinItemGroups) {
        BoothSkinItemGroupSaveData& savedGroup = data.BoothSkinItemGroups.emplace_back();
        savedGroup._allItemsIsPurchased = group.AllItemsIsPurchased();
        savedGroup.Theme = static_cast<int>(group.Theme);
        // The instance IDs are written for theme data and skins, but loading finds both again
        // through Theme and SkinType.
        if (const BoothThemeData* theme = group.ThemeData.Get())
            savedGroup.ThemeData.instanceID = static_cast<int>(theme->GetInstanceID());
        for (const BoothSkinItem& item : group.BoothSkinItems) {
            BoothSkinItemSaveData& savedItem = savedGroup.BoothSkinItems.emplace_back();
            savedItem._choosed = item.Choosed();
            if (const BoothSkin* skin = item.Skin.Get())
                savedItem.Skin.instanceID = static_cast<int>(skin->GetInstanceID());
            savedItem.SkinType = static_cast<int>(item.SkinType);
            savedItem.Purchased = item.Purchased;
        }
    }
    WriteContext ctx;
    nlohmann::json out;
    Codec<PlayerInventorySaveData>::Write(data, out, ctx);
    // Goes through the enciphering store that LoadSavedEntry reads from; writing with Preferences
    // directly would leave a plain entry.
    FW_PlayerPrefs::SetString(Key_PlayerInventorySaveData, out.dump());
    FW_PlayerPrefs::Save();
}

// Sets the price of every skin anew from the current product list. Called before the wallet is
// loaded, it hands the work to a routine that repeats the call later.
void PlayerInventory::OnItemInfoChanged() {
    if (!_boothSkinItemGroupsLoaded) {
        // However many calls arrive before loading ends, only one routine waits.
        if (!_itemInfoRetryRunning) {
            _itemInfoRetryRunning = true;
            StartRoutine(IEOnItemInfoChangedDelayed());
        }
        return;
    }
    for (BoothSkinItemGroup& group : BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems) {
            BoothSkin* skin = item.Skin.Get();
            if (!skin) continue;
            const GetItemInfoProduct* product = FindProduct(*skin);
            // The price is written to the skin itself, where TryPurchase reads it. A skin without
            // a product, or with a price text that is not a number, gets PriceWithoutProduct.
            skin->CoinPrice =
                product ? ParseInt(product->coin_price, PriceWithoutProduct) : PriceWithoutProduct;
        }
}

Routine PlayerInventory::IEOnItemInfoChangedDelayed() {
    while (!_boothSkinItemGroupsLoaded) {
        Log::Info("IEOnItemInfoChangedDelayed");
        co_await WaitSeconds(1.0f);
    }
    // Cleared before the call, so the waiting state is over by the time prices are set.
    _itemInfoRetryRunning = false;
    OnItemInfoChanged();
}

// Acts only when the preferences service reports a first open and this object has not given the
// reward yet. That second mark is not part of the saved wallet; it guards against repeated calls
// within one run.
void PlayerInventory::GiveFirstRewardAndChooseDefaultSkinsIfThisIsFirstOpen() {
    Log::Info("GiveFirstRewardIfThisIsFirstOpen");
    const IPlayerPrefsManager* prefs = FindSceneService<IPlayerPrefsManager>();
    if (!prefs || !prefs->IsFirstOpen()) {
        Log::Info("it is second or more open");
        return;
    }
    if (_playerGotFirstReward) {
        Log::Info("player has gottn first reward before");
        return;
    }
    Log::Info("it is first open => GiveFirstReward");
    GiveReward("FirstOpenReward_Paid", CacheOrSend::Cache, 0);
    ChooseAllDefalutSkins();
    _playerGotFirstReward = true;
}

// Reports the default skins as chosen and changes no flag in the wallet; the choosing itself
// happens in StartAsNew.
void PlayerInventory::ChooseAllDefalutSkins() {
    Log::Info("SyncFirstOpenChoosedSkins");
    std::vector<SyncAction> actions;
    for (const BoothSkinItemGroup& group : BoothSkinItemGroups) {
        if (group.Theme != BoothSkinTheme::Default) continue;
        for (const BoothSkinItem& item : group.BoothSkinItems)
            if (const BoothSkin* skin = item.Skin.Get()) MakeChoosingAction(*skin, true, actions);
    }
    Hand(actions, CacheOrSend::Send);
}

const std::vector<GetItemInfoSystemReward>& PlayerInventory::Rewards() const {
    // An empty list from the service counts as not there yet, so the shipped catalogue answers
    // until the service has rewards.
    if (IItemsInfo* service = FindSceneService<IItemsInfo>(); service && !service->Rewards().empty())
        return service->Rewards();
    if (!_defaultCatalogueRead) {
        // Set before the attempt, so a missing or broken catalogue is tried and logged once and
        // not on every call.
        _defaultCatalogueRead = true;
        std::optional<std::string> text = AssetDatabase::Current().LoadText(_defaultItemsInfo);
        if (!text) {
            Log::Error("Coin wallet: the shipped items catalogue '{}' is missing", _defaultItemsInfo);
        } else {
            try {
                ReadContext ctx(_defaultItemsInfo);
                Codec<RootGetItemInfo>::Read(_defaultCatalogue, nlohmann::json::parse(*text), ctx);
                if (ctx.HasErrors()) throw JsonDecodeError(ctx.Errors().front());
            } catch (const std::exception& e) {
                // Drops whatever was read before the error; callers then get empty lists and not
                // part of a catalogue.
                _defaultCatalogue = {};
                Log::Error("Coin wallet: the shipped items catalogue cannot be read: {}", e.what());
            }
        }
    }
    return _defaultCatalogue.result.system_rewards;
}

const std::vector<GetItemInfoProduct>& PlayerInventory::Products() const {
    if (IItemsInfo* service = FindSceneService<IItemsInfo>(); service && !service->Products().empty())
        return service->Products();
    Rewards();  // reads the shipped catalogue
    return _defaultCatalogue.result.products;
}

// Joins a skin to its product by the product's code, which equals the skin's ID. The product's own
// id is a different value, used in the actions sent out.
const GetItemInfoProduct* PlayerInventory::FindProduct(const BoothSkin& skin) const {
    for (const GetItemInfoProduct& product : Products())
        if (product.code == skin.ID) return &product;
    return nullptr;
}

const GetItemInfoSystemReward* PlayerInventory::FindReward(const std::string& rewardName) const {
    for (const auto& reward : Rewards())
        if (reward.title == rewardName) return &reward;
    return nullptr;
}

// False means only that no reward has this title, in which case nothing has changed. True does not
// say that each entry of the reward could be applied.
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

// Hands the reward over as one action, then applies its entries to the wallet and saves once at
// the end.
void PlayerInventory::GiveReward(const GetItemInfoSystemReward& reward, CacheOrSend cacheOrSend,
                                 int rangedRewardAmount) {
    Log::Info("GiveReward \"{}\"", reward.title);
    SyncAction action = NewAction(ActionType::reward);
    // A reward whose id is not a number is still reported, with -1 as its id; an unreadable
    // version counts as 1.
    action.system_reward_id = ParseInt(reward.id, -1);
    action.system_reward_version = ParseInt(reward.version, 1);
    action.amount = rangedRewardAmount;
    action.platform_type = kPlatformType;
    Hand({action}, cacheOrSend);
    for (const GetItemInfoSystemRewardItem& entry : reward.items) {
        // The relation type decides the effect: "3" adds a fixed number of coins, "4" an amount
        // kept within a range, "1" grants a product's skin. Entries of other types are passed
        // over.
        if (entry.relation_type == "3") {
            SetCoinValue(_coinValue + ParseInt(entry.amount, 0));
        } else if (entry.relation_type == "4") {
            // With limits 10 and 50, an amount of 5 gives 10, 30 gives 30 and 80 gives 50. If the
            // upper limit cannot be read it equals the lower one, and the lower one is what is
            // paid.
            int low = ParseInt(entry.min_coin, 0);
            int high = ParseInt(entry.max_coin, low);
            SetCoinValue(_coinValue + std::min(high, std::max(rangedRewardAmount, low)));
        } else if (entry.relation_type == "1") {
            // Two steps lead to the skin: the entry's relation_id finds the product by id, then
            // the product's code finds the item by skin ID.
            const GetItemInfoProduct* product = nullptr;
            for (const GetItemInfoProduct& p : Products())
                if (p.id == entry.relation_id) product = &p;
            if (!product) {
                Log::Error("Coin wallet: reward '{}' names the product {}, which the catalogue lacks",
                           reward.title, entry.relation_id);
                continue;
            }
            bool found = false;
            // Only the first item with this skin is marked, hence the break out of both loops.
            for (BoothSkinItemGroup& group : BoothSkinItemGroups) {
                for (BoothSkinItem& item : group.BoothSkinItems)
                    if (const BoothSkin* skin = item.Skin.Get(); skin && skin->ID == product->code) {
                        item.Purchased = true;
                        found = true;
                        break;
                    }
                if (found) break;
            }
        }
    }
    TryUpdateLocalSaveData();
}

BoothSkinItem* PlayerInventory::FindItem(const BoothSkin& skin) {
    // Shares the const search. Casting the const away is valid because this overload runs on a
    // non-const wallet.
    return const_cast<BoothSkinItem*>(std::as_const(*this).FindItem(skin));
}

// Compares Theme and SkinType, not the skin's address. The result points into the live list and
// must not be kept across a load or a merge.
const BoothSkinItem* PlayerInventory::FindItem(const BoothSkin& skin) const {
    for (const BoothSkinItemGroup& group : BoothSkinItemGroups) {
        if (group.Theme != skin.Theme) continue;
        for (const BoothSkinItem& item : group.BoothSkinItems)
            if (item.SkinType == skin.SkinType) return &item;
    }
    return nullptr;
}

bool PlayerInventory::HasPurchased(const BoothSkin& skin) const {
    for (const BoothSkinItemGroup& group : BoothSkinItemGroups) {
        if (group.Theme != skin.Theme) continue;
        // A theme owned as a whole answers for each of its skins, whatever the item's own flag
        // says.
        if (group.AllItemsIsPurchased()) return true;
        for (const BoothSkinItem& item : group.BoothSkinItems)
            if (item.SkinType == skin.SkinType && item.Purchased) return true;
    }
    return false;
}

bool PlayerInventory::IsChosen(const BoothSkin& skin) const {
    for (const BoothSkinItemGroup& group : BoothSkinItemGroups) {
        if (group.Theme != skin.Theme) continue;
        // The chosen flag alone is not enough; a chosen skin that is not owned counts as not
        // chosen.
        for (const BoothSkinItem& item : group.BoothSkinItems)
            if (item.SkinType == skin.SkinType && IsOwned(group, item) && item.Choosed()) return true;
    }
    return false;
}

bool PlayerInventory::IsHideable(const BoothSkin& skin) const {
    for (const BoothSkinItemGroup& group : BoothSkinItemGroups) {
        if (group.Theme != skin.Theme) continue;
        for (const BoothSkinItem& item : group.BoothSkinItems)
            if (item.SkinType == skin.SkinType && item.Skin && item.Skin->Hideable) return true;
    }
    return false;
}

// An unchosen stamp changes nothing here, so the type of the last chosen stamp stays in force.
void PlayerInventory::TryUpdatingChoosedStampType(const BoothSkinItem& item) {
    const BoothSkin* skin = item.Skin.Get();
    if (skin && skin->ObjType == BoothObjType::Stamp && item.Choosed()) _choosedStampType = skin->StampType;
}

// Keeps at most one skin type chosen per booth object: choosing one clears every other skin type
// of the same ObjType, across all themes. An item without a skin has no object to compare, so
// nothing is cleared for it.
void PlayerInventory::OnItemChoosed(const BoothSkinItem& chosen) {
    TryUpdatingChoosedStampType(chosen);
    const BoothSkin* skin = chosen.Skin.Get();
    if (!skin) return;
    for (BoothSkinItemGroup& group : BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems)
            if (item.Skin && item.Skin->ObjType == skin->ObjType && item.SkinType != chosen.SkinType)
                item.SetChoosedDirectly(false);
}

bool PlayerInventory::TryPurchase(const BoothSkin& skinForPurchasing, bool chooseSkin,
                                  CacheOrSend cacheOrSend) {
    PurchaseData purchase{ProductType::Skin, &skinForPurchasing, chooseSkin, cacheOrSend};
    const int price = skinForPurchasing.CoinPrice;
    // Having exactly the price is enough: 100 coins buy a skin for 100 and leave 0.
    if (_coinValue < price) {
        Log::Info("Coin wallet: {} coins are too few for {} ({} coins)", _coinValue, skinForPurchasing.ID,
                  price);
        return false;
    }
    // Looked up before the coins are taken, so a skin the wallet lacks costs nothing.
    BoothSkinItem* item = FindItem(skinForPurchasing);
    if (!item) {
        LogMissingItem(skinForPurchasing);
        return false;
    }
    SetCoinValue(_coinValue - price);
    // Only the report depends on the product; without one, the purchase still goes through.
    if (const GetItemInfoProduct* product = FindProduct(skinForPurchasing)) {
        SyncAction action = NewAction(ActionType::order);
        action.type = 1;
        action.target_id = product->id;
        action.cash_type = "1";
        Hand({action}, purchase.Cache);
    } else {
        Log::Warning("Coin wallet: {} has no product in the items catalogue; its order is not reported",
                     skinForPurchasing.ID);
    }
    Log::Info("purchaseData.ProductType: {}", EnumName(purchase.Type));
    Log::Info("{} Purchased", skinForPurchasing.ID);
    // Must precede Choose, which refuses a skin that is not owned.
    item->Purchased = true;
    // Choose saves the wallet itself, so coins, ownership and choice go out in one write; only the
    // other branch needs its own save.
    if (purchase.ChooseSkin)
        Choose(skinForPurchasing, purchase.Cache);
    else
        TryUpdateLocalSaveData();
    return true;
}

// Makes one owned skin the chosen one of its booth object, then reports and saves. A skin that is
// unknown or not owned leaves everything as it was.
void PlayerInventory::Choose(const BoothSkin& skinForChoosing, CacheOrSend cacheOrSend) {
    BoothSkinItem* target = FindItem(skinForChoosing);
    if (!target) {
        LogMissingItem(skinForChoosing);
        return;
    }
    if (!HasPurchased(skinForChoosing)) {
        Log::Error("{} skin with {} skinType is not purchased!", SkinName(skinForChoosing),
                   EnumName(skinForChoosing.SkinType));
        return;
    }
    // Gathers every other owned skin of the same object, chosen before or not. With three owned
    // skins that all have products, choosing one reports one true and two false.
    std::vector<const BoothSkin*> others;
    for (const BoothSkinItemGroup& group : BoothSkinItemGroups)
        for (const BoothSkinItem& item : group.BoothSkinItems)
            if (item.Skin && item.Skin->ObjType == skinForChoosing.ObjType &&
                item.SkinType != skinForChoosing.SkinType && IsOwned(group, item))
                others.push_back(item.Skin.Get());
    target->SetWallet(this);
    target->SetChoosed(true);
    std::vector<SyncAction> actions;
    MakeChoosingAction(skinForChoosing, true, actions);
    for (const BoothSkin* other : others) MakeChoosingAction(*other, false, actions);
    Hand(actions, cacheOrSend);
    TryUpdateLocalSaveData();
}

// Leaves the booth object without a chosen skin; no other skin takes its place.
void PlayerInventory::UnChoose(const BoothSkin& skinForUnChoosing, CacheOrSend cacheOrSend) {
    BoothSkinItem* item = FindItem(skinForUnChoosing);
    if (!item) {
        LogMissingItem(skinForUnChoosing);
        return;
    }
    // A skin not chosen at the moment causes neither a report nor a write.
    if (!item->Choosed()) return;
    item->SetChoosedDirectly(false);
    std::vector<SyncAction> actions;
    MakeChoosingAction(skinForUnChoosing, false, actions);
    Hand(actions, cacheOrSend);
    TryUpdateLocalSaveData();
}

// Appends to the caller's list, so one choice and the skins it displaces can travel together.
// Without a product there is no id to report, and the list stays as it was.
bool PlayerInventory::MakeChoosingAction(const BoothSkin& skin, bool isChosen,
                                         std::vector<SyncAction>& actions) const {
    const GetItemInfoProduct* product = FindProduct(skin);
    if (!product) {
        Log::Warning("Coin wallet: {} has no product in the items catalogue; its choice is not reported",
                     skin.ID);
        return false;
    }
    SyncAction action = NewAction(ActionType::choosing);
    action.id = ParseInt(product->id, 0);
    action.is_chosen = isChosen;
    actions.push_back(std::move(action));
    return true;
}

// Without a sync service the actions are dropped, while the change already made in the wallet
// stands.
void PlayerInventory::Hand(const std::vector<SyncAction>& actions, CacheOrSend cacheOrSend) const {
    if (actions.empty()) return;
    if (IFW_SyncApi* sync = FindSceneService<IFW_SyncApi>()) sync->Init(actions, false, ToSync(cacheOrSend));
}

void PlayerInventory::LoadCloudData(const WalletCloudData& profile) {
    Log::Info("LoadCloudData");
    // Actions not yet sent may be missing from the profile, so applying it now could undo them.
    // They are sent first, and this profile is not used.
    if (IFW_SyncApi* sync = FindSceneService<IFW_SyncApi>(); sync && sync->IsThereAnyDataInCache()) {
        sync->TryToSyncCachedSaveData(false);
        return;
    }
    SetCoinValue(profile.user_coin);
    for (BoothSkinItemGroup& group : BoothSkinItemGroups) group.SetAllItemsIsPurchased(false);
    for (BoothSkinItemGroup& group : BoothSkinItemGroups)
        if (group.Theme == BoothSkinTheme::Default) group.SetAllItemsIsPurchased(true);
    for (BoothSkinItemGroup& group : BoothSkinItemGroups) group.SetAllItemsIsPurchased(true);
    // Item ownership is rebuilt from the profile alone: a skin it does not list loses its own
    // flag, though HasPurchased still says yes while the theme is owned as a whole.
    for (BoothSkinItemGroup& group : BoothSkinItemGroups)
        for (BoothSkinItem& item : group.BoothSkinItems) item.Purchased = false;
    // Marks every item whose skin ID equals the code, unlike GiveReward, which stops at the first.
    // A code without a matching skin has no effect.
    for (const std::string& code : profile.user_products)
        for (BoothSkinItemGroup& group : BoothSkinItemGroups)
            for (BoothSkinItem& item : group.BoothSkinItems)
                if (item.Skin && item.Skin->ID == code) item.Purchased = true;
    // The progress entries are only logged; nothing in the wallet depends on them.
    for (const WalletCloudProgress& progress : profile.game_progress)
        Log::Info("progress, world: {}, last level: {}", progress.world_type, progress.level);
    TryUpdateLocalSaveData();
    Log::Info("cloud data loaded completely");
}

VK_TYPE(PlayerInventorySaveData, PlayerInventorySaveData, CoinValue, BoothSkinItemGroups);
// The coins and the loaded flag are not listed here; they get their values at run time, from the
// saved wallet, a cloud profile or play.
VK_TYPE(PlayerInventory, Component, BoothSkinItemGroups, _boothSkinItemGroupsLoadingHelper,
        _coinValueChanedEvent, _defaultItemsInfo);
VK_ENUM(CacheOrSend, Send, Cache);
VK_ENUM(PlayerInventory::ProductType, Skin);

}  // namespace vk
