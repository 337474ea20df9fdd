/*
 * Steps a block one unit up or down at a fixed interval and wraps it round.
 */
#include "minigames/BlockMover.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(BlockMover, Component, speed, up, down);

void BlockMover::Start() {
    start = Time::GameTime();
}

void BlockMover::Update() {
    const double now = Time::GameTime();
    if (now - start < speed) return;
    start = now;
    transform().Translate({0, up ? 1.f : -1.f, 0});
    const float y = transform().position().y;
    // A step from 5 reaches 6 and wraps to -4; downwards, -5 goes to -6 and wraps to 4.
    if (y > 5) transform().Translate({0, -10, 0});
    if (y < -5) transform().Translate({0, 10, 0});
}

}  // namespace vk
