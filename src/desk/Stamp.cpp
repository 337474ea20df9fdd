/*
 * Runs the sliding stamp bar and prints its mark on a passport. Update turns a mouse press into a
 * click on the handle or on one of the two buttons. A button press starts two things side by side:
 * Animate moves the skin's objects down and up, and CheckStamp waits for the way down, then looks
 * for a PassportStamp under the mark, prints on it and writes the verdict. InitializeStamp must
 * run before a slide, since the open and closed positions both derive from the stamp_closed_x it
 * computes.
 */
#include "desk/Stamp.h"

#include <algorithm>

#include "core/LanguageType.h"
#include "core/SceneService.h"
#include "core/ScreenUtility.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace vk {

VK_TYPE(Stamp::StampAnimObjects, Stamp::StampAnimObjects, StampType, RejectBtn, RejectTopBtn, ApproveBtn,
        ApproveTopBtn, MinY_Btn, MaxY_Btn, MinY_TopBtn, MaxY_TopBtn);
VK_TYPE(Stamp, Component, StampAnimObjectsList, _passportModifierSystem, red_stamp_bound_sr,
        green_stamp_bound_sr, DeniedPerfaImage, ApprovedPerfaImage, DeniedArabicImage, ApprovedArabicImage,
        DeniedImage, ApprovedImage, stamp1_pad_x, expand_x, _passportVerificationType, _booth_pad_x,
        stamp1_anim_time_1, stamp1_anim_time_2, stamp1_anim_time_3, delay_stamp, _stampOpenSound,
        _stampCloseSound, _stampPressedSound, _stampUpSound, _camera);
VK_METHODS(Stamp, OpenStamp, CloseStamp, OnCloseStamp, OnRejectButtonClick, OnApproveButtonClick,
           OnStampClick, RejectButtonPressed, ApproveButtonPressed);
VK_TYPE(PassportStamp, Component, _stampSpriteRenderer, _rajectedSprite, _approvedSprite, _renderer);
VK_ENUM(SkinStampType, Default, Lux, Japanese, Chr_01, Chr_02, Chr_03, Chr_04);

namespace {
// World height of the bar. Slides move x alone, so the bar keeps this height after InitializeStamp
// has set it.
constexpr float kClosedBarY = 7;

}  // namespace

float Stamp::ComputeRatio() {
    // A screen at 0.75 of the base ratio gives 0.9 * 0.75 = 0.675. The factor 0.9 applies as soon
    // as the screen is narrower than the base, so the scale steps from 1 to just under 0.9 there.
    float r = std::min(1.f, ScreenUtility::ComputeScreenRatio() / ScreenUtility::BaseRatio);
    return r < 1 ? 0.9f * r : 1.f;
}

void Stamp::Awake() {
    if (!_camera) _camera = Camera::main();
}

void Stamp::OnEnable() {
    // Enabling puts the bar back to closed with both buttons ready, matching the closed position
    // that InitializeStamp sets without a slide.
    _stampIsOpen = false;
    _rejectButtonAnimFinished = true;
    _approveButtonAnimFinished = true;
    InitializeStamp();
}

void Stamp::InitializeStamp() {
    float r = ComputeRatio();
    transform().SetLocalScale({r, r, r});
    float padX = _booth_pad_x ? _booth_pad_x->position().x : 0.f;
    float size = _camera ? _camera->orthographicSize() : 5.f;
    // The orthographic size is half the view's height, hence the 2. With size 5 on a 1920 x 1080
    // screen the width is 2 * 1.778 * 5, about 17.8 units. The casts keep the division from being
    // cut to a whole number.
    float viewWidth = 2 * (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())) * size;
    Vector3 p = transform().position();
    // The pad shrinks with the bar, so it is multiplied by the same ratio as the scale.
    stamp_closed_x = padX + viewWidth + r * stamp1_pad_x;
    transform().SetPosition({stamp_closed_x, kClosedBarY, p.z});
    if (red_stamp_bound_sr) red_stamp_bound_sr->SetSprite(MarkSprite(false));
    if (green_stamp_bound_sr) green_stamp_bound_sr->SetSprite(MarkSprite(true));
}

