#pragma once
// The root of a UI: maps its rect to the screen (scaled by a CanvasScaler on the same object), orders itself
// against other canvases, and collects what its elements draw. Elements under it are drawn in hierarchy
// order, later siblings on top; canvases by sort order, higher on top.
//
// A nested canvas is treated as part of the root canvas above it.

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/ui/CanvasDrawList.h"

namespace vk {

class RectTransform;

class Canvas : public Component {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    bool isRootCanvas() const;
    // The scale applied to the canvas (from its scaler; 1 without one).
    float scaleFactor() const;
    RectTransform& rectTransform() const;

    // Fits a root canvas to the screen (its layouts run when that changed its size).
    void Refresh();
    // Adds this canvas's draw items, back to front.
    void CollectDrawItems(CanvasDrawList& list) const;

    // Every enabled root canvas, bottom first (sort order, then the order they were enabled).
    static std::vector<Canvas*> RootCanvases();
    // Refreshes every root canvas and lays out what changed since the last update.
    static void ForceUpdateCanvases();
    // Refreshes the canvases and collects the draw items of all of them (run by the draw-list phase).
    static void BuildDrawList(CanvasDrawList& list);
    // The items collected by the last draw-list phase.
    static const CanvasDrawList& frameDrawList();
    // Builds frameDrawList once per frame, for whichever draw-list handler asks first (the renderer runs
    // before the canvases' own pass); later calls in the same frame keep it.
    static const CanvasDrawList& BuildFrameDrawList();
    // Whether the canvases' own draw-list pass collects draw items (on by default). Off, the pass only
    // refreshes the canvases: a headless run that shows nothing.
    static void SetCollectsDrawItems(bool collects);

    // The screen size in pixels; headless runs default to 1280x720. The window (or a test) sets the source.
    static Vector2 screenSize();
    static void SetScreenSizeSource(std::function<Vector2()> source);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vk
