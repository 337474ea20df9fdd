/*
 * Holds the current colour twice, as RGBA and as hue, saturation and value, because RGB cannot
 * remember the hue of a grey. The pointer and the slider change the second form, and Apply then
 * derives the RGBA from it; SetColor goes the other way. Listeners are called only when the RGBA
 * differs from the stored one, after it has been stored.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ColorPicker, Component, hueSlider, onColorChanged);

namespace {
float Clamp01(float v) {
    // The NaN test is needed because clamp would return NaN, which HsvToRgb would then convert to
    // an integer.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void ColorPicker::RgbToHsv(Color c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0) return;  // grey: the hue is kept as it was
    float hh;
    if (mx == c.r)
        hh = std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g)
        hh = (c.b - c.r) / d + 2;
    else
        hh = (c.r - c.g) / d + 4;
    hh /= 6;
    // Hues just below red come out negative: (1, 0, 0.5) gives -0.5, then -0.083, and wraps to
    // 0.917.
    h = hh < 0 ? hh + 1 : hh;
}

Color ColorPicker::HsvToRgb(float h, float s, float v, float alpha) {
    h = Clamp01(h) * 6;
    // Hue 1 is red again, like hue 0; left at 6 it would reach the default case and come out
    // magenta.
    if (h >= 6) h = 0;
    int i = static_cast<int>(h);
    float f = h - i;
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

void ColorPicker::SetColor(Color c) {
    RgbToHsv(c, _h, _s, _v);
    if (Slider* slider = hueSlider.Get()) slider->SetNormalizedValue(_h);
    bool changed = c.r != _color.r || c.g != _color.g || c.b != _color.b || c.a != _color.a;
    _color = c;
    if (changed) onColorChanged.Invoke(_color);
}

void ColorPicker::SetHue(float h) {
    _h = Clamp01(h);
    Apply();
}

void ColorPicker::SetSaturationValue(float s, float v) {
    _s = Clamp01(s);
    _v = Clamp01(v);
    Apply();
}

void ColorPicker::Apply() {
    Color next = HsvToRgb(_h, _s, _v, _color.a);
    // Alpha is carried over, so it needs no comparison. Moving the hue of a grey changes _h but
    // not the colour, and stays silent.
    bool changed = next.r != _color.r || next.g != _color.g || next.b != _color.b;
    _color = next;
    if (changed) onColorChanged.Invoke(_color);
}

void ColorPicker::PickAt(Vector2 screen) {
    RectTransform& rt = EnsureRectTransform(gameObject());
    Rect r = rt.rect();
    if (r.width <= 0 || r.height <= 0) return;
    Vector2 local = rt.ScreenToLocal(screen);
    SetSaturationValue((local.x - r.x) / r.width, (local.y - r.y) / r.height);
}

void ColorPicker::Start() {
    if (Slider* slider = hueSlider.Get()) {
        // The slider takes the picker's hue before the listener exists, so this first value does
        // not come back through SetHue.
        slider->SetValueWithoutNotify(_h);
        Ref<ColorPicker> self(this);
        _hueListener = slider->onValueChanged.AddListener([self](float v) {
            if (ColorPicker* p = self.Get()) p->SetHue(v);
        });
    }
}

}  // namespace vk
