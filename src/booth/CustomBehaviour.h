#pragma once
// A scripted story behaviour on an entrant's template, started when he has entered. It has no completion of
// its own; it ends the visit only through what it does itself.

#include "engine/object/Component.h"

namespace vk {

class CustomBehaviour : public Component {
public:
    CustomBehaviour() = default;
    CustomBehaviour(const CustomBehaviour&) = default;
    virtual void StartBehaviour() = 0;
};

}  // namespace vk
