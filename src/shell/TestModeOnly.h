#pragma once
// Hides its object when it opens outside test mode: the testers' buttons on screens that have no overlay of
// their own.

#include "engine/object/Component.h"

namespace vk {

class TestModeOnly : public Component {
protected:
    void OnEnable() override;
};

}  // namespace vk
