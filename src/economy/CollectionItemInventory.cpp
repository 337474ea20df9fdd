/*
 * Holds the item slots of one inventory, changes them by item name and stores them per day and
 * story line. Names are resolved to definitions through the repository, and slots are compared by
 * the definition's address. The live list does not exist until a load, Initialize or a first
 * change creates it. Both loads end in the defaults or in LoadRecord, which itself falls back to
 * the defaults when a record is missing or unreadable.
 */
#include "economy/CollectionItemInventory.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/reflect/CodecContext.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// Lets GetAllItems return a reference even before a live list exists.
const std::vector<CollectionItemSlot> kNoSlots;

}  // namespace

// The live list gets its own slots, so later changes do not touch the defaults.
void CollectionItemInventory::Initialize() {
    _currentItemSlotList = _defaultItemSlotList;
}

const std::vector<CollectionItemSlot>& CollectionItemInventory::GetAllItems() const {
    return _currentItemSlotList ? *_currentItemSlotList : kNoSlots;
}

// Null means the item exists but is not held; a name the repository does not know throws instead.
// The pointer leads into the live list, so do not keep it across an add, a remove or a load.
const CollectionItemSlot* CollectionItemInventory::FindItemByName(const std::string& itemName) const {
    const CollectionItemData& item = RequireItem(itemName);
    for (const CollectionItemSlot& slot : GetAllItems())
        if (slot.Data.Get() == &item) return &slot;
    return nullptr;
}

const CollectionItemSlot* CollectionItemInventory::GetItemByName(const std::string& itemName) const {
    return FindItemByName(itemName);
}

// Raises the count of an existing slot or appends one with count 1, so an item added this way does
// not get a second slot. OnItemAdded runs after the change.
void CollectionItemInventory::AddItem(const std::string& itemName) {
    const CollectionItemData& item = RequireItem(itemName);
    std::vector<CollectionItemSlot>& slots = Live();
    for (CollectionItemSlot& slot : slots)
        if (slot.Data.Get() == &item) {
            ++slot.Count;
            OnItemAdded(slot);
            return;
        }
    CollectionItemSlot added;
    // The slot's reference needs a non-const pointer; the definition is not modified here.
    added.Data.Reset(const_cast<CollectionItemData*>(&item));
    added.Count = 1;
    slots.push_back(added);
    OnItemAdded(added);
}

// Takes one piece away. Throws both for an unknown name and for a known item that is not held.
void CollectionItemInventory::RemoveItem(const std::string& itemName) {
    const CollectionItemData& item = RequireItem(itemName);
    std::vector<CollectionItemSlot>& slots = Live();
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        if (it->Data.Get() != &item) continue;
        // Works on a copy, because the hook needs the slot's data after it may have been erased. A
        // count of 3 is written back as 2; a count of 1 becomes 0, the slot goes, and the hook
        // receives 0.
        CollectionItemSlot changed = *it;
        --changed.Count;
        if (changed.Count <= 0) {
            // A loaded count is not range-checked, so a slot at 0 would otherwise be reported as
            // -1.
            changed.Count = 0;
            slots.erase(it);
        } else {
            *it = changed;
        }
        OnItemRemoved(changed);
        // Leaving at once matters, since erasing has made the iterator invalid.
        return;
    }
    throw std::invalid_argument("There is no item with this name");
}

// The trading type and inventory name keep inventories apart in the database. Changing any of the
// three parts makes earlier records unreachable under the new key.
std::string CollectionItemInventory::SaveKey() const {
    return ItemListKey + "_" + EnumName(_tradingType) + "_" + _inventoryName;
}

// Without a database the current list is left as it was. Day 0 takes the defaults without reading
// a record.
void CollectionItemInventory::Load(int currentDayNumber, int storyLineIdx) {
    if (!_databaseSystem) {
        Log::Error("_databaseSystem field is null");
        return;
    }
    // Drops the old slots and gives LoadRecord an existing, empty list to append to.
    _currentItemSlotList.emplace();
    if (currentDayNumber == 0) {
        Initialize();
        return;
    }
    LoadRecord(_databaseSystem->Read(SaveKey(), currentDayNumber, storyLineIdx), currentDayNumber,
               storyLineIdx);
}

