/*
 * Decides when the arrest button may be offered, slides it in and out, and passes an arrest on in
 * two stages. The activation calls compare the current day with the running mode's arrest day
 * before they show the button. A press raises EntrantArrestingEvent. EntrantArrestedEvent follows
 * only when OnArrested is called, which the side figure does at the end of its walk-in, so the
 * side figure must hold a pointer back to this system before it enters.
 * DuringVerificationConversation is set when the button is offered and read at the press.
 */
#include "booth/ArrestSystem.h"

#include <algorithm>

#include "booth/ArrestingSoldiorSideView.h"
#include "booth/EntrantVerificationInteraction.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ITutorialController.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(ArrestSystem, Component, _arrestingSoldiorSideView, _matchingDiscrepancies, _dayNumber,
        _casualDayNumberArrestSystemActivated, _endlessDayNumberArrestSystemActivated,
        _mainStoryDayNumberArrestSystemActivated, _arrestButtonRect, _soldierSpriteRenderer, _soldier1Sprite,
        _soldier2Sprite, _activeSound, _uiSound, _dayNumberSoldierOneLeave);
VK_METHODS(ArrestSystem, ArrestBtnClicked, ShowArrestAnimation,
           ActivateArrestButtonFromConversationController, DeactiveArrestBtn);

namespace {
// An unset variable counts as 0, so a mode without an activation day allows arrests from day 0 on.
int ValueOf(const Ref<IntVariable>& v) {
    const IntVariable* value = v.Get();
    return value ? value->Value : 0;
}
}  // namespace

void ArrestSystem::Awake() {
    BaseSingleton<ArrestSystem>::Awake();
    // A side figure wired in the scene reports the soldier's arrival here even before the first offer.
    LinkSideView();
}

// Casual is tested first, so the flag matters only in endless mode, where true selects the main
// story's day instead of the endless one.
int ArrestSystem::ActivationDay(bool endlessCountsAsMainStory) const {
    const RunningMode mode = RunningMode::Current();
    if (mode.IsCasual) return ValueOf(_casualDayNumberArrestSystemActivated);
    if (mode.IsEndless() && !endlessCountsAsMainStory) return ValueOf(_endlessDayNumberArrestSystemActivated);
    return ValueOf(_mainStoryDayNumberArrestSystemActivated);
}

// The activation day itself already allows arrests: with activation day 5, day 4 is refused and
// day 5 passes. A player story under test skips the day check.
bool ArrestSystem::BeforeActivationDay(bool endlessCountsAsMainStory) const {
    if (RunningMode::Current().IsPlayerStoryUnderTest()) return false;
    return ValueOf(_dayNumber) < ActivationDay(endlessCountsAsMainStory);
}

// Repeated calls only store the same pointer again, so each offer can relink without checking
// first.
void ArrestSystem::LinkSideView() {
    if (auto* side = _arrestingSoldiorSideView.Get()) side->Initialize(this);
}

void ArrestSystem::TryActivateArrestSystem(const DiscrepancyDetectedData& data, bool suggestSomthing,
                                           bool isEquippedWithChip) {
    if (BeforeActivationDay(false)) return;
    if (!data.IsCorrectDetection) return;
    const bool matching = std::find(_matchingDiscrepancies.begin(), _matchingDiscrepancies.end(),
                                    data.DiscrepancyType) != _matchingDiscrepancies.end();
    // One of the three reasons is enough. The flag is cleared first, so a press on this offer does
    // not stop a conversation.
    if (matching || suggestSomthing || isEquippedWithChip) {
        DuringVerificationConversation = false;
        ShowArrestButton();
    }
    // Runs even when no button was offered, so the soldier's sprite and the link are ready if an
    // arrest comes another way.
    InitSoldierSprite();
    LinkSideView();
}

// Without detection data only the suggestion counts, and endless mode is measured against the main
// story's day here.
void ArrestSystem::TryActivateArrestSystem(bool suggestSomthing) {
    if (BeforeActivationDay(true)) return;
    if (suggestSomthing) ShowArrestButton();
    InitSoldierSprite();
    LinkSideView();
}

void ArrestSystem::ActivateArrestButton() {
    DuringVerificationConversation = false;
    ShowArrestButton();
}

void ArrestSystem::ActivateArrestButtonFromConversationController() {
    InitSoldierSprite();
    LinkSideView();
    const auto* check = FindFirstObjectByType<EntrantVerificationInteraction>();
    // False when no paper check exists or it is still running; only a finished check makes the
    // press stop the conversation.
    DuringVerificationConversation = check && check->InteractionFinished();
    ShowArrestButton();
}

