/*
 * Gives tutorial steps their shared effects: dimming the booth, pulsing a highlight and looping a
 * hand cursor. Init chooses the dimming from the type the controller started last, so that type
 * and the common objects must be set before it; Finish lifts the dimming whatever the type. The
 * pulses and the cursor run as routines that watch the step's state, which MarkFinishedAndDestroy
 * sets to finished.
 */
#include "story/Tutorial.h"

#include <algorithm>

#include "desk/DragManager.h"
#include "desk/RefBook.h"
#include "desk/RegulationPaper.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "story/TutorialController.h"

namespace vk {

VK_TYPE(TutorialObjects, TutorialObjects, TutorialType, HaveObjects, TutorialParent, FadingTutorialSRList,
        FadingTutorialImageList, InstructionKey);
VK_TYPE(TutorialCommonObjects, TutorialCommonObjects, OpacityDailyLetter, OpacityRefBook, OpacityLeftSide,
        OpacityRightSide, OpacityOutside, OutsideArrowOpenSR, OutsideArrowCloseSR, StampBodySR);
VK_TYPE(Tutorial, Component, _fadingTime, _cursorAnimTime);

namespace {

constexpr Color kGreyed{0.4f, 0.4f, 0.4f, 1};
// The hand cursor rests this long at the goal before it starts over.
constexpr float kCursorRest = 0.3f;

// Like the other small helpers here, it passes over a missing object, so one unset reference does
// not keep the rest from being switched.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetColor(const Ref<SpriteRenderer>& sr, Color c) {
    if (sr) sr->SetColor(c);
}

// The kind of the step the controller started last (None without a controller).
vk::TutorialType StartedType() {
    const TutorialController* controller = TutorialController::GetInstance();
    return controller ? controller->StartedTutorialType() : vk::TutorialType::None;
}

// Gates the whole of Init: for a type not listed here the overlays, colours, dragging and buttons
// stay as they are.
bool DimsTheBooth(TutorialType type) {
    switch (type) {
        case TutorialType::RegulationPaper:
        case TutorialType::RefBook:
        case TutorialType::TouchMicrophone:
        case TutorialType::OpenStamp:
        case TutorialType::PressAnyStampButton:
        case TutorialType::RegulationPaper1PageCasual:
            return true;
        default:
            return false;
    }
}

void SetDragActivation(bool active) {
    if (DragManager* drag = DragManager::GetInstance()) drag->SetDragActivation(active);
}

void SetBookButtonsActive(bool active) {
    if (RefBook* book = RefBook::GetInstance()) {
        if (active)
            book->ActiveAllButtons();
        else
            book->DeactiveAllButtons();
    }
}

void SetLetterButtonsActive(bool active) {
    if (RegulationPaper* letter = RegulationPaper::GetInstance()) letter->AllButtonsAreActive = active;
}

// Left without a general body on purpose of the two versions below: a sprite takes its alpha
// through a setter, an image through its colour field.
template <typename T>
void SetAlpha(T& target, float alpha);
template <>
void SetAlpha(SpriteRenderer& sr, float alpha) {
    sr.SetAlpha(alpha);
}
template <>
void SetAlpha(Image& image, float alpha) {
    image.color.a = alpha;
}

// One fade of a list from alpha `from` to `to`: the alpha of the moment goes to one element per frame, so a
// longer list moves in coarser steps and the last pass may stop short of `to`.
template <typename T>
Routine IEFade(const Tutorial* step, std::vector<Ref<T>> list, float from, float to, float fadingTime) {
    if (step->TutorialState() == TutorialStatus::Finished || list.empty()) {
        // The pulse loops call this again and again, so an empty list must still give up a frame;
        // without that the loop would spin inside a single frame.
        co_await NextFrame();
        co_return;
    }
    // With a fading time of 0.5, two elements and frames of 0.1 seconds, a fade from 0 to 1 makes
    // passes at t 0, 0.2 and 0.4, giving alphas 0, 0.4 and 0.8, and ends at 0.6. An empty
    // reference still costs its frame.
    float t = 0;
    while (t < fadingTime) {
        const float alpha = from + std::clamp(t / fadingTime, 0.f, 1.f) * (to - from);
        for (const Ref<T>& element : list) {
            if (T* e = element.Get()) SetAlpha(*e, alpha);
            co_await NextFrame();
            t += Time::DeltaTime();
        }
    }
}

}  // namespace

