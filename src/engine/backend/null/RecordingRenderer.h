#pragma once
// The headless renderer: keeps each submitted draw list as plain records a test can read: what is drawn, in
// which order, where, and under which masks.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/RenderBackend.h"

namespace vk {

struct DrawRecord {
    DrawItemKind kind = DrawItemKind::Quad;
    std::string object;  // name of the object whose renderer or mask made the item
    Bounds bounds;       // world box of the item's corners
    Color color;
    TextureId texture = 0;
    std::string text;         // text runs: the markup
    std::string visibleText;  // text runs: what shows, tags removed (UTF-8)
    int glyphCount = 0;       // text runs: laid-out glyphs
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Names of the objects whose masks were open when the item was drawn, outermost first.
    std::vector<std::string> openMasks;
    std::string shader;  // the material's shader, empty for the plain sprite shader
    // UI overlay items: bounds in screen pixels, and the mask rectangle (x, y, width, height) when clipped.
    bool overlay = false;
    bool clipped = false;
    Vector4 clipRect;
};

class RecordingRenderer : public RenderBackend {
public:
    void Submit(const DrawList& list) override;

    int framesSubmitted() const { return _frames; }
    const DrawList& lastList() const { return _last; }
    const std::vector<DrawRecord>& records() const { return _records; }
    // Object names of the quads and text runs in drawing order (mask scopes left out).
    std::vector<std::string> DrawOrder() const;
    // The first drawn (not mask) record of the object; null when it drew nothing.
    const DrawRecord* Find(std::string_view object) const;
    // Drawing position of the object's first item among drawn items; -1 when absent.
    int IndexOf(std::string_view object) const;
    // The UI overlay's records, in drawing order.
    std::vector<const DrawRecord*> OverlayRecords() const;

private:
    int _frames = 0;
    DrawList _last;
    std::vector<DrawRecord> _records;
};

}  // namespace vk
