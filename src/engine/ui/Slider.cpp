/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle rects.
 * Setters, range changes and pointer input all pass through Set, which corrects the value, redraws
 * and then notifies. Pointer input first becomes a 0..1 fraction along the slider's rect.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Slider, Selectable, direction, fillRect, handleRect, onValueChanged, _minValue, _maxValue,
        _wholeNumbers, _value);
VK_METHODS(Slider, SetValue);
VK_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

void Slider::SetMinValue(float v) {
    // The current value is fitted to the new range at once, which may notify: raising the minimum
    // from 0 to 0.5 moves a value of 0.2 to 0.5.
    _minValue = v;
    Set(_value, true);
}
void Slider::SetMaxValue(float v) {
    _maxValue = v;
    Set(_value, true);
}
void Slider::SetWholeNumbers(bool on) {
    _wholeNumbers = on;
    Set(_value, true);
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    Set(_minValue + (_maxValue - _minValue) * std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f), true);
}

void Slider::Set(float v, bool notify) {
    // std::clamp lets NaN through, and NaN differs from itself, so every later call would count as
    // a change.
    if (std::isnan(v)) v = _minValue;
    // The limits may be given in reverse, while std::clamp needs them in order.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    v = std::clamp(v, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    bool changed = v != _value;
    _value = v;
    // Value and visuals are up to date before listeners run, so a listener can read them or set
    // the value again.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Only the anchors along the sliding direction change; the other axis keeps its layout.
    auto span = [&](RectTransform& rt, float lo, float hi) {
        Vector2 mn = rt.anchorMin(), mx = rt.anchorMax();
        (vertical ? mn.y : mn.x) = lo;
        (vertical ? mx.y : mx.x) = hi;
        rt.SetAnchorMin(mn);
        rt.SetAnchorMax(mx);
    };
    // At 0.3 a reversed slider fills 0.7..1 and puts the handle at 0.7.
    if (RectTransform* fill = fillRect.Get()) span(*fill, reversed ? 1 - t : 0, reversed ? 1 : t);
    if (RectTransform* handle = handleRect.Get()) span(*handle, reversed ? 1 - t : t, reversed ? 1 - t : t);
}

void Slider::SetFromPointer(Vector2 screen) {
    RectTransform& rt = EnsureRectTransform(gameObject());
    Rect r = rt.rect();
    Vector2 local = rt.ScreenToLocal(screen);
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float size = vertical ? r.height : r.width;
    if (size <= 0) return;
    // A press 50 units into a 200 unit rect gives 0.25, or 0.75 when reversed. A pointer beyond
    // the rect is clamped to an end by SetNormalizedValue.
    float t = ((vertical ? local.y - r.y : local.x - r.x)) / size;
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call records the press and updates the tint.
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data.position);
}

}  // namespace vk
