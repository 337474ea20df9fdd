#pragma once
// The gunman's visit: he talks, raises his gun at a set line of his talk and fires two seconds after his
// hands are up (or after his talk has ended): a gunshot, blood over the booth, the camera shaken, and the
// scene's kill-player response. Shooting him first (his Western figure) stops all of it.

#include "booth/EntrantInteraction.h"
#include "contracts/ConversationMessageList.h"
#include "core/SoundObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tweens.h"

namespace vk {

class WesternInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    WesternInteraction() = default;
    WesternInteraction(const WesternInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    // The gun is up: he fires 2 s later.
    void GunRaised();
    // The same, as the finished callback of his talk.
    void GunRaised(bool interrupted);
    Routine IEGunRaised();
    // A tween's completion that does nothing.
    void FakeFunc() {}
    // He has been hit: the gun raise and the shot are called off, the hands stay where they are.
    void StopGunRaise();
    bool HasFired() const { return _fired; }

private:
    void OnMessageShown(bool interrupted, int messageIdx);

    Ref<ConversationMessageList> _westernChat;
    int _messageIdxToPullOutWeapon = 0;
    Ref<GameObject> _handsWithWeapon;
    bool _ShootAfterFinishingConversation = false;
    ResponseList<> _killPlayerFinishedEvent;
    Ref<SoundObject> _shotSound;

    RoutineHandle _gunRaised;
    TweenHandle _handsTween;
    bool _stopped = false;
    bool _fired = false;
};

}  // namespace vk
