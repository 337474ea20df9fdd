#pragma once
// Runs the layouts of a subtree: the inputs of each axis children first, then the controllers (fitters, then
// groups) parents first, width before height so wrapped text knows its width.
//
// Canvases lay out what changed (LayoutChangeTracker) before the event system hit-tests and before drawing.
// Code that reads a size in the same frame it changed the content calls ForceRebuildLayoutImmediate.

namespace vk {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Runs the layout at the next canvas update (before the next event pass or draw), also for a rect that no
    // canvas holds; the layout root above the rect is laid out.
    static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace vk