Sprite* Stamp::MarkSprite(bool isApproved) const {
    // The mark's word in the player's language: Persian and Arabic have their own, the others the English
    // one.
    const Ref<Sprite>* mark = isApproved ? &ApprovedImage : &DeniedImage;
    switch (CurrentLanguageType()) {
        case LanguageType::PerFa:
            mark = isApproved ? &ApprovedPerfaImage : &DeniedPerfaImage;
            break;
        case LanguageType::Arabic:
            // Arabic is used when both of its sprites are set; with one missing, both marks stay
            // English, so the two buttons don't show different languages.
            if (ApprovedArabicImage && DeniedArabicImage)
                mark = isApproved ? &ApprovedArabicImage : &DeniedArabicImage;
            break;
        default:
            break;
    }
    return mark->Get();
}

void Stamp::Update() {
    ShowOutlinesUntilStamped();
    // A press that an interface control took (the pause button, a panel over the desk) is not for the bar.
    if (!_camera || !Input::GetMouseButtonDown(0) || EventSystem::IsPointerOverGameObject()) return;
    Vector3 mouse = Input::mousePosition();
    Vector3 world = _camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    // The mask limits the hit to the bar's own layer, so papers lying under the bar don't catch
    // the press.
    Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y}, LayerMask::GetMask({"Stamp"}));
    if (!hit) return;
    const std::string& name = hit->gameObject().name();
    // The object's name picks the action and the first match wins: a collider named "stamp1_red"
    // would count as the deny button, not as the handle.
    if (name.find("red") != std::string::npos)
        OnRejectButtonClick();
    else if (name.find("green") != std::string::npos)
        OnApproveButtonClick();
    else if (name.find("stamp1") != std::string::npos)
        OnStampClick();
}

void Stamp::ShowOutlinesUntilStamped() {
    // The outlines lie over the papers to show where a mark will print; once the passport has its mark they
    // would lie over it too (a denial's outline on an approved page), so they wait for the next entrant.
    const bool stamped = _passportVerificationType &&
                         _passportVerificationType->VerificationType != PassportVerificationType::None;
    for (SpriteRenderer* outline : {red_stamp_bound_sr.Get(), green_stamp_bound_sr.Get()})
        if (outline && outline->enabled() == stamped) outline->SetEnabled(!stamped);
}

void Stamp::PlaySound(const Ref<SoundObject>& sound) const {
    if (sound) sound->Play();
}

void Stamp::Slide(float x) {
    // A slide still running is dropped first; otherwise two tweens would pull x towards different
    // targets when the handle is clicked in mid-slide.
    Tweens::Kill(transform());
    Tweens::MoveX(transform(), x, stamp1_anim_time_1).SetEase(Ease::OutBounce);
}

void Stamp::OpenStamp() {
    if (!_stampIsOpen) PlaySound(_stampOpenSound);
    if (_passportModifierSystem) _passportModifierSystem->CloseDevice();
    // The flag changes at the start of the slide, not at its end, so a second click during the
    // slide already closes the bar again.
    _stampIsOpen = true;
    Slide(stamp_closed_x - ComputeRatio() * expand_x);
}

void Stamp::CloseStamp() {
    if (_stampIsOpen) PlaySound(_stampCloseSound);
    _stampIsOpen = false;
    Slide(stamp_closed_x);
}

void Stamp::OnCloseStamp(GameObject* /*sender*/, bool shouldClose) {
    if (shouldClose && _stampIsOpen) CloseStamp();
}

void Stamp::OnStampClick() {
    TutorialType running = ITutorialController::RunningTutorialType();
    // While a tutorial runs the handle is dead, except in the one that teaches opening the bar.
    if (running != TutorialType::None && running != TutorialType::OpenStamp) return;
    if (_stampIsOpen)
        CloseStamp();
    else
        OpenStamp();
    if (ITutorial* tutorial = _openStampTutorial.Get()) {
        // The reference is cleared before the call, so the tutorial is finished once and one set
        // during FinishTutorial is kept.
        _openStampTutorial = nullptr;
        tutorial->FinishTutorial();
    }
}

void Stamp::SetPressAnyButtonStampTutorial(ITutorial* tutorial, GameObject* passportObj) {
    _pressAnyButtonStampTutorial = tutorial;
    _passportObj = passportObj;
}

Vector3 Stamp::GetUnderStampWorldPoint() const {
    // The same x that OpenStamp slides to, computed afresh, so the answer holds while the bar is
    // closed or moving.
    return {stamp_closed_x - ComputeRatio() * expand_x, transform().position().y, 1};
}

