#pragma once
// Turns the canvases' draw items into the draw list's UI overlay: one pass in screen pixels after every world
// camera, its items in canvas sort order then item order. Images become textured quads of their sprite
// (looked up in the SpriteLibrary), nine of them when sliced, wedge pieces for radial fills, each piece grey
// and through the image's material when it has them; labels become the same text runs world text uses, in
// screen pixels. Items under a RectMask2D carry its clip rectangle.
//
// Canvases in camera mode draw the same way, in screen pixels.

namespace vk {

struct CanvasDrawList;
struct DrawList;

class UIOverlayBuilder {
public:
    // Adds the overlay pass and its items to `out` (nothing when there are no items); the pass covers the
    // screen of `width` x `height` pixels.
    static void Append(const CanvasDrawList& ui, int width, int height, DrawList& out);
};

}  // namespace vk
