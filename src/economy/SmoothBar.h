#pragma once
// An animated value bar, one per running animation: the number counts from the old value to the new one
// (out-cubic), the bar's width follows value / maximum and its colour runs from red through yellow to green.
// The sea-border parameters drive their bars with it.

#include <functional>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "papers/DecideSideEffectParameter.h"

namespace vk {

class SmoothBar {
public:
    SmoothBar() = default;
    explicit SmoothBar(DecideSideEffectParameter sideEffectParam) : SideEffectParam(sideEffectParam) {}
    // The animation calls back into the bar, so it never outlives it.
    ~SmoothBar() { _tween.Kill(false); }
    SmoothBar(const SmoothBar&) = delete;
    SmoothBar& operator=(const SmoothBar&) = delete;

    // Moves the bar to `newValue` (never below 0; not above the maximum unless allowed) over `duration`,
    // then runs the finish action. With nothing to move it shows the value and finishes at once.
    void SetValue(bool valueMoreThan100Allowed, int preValue, int newValue, float maxValue, float duration,
                  UIText* valueTM, RectTransform* barRT, Image* barImage, std::function<void()> finishAction);
    // A running animation jumps to its end and finishes; otherwise nothing.
    void KillAnimationAndRunFinishAction();
    bool IsAnimating() const;
    int NewValue() const { return _newValue; }

    void UpdateUI(float value, float maxValue, UIText* valueTM, RectTransform* barRT, Image* barImage) const;
    // Red below half the maximum towards yellow at half, then towards green at the maximum.
    static Color GetColor(float value, float maxValue);
    // The number a bar shows: the nearest integer, halves to the even neighbour.
    static int RoundedValue(float value);

    Ease easeType = Ease::OutCubic;
    DecideSideEffectParameter SideEffectParam = DecideSideEffectParameter::None;

private:
    TweenHandle _tween;
    std::function<void()> _finishAction;
    int _newValue = 0;
    float _maxValue = 0;
    Ref<UIText> _valueTM;
    Ref<RectTransform> _barRT;
    Ref<Image> _barImage;
};

// Shakes an interface root (the allocation and war screens): a fading shake of its anchored position that
// always ends where the root rests.
class UIExplosionShake : public Component {
public:
    UIExplosionShake() = default;
    UIExplosionShake(const UIExplosionShake&) = default;

    void Shake();

    Ref<RectTransform> uiCameraRoot;
    float duration = 0.4f;
    float strength = 50;
    int vibrato = 30;
    float randomness = 90;

protected:
    void Awake() override;

private:
    RunTime<Vector2> _restPosition;
};

}  // namespace vk
