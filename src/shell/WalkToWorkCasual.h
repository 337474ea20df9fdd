#pragma once
// The casual walk-to-work section: its only task is to tell the play-time counter that casual play is
// running.

#include "engine/object/Component.h"

namespace vk {

class WalkToWorkCasual : public Component {
protected:
    void OnEnable() override;
};

}  // namespace vk
