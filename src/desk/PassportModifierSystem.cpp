/*
 * Runs a desk device that alters the passport locked in it to remove the entrant's main
 * discrepancy. Initialize supplies the entrant, controller and date and sets the state to Ready.
 * Closing the device over a locked passport sets Start and slides the passport in, and the end of
 * that slide launches the modification routine. The routine waits, edits the passport record,
 * refreshes its view, counts one use and reopens the device in the Finished state. The state and
 * the day's count together decide whether the device may open.
 */
#include "desk/PassportModifierSystem.h"

#include "contracts/IDialogueBox.h"
#include "contracts/IDocumentView.h"
#include "core/SceneService.h"
#include "desk/DocumentController.h"
#include "desk/Stamp.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "papers/DiplomaticAuthorization.h"
#include "papers/Entrant.h"
#include "papers/EntryPermit.h"
#include "papers/IDCard.h"
#include "papers/Passport.h"
#include "papers/WorkPass.h"

namespace vk {

VK_TYPE(PassportModifierSystem, Component, _isTestMode, _bgSpriteRenderer, _device, _slot, _stamp,
        _maxUsableCount, _xShakeValue, _shakeTime);
VK_METHODS(PassportModifierSystem, OnDeviceClick, OpenDevice, CloseDevice, ModifyPassport);

namespace {
constexpr float kOpenY = -1.66f;
constexpr float kClosedY = -8.28f;
constexpr float kPassportInsideY = -4.28f;
constexpr float kMove = 0.5f;
constexpr float kModifyTime = 4;

// The discrepancies a change of the passport itself can mend.
bool Repairable(DiscrepancyType d) {
    // These five match the cases edited in IEModifyPassport; a case added there must be listed
    // here too, or the entrant keeps the discrepancy after the change.
    switch (d) {
        case DiscrepancyType::ExpiredPassport:
        case DiscrepancyType::PassportPicture:
        case DiscrepancyType::Code:
        case DiscrepancyType::NameAndFingerprint:
        case DiscrepancyType::Sex:
            return true;
        default:
            return false;
    }
}
}  // namespace

void PassportModifierSystem::Initialize(std::shared_ptr<Entrant> entrant,
                                        BaseEntrantController* baseEntrantController, Date currentDate) {
    _entrant = std::move(entrant);
    _baseEntrantController = baseEntrantController;
    _currentDate = currentDate;
    _documentController =
        baseEntrantController ? baseEntrantController->GetComponentInChildren<DocumentController>() : nullptr;
    // Only the state starts afresh; the day's use count is left alone, so the limit carries over
    // from one entrant to the next.
    _modifingState = ModifingState::Ready;
}

Bounds PassportModifierSystem::GetBound() const {
    return _bgSpriteRenderer ? _bgSpriteRenderer->bounds() : Bounds{};
}

Vector3 PassportModifierSystem::GetLockedPassportPosition() const {
    return _slot ? _slot->position() : transform().position();
}

void PassportModifierSystem::OnDeviceClick() {
    // An open device closes on a click only in Ready; during and after a modification the click
    // does nothing.
    if (!DeviceIsOpen)
        OpenDevice();
    else if (_modifingState == ModifingState::Ready)
        CloseDevice();
}

void PassportModifierSystem::Shake() {
    if (_device) Tweens::ShakePosition(*_device, _shakeTime, {_xShakeValue, 0, 0});
}

void PassportModifierSystem::OpenDevice() {
    // The limit refuses only in Ready. With a limit of 2, the second modification ends with the
    // count at 2 and the state Finished, and the device must still open to give the passport back.
    if (_modifingState == ModifingState::Ready && _usedCountThisDay >= _maxUsableCount) {
        if (IDialogueBox* box = FindSceneService<IDialogueBox>())
            box->ShowAlert("UI/ALERT", "UI/dialogue_box/passport_modifier_used_more_than_twice");
        Log::Info("max usable count is used");
        Shake();
        return;
    }
    // In Start the passport is inside and being changed, so it must not be brought out yet.
    if (_modifingState == ModifingState::Start) {
        Log::Info("can not open during modifing ...");
        Shake();
        return;
    }
    if (_stamp) _stamp->CloseStamp();
    SlideOpen();
}

void PassportModifierSystem::SlideOpen() {
    // The flag changes as the slide begins, not when it ends.
    DeviceIsOpen = true;
    if (_device) Tweens::LocalMoveY(*_device, kOpenY, kMove).SetEase(Ease::OutCubic);
    // The passport is moved separately from the device, in world height, back to where it was
    // locked.
    if (PassportIsLocked && Lockedpassport)
        Tweens::MoveY(Lockedpassport->transform(), FirstLockedPassportPosition.y, kMove)
            .SetEase(Ease::OutCubic);
}

void PassportModifierSystem::CloseDevice() {
    DeviceIsOpen = false;
    if (_device) Tweens::LocalMoveY(*_device, kClosedY, kMove).SetEase(Ease::OutCubic);
    // An empty device just closes: the state stays as it is and no use is counted.
    if (!PassportIsLocked || !Lockedpassport) return;
    Log::Info("here");
    // Start is set before the slide, so OpenDevice already refuses while the passport is still
    // moving in.
    _modifingState = ModifingState::Start;
    // The slide lasts half a second, and the component may be destroyed before it ends, so the
    // callback holds a checked reference.
    Ref<PassportModifierSystem> self(this);
    Tweens::MoveY(Lockedpassport->transform(), kPassportInsideY, kMove)
        .SetEase(Ease::OutCubic)
        .OnComplete([self] {
            if (self) self->ModifyPassport();
        });
}

void PassportModifierSystem::ModifyPassport() {
    // An earlier run is stopped first, so two routines cannot both edit the passport and count a
    // use.
    StopRoutine(_modification);
    _modification = StartRoutine(IEModifyPassport(Lockedpassport));
}

Routine PassportModifierSystem::IEModifyPassport(Ref<GameObject> passport) {
    // However the device was closed, the day's uses are counted here.
    if (_usedCountThisDay >= _maxUsableCount) {
        if (IDialogueBox* box = FindSceneService<IDialogueBox>())
            box->ShowAlert("UI/ALERT", "UI/dialogue_box/passport_modifier_used_more_than_twice");
        Log::Info("max usable count is used");
        _modifingState = ModifingState::Ready;
        // OpenDevice would refuse here, with the state Ready and the limit reached, and the
        // passport would stay inside; SlideOpen skips that test.
        SlideOpen();
        co_return;
    }
    co_await WaitSeconds(kModifyTime);
    // The passport may have left the desk meanwhile (an arrest, the entrant walking off): nothing is touched.
    if (!passport || !_entrant) {
        // Back in Ready without counting a use; the device stays closed.
        _modifingState = ModifingState::Ready;
        co_return;
    }
    Entrant& entrant = *_entrant;
    DiscrepancyType discrepancy = entrant.DiscrepancyType;
    // An entrant without a discrepancy skips the edits, but the run still takes its four seconds
    // and costs a use.
    if (discrepancy != DiscrepancyType::None) {
        DocumentController* docs = _documentController.Get();
        // A missing document controller, a missing paper or one of another class all give null, so
        // each paper is tested before use.
        auto* record =
            docs ? dynamic_cast<Passport*>(docs->FindDocumentByType(DocumentType::Passport)) : nullptr;
        auto* card = docs ? dynamic_cast<IDCard*>(docs->FindDocumentByType(DocumentType::IdCard)) : nullptr;
        auto* permit =
            docs ? dynamic_cast<EntryPermit*>(docs->FindDocumentByType(DocumentType::EntryPermit)) : nullptr;
        auto* work =
            docs ? dynamic_cast<WorkPass*>(docs->FindDocumentByType(DocumentType::WorkPass)) : nullptr;
        auto* diplomat = docs ? dynamic_cast<DiplomaticAuthorization*>(
                                    docs->FindDocumentByType(DocumentType::DiplomaticAuthorization))
                              : nullptr;
        bool later = true;
        if (record) {
            switch (discrepancy) {
                case DiscrepancyType::ExpiredPassport:
                    // The new date is drawn between the current date and 1 January five years on;
                    // in 2000 that means up to 1 January 2005.
                    record->ExpirationDate =
                        Date::GetRandomDate(_currentDate, Date(_currentDate.Year + 5, 1, 1));
                    later = false;
                    break;
                case DiscrepancyType::PassportPicture:
                    record->AppearanceGroup = static_cast<int>(entrant.AppearanceGroup);
                    record->AppearanceId = entrant.AppearanceId;
                    later = false;
                    break;
                case DiscrepancyType::Code:
                    // The diplomatic paper is applied last and so wins over the entry permit.
                    if (permit) record->Code = permit->Code;
                    if (diplomat) record->Code = diplomat->Code;
                    later = false;
                    break;
                case DiscrepancyType::NameAndFingerprint:
                    if (card) record->Name = card->Name;
                    // Later sources overwrite earlier ones: card, permit, then diplomatic paper.
                    // The permit counts only if no work pass contradicts it: with card A, permit B
                    // and work pass C the passport gets A.
                    if (permit && (!work || work->Name == permit->Name)) record->Name = permit->Name;
                    if (diplomat) record->Name = diplomat->Name;
                    entrant.TrivialDiscrepancyTypes = TrivialDiscrepancyType::None;
                    later = permit && work && work->Name != permit->Name;
                    break;
                case DiscrepancyType::Sex:
                    record->Sex = record->Sex == Sex::Female ? Sex::Male : Sex::Female;
                    later = false;
                    break;
                default:
                    break;
            }
        }
        if (later) co_await NextFrame();
        // The passport may also vanish during the extra frame, so it is tested again before its
        // view is used.
        if (!passport) {
            _modifingState = ModifingState::Ready;
            co_return;
        }
        if (auto* view = passport->GetComponent<IDocumentView>())
            view->Initialize(record, entrant.CountryName);
        // What the change mended is gone; what it cannot mend stays for the verdict to be judged by.
        if (Repairable(discrepancy) && record) entrant.DiscrepancyType = DiscrepancyType::None;
    }
    ++_usedCountThisDay;
    // Finished must be set before the call: OpenDevice refuses in Start, and in Ready it would
    // refuse after the day's last use.
    _modifingState = ModifingState::Finished;
    OpenDevice();
}

}  // namespace vk
