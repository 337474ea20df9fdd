#include "core/DraggableSoundDataBase.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(DraggableSoundDataBase, Asset);

const DraggableSoundData* DraggableSoundDataBase::Find(DraggableSoundType type) const {
    for (const auto& record : SoundList)
        if (record.SoundType == type) return &record;
    return nullptr;
}

}  // namespace vk
