#pragma once
// What a desk item is, and how it outlives the day it arrived on.

namespace vk {

enum class ItemType : int {
    None = -1,
    Collection = 0,
    TaskItem = 1,
    Money = 2,
    MainDocuments = 3,
    EmptyFingerprint = 4,
    AdvertisementCard = 6,
};

// The carry-over rule of an item: gone at day end, kept for a number of days, or kept for good.
enum class PersistentType : int { None = -1, NoPersistent = 0, PartiallyPersistent = 1, Persistent = 2 };

}  // namespace vk
