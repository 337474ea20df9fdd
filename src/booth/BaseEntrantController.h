#pragma once
// An entrant's visit. The booth grows it; event payloads only point at it.

#include <memory>

#include "booth/Entrant.h"
#include "engine/object/Component.h"

namespace vk {

class BaseEntrantController : public Component {
public:
    // The entrant's record.
    std::shared_ptr<::vk::Entrant> Entrant;
    // The day clock stands still while this entrant is at the booth.
    bool ClockPause = false;
};

}  // namespace vk
