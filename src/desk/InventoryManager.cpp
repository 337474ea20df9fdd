/*
 * Keeps the list of item groups on the desk, each pairing a desk form with a counter form, and
 * announces arrivals and removals on the items-changed channel. New items run from the factory
 * through AddToInventory, which lists them and then raises the event. Removal raises its event
 * while the forms still exist and then destroys the desk form; the counter form is left to the
 * listener, except in ClearAll. Save condenses the list into counts per name for the next day, and
 * Load expands such a record into groups again, one frame after the component is enabled.
 */
#include "desk/InventoryManager.h"
#include "desk/ItemChange.h"

#include <algorithm>
#include <stdexcept>

#include "core/GameConfig.h"
#include "desk/ItemComponent.h"
#include "desk/PersistentItem.h"
#include "engine/base/Log.h"
#include "engine/reflect/CodecContext.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(ICollectionDatabase, Asset);
VK_TYPE(PersistentItem, PersistentItem, ItemName, Count, PersistentType, RemainingDays);
VK_TYPE(PersistentItemList, PersistentItemList, List);
VK_TYPE(InventoryManager, Component, _currentDayNumber, _storyLineIdx, _loadOnAwake, _itemsChangedGameEvent,
        _smallDeskPoint, _rightDeskPoint, _invisiblePoint, _itemFactory, _databaseSystem,
        _collectionDatabase);
VK_METHODS(InventoryManager, Save, Load);

namespace {

// Gives null for an empty reference as well as for a form without the component, so callers test
// the result once.
ItemComponent* ItemOf(const Ref<GameObject>& form) {
    return form ? form->GetComponent<ItemComponent>() : nullptr;
}

// Each form carries its own ItemComponent, so the count is set on both. Save reads the one on the
// desk form.
void SetRemainingDays(const ItemGroupData& item, int days) {
    for (const auto* form : {&item.ItemObj, &item.SmallItemObj})
        if (ItemComponent* c = ItemOf(*form)) c->SetRemainingDays(days);
}

void DestroyForm(const Ref<GameObject>& form) {
    if (form) Object::Destroy(form.Get());
}

// A missing config counts as a human player, which keeps the slide-in.
bool IsBot() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->IsBot();
}

}  // namespace

// ClearAll comes first because it announces and destroys the forms still listed, whereas Load
// merely empties the list.
void InventoryManager::OnEnable() {
    ClearAll();
    if (_loadOnAwake) StartRoutine(IELoadNextFrame());
}

// Load begins by emptying the list, so items that are to stay must be added after this frame has
// passed.
Routine InventoryManager::IELoadNextFrame() {
    co_await NextFrame();
    Load();
}

// Covers the references that the factory calls dereference. The channel and the databases are
// checked where they are used.
bool InventoryManager::HasPoints() const {
    if (_smallDeskPoint && _rightDeskPoint && _invisiblePoint && _itemFactory) return true;
    Log::Error("[Inventory] {} lacks its points or its item factory", DebugName());
    return false;
}

// Without a channel the change to the list still stands; only the announcement is dropped, with a
// warning.
void InventoryManager::Raise(std::vector<ItemChangedData> changes) {
    if (ItemsChangedGameEvent* e = _itemsChangedGameEvent.Get())
        e->Raise(&gameObject(), std::move(changes));
    else
        Log::Warning("[Inventory] {} has no items-changed channel", DebugName());
}