void CollectionItemInventory::LoadLastCasualDay() {
    if (!_databaseSystem) {
        Log::Error("_databaseSystem field is null");
        return;
    }
    _currentItemSlotList.emplace();
    const int day =
        _databaseSystem->FindLastDayPlayedPart1(DatabaseSystem::CasualStoryLine, true, MainStoryName::Casual);
    // A result of 0 means there is no played day to read, so the defaults apply.
    if (day == 0) {
        Initialize();
        OnInventoryLoaded();
        return;
    }
    LoadRecord(
        _databaseSystem->Read(SaveKey(), day, DatabaseSystem::CasualStoryLine, true, MainStoryName::Casual),
        day, DatabaseSystem::CasualStoryLine);
}

// Expects the live list to exist and be empty, as both callers arrange. Each way out calls
// OnInventoryLoaded.
void CollectionItemInventory::LoadRecord(const std::string& text, int currentDayNumber, int storyLineIdx) {
    if (text.empty()) {
        Log::Warning("[Collections] {} has no record for day {} of line {}; it starts from its defaults",
                     path(), currentDayNumber, storyLineIdx);
        Initialize();
        OnInventoryLoaded();
        return;
    }
    CollectionItemListSaveData saved;
    // Parsing does not throw; bad text and wrong fields are both gathered in the context and
    // handled in one place below.
    Json in = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    ReadContext ctx(SaveKey() + " of day " + std::to_string(currentDayNumber));
    if (in.is_discarded())
        ctx.Error("not JSON");
    else
        Codec<CollectionItemListSaveData>::Read(saved, in, ctx);
    // A single error rejects the whole record, so a half-read list is not mixed with the defaults.
    if (ctx.HasErrors()) {
        for (const auto& e : ctx.Errors())
            Log::Error("[Collections] the record of {} is unreadable ({}); it starts from its defaults",
                       path(), e);
        Initialize();
        OnInventoryLoaded();
        return;
    }
    for (const CollectionItemSaveData& record : saved.List) {
        const CollectionItemData* item = _repository ? _repository->Find(record.ItemName) : nullptr;
        // An item the repository no longer knows is dropped alone; the next Save then writes the
        // record without it.
        if (!item) {
            Log::Warning("[Collections] {} drops the unknown item '{}' of its record", path(),
                         record.ItemName);
            continue;
        }
        CollectionItemSlot slot;
        slot.Data.Reset(const_cast<CollectionItemData*>(item));
        slot.Count = record.ItemCount;
        _currentItemSlotList->push_back(slot);
    }
    OnInventoryLoaded();
}

// Stores names and counts rather than references, so a load can look the definitions up again.
// Slots without a definition are skipped, and if no live list exists an empty record is written.
void CollectionItemInventory::Save(int dayNumber, int storyLineIdx) {
    if (!_databaseSystem) {
        Log::Error("_databaseSystem field is null");
        return;
    }
    CollectionItemListSaveData record;
    for (const CollectionItemSlot& slot : GetAllItems())
        if (slot.Data) record.List.push_back({slot.Data->ItemName(), slot.Count});
    WriteContext ctx;
    Json out;
    Codec<CollectionItemListSaveData>::Write(record, out, ctx);
    _databaseSystem->Write(SaveKey(), out.dump(), dayNumber, storyLineIdx);
    OnInventorySaved();
}

// Throws as well when no repository is set, so callers can use the result without a check.
const CollectionItemData& CollectionItemInventory::RequireItem(const std::string& itemName) const {
    const CollectionItemData* item = _repository ? _repository->Find(itemName) : nullptr;
    if (!item) throw std::invalid_argument("There is no item with this name");
    return *item;
}

// Creates an empty list, not the defaults, if nothing was loaded yet; a load that follows discards
// what was added to it.
std::vector<CollectionItemSlot>& CollectionItemInventory::Live() {
    if (!_currentItemSlotList) _currentItemSlotList.emplace();
    return *_currentItemSlotList;
}

VK_TYPE(CollectionItemSaveData, CollectionItemSaveData, ItemName, ItemCount);
VK_TYPE(CollectionItemListSaveData, CollectionItemListSaveData, List);
// The live list is not registered; it reaches storage through Save.
VK_TYPE(CollectionItemInventory, BaseCollectionItemInventory, ItemListKey, _repository, _defaultItemSlotList,
        _databaseSystem);

}  // namespace vk
