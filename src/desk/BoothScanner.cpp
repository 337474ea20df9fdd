/*
 * Slides a scanner's screen button in and out, starts the capture animation, and takes a printed
 * picture from the desk's top point to its parking place. Button and picture each hold one routine
 * handle, and a call that moves either of them first stops the routine held there, so an older
 * motion can't act on the newer state. A print raises the change event for both forms and then
 * tweens the large one. A removal raises the matching event, hides the spawn points' children and
 * parks both forms, at once or after a delay.
 */
#include "desk/BoothScanner.h"

#include <algorithm>

#include "desk/ItemChange.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(BoothScanner, Component, _animatorController, _animator, DoorLeft, DoorRight, WhiteFlashSR,
        _activeSound, _uiSound, _curtainSound, _flashSound, _flashChargingSound);
VK_METHODS(BoothScanner, ShowCaptureImage, PlayCurtainSound, PlayFlashSound);
VK_TYPE(ScanPicture, Component, _itemsChangedGameEvent, _invisiblePoint, _topDeskPoint, _large, _small,
        _printSound);

namespace {
constexpr float kPad = 7;
constexpr float kSlideSpeed = 3;  // of the slide's progress per second
constexpr float kParkDelay = 0.7f;

void Play(const Ref<SoundObject>& sound) {
    if (sound) sound->Play();
}
}  // namespace

void BoothScanner::ShowCaptureImage() {
    if (!_animator) return;
    // The controller is a shared asset: the animator only borrows it.
    AnimatorController* controller = _animatorController.Get();
    _animator->SetController(
        std::shared_ptr<const AnimatorController>(controller, [](const AnimatorController*) {}));
    _animator->SetTrigger("Capture");
}

void BoothScanner::PlayCurtainSound() {
    Play(_curtainSound);
}

void BoothScanner::PlayFlashSound() {
    Play(_flashSound);
    Play(_flashChargingSound);
}

void BoothScanner::ParkButton() {
    StopRoutine(_slide);
    // A stopped slide never reaches its own last lines, so the flag it would have cleared is
    // cleared here.
    _sliding = false;
    _uiBtnIsVisibleOnScreen = false;
    if (RectTransform* rect = ButtonRect())
        rect->SetAnchoredPosition({rect->rect().width + kPad, rect->anchoredPosition().y});
}

// Stopping a running slide also drops its `done`. The new slide starts from its own end of the
// path, not from where the button stood.
void BoothScanner::SlideButton(bool show, std::function<void()> done) {
    StopRoutine(_slide);
    _slide = StartRoutine(IESlide(show, std::move(done)));
}

Routine BoothScanner::IESlide(bool show, std::function<void()> done) {
    RectTransform* rect = ButtonRect();
    if (!rect) co_return;
    // The ref is tested again before each move, because the button may be destroyed while the
    // routine waits for a frame.
    Ref<RectTransform> button(rect);
    Play(show ? _activeSound : _uiSound);
    _sliding = true;
    for (float t = 0;;) {
        // The clamp makes the last step land exactly on the end position. At 60 frames per second
        // a step adds 0.05, about 20 steps in all.
        t = std::min(1.f, t + kSlideSpeed * Time::DeltaTime());
        if (!button) co_return;
        float w = button->rect().width;
        // A button 100 wide moves between 107 (hidden) and -7 (shown). The width is read again
        // each frame, so a resized button still ends in the right place.
        float x = show ? (w + kPad) + (-kPad - (w + kPad)) * t : (w + 2 * kPad) * t - kPad;
        button->SetAnchoredPosition({x, button->anchoredPosition().y});
        if (t >= 1) break;
        co_await NextFrame();
    }
    // The state is settled before `done` runs, so the callback finds the button hidden and at
    // rest.
    _sliding = false;
    _uiBtnIsVisibleOnScreen = show;
    if (!show && done) done();
}

GameObject* ScanPicture::LargeForm() const {
    return _large ? &_large->gameObject() : nullptr;
}

GameObject* ScanPicture::SmallForm() const {
    return _small ? &_small->gameObject() : nullptr;
}

void ScanPicture::Print(Sprite* front, std::function<void()> done) {
    GameObject* large = LargeForm();
    // Without a large form nothing is announced and `done` is never called.
    if (!large) return;
    // A picture printed again must not be parked by the last removal's late step.
    StopRoutine(_park);
    Transform& t = large->transform();
    if (_topDeskPoint) t.SetPosition(_topDeskPoint->position());
    _large->SetSprite(front);
    t.SetAsLastSibling();
    if (ItemsChangedGameEvent* e = _itemsChangedGameEvent.Get())
        e->Raise(&gameObject(), {ItemChange(SmallForm(), ItemChangeType::Added, true),
                                 ItemChange(large, ItemChangeType::Added, false)});
    // Local coordinates count from the parent the form has now, after the event was raised. The
    // tween below takes y evenly from 10.5 to 0.
    t.SetLocalPosition({-1, 10.5f, -5});
    Play(_printSound);
    auto slide = Tweens::LocalMoveY(t, 0, 5).SetEase(Ease::Linear).SetDelay(0.25f);
    if (done) slide.OnComplete(std::move(done));
}

void ScanPicture::Remove(const std::vector<Ref<Transform>>& spawnPoints) {
    if (ItemsChangedGameEvent* e = _itemsChangedGameEvent.Get())
        e->Raise(&gameObject(), {ItemChange(SmallForm(), ItemChangeType::Removed, true, true),
                                 ItemChange(LargeForm(), ItemChangeType::Removed, false, true)});
    for (const auto& p : spawnPoints) HideChildren(p.Get());
    // A second removal restarts the wait, so the forms park 0.7 s after the later call.
    StopRoutine(_park);
    // While the booth is still being built (the scanner resets as it is enabled) there is no fall to wait
    // for.
    if (!gameObject().activeInHierarchy())
        Park();
    else
        _park = StartRoutine(IEPark());
}

Routine ScanPicture::IEPark() {
    co_await WaitSeconds(kParkDelay);
    Park();
}

void ScanPicture::Park() {
    if (!_invisiblePoint) return;
    for (GameObject* form : {LargeForm(), SmallForm()})
        if (form) {
            // A print slide still running would pull the form back towards the desk, so its tween
            // ends before the move.
            Tweens::Kill(form->transform());
            form->transform().SetPosition(_invisiblePoint->position());
        }
}

GameObject* ScanPicture::ShowOneOf(Transform* spawnPoint) {
    if (!spawnPoint || spawnPoint->childCount() == 0) return nullptr;
    // The index relies on Range leaving out its upper bound: three children give 0, 1 or 2.
    // Siblings shown by an earlier draw stay shown until HideChildren runs.
    GameObject* chosen = &spawnPoint->GetChild(Random::Range(0, spawnPoint->childCount()))->gameObject();
    chosen->SetActive(true);
    return chosen;
}

void ScanPicture::HideChildren(Transform* spawnPoint) {
    if (!spawnPoint) return;
    for (Transform* child : spawnPoint->children()) child->gameObject().SetActive(false);
}

}  // namespace vk