// Missing points and a throwing factory both leave before AddToInventory, so neither the list nor
// the listeners meet a half-made item.
ItemGroupData InventoryManager::AddItem(const std::string& itemName, bool isOnSmallDesk,
                                        std::optional<Vector2> counterSpot) {
    if (!HasPoints()) throw std::invalid_argument("the inventory cannot make '" + itemName + "'");
    ItemGroupData item = _itemFactory->CreateItem(itemName, *_smallDeskPoint, *_rightDeskPoint,
                                                  *_invisiblePoint, isOnSmallDesk);
    // A form laid at a spot of its own stays there: the slide-in would land it where the papers land.
    if (GameObject* counter = item.SmallItemObj.Get(); counter && counterSpot)
        counter->transform().SetPosition({counterSpot->x, counterSpot->y, counter->transform().position().z});
    // The counter form is already at its spot when the event goes out. A given spot also switches
    // the slide-in off.
    AddToInventory(item, isOnSmallDesk, !counterSpot);
    return item;
}

ItemGroupData InventoryManager::AddCollectionItem(const std::string& itemName, bool isOnSmallDesk) {
    if (!HasPoints()) throw std::invalid_argument("the inventory cannot make '" + itemName + "'");
    ItemGroupData item = _itemFactory->CreateRandomCollectionItem(
        itemName, *_smallDeskPoint, *_rightDeskPoint, *_invisiblePoint, isOnSmallDesk);
    AddToInventory(item, isOnSmallDesk);
    return item;
}

// The start index is turned into a name first, and the overload above does the rest, including its
// check of the points.
ItemGroupData InventoryManager::AddCollectionItem(int collectionStartIdx, bool isOnSmallDesk) {
    return AddCollectionItem(GetRandomCollectionName(collectionStartIdx), isOnSmallDesk);
}

// Needs its own factory check, because the index overload calls it before HasPoints has run.
std::string InventoryManager::GetRandomCollectionName(int collectionStartIdx) const {
    if (!_itemFactory) throw std::invalid_argument("the inventory has no item factory");
    return _itemFactory->GetRandomCollectionName(collectionStartIdx);
}

// A partly persistent item starts its full count-down on arrival. Load bypasses this method, so
// that a restored item keeps the days it had left. The slide needs three things at once: slideIn,
// an arrival on the counter and a player who is not the bot.
void InventoryManager::AddToInventory(const ItemGroupData& itemGroup, bool isOnSmallDesk, bool slideIn) {
    for (const auto* form : {&itemGroup.ItemObj, &itemGroup.SmallItemObj})
        if (ItemComponent* c = ItemOf(*form); c && c->PersistentType == PersistentType::PartiallyPersistent)
            c->ResetRemainingDays();
    // Listed before the event is raised, so a listener that looks the item up by its counter form
    // finds it.
    _currentItemGroupList.push_back(itemGroup);
    // The counter form slides onto the counter when the item arrives there.
    Raise({ItemChange(itemGroup.ItemObj, ItemChangeType::Added, false),
           ItemChange(itemGroup.SmallItemObj, ItemChangeType::Added, true,
                      slideIn && isOnSmallDesk && !IsBot())});
}

// Splits the amount greedily: 237 gives two hundreds, three tens and seven units, twelve items in
// all, each added and announced by its own AddItem call.
std::vector<ItemGroupData> InventoryManager::AddMoney(int value, bool isOnSmallDesk) {
    std::vector<ItemGroupData> notes;
    if (value <= 0) return notes;
    // Every digit is laid out, the units as coins, so an amount on the desk is the amount that was paid.
    const std::pair<int, const char*> kinds[] = {{100, Money100Name}, {10, Money10Name}, {1, Money1Name}};
    int rest = value;
    // The kinds must stay in descending order ending with 1, since each step passes only its
    // remainder on: 237 leaves 37, then 7, then 0.
    for (auto [worth, name] : kinds) {
        for (int i = 0, n = rest / worth; i < n; ++i) notes.push_back(AddItem(name, isOnSmallDesk));
        rest %= worth;
    }
    return notes;
}

// Returns copies in order of arrival, so the result stays valid when the inventory changes
// afterwards.
std::vector<ItemGroupData> InventoryManager::FindAllItemsByName(const std::string& itemName) const {
    std::vector<ItemGroupData> found;
    for (const auto& item : _currentItemGroupList)
        if (item.ItemName == itemName) found.push_back(item);
    return found;
}

