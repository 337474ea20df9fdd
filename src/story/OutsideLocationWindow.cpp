/*
 * Slides the outside panel between a closed place above the camera's view and an open one under
 * its top edge, and plays the opening of the day. Enabling the component clears the lock, fits and
 * closes the panel, then starts the opening routine. That routine sets the panel open behind a
 * cover, types the date and ends in BottomCoverEndAnim, which closes the panel through the same
 * HideOutsideLocation the arrow uses. Dragging and the declaration panel are off from the
 * routine's start until that last step, and the conversation mask is told what share of the screen
 * the panel covers.
 */
#include "story/OutsideLocationWindow.h"

#include "contracts/IBot.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IKelvoraStoryManager.h"
#include "core/Date.h"
#include "core/GameConfig.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/StringNumberConvertor.h"
#include "desk/DragManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "story/ConversationSystem.h"
#include "story/TutorialController.h"

namespace vk {

VK_ENUM(OutSideAnimationType, None, Open, Close);
VK_TYPE(OutsideLocationWindow, Component, _dragManager, _outsideLocationShownEvent, _cube_for_scaling,
        arrow_open, arrow_close, _opacityLeftSide, anim_time_1, booth_pad_x, _delayBetweenLettersInSec,
        bottom_cover, _originDate, _dayNumber, black_bg, date_tm, _dateRTL, _ousideSound,
        _typeMachineWriterSound, _drawerSound);
VK_METHODS(OutsideLocationWindow, ShowOutsideLocation, HideOutsideLocation, LockWindow, UnLockWindow,
           ShowOutsideLocation_StartDay, BottomCoverEndAnim);

namespace {

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// A ratio of zero or less takes the mask away; a positive one is passed on as the covered share of
// the screen.
void SetOutsideMask(float ratio) {
    auto* chat = ConversationSystem::GetInstance();
    if (!chat) return;
    if (ratio > 0)
        chat->ActiveOusideLocationMask(ratio);
    else
        chat->DeactiveOusideLocationMask();
}

// The desk's drag manager: wired, or the booth's own.
DragManager* Drag(const Ref<DragManager>& wired) {
    return wired ? wired.Get() : DragManager::GetInstance();
}

void SetDeclarationPanelCanShow(bool canShow) {
    if (auto* panel = FindSceneService<IDiscrepancyDeclarationActivator>()) panel->SetCanShow(canShow);
}

}  // namespace

// The lock is cleared first because the opening ends in HideOutsideLocation, which does nothing
// while locked. SetUp comes before the routine, since OpenY needs the camera it finds and the
// scale it sets.
void OutsideLocationWindow::OnEnable() {
    _windowIsLocked = false;
    SetUp();
    StopAllRoutines();
    StartRoutine(IEStartDay());
}

// The view's bottom is taken as y 0, so its top is twice the orthographic size. With size 5 and a
// panel 4 high, the closed centre is at 12 and the lower edge touches the top at 10; the open
// centre is at 8, covering 6 to 10.
float OutsideLocationWindow::ClosedY() const {
    const float h = _cube_for_scaling ? _cube_for_scaling->lossyScale().y : 0;
    const float o = _camera ? _camera->orthographicSize() : 5;
    return 2 * o + h / 2;
}

float OutsideLocationWindow::OpenY() const {
    const float h = _cube_for_scaling ? _cube_for_scaling->lossyScale().y : 0;
    const float o = _camera ? _camera->orthographicSize() : 5;
    return 2 * o - h / 2;
}

// With the same size 5 and height 4 this gives 4 / 10 = 0.4.
float OutsideLocationWindow::HeightRatio() const {
    const float h = _cube_for_scaling ? _cube_for_scaling->lossyScale().y : 0;
    const float o = _camera ? _camera->orthographicSize() : 5;
    return h / (2 * o);
}

void OutsideLocationWindow::SetUp() {
    SetOutsideMask(0);
    _camera = Camera::main();
    Vector3 at = transform().position();
    // The width test also keeps the factor below from dividing by zero.
    if (_camera && _cube_for_scaling && _cube_for_scaling->lossyScale().x > 0) {
        // The panel spans the screen's width.
        const float a = _camera->ScreenToWorldPoint({0, 0, 10}).x;
        const float b = _camera
                            ->ScreenToWorldPoint({static_cast<float>(Screen::width()),
                                                  static_cast<float>(Screen::height()), 10})
                            .x;
        // The factor multiplies the present scale instead of replacing it: a view 18 wide and a
        // cube 12 wide give 1.5.
        const float factor = (b - a) / _cube_for_scaling->lossyScale().x;
        transform().SetLocalScale(transform().localScale() * factor);
        // The centre lies half a view's width to the right of the pad, or of x 0 when no pad is
        // set.
        at.x = (b - a) / 2 + (booth_pad_x ? booth_pad_x->position().x : 0);
    }
    // ClosedY reads the cube's height, so it has to follow the scaling above.
    at.y = ClosedY();
    transform().SetPosition(at);
    _isOpen = false;
}

// A locked panel ignores the call entirely, with no sound, mask or event. An already open one is
// not tested for, so a repeated call plays the sound and raises the event again.
void OutsideLocationWindow::ShowOutsideLocation() {
    if (_windowIsLocked) return;
    Animate(OutSideAnimationType::Open);
    SetOutsideMask(HeightRatio());
    if (_outsideLocationShownEvent) _outsideLocationShownEvent->Raise(&gameObject(), true);
}

void OutsideLocationWindow::HideOutsideLocation() {
    if (_windowIsLocked) return;
    Animate(OutSideAnimationType::Close);
    SetOutsideMask(0);
    if (_outsideLocationShownEvent) _outsideLocationShownEvent->Raise(&gameObject(), false);
}

// Any type other than Open closes the panel. Just one arrow is left active, the one for the
// opposite move.
void OutsideLocationWindow::Animate(OutSideAnimationType type) {
    if (_drawerSound) _drawerSound->Play();
    const bool open = type == OutSideAnimationType::Open;
    SetActive(arrow_open, !open);
    SetActive(arrow_close, open);
    if (_ousideSound) {
        if (open)
            _ousideSound->FadeIn(anim_time_1);
        else
            _ousideSound->FadeOut(anim_time_1);
    }
    // Set as the slide begins, so IsOpen tells where the panel is heading, not that it has
    // arrived.
    _isOpen = open;
    // An unfinished slide is dropped so that two tweens don't pull at the same y; the new one
    // starts from wherever the panel is.
    Tweens::Kill(transform());
    Tweens::MoveY(transform(), open ? OpenY() : ClosedY(), anim_time_1).SetEase(Ease::OutCubic);
}

void OutsideLocationWindow::Update() {
    // A press an interface control took (the pause button beside the arrows, a panel) is not for them.
    if (!Input::GetMouseButtonDown(0) || !_camera || EventSystem::IsPointerOverGameObject()) return;
    const Vector3 mouse = Input::mousePosition();
    const Vector3 world = _camera->ScreenToWorldPoint({mouse.x, mouse.y, 10});
    // The arrows answer whatever else lies under the press (a paper on the desk, the desk itself).
    for (Collider2D* hit : Physics2D::OverlapPointAll({world.x, world.y})) {
        // Returning after a match keeps one press to one action, however many colliders lie under
        // it.
        if (arrow_open && &hit->gameObject() == arrow_open.Get()) {
            ShowOutsideLocation();
            return;
        }
        if (arrow_close && &hit->gameObject() == arrow_close.Get()) {
            HideOutsideLocation();
            return;
        }
    }
}

void OutsideLocationWindow::SetDateTexts(const std::string& text) {
    for (WorldTextRenderer* label : {date_tm.Get(), _dateRTL.Get()})
        if (label) label->SetText(text);
}

// Replays the opening without SetUp, so it relies on the camera and scale found in OnEnable.
// Stopping the running routine first keeps two of them from typing into the same labels.
void OutsideLocationWindow::ShowOutsideLocation_StartDay() {
    StopAllRoutines();
    StartRoutine(IEStartDay());
}

Routine OutsideLocationWindow::IEStartDay() {
    _dayOpeningDone = false;
    if (DragManager* drag = Drag(_dragManager)) drag->SetDragActivation(false);
    SetDeclarationPanelCanShow(false);
    // With both arrows hidden the player can't close the panel during the opening; Animate brings
    // one back at the end.
    SetActive(arrow_open, false);
    SetActive(arrow_close, false);
    SetActive(_opacityLeftSide, false);
    if (bottom_cover) {
        bottom_cover->SetActive(true);
        bottom_cover->transform().SetLocalPosition({0, -1.75f, 0});
    }
    SetDateTexts("");
    // A slide still running would carry the panel away from the position set next. That position
    // is set directly, not through Animate, so no drawer sound plays.
    Tweens::Kill(transform());
    transform().SetPosition({transform().position().x, OpenY(), transform().position().z});
    _isOpen = true;
    if (black_bg) {
        black_bg->SetLocalScale({13.92f, 9, 1});
        black_bg->SetLocalPosition({0, -5.72f, 0});
    }
    co_await WaitSeconds(2.5f);
    const Date origin = _originDate ? _originDate->Date() : Date{};
    // The day's date in the digits every other number of the day is shown in.
    const std::u32string date = utf8::Decode(StringNumberConvertor::ConvertToNativeLanguage(
        Date::AddDay(origin, _dayNumber ? _dayNumber->Value : 0).GetFormatDate()));
    if (_typeMachineWriterSound) _typeMachineWriterSound->Play();
    SetDateTexts("");
    // The date was decoded to code points, so a prefix never cuts a multi-byte digit in half. "12"
    // appears as "1", then "12"; at the default 0.02 seconds a letter, ten characters take about
    // 0.2 seconds.
    for (std::size_t n = 1; n <= date.size(); ++n) {
        SetDateTexts(utf8::Encode(std::u32string_view(date).substr(0, n)));
        co_await WaitSeconds(_delayBetweenLettersInSec);
    }
    if (_typeMachineWriterSound) _typeMachineWriterSound->Stop();
    co_await WaitSeconds(3.5f);
    SetOutsideMask(HeightRatio());
    if (bottom_cover)
        Tweens::MoveY(bottom_cover->transform(), 0, 0.9f).SetEase(Ease::OutBounce).OnComplete([this] {
            // The finish waits for the cover's bounce to complete; without a cover there is
            // nothing to wait for and it runs at once.
            BottomCoverEndAnim();
        });
    else
        BottomCoverEndAnim();
}

void OutsideLocationWindow::BottomCoverEndAnim() {
    if (bottom_cover) {
        bottom_cover->transform().SetLocalPosition({0, -20, 0});
        bottom_cover->SetActive(false);
    }
    HideOutsideLocation();
    // HideOutsideLocation returns early when locked, so the mask is removed here in that case too.
    SetOutsideMask(0);
    SetDeclarationPanelCanShow(true);
    auto* tutorial = TutorialController::GetInstance();
    const int day = _dayNumber ? _dayNumber->Value : 0;
    // The regulation letter's and the reference book's steps switch dragging on themselves.
    const bool readingFirst =
        tutorial && (tutorial->HasTutorial(TutorialType::RegulationPaper, day) ||
                     tutorial->HasTutorial(TutorialType::RegulationPaper1PageCasual, day) ||
                     tutorial->HasTutorial(TutorialType::RefBook, day));
    if (DragManager* drag = Drag(_dragManager); drag && !readingFirst) drag->SetDragActivation(true);
    const GameConfig* config = GameConfig::GetInstance();
    // The day's lessons start for the automatic player too, which follows them as a player does.
    if (tutorial) tutorial->StartTutorialAtTheBeginningOfTheDay();
    if (config && config->IsBot())
        if (IBot* bot = FindSceneService<IBot>()) bot->CallAllPersonsWithBot();
    const RunningMode mode = RunningMode::Current();
    if (day == 4 && !mode.IsCasual && mode.StoryName == MainStoryName::StraitofKelvora)
        if (IKelvoraStoryManager* story = FindSceneService<IKelvoraStoryManager>())
            story->ShowCountryParamChangeInfo();
    // Set last, so DayOpeningDone turns true only after the tutorial and the automatic player have
    // been started.
    _dayOpeningDone = true;
}

}  // namespace vk
