#pragma once
// The avatar that pops up on a parameter's bar when the parameter changes: it grows, holds (longer for a big
// change), shrinks away, and meanwhile loops its angry (a loss) or happy (a gain) animation.

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class RectTransform;

// The names of an avatar's two moods in its animator.
class AvatarAnimationNames : public Component {
    VK_REFLECTABLE;

public:
    AvatarAnimationNames() = default;
    AvatarAnimationNames(const AvatarAnimationNames&) = default;

    std::string AngryAnimation = "Angry";
    std::string HappyAnimation = "Happy";
};

class DecideSideEffectUIManager : public Component {
    VK_REFLECTABLE;

public:
    DecideSideEffectUIManager() = default;
    DecideSideEffectUIManager(const DecideSideEffectUIManager&) = default;

    // Stops the avatar's running pop-up and plays a new one for a change of `changedValue`.
    void ShowAnimation(RectTransform* gifAvatarRoot, int changedValue) const;
    // How long the avatar holds at full size for a change of that size.
    float StayTimeFor(int changedValue) const;

    float targetScale = 1;
    float showDuration = 0.25f;
    float stayDuration = 1.2f;
    float hideDuration = 0.18f;
};

}  // namespace vk
