#pragma once
// A component that wants to hear when its object's trigger touches another collider, or when another trigger
// touches its object's collider, derives from this as well as from Component.

namespace vk {

class Collider2D;

class TriggerListener2D {
public:
    virtual ~TriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace vk
