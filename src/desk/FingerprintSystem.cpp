/*
 * Runs the fingerprint procedure for one entrant at a time. Initialize parks the forms and stores
 * the rules, ShowFingerPrintBtn slides the button in, OperateFingerprintSystem brings out the
 * empty sheet and fills the target paper, GetFingerprintPaper brings that paper in, and
 * GiveFingerprint adds the entrant's own print. The print index drawn by OperateFingerprintSystem
 * is shared: GiveFingerprint repeats or avoids it, so it has to run later. _isRunning blocks a
 * second run until ResetSystem clears it.
 */
#include "desk/FingerprintSystem.h"

#include "contracts/IConversationController.h"
#include "contracts/IConversationSystem.h"
#include "desk/CameraAdjuster.h"
#include "desk/EntrantConversation.h"
#include "desk/ItemChange.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(TargetFingerprint, Component, _printSpriteRenderer, _hasNewElements, _sets, _name, _alias, _plainName,
        _plainAlias);
VK_TYPE(FingerprintSystem, Component, _itemsChangedGameEvent, _fingerprintBtnRect, _nameDiscrepancyButton,
        _nameAndThumbDiscrepancyButton, _emptyPaperLarge, _emptyPaperSmall, _printLarge, _printSmall,
        _targetPaperLarge, _targetPaperSmall, _invisiblePoint, _boothPad, _printList, _targetFingerprint,
        _printSpriteRenderer, _whooshSound, _printSound, _activeSound, _uiSound);
VK_METHODS(FingerprintSystem, OperateFingerprintSystem, ShowFingerPrintBtn, OnNameDiscrepancyButtonClicked);

namespace {
constexpr float kButtonPad = 7;
constexpr float kButtonSlideSpeed = 7;  // of the slide's progress per second
constexpr float kSlideY = 3.42f;
constexpr float kSlideDistance = 3.5f;

void Play(const Ref<SoundObject>& sound) {
    if (sound) sound->Play();
}

void SetX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}
}  // namespace

// The two layouts exclude each other: with the new elements the names go to the language-dependent
// sets, otherwise the sets are hidden and the plain labels get the names.
void TargetFingerprint::UpdatePaper(Sprite* sprite, const std::string& origName,
                                    const std::string& aliasName) {
    if (_printSpriteRenderer) _printSpriteRenderer->SetSprite(sprite);
    if (_hasNewElements) {
        _sets.Show(paper::IsRtl());
        _name.Set(origName);
        _alias.Set(aliasName);
    } else {
        _sets.Hide();
        if (_plainName) _plainName->SetText(origName);
        if (_plainAlias) _plainAlias->SetText(aliasName);
    }
}

void FingerprintSystem::OnEnable() {
    ResetSystem();
    _aliasName.clear();
}

// The pad counts at both ends of the slide: a button 100 wide hides at x = 107 and shows at x =
// -7.
float FingerprintSystem::HiddenX() const {
    return _fingerprintBtnRect ? _fingerprintBtnRect->rect().width + kButtonPad : 0.f;
}

// True only once the slide-in has arrived; the 0.001 of slack absorbs float rounding.
bool FingerprintSystem::ButtonShown() const {
    return _fingerprintBtnRect && _fingerprintBtnRect->anchoredPosition().x <= -kButtonPad + 1e-3f;
}

void FingerprintSystem::Raise(std::vector<ItemChangedData> changes) {
    if (ItemsChangedGameEvent* e = _itemsChangedGameEvent.Get()) e->Raise(&gameObject(), std::move(changes));
}

void FingerprintSystem::ResetSystem() {
    Vector3 parked = _invisiblePoint ? _invisiblePoint->position() : Vector3{};
    for (const auto* form : {&_emptyPaperLarge, &_emptyPaperSmall, &_targetPaperLarge, &_targetPaperSmall,
                             &_printLarge, &_printSmall})
        if (*form) (*form)->transform().SetPosition(parked);
    _isRunning = false;
    // The slide is stopped before the button jumps to its hidden place, or its next step would
    // overwrite that position.
    StopRoutine(_slide);
    if (_fingerprintBtnRect) SetX(*_fingerprintBtnRect, HiddenX());
    // All six forms are reported as removed whether or not they were out, so listeners have to
    // cope with the removal of a form they do not hold.
    Raise({ItemChange(_emptyPaperLarge, ItemChangeType::Removed, false),
           ItemChange(_emptyPaperSmall, ItemChangeType::Removed, true),
           ItemChange(_targetPaperLarge, ItemChangeType::Removed, false),
           ItemChange(_targetPaperSmall, ItemChangeType::Removed, true),
           ItemChange(_printLarge, ItemChangeType::Removed, false),
           ItemChange(_printSmall, ItemChangeType::Removed, true)});
}