void TutorialCommonObjects::DeactiveAllOpacitied() const {
    for (const Ref<GameObject>* overlay :
         {&OpacityDailyLetter, &OpacityRefBook, &OpacityLeftSide, &OpacityRightSide, &OpacityOutside})
        SetActive(*overlay, false);
}

void Tutorial::Init() {
    const vk::TutorialType type = StartedType();
    if (!DimsTheBooth(type)) return;
    // Everything is dimmed first, and the switch below then takes back what the step needs. The
    // order matters: run after the switch, these lines would cover it again.
    SetActive(_commonObjects.OpacityLeftSide, true);
    SetActive(_commonObjects.OpacityRightSide, true);
    SetActive(_commonObjects.OpacityOutside, true);
    SetColor(_commonObjects.OutsideArrowOpenSR, kGreyed);
    SetColor(_commonObjects.OutsideArrowCloseSR, kGreyed);
    SetColor(_commonObjects.StampBodySR, kGreyed);
    switch (type) {
        case vk::TutorialType::RegulationPaper:
        case vk::TutorialType::RegulationPaper1PageCasual:
            SetActive(_commonObjects.OpacityDailyLetter, true);
            SetActive(_commonObjects.OpacityRightSide, false);
            // Dragging is off and only the letter's buttons answer, so the player can do little
            // but use the letter; the RefBook case does the same with the book.
            SetDragActivation(false);
            SetBookButtonsActive(false);
            SetLetterButtonsActive(true);
            break;
        case vk::TutorialType::RefBook:
            SetActive(_commonObjects.OpacityRefBook, true);
            SetActive(_commonObjects.OpacityRightSide, false);
            SetDragActivation(false);
            SetBookButtonsActive(true);
            SetLetterButtonsActive(false);
            break;
        case vk::TutorialType::OpenStamp:
        case vk::TutorialType::PressAnyStampButton:
            // Only the stamp body gets its colour back; both sides and the outside stay dimmed.
            SetColor(_commonObjects.StampBodySR, Color::White());
            break;
        default:
            break;
    }
}

void Tutorial::Finish() {
    _commonObjects.DeactiveAllOpacitied();
    SetColor(_commonObjects.OutsideArrowOpenSR, Color::White());
    SetColor(_commonObjects.OutsideArrowCloseSR, Color::White());
    SetColor(_commonObjects.StampBodySR, Color::White());
    SetDragActivation(true);
    SetBookButtonsActive(true);
    SetLetterButtonsActive(true);
}

void Tutorial::FadeTutorialImageList(GameObject* parent, const std::vector<Ref<Image>>& images) {
    if (parent) parent->SetActive(true);
    // Cleared before the routine starts, so the highlight does not flash at full strength when its
    // parent appears.
    for (const Ref<Image>& image : images)
        if (image) image->color.a = 0;
    StartRoutine(IEFadeAndReapetTutorialImageList(images));
}

void Tutorial::FadeTutorialObjList(GameObject* parent, const std::vector<Ref<SpriteRenderer>>& sprites) {
    if (parent) parent->SetActive(true);
    for (const Ref<SpriteRenderer>& sr : sprites)
        if (sr) sr->SetAlpha(0);
    StartRoutine(IEFadeAndReapetTutorialSRList(sprites));
}

void Tutorial::FadeTutorialObjList2(GameObject* parent, const std::vector<Ref<SpriteRenderer>>& sprites) {
    if (parent) parent->SetActive(true);
    for (const Ref<SpriteRenderer>& sr : sprites)
        if (sr) sr->SetAlpha(0);
    StartRoutine(IEFadeAndReapetTutorialSRList2(sprites));
}

// A pulse is one fade in and one fade out, and starts over until the step has finished.
Routine Tutorial::IEFadeAndReapetTutorialSRList(std::vector<Ref<SpriteRenderer>> sprites) {
    // The state is tested here between whole pulses and again at the start of each fade, so
    // finishing in mid-fade does not by itself cut that fade short. The list is taken by value
    // because the routine lives on after its caller has returned.
    while (!IsFinished()) {
        co_await IEFadeTutorialSRList(sprites, 0, 1);
        co_await IEFadeTutorialSRList(sprites, 1, 0);
    }
    co_await NextFrame();
}

