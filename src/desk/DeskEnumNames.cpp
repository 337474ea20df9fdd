// Names of the desk's enumerations, so designer data may write values by name.

#include "desk/DraggableSound.h"
#include "desk/ItemType.h"
#include "desk/SpawnItemOnDeskData.h"
#include "engine/reflect/EnumRegistry.h"

namespace vk {

VK_ENUM(ItemType, None, Collection, TaskItem, Money, MainDocuments, EmptyFingerprint, AdvertisementCard);
VK_ENUM(PersistentType, None, NoPersistent, PartiallyPersistent, Persistent);
VK_ENUM(Days, Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8, Day9, Day10, Day11, Day12, Day13, Day14, Day15,
        Day16, Day17, Day18, Day19, Day20, Day21, Day22, Day23, Day24, Day25, Day26, Day27, Day28, Day29,
        Day30, Day31, Day32, Day33, Day34, Day35, Day36, Day37, Day38, Day39, Day40, Day41, Day42, Day43,
        Day44, Day45, Day46, Day47, Day48, Day49, Day50, Day51);

}  // namespace vk
