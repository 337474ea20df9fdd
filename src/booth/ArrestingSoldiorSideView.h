#pragma once
// The arresting soldier beside the booth window: his side figure walks in from the right, turns and grows to
// the window, then fades out as the soldier appears in the booth (the arrest system is told); at the escort
// both walk out to the right.

#include "engine/anim/Animator.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"

namespace vk {

class ArrestSystem;

class ArrestingSoldiorSideView : public Component {
    VK_REFLECTABLE;

public:
    ArrestingSoldiorSideView() = default;
    ArrestingSoldiorSideView(const ArrestingSoldiorSideView&) = default;

    void Initialize(ArrestSystem* arrestSystem);
    // The soldier walks to the window (1.4 s), turns and grows (1.2 s) and appears in the booth (0.65 s).
    void Enter();
    // The escort: the booth soldier fades out and the side figure walks out to the right.
    void Exit();

    ArrestSystem* GetArrestSystem() const { return _arrestSystem.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RotateSideViewRight();
    void ShowCharacterAfterEntering();
    void ExitSideView();
    void ExitSideViewAnimationEnd();
    void Park();
    // The colour of a renderer from `from` to `to` over 0.65 s, one step a frame; `done` at the end.
    Routine IEFade(Ref<SpriteRenderer> renderer, Color from, Color to, bool arrivedAtTheEnd,
                   bool hideAtTheEnd);

    Vector3 _sideViewFirstScale{1, 1, 1};
    Vector3 _sideViewFinalScale{1, 1, 1};
    Ref<Animator> _bodyAndHeadAnimator;
    Ref<SpriteRenderer> _soldiorSR;
    Ref<SpriteRenderer> _sidViewBodyAndHeadSR;
    float _targetTopHeadPosY = 4.5f;
    bool _exitFromLeftSide = false;
    Ref<ArrestSystem> _arrestSystem;
    float _invisiblePosX = -6.26f;
};

}  // namespace vk
