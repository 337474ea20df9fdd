#pragma once
// The sounds of one kind of paper: when it is picked up, while it is dragged and when it is dropped.

#include "core/DraggableSoundType.h"
#include "core/SoundData.h"
#include "engine/object/Ref.h"

namespace vk {

struct DraggableSoundData {
    DraggableSoundType SoundType = DraggableSoundType::None;
    bool HasChooseSound = false;
    Ref<SoundData> ChooseSound;
    bool HasDraggingSound = false;
    Ref<SoundData> DraggingSound;
    bool HasUpSound = false;
    Ref<SoundData> UpSound;
};

}  // namespace vk