Routine Tutorial::IEFadeAndReapetTutorialSRList2(std::vector<Ref<SpriteRenderer>> sprites) {
    co_await IEFadeAndReapetTutorialSRList(std::move(sprites));
}

Routine Tutorial::IEFadeAndReapetTutorialImageList(std::vector<Ref<Image>> images) {
    while (!IsFinished()) {
        co_await IEFadeTutorialImageList(images, 0, 1);
        co_await IEFadeTutorialImageList(images, 1, 0);
    }
    co_await NextFrame();
}

Routine Tutorial::IEFadeTutorialSRList(std::vector<Ref<SpriteRenderer>> sprites, float from, float to) {
    // Not a coroutine itself: it hands back the routine of the shared template, which keeps this
    // pointer to read the step's state.
    return IEFade(this, std::move(sprites), from, to, _fadingTime);
}

Routine Tutorial::IEFadeTutorialImageList(std::vector<Ref<Image>> images, float from, float to) {
    return IEFade(this, std::move(images), from, to, _fadingTime);
}

void Tutorial::StartMovingHandCursor(Transform* target) {
    // Keeps the start point already set. While that is null the loop skips its moves, and it picks
    // them up once a step sets one.
    StartMovingHandCursor(_docTrans.Get(), target);
}

void Tutorial::StartMovingHandCursor(Transform* from, Transform* target) {
    // The old cursor goes first, or it would be left in the room when the new one replaces the
    // reference.
    DestroyHandCursor();
    if (Prefab* cursor = _handCursorTemplate.Get())
        _handCursor = cursor->Instantiate(_room.Get());
    else
        Log::Error("[Tutorial] no hand cursor template: the {} step shows no cursor",
                   EnumName(StartedType()));
    _docTrans = from;
    StartRoutine(IEMoveHandCursorAndReapet(Ref<Transform>(target)));
}

// Each move starts where _docTrans is at that moment, so a step can make the cursor follow the form of the
// paper that can be seen.
Routine Tutorial::IEMoveHandCursorAndReapet(Ref<Transform> target) {
    while (true) {
        if (IsFinished()) {
            // A finished step idles frame by frame instead of moving the cursor.
            co_await NextFrame();
            continue;
        }
        // Looked up on every round, since the cursor may be destroyed and the start point changed
        // during the wait.
        GameObject* cursor = _handCursor.Get();
        Transform* from = _docTrans.Get();
        if (cursor && from && target) {
            // A tween still running would pull the cursor away from the start point it is about to
            // be put on.
            Tweens::Kill(cursor->transform());
            cursor->transform().SetPosition(from->position());
            Tweens::Move(cursor->transform(), target->position(), _cursorAnimTime).SetEase(Ease::InOutCubic);
        }
        // At the default 1.5 seconds a round takes 1.8. The wait stands outside the check, so a
        // missing cursor or point does not make the loop spin.
        co_await WaitSeconds(_cursorAnimTime + kCursorRest);
    }
}

void Tutorial::OnDestroy() {
    DestroyHandCursor();
}

void Tutorial::DestroyHandCursor() {
    if (GameObject* cursor = _handCursor.Get()) Object::Destroy(cursor);
    // Clearing the reference lets a step drop its cursor early and OnDestroy call this again
    // without harm.
    _handCursor = nullptr;
}

void Tutorial::PulseRecordSprites() {
    FadeTutorialObjList(_tutorialObjects.TutorialParent.Get(), _tutorialObjects.FadingTutorialSRList);
}

void Tutorial::PulseRecordImages() {
    FadeTutorialImageList(_tutorialObjects.TutorialParent.Get(), _tutorialObjects.FadingTutorialImageList);
}

void Tutorial::HideRecordParent() {
    SetActive(_tutorialObjects.TutorialParent, false);
}

void Tutorial::MarkFinishedAndDestroy() {
    // Set before the destroy, because the component lasts until the end of the frame and its
    // routines may still read the state. Only this component is destroyed, not the object it sits
    // on.
    _tutorialState = TutorialStatus::Finished;
    Object::Destroy(this);
}

}  // namespace vk