// Returns the entry of the chosen skin, or the Default entry when there is no inventory or the
// choice isn't listed; null when Default is missing too. The pointer leads into
// StampAnimObjectsList and is valid as long as that list isn't changed.
const Stamp::StampAnimObjects* Stamp::SkinObjects() const {
    const IPlayerInventory* inventory = FindSceneService<IPlayerInventory>();
    SkinStampType chosen = inventory ? inventory->ChoosedStampType() : SkinStampType::Default;
    for (const auto& skin : StampAnimObjectsList)
        if (skin.StampType == chosen) return &skin;
    if (inventory) Log::Error("ChoosedStampType not found, ChoosedStampType: {}", EnumName(chosen));
    for (const auto& skin : StampAnimObjectsList)
        if (skin.StampType == SkinStampType::Default) return &skin;
    return nullptr;
}

void Stamp::OnRejectButtonClick() {
    if (!_rejectButtonAnimFinished) return;
    // Must come before Animate, which sets the flag back at once when there is no skin; set
    // afterwards, it would leave the button blocked. Each button has its own flag, so one can be
    // pressed while the other is still moving.
    _rejectButtonAnimFinished = false;
    Animate(false);
    CheckStamp(red_stamp_bound_sr.Get(), false, stamp1_anim_time_2);
}

void Stamp::OnApproveButtonClick() {
    if (!_approveButtonAnimFinished) return;
    _approveButtonAnimFinished = false;
    Animate(true);
    CheckStamp(green_stamp_bound_sr.Get(), true, stamp1_anim_time_2);
}

void Stamp::Animate(bool isApproved) {
    const char* callback = isApproved ? "ApproveButtonPressed" : "RejectButtonPressed";
    PlaySound(_stampPressedSound);
    const StampAnimObjects* skin = SkinObjects();
    // The callback runs later through the tween, so it holds a Ref and tests it in case the bar is
    // gone by then.
    Ref<Stamp> self(this);
    auto rearm = [self, isApproved] {
        if (!self) return;
        if (isApproved)
            self->ApproveButtonPressed();
        else
            self->RejectButtonPressed();
    };
    if (!skin) {
        // Without the skin's objects there is nothing to press down; the button is ready again at once.
        rearm();
        return;
    }
    _stampButtonObj_Anim = isApproved ? skin->ApproveBtn : skin->RejectBtn;
    _topStampButtonObj_Anim = isApproved ? skin->ApproveTopBtn : skin->RejectTopBtn;
    Log::Info("callbackString: {}", callback);
    Log::Info("1 _topStampButtonObj_Anim: {}",
              _topStampButtonObj_Anim ? _topStampButtonObj_Anim->name() : "");
    // The wait before the way up, counted from the press. With the header's defaults it is 0.2 +
    // 0.1 = 0.3 s: the button goes down in 0-0.15 s and up in 0.3-0.45 s, the top part down in
    // 0-0.2 s and up in 0.3-0.5 s. It must not be shorter than stamp1_anim_time_2, or the button's
    // two moves would overlap.
    float back = stamp1_anim_time_3 + delay_stamp;
    if (GameObject* button = _stampButtonObj_Anim.Get()) {
        Tweens::LocalMoveY(button->transform(), skin->MinY_Btn, stamp1_anim_time_2).SetEase(Ease::Linear);
        Tweens::LocalMoveY(button->transform(), skin->MaxY_Btn, stamp1_anim_time_2)
            .SetEase(Ease::Linear)
            .SetDelay(back);
    }
    if (GameObject* top = _topStampButtonObj_Anim.Get()) {
        Tweens::LocalMoveY(top->transform(), skin->MinY_TopBtn, stamp1_anim_time_3).SetEase(Ease::Linear);
        Tweens::LocalMoveY(top->transform(), skin->MaxY_TopBtn, stamp1_anim_time_3)
            .SetEase(Ease::Linear)
            .SetDelay(back)
            .OnComplete(rearm);
    } else {
        // With no top part to carry the callback, an empty sequence of the same length (0.5 s by
        // default) readies the button.
        Tweens::Sequence(transform()).AppendInterval(back + stamp1_anim_time_3).AppendCallback(rearm);
    }
    Ref<SoundObject> up(_stampUpSound);
    Tweens::Sequence(transform()).AppendInterval(back).AppendCallback([up] {
        if (up) up->Play();
    });
}

void Stamp::CheckStamp(SpriteRenderer* spriteRenderer, bool isApproved, float delay) {
    StartRoutine(IECheckStamp(spriteRenderer, isApproved, delay));
}

