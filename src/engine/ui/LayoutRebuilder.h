#pragma once
// Runs the layouts of a subtree: the inputs of each axis children first, then the controllers (fitters, then
// groups) parents first, width before height so wrapped text knows its width.
//
// Canvases rebuild all their layouts before the event system hit-tests and before drawing, because layout
// settings are plain fields that change without notice. Code that reads a size in the same frame it changed
// the content calls ForceRebuildLayoutImmediate.

namespace vk {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Runs the layout at the next canvas update (before the next event pass or draw), also for a rect that no
    // canvas holds.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace vk
