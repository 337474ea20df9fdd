/*
 * Animates a number, a bar's width and its colour together, and shakes an interface root. SetValue
 * stores the target, the widgets and the finish action, then either ends at once or starts a tween
 * whose steps go through UpdateUI. KillAnimationAndRunFinishAction cuts that tween short and draws
 * the stored target. The tween reads the bar's own fields, so one bar serves one animation at a
 * time.
 */
#include "economy/SmoothBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vk {

int SmoothBar::RoundedValue(float value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

Color SmoothBar::GetColor(float value, float maxValue) {
    constexpr Color red{1, 0, 0, 1};
    constexpr Color yellow{1, 235.f / 255.f, 4.f / 255.f, 1};
    constexpr Color green{0, 1, 0, 1};
    float half = maxValue / 2;
    // Without a positive maximum there is no half to divide by, so the sign of the value alone
    // picks the colour. With a maximum of 100, 25 lies midway between red and yellow, and 75
    // midway between yellow and green.
    if (half <= 0) return value > 0 ? green : red;
    if (value < half) return Color::Lerp(red, yellow, std::clamp(value / half, 0.f, 1.f));
    return Color::Lerp(yellow, green, std::clamp((value - half) / half, 0.f, 1.f));
}

void SmoothBar::UpdateUI(float value, float maxValue, UIText* valueTM, RectTransform* barRT,
                         Image* barImage) const {
    if (barRT) {
        Vector3 scale = barRT->transform().localScale();
        // The ratio is not clamped: 120 of 100 stretches the bar to 1.2. A zero maximum gives an
        // empty bar instead of a division by zero.
        scale.x = maxValue != 0 ? value / maxValue : 0;
        barRT->transform().SetLocalScale(scale);
    }
    if (valueTM) valueTM->text = std::to_string(RoundedValue(value));
    if (barImage) barImage->color = GetColor(value, _maxValue);
}

bool SmoothBar::IsAnimating() const {
    return _tween.IsActive();
}

void SmoothBar::SetValue(bool valueMoreThan100Allowed, int preValue, int newValue, float maxValue,
                         float duration, UIText* valueTM, RectTransform* barRT, Image* barImage,
                         std::function<void()> finishAction) {
    _finishAction = std::move(finishAction);
    _maxValue = maxValue;
    _valueTM = valueTM;
    _barRT = barRT;
    _barImage = barImage;
    const int maxWhole = static_cast<int>(maxValue);
    int target = std::max(0, newValue);
    if (!valueMoreThan100Allowed) target = std::min(target, maxWhole);
    _newValue = target;
    // The earlier animation must stop before a new one drives the same widgets. Its finish action
    // has already been replaced above.
    _tween.Kill(false);

    auto finish = [this] {
        // Calls a copy, because the action may start a new SetValue that overwrites the stored one
        // while it runs.
        if (std::function<void()> f = _finishAction) f();
    };
    if (preValue == 0 && target <= 0) {
        UpdateUI(0, maxValue, valueTM, barRT, barImage);
        return finish();
    }
    // The bar is already full and stays full, so no animation is needed.
    if (!valueMoreThan100Allowed && preValue == maxWhole && target >= maxWhole) {
        UpdateUI(static_cast<float>(preValue), maxValue, valueTM, barRT, barImage);
        return finish();
    }
    // The tween needs a host object: the bar if there is one, otherwise the number. An image alone
    // does not count.
    const Object* host = barRT ? static_cast<const Object*>(barRT) : static_cast<const Object*>(valueTM);
    if (!host) {
        // Nothing on screen to animate: the value is simply reached.
        return finish();
    }
    _tween = Tweens::Value<float>(
                 *host, static_cast<float>(preValue), static_cast<float>(target), duration,
                 [this](float v) { UpdateUI(v, _maxValue, _valueTM.Get(), _barRT.Get(), _barImage.Get()); })
                 .SetEase(easeType)
                 .OnComplete(finish);
}

void SmoothBar::KillAnimationAndRunFinishAction() {
    if (!_tween.IsActive()) return;
    _tween.Kill(false);
    // The stopped tween no longer draws or finishes, so the end value and the finish action are
    // handled here.
    UpdateUI(static_cast<float>(_newValue), _maxValue, _valueTM.Get(), _barRT.Get(), _barImage.Get());
    if (std::function<void()> f = _finishAction) f();
}

void UIExplosionShake::Awake() {
    if (RectTransform* root = uiCameraRoot.Get()) _restPosition = root->anchoredPosition();
}

void UIExplosionShake::Shake() {
    RectTransform* root = uiCameraRoot.Get();
    if (!root) return;
    Tweens::Kill(*root);
    // Back to rest first, so that a shake started during another does not begin from a displaced
    // position.
    root->SetAnchoredPosition(_restPosition);
    // The callbacks hold a Ref and test it, since the root may be destroyed while the shake runs.
    Ref<RectTransform> ref(root);
    Vector2 rest = _restPosition;
    ShakeSettings settings;
    settings.strength = Vector3{strength, strength, 0};
    settings.vibrato = vibrato;
    settings.randomness = randomness;
    settings.snapping = false;
    settings.fadeOut = true;
    Tweens::Shake(
        *root,
        [ref] {
            Vector2 p = ref ? ref->anchoredPosition() : Vector2{};
            return Vector3{p.x, p.y, 0};
        },
        [ref](Vector3 p) {
            if (ref) ref->SetAnchoredPosition(Vector2{p.x, p.y});
        },
        duration, settings)
        .OnComplete([ref, rest] {
            if (ref) ref->SetAnchoredPosition(rest);
        });
}

VK_TYPE(UIExplosionShake, Component, uiCameraRoot, duration, strength, vibrato, randomness);
VK_METHODS(UIExplosionShake, Shake);

}  // namespace vk
