#pragma once
// The desk's drag sounds, one record per kind of paper.

#include <vector>

#include "core/DraggableSoundData.h"
#include "engine/assets/Asset.h"

namespace vk {

class DraggableSoundDataBase : public Asset {
public:
    DraggableSoundDataBase() = default;
    DraggableSoundDataBase(const DraggableSoundDataBase&) = default;

    std::vector<DraggableSoundData> SoundList;

    // The first record of this kind, or null when the list has none.
    const DraggableSoundData* Find(DraggableSoundType type) const;
};

}  // namespace vk
