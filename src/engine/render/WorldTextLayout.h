#pragma once
// The cached layout of one world text. The text is shaped and broken into lines only when it is marked dirty
// (its text or a setting changed) or the shared fonts were replaced; placing the cached glyphs in the world
// is redone only when the transform or the alpha changed. So a text that does not change costs a copy per
// frame.

#include <cstdint>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldTextSettings.h"
#include "engine/text/TextLayoutResult.h"

namespace vk {

// Places a layout's glyphs for drawing: layout pixels run from `origin` (the box's top-left corner) along
// `right` and `up` (one layout pixel each); each glyph's alpha is scaled by `alpha`.
void PlaceGlyphs(const TextLayoutResult& layout, Vector3 origin, Vector3 right, Vector3 up, float alpha,
                 std::vector<TextGlyph>& out);

class WorldTextLayout {
public:
    void MarkDirty() { _dirty = true; }
    // Lays the text out again if it is dirty or the fonts changed.
    const TextLayoutResult& Update(const WorldTextSettings& settings);
    // The run for the draw list: settings, visible text and glyphs placed through `localToWorld`.
    void Fill(const WorldTextSettings& settings, const Matrix4& localToWorld, TextRun& run);

    // How many times the text was laid out (for tests and profiling).
    int layoutCount() const { return _layouts; }

private:
    bool _dirty = true;
    std::uint64_t _generation = 0;
    int _layouts = 0;
    TextLayoutResult _result;
    std::string _visibleText;

    // Placement cache.
    bool _placed = false;
    Matrix4 _placedWith;
    float _placedAlpha = 1;
    Vector3 _right, _up;
    std::vector<TextGlyph> _glyphs;
};

}  // namespace vk
