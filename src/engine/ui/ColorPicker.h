#pragma once
// Picks a colour: pressing or dragging on the saturation/value square (this object's rect: saturation left to
// right, value bottom to top) and a hue slider (0..1) set the current colour; listeners hear each change.

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvent.h"

namespace vk {

class ColorPicker : public Component, public IPointerDownHandler, public IDragHandler {
    VK_REFLECTABLE;

public:
    ColorPicker() = default;
    ColorPicker(const ColorPicker&) = default;

    Ref<Slider> hueSlider;
    UIEvent<Color> onColorChanged;

    Color color() const { return _color; }
    // Keeps the alpha; updates hue, saturation and value (the hue stays put for greys).
    void SetColor(Color c);
    float hue() const { return _h; }
    float saturation() const { return _s; }
    float value() const { return _v; }
    void SetHue(float h);
    void SetSaturationValue(float s, float v);

    static void RgbToHsv(Color c, float& h, float& s, float& v);
    static Color HsvToRgb(float h, float s, float v, float alpha = 1);

    void OnPointerDown(PointerEventData& data) override { PickAt(data.position); }
    void OnDrag(PointerEventData& data) override { PickAt(data.position); }

protected:
    void Start() override;

private:
    void PickAt(Vector2 screen);
    void Apply();

    float _h = 0, _s = 0, _v = 1;
    Color _color = Color::White();
    std::uint64_t _hueListener = 0;
};

}  // namespace vk