// Unlike OnEnable and Deactivate, this keeps _aliasName, so an alias set beforehand survives.
void FingerprintSystem::Initialize(TrivialDiscrepancyType trivialDiscrepancyType,
                                   IDailyRegulationSystem* rules) {
    ResetSystem();
    _trivialDiscrepancyType = trivialDiscrepancyType;
    _dailyRegulationSystem = rules;
    // While this is false, OnNameDiscrepancyButtonClicked returns at once, even though the button
    // is interactable.
    _isActive = false;
    if (_nameDiscrepancyButton) _nameDiscrepancyButton->SetInteractable(true);
    if (_nameAndThumbDiscrepancyButton) _nameAndThumbDiscrepancyButton->SetInteractable(false);
}

void FingerprintSystem::Deactivate() {
    _isActive = false;
    ResetSystem();
    // An alias belongs to one entrant: the next one shows his own, or none.
    _aliasName.clear();
}

void FingerprintSystem::OnNameDiscrepancyButtonClicked(bool trivialDiscrepancyDetected,
                                                       ConversationType conversationType) {
    if (_isRunning || !_isActive) return;
    ConversationFinishedAction finished;
    if (trivialDiscrepancyDetected) {
        Ref<FingerprintSystem> self(this);
        // Runs when the talk ends, which may be much later, so the object and the running state
        // are checked again. Without a detected discrepancy the talk plays and no button follows.
        finished = [self](bool) {
            if (self && !self->_isRunning) self->ShowFingerPrintBtn();
        };
    }
    PlayEntrantConversation(conversationType, std::move(finished));
}

void FingerprintSystem::ShowFingerPrintBtn() {
    // Both directions share _slide, so stopping the old one keeps two routines from writing x in
    // the same frame.
    StopRoutine(_slide);
    _slide = StartRoutine(IESlideButton(true));
}

