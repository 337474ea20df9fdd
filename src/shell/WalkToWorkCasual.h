#pragma once
// The casual walk-to-work section: it tells the play-time counter that casual play is running, and once the
// walk has been shown for its time it opens the booth.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class WalkToWorkCasual : public Component {
    VK_REFLECTABLE;

public:
    WalkToWorkCasual() = default;
    WalkToWorkCasual(const WalkToWorkCasual&) = default;

protected:
    void OnEnable() override;

private:
    Routine IEWalkToWork();

    float _walkTime = 2.5f;  // seconds of game time the walk is shown
};

}  // namespace vk
