#pragma once
// Text placed in the world: a string in a box, with size, colour and alignment. It emits one text run; the
// glyphs come from the text layout at drawing time.

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace vk {

class WorldTextRenderer : public Renderer {
public:
    WorldTextRenderer() = default;
    WorldTextRenderer(const WorldTextRenderer&) = default;

    const std::string& text() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float s) { _fontSize = s; }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    HorizontalAlignment horizontalAlignment() const { return _horizontal; }
    VerticalAlignment verticalAlignment() const { return _vertical; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
        _horizontal = h;
        _vertical = v;
    }
    // The box in world units, centred on the object.
    Vector2 size() const { return _size; }
    void SetSize(Vector2 s) { _size = s; }

    Bounds bounds() const override;
    void AppendDrawItems(DrawList& list) const override;

private:
    std::array<Vector3, 4> Corners() const;

    std::string _text;
    float _fontSize = 0.3f;
    Color _color = Color::Black();
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Middle;
    Vector2 _size{4, 1};
};

}  // namespace vk
