#pragma once
// Keeps the layouts from running again when nothing they read has changed. A rect whose size or place in a
// group changes, and a layout element or controller that is enabled or disabled, mark the layout root above
// them (the topmost of the chain of layout groups it sits in). The plain fields of the enabled elements and
// controllers (a label's text, a group's spacing, the children a group places) are compared with what they
// were at the last canvas update, which then lays out each marked root once, nested roots inside it.

#include <cstdint>

namespace vk {

class Component;
class RectTransform;
struct ILayoutInputs;

class LayoutChangeTracker {
public:
    // An enabled layout element or controller: marked now, and watched for changes to its fields until
    // Unwatch (its OnEnable and OnDisable).
    static void Watch(Component& component, const ILayoutInputs& inputs);
    static void Unwatch(Component& component);
    // Queues the layout root above `rect` (the rect itself outside a group). Ignored while a layout runs:
    // the layout's own sizes are not a change.
    static void MarkChanged(RectTransform& rect);
    // A rect moved: only a group that places it lays it out again.
    static void MarkMoved(RectTransform& rect);
    // Compares the watched fields, then lays out every queued root that is not inside another queued one.
    static void RunPending();

    // Set while a layout runs (controllers resize rects then).
    static bool laying();
    static void SetLaying(bool laying);

    // For tests: layouts run and the layout objects they visited since the last reset.
    struct Counts {
        int rebuilds = 0;
        int objectsLaidOut = 0;
    };
    static const Counts& counts();
    static void ResetCounts();
    static void CountRebuild(int objects);
};

}  // namespace vk
