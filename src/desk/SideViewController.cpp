#include "desk/SideViewController.h"

#include <algorithm>
#include <cctype>

#include "booth/AppearanceEntrant.h"
#include "booth/BaseEntrantController.h"
#include "contracts/IConversationController.h"
#include "core/RunningMode.h"
#include "core/SoundObject.h"
#include "desk/CrossingUIManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE(SideViewData, SideViewData, IsCustom, CustomApearnceType, Sprite, AnimatorController, FirstScale,
        FinalScale, MatchSpriteList);
VK_TYPE(SideViewDataContainer, Asset, NormalMaleList, FatMaleList, FemaleList, customList);
VK_TYPE(SideViewController, Component, _sideViewDataContainer, _characterSpriteDataContainer,
        _bodyAndHeadAnimator, _sidViewBodyAndHeadSR, _blackDarknessSR, _lampSR, _lampSRLux, _lampSRJap,
        _lampSRChr1, _lampSRChr2, _lampSRChr3, _lampSRChr4, _minBlinkDelay, _maxBlinkDelay, _minblinkCount,
        _maxblinkCount, _hideBlankDelay, _showBlankDelay, _buzzSound, _rapidTimeScale);

namespace {

constexpr float kFadeSeconds = 0.65f;
const Color kOpaque{1, 1, 1, 1};
const Color kClear{1, 1, 1, 0};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Walk(Transform& t, const std::function<void(Transform&)>& visit) {
    visit(t);
    for (Transform* c : t.children()) Walk(*c, visit);
}

void SetColor(const Ref<SpriteRenderer>& r, Color c) {
    if (SpriteRenderer* sr = r.Get()) sr->SetColor(c);
}

}  // namespace

std::vector<SpriteRenderer*> SideViewController::Lamps() const {
    std::vector<SpriteRenderer*> lamps;
    for (const auto* r :
         {&_lampSR, &_lampSRLux, &_lampSRJap, &_lampSRChr1, &_lampSRChr2, &_lampSRChr3, &_lampSRChr4})
        if (SpriteRenderer* sr = r->Get()) lamps.push_back(sr);
    return lamps;
}

void SideViewController::SetLamps(Color color) {
    for (SpriteRenderer* lamp : Lamps()) lamp->SetColor(color);
}

void SideViewController::EnableLamps(bool on) {
    for (SpriteRenderer* lamp : Lamps()) lamp->SetEnabled(on);
}

std::vector<SideViewController::Fade> SideViewController::LampFades(Color from, Color to) const {
    std::vector<Fade> fades;
    for (SpriteRenderer* lamp : Lamps()) fades.push_back({lamp, from, to});
    return fades;
}

void SideViewController::Park() {
    Transform& t = transform();
    const Vector3 p = t.localPosition();
    t.SetLocalPosition({OffLeftX, p.y, p.z});
    SetColor(_sidViewBodyAndHeadSR, kOpaque);
    SetColor(_blackDarknessSR, kOpaque);
    SetLamps(kClear);
}

void SideViewController::OnEnable() {
    _lampBlinkingAllowed = true;
    StartRoutine(IELampFlicker());
}

void SideViewController::OnDisable() {
    StopAllRoutines();
    Tweens::Kill(transform());
    ++_visit;
    Park();
}

void SideViewController::Initialize(float targetTopHeadPosY, GameObject* entrantObj) {
    _targetTopHeadPosY = targetTopHeadPosY;
    _currentEntrantObj = entrantObj;
    _entrantController = entrantObj ? entrantObj->GetComponent<BaseEntrantController>() : nullptr;
    _appearanceEntrant = entrantObj ? entrantObj->GetComponentInChildren<AppearanceEntrant>(true) : nullptr;
}