// Compares the counter form only. The null test keeps a null argument from matching a group whose
// counter form is empty.
std::optional<ItemGroupData> InventoryManager::FindBySmallObj(const GameObject* docOnDeskObj) const {
    for (const auto& item : _currentItemGroupList)
        if (docOnDeskObj && item.SmallItemObj.Get() == docOnDeskObj) return item;
    return std::nullopt;
}

// The index must lie within the list; callers pass one they have just found.
void InventoryManager::RemoveItemByGroup(size_t index) {
    // A copy, because the erase below would leave a reference pointing at another item or past the
    // end.
    ItemGroupData item = _currentItemGroupList[index];
    _currentItemGroupList.erase(_currentItemGroupList.begin() + static_cast<std::ptrdiff_t>(index));
    // The counter form falls off the counter and the drag manager destroys it when it lands.
    Raise({ItemChange(item.ItemObj, ItemChangeType::Removed, false),
           ItemChange(item.SmallItemObj, ItemChangeType::Removed, true, true, true)});
    // Destroyed only after the event, which carries this form to the listeners.
    DestroyForm(item.ItemObj);
}

// Turns the exception of AddItem into a log entry and an empty reference, so callers test the
// result instead of catching.
Ref<GameObject> InventoryManager::AddItemOnCounter(const std::string& itemName) {
    try {
        return AddItem(itemName, true).SmallItemObj;
    } catch (const std::invalid_argument& e) {
        Log::Error("{}", e.what());
        return {};
    }
}

// The spot is handed on to AddItem, so the counter form appears there without sliding.
Ref<GameObject> InventoryManager::AddItemOnCounterAt(const std::string& itemName, Vector2 at) {
    try {
        return AddItem(itemName, true, at).SmallItemObj;
    } catch (const std::invalid_argument& e) {
        Log::Error("{}", e.what());
        return {};
    }
}

Ref<GameObject> InventoryManager::AddCollectionItemOnCounter(const std::string& itemName) {
    try {
        return AddCollectionItem(itemName, true).SmallItemObj;
    } catch (const std::invalid_argument& e) {
        Log::Error("{}", e.what());
        return {};
    }
}

// Answers with the counter forms in the order AddMoney laid them, largest first, and with an empty
// list for zero or less.
std::vector<Ref<GameObject>> InventoryManager::AddMoneyOnCounter(int value) {
    std::vector<Ref<GameObject>> notes;
    for (const ItemGroupData& note : AddMoney(value, true)) notes.push_back(note.SmallItemObj);
    return notes;
}

// Either form identifies the item, and both leave together.
bool InventoryManager::RemoveItem(const GameObject* itemObj) {
    if (!itemObj) return false;
    for (size_t i = 0; i < _currentItemGroupList.size(); ++i) {
        const auto& item = _currentItemGroupList[i];
        if (item.SmallItemObj.Get() == itemObj || item.ItemObj.Get() == itemObj) {
            // The removal shifts the later indices, so the loop must end here.
            RemoveItemByGroup(i);
            return true;
        }
    }
    return false;
}

// Reads the name from the form's own component, not from the list, so it also answers for a form
// that is not listed. Null or a form without the component gives an empty string.
std::string InventoryManager::ItemNameOf(const GameObject* form) const {
    const ItemComponent* item = form ? form->GetComponent<ItemComponent>() : nullptr;
    return item ? item->ItemName : std::string();
}

// Takes a single item, the earliest arrival of that name.
bool InventoryManager::RemoveItemByName(const std::string& itemName) {
    for (size_t i = 0; i < _currentItemGroupList.size(); ++i)
        if (_currentItemGroupList[i].ItemName == itemName) {
            RemoveItemByGroup(i);
            return true;
        }
    return false;
}

