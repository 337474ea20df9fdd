#pragma once
// What a draggable form is made of, which picks the sounds it makes when it is picked, dragged and dropped.

#include "core/DraggableSoundType.h"
#include "engine/object/Component.h"

namespace vk {

class DraggableSound : public Component {
public:
    DraggableSound() = default;
    DraggableSound(const DraggableSound&) = default;

    DraggableSoundType SoundType = DraggableSoundType::None;
};

}  // namespace vk