const SideViewData* SideViewController::ChooseFigure() const {
    const SideViewDataContainer* data = _sideViewDataContainer.Get();
    const AppearanceEntrant* look = _appearanceEntrant.Get();
    const BaseEntrantController* controller = _entrantController.Get();
    const Entrant* entrant = controller && controller->Entrant ? controller->Entrant.get() : nullptr;
    if (!data) return nullptr;
    Transform* lookRoot = look ? look->GetAppearanceTransform() : nullptr;
    std::vector<std::string> drawn;
    bool hasBody = false, hasHead = false;
    if (lookRoot)
        Walk(*lookRoot, [&](Transform& t) {
            const std::string name = t.gameObject().name();
            hasBody = hasBody || name.find("body") != std::string::npos;
            hasHead = hasHead || name.find("head") != std::string::npos;
            if (auto* sr = t.gameObject().GetComponent<SpriteRenderer>(); sr && sr->sprite())
                drawn.push_back(sr->sprite()->reference);
        });
    if (entrant && hasBody && !hasHead && entrant->HasCustomApearance)
        for (const auto& figure : data->customList)
            if (figure.CustomApearnceType == entrant->CustomEntrantType) return &figure;

    const auto group = entrant ? entrant->AppearanceGroup : EntrantAppearanceGroup::YoungNormalMale;
    const std::vector<SideViewData>& list =
        group == EntrantAppearanceGroup::YoungFemale || group == EntrantAppearanceGroup::OldFemale
            ? data->FemaleList
        : group == EntrantAppearanceGroup::YoungFatMale ? data->FatMaleList
                                                        : data->NormalMaleList;
    if (list.empty()) return nullptr;
    const std::string hair = HairSprite(drawn);
    if (!hair.empty())
        for (const auto& figure : list)
            if (std::find(figure.MatchSpriteList.begin(), figure.MatchSpriteList.end(), hair) !=
                figure.MatchSpriteList.end())
                return &figure;
    return &list.front();
}

std::string SideViewController::HairSprite(const std::vector<std::string>& drawn) const {
    const CharacterSpriteDataContainer* catalogue = _characterSpriteDataContainer.Get();
    const CharacterSpriteDataContainer::PartSprite* hairs =
        catalogue ? catalogue->GetPartSprite(YSCharPartType::Hair) : nullptr;
    if (!hairs) {
        Log::Error(
            "The side window has no part-sprite catalogue with hairs: every figure is its list's first");
        return {};
    }
    // The first drawn sprite of the look, in hierarchy order, that the catalogue lists as a hair.
    for (const std::string& sprite : drawn)
        for (const auto& entry : hairs->SpriteDataList)
            if (const Sprite* known = entry.Sprite.Get(); known && known->reference == sprite) return sprite;
    return {};
}

float SideViewController::FacePositionX(const AppearanceEntrant& look, bool hasCustomLook) {
    Transform* root = look.GetAppearanceTransform();
    if (!root) return DefaultFaceX;
    if (hasCustomLook)
        for (Transform* c : root->children())
            if (c->gameObject().name() == "body") return c->position().x;
    std::optional<float> face;
    Walk(*root, [&](Transform& t) {
        if (!face && Lower(t.gameObject().name()).find("face") != std::string::npos) face = t.position().x;
    });
    return face.value_or(DefaultFaceX);
}

