/*
 * Judges a pressed declaration button against the current entrant and passes the answer on. Each
 * DetectDiscrepancy stops when the detector is inactive, plays the sound, compares, and then
 * reports: one kind raises a channel event, one invokes its response list, and one starts the
 * conversation itself. A missing entrant makes a declaration wrong. Closing the panel is a
 * separate call, in which two of the kinds share one tutorial rule and differ only in the test for
 * the right button.
 */
#include "desk/DiscrepancyDetector.h"

#include <algorithm>

#include "contracts/IConversationSystem.h"
#include "contracts/ITutorialController.h"
#include "core/GameEventChannelTypes.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

VK_RESPONSE_EVENT_CODEC(TrivialDiscrepancyDetectedEvent);
VK_TYPE(DiscrepancyDetector, BaseDiscrepancyDetector, _discrepancyDeclarationColumnType, _discrepancyType,
        _discrepancyDetectedEvent, _correctDiscrepancyDetectedConversation,
        _wrongDiscrepancyDetectedConversation);
VK_METHODS(DiscrepancyDetector, DetectDiscrepancy, HideDPanelWithCondition);
VK_TYPE(TrivialDiscrepancyDetector, BaseDiscrepancyDetector, _discrepancyDeclarationColumnType,
        _trivialDiscrepancyTypes, _tutorialRelatedDiscrepancyType,
        _correctTrivialDiscrepancyDetectedConversation, _wrongTrivialDiscrepancyDetectedConversation,
        _trivialDiscrepancyDetectedEvent);
VK_METHODS(TrivialDiscrepancyDetector, DetectDiscrepancy, HideDPanelWithCondition);
VK_TYPE(WantedDiscrepancyDetector, BaseDiscrepancyDetector, _wantedEntrantDetectedEvent,
        _correctDiscrepancyDetectedConversation, _wrongDiscrepancyDetectedConversation);
VK_METHODS(WantedDiscrepancyDetector, DetectDiscrepancy);

namespace {

using Column = DiscrepancyDeclarationColumnType;

constexpr const char* kWrongButton =
    "can not hide paanel by pressing wrong btn durring tutorial, cur tutorial type is: ";

// Judge asks this of both the entrant's type and the declared one, which makes the two values
// interchangeable.
bool IsMissingPassportOrPapers(DiscrepancyType t) {
    return t == DiscrepancyType::NoDocument || t == DiscrepancyType::NoPassport;
}

// Height and weight stand on the ID card of our own citizens and on the identity supplement of foreigners;
// a diplomat carries neither.
bool BodyColumnOf(CitizenType citizen, Column column) {
    if (citizen == CitizenType::InternalCitizen) return column == Column::IdCard;
    if (citizen == CitizenType::OtherForeign) return column == Column::IdentitySupplement;
    // Any other citizen type has no right column, so a height or weight declaration is then wrong
    // in every column.
    return false;
}

// The shared rule of both kinds: with no tutorial running the panel closes; during the declaration-button
// step only the button the step points at closes it.
template <typename Matches>
void HideUnlessTutorialForbids(DiscrepancyDeclarationActivator* activator, Matches matches) {
    if (!activator) return;
    const bool running = ITutorialController::RunningTutorialType() != TutorialType::None;
    // The test for the right button runs only while the declaration-button step is set. Any other
    // running tutorial keeps the panel open without asking it.
    if (running && !(activator->DiscrepancyButtonTutorial() && matches(*activator))) {
        Log::Info("{}{}", kWrongButton, EnumName(ITutorialController::RunningTutorialType()));
        return;
    }
    activator->Hide();
    activator->FinishDiscrepancyButtonTutorial();
}

}  // namespace

bool DiscrepancyDetector::Judge(const Entrant& e, ::vk::DiscrepancyType declared, Column column) {
    // This must come before the equality test: an entrant with NoDocument, declared as NoPassport,
    // is right although the values differ.
    if (IsMissingPassportOrPapers(e.DiscrepancyType) && IsMissingPassportOrPapers(declared)) return true;
    if (e.DiscrepancyType != declared) return false;
    // Height needs the right column too. For an internal citizen it is right under IdCard and
    // wrong under IdentitySupplement.
    if (declared == ::vk::DiscrepancyType::Height) return BodyColumnOf(e.CitizenType, column);
    return true;
}

void DiscrepancyDetector::DetectDiscrepancy() {
    Log::Info("IsActive: {}", IsActive() ? "True" : "False");
    if (!IsActive()) return;
    PlaySound();
    // The null test comes first because Judge takes a reference.
    const bool correct = _entrant && Judge(*_entrant, _discrepancyType, _discrepancyDeclarationColumnType);
    DiscrepancyDetectedData data;
    data.DiscrepancyType = _discrepancyType;
    // The entrant's trivial mismatch goes along even when the declaration is wrong.
    data.TrivialDiscrepancyType = _entrant ? _entrant->TrivialDiscrepancyTypes : TrivialDiscrepancyType::None;
    data.ConversationType =
        correct ? _correctDiscrepancyDetectedConversation : _wrongDiscrepancyDetectedConversation;
    data.IsCorrectDetection = correct;
    if (DiscrepancyDetectedGameEvent* channel = _discrepancyDetectedEvent.Get())
        channel->Raise(&gameObject(), data);
    else
        Log::Error("The declaration button {} has no discrepancy-detected channel", DebugName());
}

