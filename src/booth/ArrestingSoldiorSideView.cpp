/*
 * Plays the arresting soldier's walk-in and escort as a chain in which each tween's completion
 * starts the next step. Enter slides the side figure in, grows it, then cross-fades it with the
 * booth soldier, and the end of that fade calls OnArrested on the arrest system. Exit runs the
 * fades the other way, shrinks the figure and slides it out. Initialize must come before Enter
 * finishes, or the arrival is reported to nobody. Disabling the component cuts the chain and puts
 * the figure back in its parked state.
 */
#include "booth/ArrestingSoldiorSideView.h"

#include <algorithm>

#include "booth/ArrestSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(ArrestingSoldiorSideView, Component, _sideViewFirstScale, _sideViewFinalScale, _bodyAndHeadAnimator,
        _soldiorSR, _sidViewBodyAndHeadSR, _targetTopHeadPosY, _exitFromLeftSide, _arrestSystem,
        _invisiblePosX);

namespace {
// The side figure's animator parameters.
struct EntrantAnimationKey {
    static constexpr const char* EnterFromLeftSide = "EnterFromLeftSide";
    static constexpr const char* ExitFromLeftSide = "ExitFromLeftSide";
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Exit = "Exit";
};
constexpr float kFade = 0.65f;
}  // namespace

void ArrestingSoldiorSideView::Initialize(ArrestSystem* arrestSystem) {
    _arrestSystem.Reset(arrestSystem);
}

// Only x moves; height and depth stay. The side figure is made opaque again because a completed
// walk-in leaves it at alpha 0, and the next one would otherwise be invisible.
void ArrestingSoldiorSideView::Park() {
    Transform& t = transform();
    const Vector3 p = t.localPosition();
    t.SetLocalPosition({_invisiblePosX, p.y, p.z});
    if (auto* side = _sidViewBodyAndHeadSR.Get()) side->SetColor({1, 1, 1, 1});
    if (auto* soldier = _soldiorSR.Get()) soldier->gameObject().SetActive(false);
}

void ArrestingSoldiorSideView::OnEnable() {
    Park();
}

// Routines and tweens are stopped before parking, since one still running would overwrite the
// parked position or colour.
void ArrestingSoldiorSideView::OnDisable() {
    StopAllRoutines();
    Tweens::Kill(transform());
    Park();
}

void ArrestingSoldiorSideView::Enter() {
    Transform& t = transform();
    t.SetLocalScale(_sideViewFinalScale);
    const Vector3 at = t.position();
    t.SetPosition({at.x, _targetTopHeadPosY, at.z});
    t.SetLocalScale(_sideViewFirstScale);
    // Read again after SetPosition, so the height just set is kept and only x is replaced. The
    // height is a world value, while x = 6 is relative to the parent.
    const Vector3 local = t.localPosition();
    t.SetLocalPosition({6, local.y, local.z});
    if (auto* side = _sidViewBodyAndHeadSR.Get()) side->SetFlipX(true);
    // From 6 to -1.85 is 7.85 units in 1.4 s, about 5.6 units a second at constant speed.
    Tweens::LocalMoveX(t, -1.85f, 1.4f).SetEase(Ease::Linear).OnComplete([this] { RotateSideViewRight(); });
}

void ArrestingSoldiorSideView::RotateSideViewRight() {
    if (auto* animator = _bodyAndHeadAnimator.Get()) {
        animator->SetBool(EntrantAnimationKey::EnterFromLeftSide, false);
        animator->SetTrigger(EntrantAnimationKey::Enter);
    }
    Tweens::Scale(transform(), _sideViewFinalScale, 1.2f).SetEase(Ease::Linear).OnComplete([this] {
        ShowCharacterAfterEntering();
    });
}

void ArrestingSoldiorSideView::ShowCharacterAfterEntering() {
    if (auto* soldier = _soldiorSR.Get()) {
        soldier->gameObject().SetActive(true);
        // Fully transparent before the fade begins, so the newly activated soldier cannot flash up
        // at full colour.
        soldier->SetColor({0, 0, 0, 0});
    }
    // Both fades last equally long and their alphas add up to 1: after 0.325 s each stands at 0.5.
    // Only the soldier's fade carries the arrival flag, so one walk-in reports once.
    StartRoutine(IEFade(_soldiorSR, {1, 1, 1, 0}, {1, 1, 1, 1}, /*arrivedAtTheEnd=*/true, false));
    StartRoutine(IEFade(_sidViewBodyAndHeadSR, {1, 1, 1, 1}, {1, 1, 1, 0}, false, false));
}

void ArrestingSoldiorSideView::Exit() {
    _exitFromLeftSide = false;
    StartRoutine(IEFade(_soldiorSR, {1, 1, 1, 1}, {1, 1, 1, 0}, false, /*hideAtTheEnd=*/true));
    if (auto* side = _sidViewBodyAndHeadSR.Get()) side->SetFlipX(false);
    if (auto* animator = _bodyAndHeadAnimator.Get()) {
        animator->SetBool(EntrantAnimationKey::ExitFromLeftSide, false);
        animator->SetTrigger(EntrantAnimationKey::Exit);
    }
    // Shrinking takes 0.67 s, slightly longer than the 0.65 s fades, so the walk out starts with
    // the side figure fully visible.
    Tweens::Scale(transform(), _sideViewFirstScale, 0.67f).SetEase(Ease::Linear).OnComplete([this] {
        ExitSideView();
    });
    StartRoutine(IEFade(_sidViewBodyAndHeadSR, {1, 1, 1, 0}, {1, 1, 1, 1}, false, false));
}

// With the 0.5 s pause and the 1.4 s walk, the figure is parked about 2.57 s after Exit began.
void ArrestingSoldiorSideView::ExitSideView() {
    Tweens::LocalMoveX(transform(), 6, 1.4f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([this] {
        ExitSideViewAnimationEnd();
    });
}

void ArrestingSoldiorSideView::ExitSideViewAnimationEnd() {
    Transform& t = transform();
    const Vector3 p = t.localPosition();
    t.SetLocalPosition({_invisiblePosX, p.y, p.z});
}

// The renderer is looked up at each step. If there is none, the fade still runs its full time and
// still reports the arrival.
Routine ArrestingSoldiorSideView::IEFade(Ref<SpriteRenderer> renderer, Color from, Color to,
                                         bool arrivedAtTheEnd, bool hideAtTheEnd) {
    float elapsed = 0;
    for (;;) {
        // At 0.13 s f is 0.2, so an alpha going from 0 to 1 stands at 0.2. The clamp makes a late
        // last frame land on the target colour, which is written before the loop ends.
        const float f = std::clamp(elapsed / kFade, 0.0f, 1.0f);
        if (SpriteRenderer* r = renderer.Get())
            r->SetColor({from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f,
                         from.b + (to.b - from.b) * f, from.a + (to.a - from.a) * f});
        if (elapsed >= kFade) break;
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    if (hideAtTheEnd)
        if (SpriteRenderer* r = renderer.Get()) r->gameObject().SetActive(false);
    if (arrivedAtTheEnd)
        if (ArrestSystem* arrest = _arrestSystem.Get()) arrest->OnArrested();
}

}  // namespace vk