void SideViewController::OnEntrantEntering() {
    const int visit = ++_visit;
    Tweens::Kill(transform());
    if (BaseEntrantController* leaving = _leaving.Get(); leaving && leaving != _entrantController.Get())
        leaving->OnExited();
    _leaving.Reset();
    _lampBlinkingAllowed = false;
    Animator* animator = _bodyAndHeadAnimator.Get();
    if (animator) animator->SetController(nullptr);

    const SideViewData* figure = ChooseFigure();
    _tempAnimatorController.Reset();
    if (figure) {
        _tempAnimatorController = figure->AnimatorController;
        if (SpriteRenderer* sr = _sidViewBodyAndHeadSR.Get()) sr->SetSprite(figure->Sprite);
        _sideViewFirstScale = figure->FirstScale;
        _sideViewFinalScale = figure->FinalScale;
    } else {
        Log::Error("The side window has no figure for this entrant");
    }

    // The top of the figure at its final size lands on the height of the entrant's head.
    Transform& t = transform();
    t.SetLocalScale(_sideViewFinalScale);
    if (Bounds box; TryGetRendererBounds(gameObject(), box)) {
        const Vector3 at = t.position();
        t.SetPosition({at.x, _targetTopHeadPosY - (box.max().y - at.y), at.z});
    }
    t.SetLocalScale(_sideViewFirstScale);

    const BaseEntrantController* controller = _entrantController.Get();
    const bool fromLeft = !controller || controller->GetEnterFromLeftSide();
    const Vector3 local = t.localPosition();
    t.SetLocalPosition({fromLeft ? OffLeftX : OffRightX, local.y, local.z});
    if (SpriteRenderer* sr = _sidViewBodyAndHeadSR.Get()) sr->SetFlipX(!fromLeft);
    SetColor(_sidViewBodyAndHeadSR, kOpaque);
    SetColor(_blackDarknessSR, kOpaque);
    SetLamps(kClear);

    const AppearanceEntrant* look = _appearanceEntrant.Get();
    const bool custom = controller && controller->Entrant && controller->Entrant->HasCustomApearance;
    const float faceX = look ? FacePositionX(*look, custom) : DefaultFaceX;
    Tweens::MoveX(t, faceX, 1.4f).SetEase(Ease::Linear).OnComplete([this, visit] {
        RotateSideViewRight(visit);
    });
}

void SideViewController::RotateSideViewRight(int visit) {
    if (visit != _visit) return;
    if (Animator* animator = _bodyAndHeadAnimator.Get()) {
        // The figure's walk is a loaded asset: the animator borrows it.
        if (const AnimatorController* walk = _tempAnimatorController.Get())
            animator->SetController(
                std::shared_ptr<const AnimatorController>(walk, [](const AnimatorController*) {}));
        const BaseEntrantController* controller = _entrantController.Get();
        animator->SetBool(EntrantAnimationKey::EnterFromLeftSide,
                          !controller || controller->GetEnterFromLeftSide());
        animator->SetTrigger(EntrantAnimationKey::Enter);
    }
    Tweens::Scale(transform(), _sideViewFinalScale, 1.2f).SetEase(Ease::Linear).OnComplete([this, visit] {
        ShowCharacterAfterEntering(visit);
    });
}

void SideViewController::ShowCharacterAfterEntering(int visit) {
    if (visit != _visit) return;
    if (BaseEntrantController* controller = _entrantController.Get()) controller->OnEntrantEntering();
    std::vector<Fade> fades = LampFades(kClear, kOpaque);
    fades.push_back({_sidViewBodyAndHeadSR, kOpaque, kClear});
    fades.push_back({_blackDarknessSR, kOpaque, kClear});
    StartRoutine(IEFade(std::move(fades), [this, visit] {
        if (visit != _visit) return;
        if (SpriteRenderer* cover = _blackDarknessSR.Get()) cover->gameObject().SetActive(false);
        if (CrossingUIManager* ui = CrossingUIManager::GetInstance()) ui->TryToShowHintBtn();
    }));
}

void SideViewController::ShowSideViewForExit(bool exitFromLeftSide,
                                             IConversationController* finalConversationController,
                                             int verificationType) {
    const int visit = _visit;
    _leaving = _entrantController;
    _exitFromLeftSide = exitFromLeftSide;
    _finalConversationController = finalConversationController;
    _finalConversationObject.Reset(dynamic_cast<Object*>(finalConversationController));
    _verificationType = verificationType;
    if (CrossingUIManager* ui = CrossingUIManager::GetInstance()) {
        ui->HideHintBtn();
        ui->HideHintText();
        ui->TryToHideScanForChipBtn();
    }
    if (SpriteRenderer* sr = _sidViewBodyAndHeadSR.Get()) sr->SetFlipX(exitFromLeftSide);
    if (Animator* animator = _bodyAndHeadAnimator.Get()) {
        animator->SetBool(EntrantAnimationKey::ExitFromLeftSide, exitFromLeftSide);
        animator->SetTrigger(EntrantAnimationKey::Exit);
    }
    Tweens::Scale(transform(), _sideViewFirstScale, 0.67f).SetEase(Ease::Linear).OnComplete([this, visit] {
        ExitSideView(visit);
    });
    StartRoutine(IEFade({{_sidViewBodyAndHeadSR, kClear, kOpaque}}, [this, visit] {
        if (visit == _visit) StartFinallyHimselfConversation();
    }));
}