void DiscrepancyDetector::HideDPanelWithCondition() {
    HideUnlessTutorialForbids(Activator(), [&](const DiscrepancyDeclarationActivator& a) {
        const bool sameButton = a.TutorialDiscrepancyType() == _discrepancyType;
        // With neither flag set, both the type and the column of the button must match the step.
        if (!a.IsNameOnOtherColumn() && !a.IsFingerPrintOnOtherColumn())
            return sameButton && a.TutorialDiscrepancyColumnType() == _discrepancyDeclarationColumnType;
        // With the fingerprint flag set, the step's column must be Other and this button's own
        // column is not compared. With only the name flag set the result is false, so this kind of
        // button keeps the panel open.
        return a.IsFingerPrintOnOtherColumn() && a.TutorialDiscrepancyColumnType() == Column::Other &&
               sameButton;
    });
}

bool TrivialDiscrepancyDetector::Judge(const Entrant& e, const std::vector<TrivialDiscrepancyType>& accepted,
                                       Column column) {
    const TrivialDiscrepancyType t = e.TrivialDiscrepancyTypes;
    // The entrant carries one trivial type while a button may accept several. An empty list
    // accepts nothing.
    if (std::find(accepted.begin(), accepted.end(), t) == accepted.end()) return false;
    // Weight follows the same column rule as height does in DiscrepancyDetector::Judge.
    if (t == TrivialDiscrepancyType::Weight) return BodyColumnOf(e.CitizenType, column);
    return true;
}

void TrivialDiscrepancyDetector::DetectDiscrepancy() {
    if (!IsActive()) return;
    PlaySound();
    const bool correct =
        _entrant && Judge(*_entrant, _trivialDiscrepancyTypes, _discrepancyDeclarationColumnType);
    // The flag and the conversation come from the same result, so the receiver gets a matching
    // pair.
    _trivialDiscrepancyDetectedEvent.Invoke(correct, correct ? _correctTrivialDiscrepancyDetectedConversation
                                                             : _wrongTrivialDiscrepancyDetectedConversation);
}

void TrivialDiscrepancyDetector::HideDPanelWithCondition() {
    if (DiscrepancyDeclarationActivator* a = Activator())
        Log::Info(
            "tutorial: {}, !IsNameOnOtherColumn: {}, !IsFingerPrintOnOtherColumn: {}, "
            "_dDActivator.TutorialDiscrepancyColumnType: {}, _discrepancyDeclarationColumnType: {}, "
            "_dDActivator.TutorialDiscrepancyType: {}, _tutorialRelatedDiscrepancyType: {}",
            a->DiscrepancyButtonTutorial() ? "set" : "none", !a->IsNameOnOtherColumn(),
            !a->IsFingerPrintOnOtherColumn(), EnumName(a->TutorialDiscrepancyColumnType()),
            EnumName(_discrepancyDeclarationColumnType), EnumName(a->TutorialDiscrepancyType()),
            EnumName(_tutorialRelatedDiscrepancyType));
    HideUnlessTutorialForbids(Activator(), [&](const DiscrepancyDeclarationActivator& a) {
        // The tutorial names its button by a DiscrepancyType, while this button declares trivial
        // types, so a separate field stands in for the comparison.
        const bool sameButton = a.TutorialDiscrepancyType() == _tutorialRelatedDiscrepancyType;
        if (!a.IsNameOnOtherColumn() && !a.IsFingerPrintOnOtherColumn())
            return sameButton && a.TutorialDiscrepancyColumnType() == _discrepancyDeclarationColumnType;
        // This mirrors the rule in DiscrepancyDetector: here the name flag, not the fingerprint
        // flag, allows the step's Other column.
        return a.IsNameOnOtherColumn() && a.TutorialDiscrepancyColumnType() == Column::Other && sameButton;
    });
}

void WantedDiscrepancyDetector::DetectDiscrepancy() {
    if (!IsActive()) return;
    PlaySound();
    if (_entrant && _entrant->IsWanted) {
        // The callback may run after this detector is gone, so it holds a Ref and tests it instead
        // of capturing the bare pointer.
        Ref<WantedDiscrepancyDetector> self(this);
        // The wanted event waits for the callback, and goes out whatever bool the callback
        // receives.
        IConversationSystem::PlayOrFinish(_correctDiscrepancyDetectedConversation, [self](bool) {
            if (WantedDiscrepancyDetector* d = self.Get()) d->_wantedEntrantDetectedEvent.Invoke();
        });
    } else {
        // A wrong declaration plays its answer and raises no event.
        IConversationSystem::PlayOrFinish(_wrongDiscrepancyDetectedConversation, nullptr);
    }
}

}  // namespace vk
