#pragma once
// The day scripts of one story or mode, on a scene object of the booth: a copy of its designer data made when
// the scene wakes (the day manager writes into the scripts while it plays), or scripts written in place.

#include <vector>

#include "booth/StoryDays.h"
#include "contracts/DayContainer.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class StoryContainer : public Component {
    VK_REFLECTABLE;

public:
    StoryContainer() = default;
    StoryContainer(const StoryContainer&) = default;

    std::vector<DayContainer> DayContainers;

    // Copies the designer's scripts once (the day manager may ask before this object has woken).
    void EnsureCopied() {
        if (_copied) return;
        _copied = true;
        if (const StoryDays* days = _days.Get()) DayContainers = days->DayContainers;
    }

protected:
    void Awake() override { EnsureCopied(); }

private:
    Ref<StoryDays> _days;
    bool _copied = false;
};

}  // namespace vk