void SideViewController::StartFinallyHimselfConversation() {
    IConversationController* chat = _finalConversationObject ? _finalConversationController.Get() : nullptr;
    if (!chat) return;
    using CT = ConversationType;
    if (chat->HasConversation(CT::FinallyHimselfChat))
        chat->StartConversation(CT::FinallyHimselfChat);
    else if (_verificationType == 0 && chat->HasConversation(CT::ApprovedFinallyHimselfChat))
        chat->StartConversation(CT::ApprovedFinallyHimselfChat);
    else if (_verificationType == 1 && chat->HasConversation(CT::DeniedFinallyHimselfChat))
        chat->StartConversation(CT::DeniedFinallyHimselfChat);
}

void SideViewController::ExitSideView(int visit) {
    if (visit != _visit) return;
    if (RunningMode::Current().IsCasual) Time::SetTimeScale(_rapidTimeScale);
    Tweens::LocalMoveX(transform(), _exitFromLeftSide ? OffLeftX : OffRightX, 1.4f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([this, visit] { ExitSideViewAnimationEnd(visit); });
}

void SideViewController::ExitSideViewAnimationEnd(int visit) {
    if (visit != _visit) return;
    const Vector3 p = transform().localPosition();
    transform().SetLocalPosition({OffLeftX, p.y, p.z});
    // Only the entrant who left is reported; another entrant's visit must not end with his exit.
    if (BaseEntrantController* controller = _leaving.Get())
        controller->OnExited();
    else
        Log::Warning("The entrant who walked out of the side window is gone; nobody is reported as exited");
    _leaving.Reset();
    _lampBlinkingAllowed = true;
}

void SideViewController::ShowBlackDarkness() {
    if (SpriteRenderer* cover = _blackDarknessSR.Get()) cover->gameObject().SetActive(true);
    std::vector<Fade> fades = LampFades(kOpaque, kClear);
    fades.push_back({_blackDarknessSR, kClear, kOpaque});
    StartRoutine(IEFade(std::move(fades), nullptr));
}

Routine SideViewController::IEFade(std::vector<Fade> fades, std::function<void()> atEnd) {
    float elapsed = 0;
    for (;;) {
        const float f = std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
        for (const auto& fade : fades)
            SetColor(
                fade.Renderer,
                {fade.From.r + (fade.To.r - fade.From.r) * f, fade.From.g + (fade.To.g - fade.From.g) * f,
                 fade.From.b + (fade.To.b - fade.From.b) * f, fade.From.a + (fade.To.a - fade.From.a) * f});
        if (elapsed >= kFadeSeconds) break;
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    if (atEnd) atEnd();
}

Routine SideViewController::IELampFlicker() {
    for (;;) {
        co_await WaitSeconds(Random::Range(_minBlinkDelay, _maxBlinkDelay));
        if (!_lampBlinkingAllowed) continue;
        if (SoundObject* buzz = _buzzSound.Get()) buzz->Play();
        for (int done = 0;; ++done) {
            if (done >= Random::Range(_minblinkCount, _maxblinkCount)) {
                if (SpriteRenderer* cover = _blackDarknessSR.Get()) cover->SetEnabled(true);
                EnableLamps(true);
                break;
            }
            if (SpriteRenderer* cover = _blackDarknessSR.Get()) cover->SetEnabled(false);
            EnableLamps(true);
            co_await WaitSeconds(_hideBlankDelay);
            if (SpriteRenderer* cover = _blackDarknessSR.Get()) cover->SetEnabled(true);
            EnableLamps(false);
            co_await WaitSeconds(_showBlankDelay);
        }
    }
}

}  // namespace vk