void ArrestSystem::InitSoldierSprite() {
    SpriteRenderer* soldier = _soldierSpriteRenderer.Get();
    if (!soldier) return;
    // With the default of 16, day 15 still shows the first soldier and day 16 the second.
    soldier->SetSprite(ValueOf(_dayNumber) < _dayNumberSoldierOneLeave ? _soldier1Sprite.Get()
                                                                       : _soldier2Sprite.Get());
}

void ArrestSystem::SetArrestTutorial(ITutorial* tutorial) {
    _arrestTutorial.Reset(tutorial);
}

void ArrestSystem::Arrest() {
    Arrest(true);
    if (ITutorial* tutorial = _arrestTutorial.Get()) tutorial->FinishTutorial();
}

// The arresting event does not wait for the button: the hide routine runs on over the next frames,
// and its empty callback means nothing follows it.
void ArrestSystem::Arrest(bool arrestBtnHasAnimation) {
    if (DuringVerificationConversation)
        if (auto* conversations = FindSceneService<IConversationSystem>()) conversations->StopConversation();
    if (arrestBtnHasAnimation) StartRoutine(IEHideArrestBtn({}));
    OnEntrantArresting();
}

void ArrestSystem::ShowArrestAnimation() {
    if (auto* side = _arrestingSoldiorSideView.Get()) side->Enter();
}

void ArrestSystem::ShowEscorOuttAnimation() {
    if (auto* side = _arrestingSoldiorSideView.Get()) side->Exit();
}

// The count is increased before the event, so listeners run after the day's arrest has been
// entered. Without an asset manager the event is still raised.
void ArrestSystem::OnArrested() {
    if (auto* assets = FindSceneService<IPlayerAssetManager>())
        assets->IncreaseArrestCount(ValueOf(_dayNumber));
    OnEntrantArrested();
}

void ArrestSystem::OnEntrantArresting() {
    EntrantArrestingEvent.Raise(this, EventArgs::Empty);
}
void ArrestSystem::OnEntrantArrested() {
    EntrantArrestedEvent.Raise(this, EventArgs::Empty);
}

float ArrestSystem::ButtonWidth() const {
    const RectTransform* button = _arrestButtonRect.Get();
    return button ? button->sizeDelta().x : 0.0f;
}

void ArrestSystem::SetButtonX(float x) {
    if (RectTransform* button = _arrestButtonRect.Get())
        button->SetAnchoredPosition({x, button->anchoredPosition().y});
}

// Width + 7 is the hidden position, so a button that is still sliding already counts as shown. For
// a width of 100, x = 106 is shown and x = 107 is not.
bool ArrestSystem::IsArrestButtonShown() const {
    const RectTransform* button = _arrestButtonRect.Get();
    return button && button->anchoredPosition().x < ButtonWidth() + 7;
}

void ArrestSystem::DeactiveArrestBtn() {
    SetButtonX(ButtonWidth() + 7);
}

void ArrestSystem::ShowArrestButton() {
    StartRoutine(IEShowArrestBtn());
}

// Progress grows by 7 a second, so the slide takes about 0.14 s. For a width of 100, x runs from
// 107 through 50 at t = 0.5 to -7.
Routine ArrestSystem::IEShowArrestBtn() {
    if (SoundObject* sound = _activeSound.Get()) sound->Play();
    const float w = ButtonWidth();
    float t = 0;
    SetButtonX((w + 7) + (-7 - (w + 7)) * t);
    for (;;) {
        co_await NextFrame();
        t = std::clamp(t + Time::DeltaTime() * 7, 0.0f, 1.0f);
        if (t >= 1) break;
        SetButtonX((w + 7) + (-7 - (w + 7)) * t);
    }
    // The loop leaves before drawing t = 1, so the end position is written here exactly.
    SetButtonX(-7);
}

// The reverse slide at the same speed: for a width of 100, x goes from -7 through 50 to 107. The
// callback may be empty and runs once the button is at its hidden position.
Routine ArrestSystem::IEHideArrestBtn(std::function<void()> onComplete) {
    if (SoundObject* sound = _uiSound.Get()) sound->Play();
    const float w = ButtonWidth();
    float t = 0;
    SetButtonX((w + 14) * t - 7);
    for (;;) {
        co_await NextFrame();
        t = std::clamp(t + Time::DeltaTime() * 7, 0.0f, 1.0f);
        if (t >= 1) break;
        SetButtonX((w + 14) * t - 7);
    }
    SetButtonX(w + 7);
    if (onComplete) onComplete();
}

}  // namespace vk
