/*
 * Starts a delayed explosion unless the condition is already met when the entrant comes in. The
 * effects run in sequence, and each is skipped when its object is missing, so a bare scene still
 * reaches the finishing event.
 */
#include "story/AfterEntrantCanReceiveBombCustomBehaviour.h"

#include "booth/AppearanceEntrant.h"
#include "booth/MyGameManager.h"
#include "contracts/IConversationSystem.h"
#include "core/SceneService.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(AfterEntrantCanReceiveBombCustomBehaviour, CustomBehaviour, _bombSound, _behaviourFinishedEvent,
        _receivedBombCondition);

void AfterEntrantCanReceiveBombCustomBehaviour::StartBehaviour() {
    // An unset condition counts as not received. This return does not invoke
    // _behaviourFinishedEvent.
    if (IBaseCondition* received = _receivedBombCondition.Get(); received && received->IsTrue()) return;
    StartRoutine(IEExplode());
}

Routine AfterEntrantCanReceiveBombCustomBehaviour::IEExplode() {
    co_await WaitSeconds(Delay);
    if (SoundObject* sound = _bombSound.Get()) sound->Play();
    if (IConversationSystem* chat = FindSceneService<IConversationSystem>()) chat->StopConversation();
    if (AppearanceEntrant* look = FindFirstObjectByType<AppearanceEntrant>())
        if (GameObject* root = look->EntrantAppearance()) root->SetActive(false);
    if (MyGameManager* game = MyGameManager::GetInstance()) game->ShowBlood();
    // The shake is started but not awaited, so the finishing event follows at once.
    if (Camera* camera = Camera::main()) Tweens::ShakePosition(camera->transform(), 1, {1, 1, 0});
    _behaviourFinishedEvent.Invoke();
}

}  // namespace vk