Routine FingerprintSystem::IESlideButton(bool show) {
    if (!_fingerprintBtnRect) co_return;
    Play(show ? _activeSound : _uiSound);
    float hidden = HiddenX();
    float from = show ? hidden : -kButtonPad;
    float to = show ? -kButtonPad : hidden;
    for (float t = 0;;) {
        // Progress grows by 7 per second, so the slide lasts about 0.14 s; at 60 frames per second
        // that is nine steps of roughly 0.117. The cap makes the last step land on `to` instead of
        // past it.
        t = std::min(1.f, t + kButtonSlideSpeed * Time::DeltaTime());
        // Checked on every step, since the button may be gone after a wait.
        if (!_fingerprintBtnRect) co_return;
        SetX(*_fingerprintBtnRect, from + (to - from) * t);
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}

void FingerprintSystem::OperateFingerprintSystem() {
    if (_isRunning) return;
    _isRunning = true;
    if (_dailyRegulationSystem) _dailyRegulationSystem->FingerPrintTaken(true);
    StopRoutine(_slide);
    _slide = StartRoutine(IESlideButton(false));
    // An entrant without this conversation stays silent; there is no fallback to the general chat
    // as in PlayEntrantConversation.
    if (IConversationController* conversation = CurrentEntrantConversation();
        conversation && conversation->HasConversation(ConversationType::FingerPrintBtn))
        conversation->StartConversation(ConversationType::FingerPrintBtn, {}, {}, {}, true, {});

    if (GameObject* sheet = _emptyPaperLarge.Get()) {
        const CameraAdjuster* geometry = CameraAdjuster::GetInstance();
        float edge = geometry ? geometry->GetRightSideRightX() : (_boothPad ? _boothPad->position().x : 0.f);
        Transform& t = sheet->transform();
        // The sheet starts 3.5 to the right of the edge and ends 3.5 to the left of it: with the
        // edge at 10 it goes from 13.5 to 6.5 in half a second.
        t.SetPosition({edge + kSlideDistance, kSlideY, t.position().z});
        t.SetAsLastSibling();
        Play(_whooshSound);
        Tweens::MoveX(t, edge - kSlideDistance, 0.5f).SetEase(Ease::Linear);
    }
    int count = _printList ? static_cast<int>(_printList->Sprites.size()) : 0;
    _targetFingerprintIdx = count > 0 ? Random::Range(0, count) : 0;
    if (_aliasName.empty())
        _aliasName = paper::GeneralText("other_paper/fingerprint_papers/target_paper/no_known_alias");
    // With a thumb discrepancy the paper reads "no known alias" even when one is set; the local
    // variable leaves _aliasName unchanged.
    std::string alias = _thumbDiscrepancy
                            ? paper::GeneralText("other_paper/fingerprint_papers/target_paper/no_known_alias")
                            : _aliasName;
    // Filled already here, although the paper comes into view only in GetFingerprintPaper.
    if (_targetFingerprint)
        _targetFingerprint->UpdatePaper(PrintSprite(_targetFingerprintIdx), _curEntrantName, alias);
    Raise({ItemChange(_emptyPaperSmall, ItemChangeType::Added, true),
           ItemChange(_emptyPaperLarge, ItemChangeType::Added, false)});
    if (ITutorial* tutorial = _fingerprintTutorial.Get()) {
        // Cleared before the call, so a tutorial that is set while this one finishes is not wiped
        // afterwards.
        _fingerprintTutorial = nullptr;
        tutorial->FinishTutorial();
    }
}

Sprite* FingerprintSystem::PrintSprite(int idx) const {
    // An empty list ends here too: the index is then 0, which is out of range, and the result is
    // null.
    if (!_printList || idx < 0 || idx >= static_cast<int>(_printList->Sprites.size())) return nullptr;
    return _printList->Sprites[static_cast<size_t>(idx)].Sprite.Get();
}

void FingerprintSystem::GetFingerprintPaper() {
    Raise({ItemChange(_emptyPaperSmall, ItemChangeType::Removed, true, true)});
    if (GameObject* target = _targetPaperLarge.Get()) {
        // The target paper takes over the depth of the large empty sheet, or keeps its own when
        // there is none.
        float z =
            _emptyPaperLarge ? _emptyPaperLarge->transform().position().z : target->transform().position().z;
        Transform& t = target->transform();
        t.SetPosition({14, -2.5f, z});
        t.SetAsLastSibling();
        Play(_printSound);
        // Rises from y = -2.5 to 2.5 in five seconds, one unit per second, like a sheet being
        // printed.
        Tweens::MoveY(t, 2.5f, 5).SetEase(Ease::Linear);
    }
    Raise({ItemChange(_targetPaperSmall, ItemChangeType::Added, true),
           ItemChange(_targetPaperLarge, ItemChangeType::Added, false)});
}

void FingerprintSystem::GiveFingerprint() {
    int count = _printList ? static_cast<int>(_printList->Sprites.size()) : 0;
    // Starts as the print on the target paper, which is the right answer when there is no thumb
    // discrepancy.
    int idx = _targetFingerprintIdx;
    if (_thumbDiscrepancy) {
        if (count < 2) {
            // Without a second print the mismatch cannot be shown: a data fault, told, and the record's
            // print.
            Log::Error("[Fingerprint] the print list holds {} prints; a different print needs at least two",
                       count);
        } else {
            // Draws from a range one shorter and steps over the target's index, so the result
            // differs from it without redrawing. With four prints and target 1, a draw of 0 stays
            // 0, while 1 and 2 become 2 and 3.
            idx = Random::Range(0, count - 1);
            if (idx >= _targetFingerprintIdx) ++idx;
        }
    }
    // Set before the event, so listeners meet the form with its print in place.
    if (_printSpriteRenderer) _printSpriteRenderer->SetSprite(PrintSprite(idx));
    if (_printSmall) _printSmall->transform().SetAsLastSibling();
    Raise({ItemChange(_printSmall, ItemChangeType::Added, true, true)});
}

}  // namespace vk