// Gathers the removals into one event: asked for three where two lie, it sends four changes, two
// per item. A count of zero or less gathers nothing and raises nothing.
void InventoryManager::RemoveItems(const std::string& itemName, int count) {
    std::vector<ItemGroupData> removed;
    for (const auto& item : _currentItemGroupList)
        if (static_cast<int>(removed.size()) < count && item.ItemName == itemName) removed.push_back(item);
    if (removed.empty()) return;
    std::vector<ItemChangedData> changes;
    for (const auto& item : removed) {
        changes.push_back(ItemChange(item.ItemObj, ItemChangeType::Removed, false));
        changes.push_back(ItemChange(item.SmallItemObj, ItemChangeType::Removed, true, true, true));
    }
    // Here the event precedes the erasing, so listeners still find these items in the list, unlike
    // in RemoveItemByGroup.
    Raise(std::move(changes));
    for (const auto& item : removed) {
        // Searched afresh by counter form, since indices shift with each erase and the name alone
        // would not tell equal items apart.
        auto it = std::find_if(_currentItemGroupList.begin(), _currentItemGroupList.end(),
                               [&](const ItemGroupData& d) { return d.SmallItemObj == item.SmallItemObj; });
        if (it != _currentItemGroupList.end()) _currentItemGroupList.erase(it);
        DestroyForm(item.ItemObj);
    }
}

void InventoryManager::RemoveAllItemsByName(const std::string& itemName) {
    auto found = FindAllItemsByName(itemName);
    Log::Info("itemName: {}", itemName);
    Log::Info("foundItems.Count: {}", found.size());
    RemoveItems(itemName, static_cast<int>(found.size()));
}

// Names are matched exactly, and a kept name keeps all its items. The default empty list clears
// everything.
void InventoryManager::ClearAll(const std::vector<std::string>& exceptItemNames) {
    std::vector<ItemGroupData> kept;
    std::vector<ItemGroupData> cleared;
    for (auto& item : _currentItemGroupList) {
        bool keep =
            std::find(exceptItemNames.begin(), exceptItemNames.end(), item.ItemName) != exceptItemNames.end();
        (keep ? kept : cleared).push_back(item);
    }
    // The list holds just the kept items before the first removal is announced.
    _currentItemGroupList = std::move(kept);
    for (const auto& item : cleared) {
        Raise({ItemChange(item.ItemObj, ItemChangeType::Removed, false),
               ItemChange(item.SmallItemObj, ItemChangeType::Removed, true)});
        DestroyForm(item.ItemObj);
        // These removals do not ask for the fall off the counter, so the counter form is destroyed
        // here as well.
        DestroyForm(item.SmallItemObj);
    }
}

