/*
 * Runs the pop-up as a single tween sequence on the avatar's transform, while the animator found
 * under the same object plays the clip picked by the sign of the change.
 */
#include "economy/DecideSideEffectUIManager.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(AvatarAnimationNames, Component, AngryAnimation, HappyAnimation);
VK_TYPE(DecideSideEffectUIManager, Component, targetScale, showDuration, stayDuration, hideDuration);

float DecideSideEffectUIManager::StayTimeFor(int changedValue) const {
    // Only the size of the change counts: with the default stayDuration, 20 or -20 holds for 1.2
    // seconds and 21 for 3.
    return stayDuration * (std::abs(changedValue) <= 20 ? 1.0f : 2.5f);
}

void DecideSideEffectUIManager::ShowAnimation(RectTransform* gifAvatarRoot, int changedValue) const {
    if (!gifAvatarRoot) return;
    Transform& avatar = gifAvatarRoot->transform();
    // A sequence still running would go on writing the same scale as the new one, so it is killed
    // before the reset to zero.
    Tweens::Kill(avatar);
    avatar.SetLocalScale({0, 0, 0});
    Tweens::Sequence(avatar)
        .Append(Tweens::Scale(avatar, targetScale, showDuration).SetEase(Ease::OutBack, 1.4f))
        .AppendInterval(StayTimeFor(changedValue))
        .Append(Tweens::Scale(avatar, 0.0f, hideDuration).SetEase(Ease::InBack));
    // A change of 0 still pops the avatar up, but picks no mood.
    if (changedValue == 0) return;
    GameObject& go = avatar.gameObject();
    const auto* names = go.GetComponentInChildren<AvatarAnimationNames>(true);
    auto* animator = go.GetComponentInChildren<Animator>(true);
    if (names && animator) animator->Play(changedValue < 0 ? names->AngryAnimation : names->HappyAnimation);
}

}  // namespace vk