Routine Stamp::IECheckStamp(Ref<SpriteRenderer> mark, bool isApproved, float delay) {
    // The wait lets the button reach the bottom first. The mark is a Ref because it may disappear
    // meanwhile, and its bounds are read afterwards so that they match where the bar stands at the
    // print.
    co_await WaitSeconds(delay);
    if (!mark) co_return;
    Bounds area = mark->bounds();
    int everythingButTheBar = ~LayerMask::GetMask({"Stamp"});
    // The mark reaches through whatever else lies under it (the street view let down over the booth, the
    // desk itself) to the nearest passport whose stamp place it touches.
    PassportStamp* place = nullptr;
    for (Collider2D* under : Physics2D::OverlapBoxAll(
             {area.center.x, area.center.y}, {area.size().x, area.size().y}, 0, everythingButTheBar)) {
        // Touching the passport's collider isn't enough: the mark must also reach the stamp place,
        // so a passport that fails the test is passed over and the search goes on.
        if (!under->CompareTag("passport")) continue;
        auto* candidate = under->GetComponent<PassportStamp>();
        if (candidate && candidate->Intersects(area)) {
            place = candidate;
            break;
        }
    }
    // A press that misses leaves the verdict and the tutorial as they were. A later hit replaces
    // both the printed sprite and the verdict, so the last mark counts.
    if (!place) co_return;
    place->SetStampSprite(isApproved, mark->transform().position());
    if (_passportVerificationType)
        _passportVerificationType->VerificationType =
            isApproved ? PassportVerificationType::Approved : PassportVerificationType::Rejected;
    if (ITutorial* tutorial = _pressAnyButtonStampTutorial.Get()) {
        _pressAnyButtonStampTutorial = nullptr;
        tutorial->FinishTutorial();
        StartRoutine(IECloseLater(stamp1_anim_time_3 + delay_stamp));
    }
}

Routine Stamp::IECloseLater(float delay) {
    co_await WaitSeconds(delay);
    // The player may have closed the bar during the wait; the test avoids a second slide.
    if (_stampIsOpen) CloseStamp();
}

void PassportStamp::OnEnable() {
    if (_stampSpriteRenderer) {
        float r = Stamp::ComputeRatio();
        // The same ratio as the bar's, so the printed mark shrinks along with the bar on narrow
        // screens.
        _stampSpriteRenderer->transform().SetLocalScale({r, r, r});
    }
    _stamp = FindFirstObjectByType<Stamp>();
}

Bounds PassportStamp::Place() const {
    return _renderer ? _renderer->bounds() : Bounds{};
}

// Compares x and y alone; depth plays no part, since papers and bar may lie at different z.
bool PassportStamp::PointIsInside(const Bounds& bounds, Vector3 point) {
    return point.x >= bounds.min().x && point.x <= bounds.max().x && point.y >= bounds.min().y &&
           point.y <= bounds.max().y;
}

bool PassportStamp::Intersects(const Bounds& target) const {
    if (!_renderer) return false;
    Bounds place = Place();
    Vector3 lo = target.min();
    Vector3 hi = target.max();
    // The test looks at the target's corners, not at overlap in general: a target from (0,0) to
    // (10,10) around a place from (2,2) to (4,4) has no corner inside and gives false.
    for (Vector3 corner :
         {Vector3{lo.x, lo.y, 0}, Vector3{lo.x, hi.y, 0}, Vector3{hi.x, lo.y, 0}, Vector3{hi.x, hi.y, 0}})
        if (PointIsInside(place, corner)) return true;
    return false;
}

bool PassportStamp::IsInsideStampPlace(const Bounds& target) const {
    Bounds place = Place();
    // Two opposite corners are enough, because both boxes are aligned to the axes.
    return PointIsInside(place, target.min()) && PointIsInside(place, target.max());
}

void PassportStamp::SetStampSprite(bool isApproved, Vector3 position) {
    if (!_stampSpriteRenderer) return;
    Transform& t = _stampSpriteRenderer->transform();
    t.SetPosition({position.x, position.y, t.position().z});
    Vector3 local = t.localPosition();
    // The world position sets x and y under the bar's mark; local z then goes to 0 so the print
    // stays in its parent's plane.
    t.SetLocalPosition({local.x, local.y, 0});
    // The bar may not have been found in OnEnable, so the search is repeated here. If it still
    // fails, the renderer keeps the sprite it has.
    if (!_stamp) _stamp = FindFirstObjectByType<Stamp>();
    if (_stamp) _stampSpriteRenderer->SetSprite(_stamp->MarkSprite(isApproved));
    _stampSpriteRenderer->gameObject().SetActive(true);
}

}  // namespace vk