// Nothing is written, not even the collection, when one of the four references is missing. The
// collection database is optional and checked further down.
void InventoryManager::Save() {
    if (!_itemFactory || !_databaseSystem || !_currentDayNumber || !_storyLineIdx) {
        Log::Error("[Inventory] {} cannot save the desk: its factory, store or day values are missing",
                   DebugName());
        return;
    }
    PersistentItemList saved;
    std::vector<std::string> collected;
    for (const auto& item : _currentItemGroupList) {
        // Collection pieces go to their own database and stay out of the day record; Load skips
        // them in the same way.
        if (_itemFactory->IsItemCollection(item.ItemName)) {
            collected.push_back(item.ItemName);
            continue;
        }
        // The desk form decides whether an item is kept. One without a desk form or without the
        // component is not saved.
        const ItemComponent* c = ItemOf(item.ItemObj);
        if (!c || c->PersistentType == PersistentType::NoPersistent ||
            c->PersistentType == PersistentType::None)
            continue;
        // Items of one name become one entry with a count, so three equal items are stored once
        // with Count 3.
        auto same = std::find_if(saved.List.begin(), saved.List.end(),
                                 [&](const PersistentItem& p) { return p.ItemName == item.ItemName; });
        if (same != saved.List.end()) {
            // Items of one name share the count-down of the first of them.
            ++same->Count;
            continue;
        }
        // A persistent item keeps its days unchanged. A partly persistent one loses a day with
        // each save: 3 is stored as 2, the next save stores 1, and at 1 it is no longer written.
        if (c->PersistentType == PersistentType::Persistent) {
            saved.List.push_back({item.ItemName, 1, static_cast<int>(c->PersistentType), c->RemainingDays()});
        } else if (c->RemainingDays() >= 2) {
            saved.List.push_back(
                {item.ItemName, 1, static_cast<int>(c->PersistentType), c->RemainingDays() - 1});
        }
        // A partly persistent item with fewer days left was on its last day.
    }
    if (!collected.empty()) {
        if (_collectionDatabase)
            _collectionDatabase->TryUpdateCollection(collected);
        else
            Log::Warning("[Inventory] {} has no collection database for {} collection pieces", DebugName(),
                         collected.size());
    }
    WriteContext ctx;
    Json out;
    Codec<PersistentItemList>::Write(saved, out, ctx);
    // Filed under the coming day: a save on day 4 is what Load reads on day 5 of the same story
    // line. It is written even when the list is empty.
    _databaseSystem->Write(ItemListKey, out.dump(), _currentDayNumber->Value + 1, _storyLineIdx->Value);
}

// Rebuilds the desk from the record; each early return leaves the list empty.
void InventoryManager::Load() {
    _currentItemGroupList.clear();
    if (!_currentDayNumber || !_storyLineIdx || !_databaseSystem) {
        Log::Error("[Inventory] {} cannot load the desk: its store or day values are missing", DebugName());
        return;
    }
    int day = _currentDayNumber->Value;
    // Save files under the current day plus one, so the first day has no predecessor to write its
    // record.
    if (day == 0) return;
    std::string text = _databaseSystem->Read(ItemListKey, day, _storyLineIdx->Value);
    if (text.empty()) return;

    PersistentItemList saved;
    // With exceptions off, bad text gives a discarded value, so syntax errors and field errors
    // both end up in the context and are handled in one place.
    Json in = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    ReadContext ctx("ItemList of day " + std::to_string(day));
    if (in.is_discarded())
        ctx.Error("not JSON");
    else
        Codec<PersistentItemList>::Read(saved, in, ctx);
    if (ctx.HasErrors()) {
        // A broken record leaves today's desk empty; the file itself is replaced at the end of the day.
        for (const auto& e : ctx.Errors()) Log::Error("[Inventory] the saved desk is unreadable: {}", e);
        return;
    }
    // Checked only once there is a record to restore, so a day without one needs no points.
    if (!HasPoints()) return;
    for (const auto& entry : saved.List) {
        if (_itemFactory->IsItemCollection(entry.ItemName)) continue;
        for (int i = 0; i < entry.Count; ++i) {
            ItemGroupData item;
            try {
                // The final false brings restored items back on the desk, not on the counter.
                item = _itemFactory->CreateItem(entry.ItemName, *_smallDeskPoint, *_rightDeskPoint,
                                                *_invisiblePoint, false);
            } catch (const std::invalid_argument& e) {
                // An item the game no longer knows is left behind; the rest of the desk still comes back.
                Log::Error("[Inventory] the saved desk item '{}' is skipped: {}", entry.ItemName, e.what());
                // Leaves only the inner loop, as further copies of the same name would fail alike;
                // the next entry is still tried.
                break;
            }
            // Puts the saved count on the new forms before listeners see them.
            SetRemainingDays(item, entry.RemainingDays);
            // Added directly, because AddToInventory would reset the count-down of partly
            // persistent items.
            _currentItemGroupList.push_back(item);
            Raise({ItemChange(item.SmallItemObj, ItemChangeType::Added, true),
                   ItemChange(item.ItemObj, ItemChangeType::Added, false)});
        }
    }
}

}  // namespace vk
