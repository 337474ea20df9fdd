#pragma once
// Listeners told when an object is placed under another parent (the UI places a moved rect in its new
// parent's rect). Registered once at start-up; each call is told the transform that moved.

namespace vk {

class Transform;

class TransformEvents {
public:
    using Listener = void (*)(Transform&);
    static void AddParentChangedListener(Listener listener);
    static void ParentChanged(Transform& transform);
};

}  // namespace vk
