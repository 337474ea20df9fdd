#pragma once
// An entrant's visit. The booth grows it; event payloads only point at it.

#include "engine/object/Component.h"

namespace vk {

class BaseEntrantController : public Component {
public:
    // The day clock stands still while this entrant is at the booth.
    bool ClockPause = false;
};

}  // namespace vk
