#pragma once
// A wall block of the slide maze that steps one unit up (or down) every `speed` seconds, wrapping round
// between y -5 and 5.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BlockMover : public Component {
    VK_REFLECTABLE;

public:
    BlockMover() = default;
    BlockMover(const BlockMover&) = default;

protected:
    void Start() override;
    void Update() override;

private:
    float speed = 1;
    bool up = true;
    bool down = false;

    double start = 0;
};

}  // namespace vk
