/*
 * Times the gunman's talk, gun raise and shot. StartInteraction plays the talk, OnMessageShown
 * starts the hands' tween at the chosen line, and GunRaised starts the countdown in IEGunRaised.
 * With _ShootAfterFinishingConversation set, the end of the talk calls GunRaised; otherwise the
 * end of the tween does. StopGunRaise sets _stopped, which blocks both ways.
 */
#include "booth/WesternInteraction.h"

#include "booth/MyGameManager.h"
#include "contracts/IConversationSystem.h"
#include "contracts/ILightingSystem.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

VK_TYPE(WesternInteraction, EntrantInteraction, _westernChat, _messageIdxToPullOutWeapon, _handsWithWeapon,
        _ShootAfterFinishingConversation, _killPlayerFinishedEvent, _shotSound);
VK_METHODS(WesternInteraction, StartInteraction, FinishInteraction, FakeFunc);

namespace {

constexpr float HandsUpY = 1.72f;
constexpr float HandsRaiseTime = 1.75f;

}  // namespace

void WesternInteraction::StartInteraction() {
    _stopped = _fired = false;
    ConversationFinishedAction finished;
    if (_ShootAfterFinishingConversation) finished = [this](bool interrupted) { GunRaised(interrupted); };
    IConversationSystem::PlayOrFinish(
        _westernChat.Get(), ConversationType::FirstConversation, std::move(finished),
        [this](bool interrupted, int messageIdx) { OnMessageShown(interrupted, messageIdx); }, {},
        /*canInterrupt=*/true);
}

void WesternInteraction::OnMessageShown(bool /*interrupted*/, int messageIdx) {
    if (messageIdx != _messageIdxToPullOutWeapon || _stopped) return;
    GameObject* hands = _handsWithWeapon.Get();
    // Without a hands object the lamps don't blink, and when the shot depends on the tween he
    // doesn't fire at all.
    if (!hands) return;
    Log::Info("raise gun");
    // The booth's lamps flicker while his gun comes up, and go out with his shot.
    if (ILightingSystem* lights = FindSceneService<ILightingSystem>()) lights->Blink();
    for (SpriteRenderer* sprite : hands->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SetColor(Color{1, 1, 1, 1});
    _handsTween = Tweens::LocalMoveY(hands->transform(), HandsUpY, HandsRaiseTime).SetEase(Ease::Linear);
    if (_ShootAfterFinishingConversation)
        _handsTween.OnComplete([this] { FakeFunc(); });
    else
        _handsTween.OnComplete([this] { GunRaised(); });
}

void WesternInteraction::GunRaised() {
    // One countdown at a time: a second call while it runs is dropped, so its shot is not doubled.
    if (_stopped || _gunRaised.IsRunning()) return;
    _gunRaised = StartRoutine(IEGunRaised());
}

void WesternInteraction::GunRaised(bool /*interrupted*/) {
    GunRaised();
}

Routine WesternInteraction::IEGunRaised() {
    co_await WaitSeconds(2);
    _fired = true;
    if (SoundObject* shot = _shotSound.Get()) shot->Play();
    if (ILightingSystem* lights = FindSceneService<ILightingSystem>()) lights->TurnOff();
    if (MyGameManager* manager = MyGameManager::GetInstance()) manager->ShowBlood();
    if (Camera* camera = Camera::main()) Tweens::ShakePosition(camera->transform(), 0.5f, {1, 1, 0});
    co_await WaitSeconds(3.5f);
    _killPlayerFinishedEvent.Invoke();
}

void WesternInteraction::StopGunRaise() {
    // Set before anything is stopped, so a callback that still arrives can't start the countdown
    // again. A stop during the 3.5 s after the shot also keeps the kill event from being raised.
    _stopped = true;
    if (_gunRaised.IsRunning()) StopRoutine(_gunRaised);
    _handsTween.Kill();
    if (GameObject* hands = _handsWithWeapon.Get()) Tweens::Kill(*hands);
}

void WesternInteraction::FinishInteraction() {
    ReportFinished(-1);
}

}  // namespace vk
