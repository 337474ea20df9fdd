/*
 * Registers the drag-sound records and their material names for reflection, and finds a record by
 * scanning the list.
 */
#include "core/DraggableSoundDataBase.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DraggableSoundData, DraggableSoundData, SoundType, HasChooseSound, ChooseSound, HasDraggingSound,
        DraggingSound, HasUpSound, UpSound);
VK_TYPE(DraggableSoundDataBase, Asset, SoundList);
VK_ENUM(DraggableSoundType, None, Paper, Metal, Wood);

// The pointer leads into SoundList, so resizing the list invalidates it.
const DraggableSoundData* DraggableSoundDataBase::Find(DraggableSoundType type) const {
    for (const auto& record : SoundList)
        if (record.SoundType == type) return &record;
    return nullptr;
}

}  // namespace vk
