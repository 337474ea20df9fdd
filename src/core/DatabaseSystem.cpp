// Registrations of the store's base and of the store that keeps nothing.

#include "core/DatabaseSystem.h"

#include "core/PlayerPrefsDatabaseSystem.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// The batch enters its own address in the store, which must outlive it. The store can be const
// because its batch pointer is mutable.
DatabaseSystem::Batch::Batch(const DatabaseSystem& store, int dayIndex, int storyLine)
    : _store(store), _dayIndex(dayIndex), _storyLine(storyLine) {
    if (store._batch) {
        // Two day ends at once would interleave their records; the second writes through as before.
        Log::Error("Save store: a batch for day {} of line {} is already open; day {} is written key by key",
                   store._batch->_dayIndex, store._batch->_storyLine, dayIndex);
        return;
    }
    store._batch = this;
    _open = true;
}

DatabaseSystem::Batch::~Batch() {
    // A refused or committed batch is not open, so it leaves the pointer alone, which may by now
    // belong to another batch.
    if (!_open) return;
    _store._batch = nullptr;
    if (!_entries.empty())
        Log::Warning("Save store: {} records for day {} of line {} were dropped unsaved", _entries.size(),
                     _dayIndex, _storyLine);
}

bool DatabaseSystem::Batch::Commit() {
    if (!_open) return false;
    // Closed before the write, so HoldInBatch takes no more keys for this batch while Write runs.
    // After a failed write the batch stays closed, and a second Commit returns false.
    _open = false;
    _store._batch = nullptr;
    if (_entries.empty()) return true;
    return _store.Write(_entries, _dayIndex, _storyLine);
}

bool DatabaseSystem::HoldInBatch(const std::string& key, const std::string& value, int dayIndex,
                                 int storyLine) const {
    if (!_batch || _batch->_dayIndex != dayIndex || _batch->_storyLine != storyLine) return false;
    // A later value for the same key replaces the earlier one.
    _batch->_entries[key] = value;
    return true;
}

// Null means not held, which differs from a held empty text. The pointer leads into the batch's
// map and ends with the batch.
const std::string* DatabaseSystem::HeldInBatch(const std::string& key, int dayIndex, int storyLine) const {
    if (!_batch || _batch->_dayIndex != dayIndex || _batch->_storyLine != storyLine) return nullptr;
    auto it = _batch->_entries.find(key);
    return it == _batch->_entries.end() ? nullptr : &it->second;
}

VK_TYPE_NO_FIELDS(DatabaseSystem, Asset);
VK_TYPE_NO_FIELDS(PlayerPrefsDatabaseSystem, DatabaseSystem);

}  // namespace vk
