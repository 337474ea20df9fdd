#pragma once
// The paper check of an entrant who carries papers: it puts his papers on the desk, answers every
// discrepancy the player declares, offers his bribes, takes the papers back once the stamp has given a
// verdict, plays the approve or deny conversation and reports the verdict to his visit. It also runs his side
// of an arrest, hands out his fingerprint sheet, offers the chip scan to entrants who may carry a chip and,
// at sea, puts the ship's duty on the counter as money bundles.

#include <functional>

#include <memory>
#include <string>

#include "booth/BribeSuggestion.h"
#include "booth/EntrantInteraction.h"
#include "contracts/DiscrepancyDetectedData.h"
#include "contracts/IConversationSystem.h"
#include "core/IntRange.h"
#include "core/MainStoryName.h"
#include "engine/base/Signal.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "papers/ConversationType.h"
#include "papers/DiscrepancyType.h"

namespace vk {

class ArrestSystem;
class Entrant;
class GameObject;
class ICommandCenter;
class IConversationController;
class IDiscrepancyDeclarationActivator;
class IDocumentController;
class IFingerprintSystem;
class ITodayCountriesDuty;
class PassportVerificationData;

enum class SuggestionType : int {
    None = -1,
    Random = 0,
    Suggestion = 1,
    NoSuggestion = 2,
    SuggestionWithRandomItems = 3
};
enum class EntrantState : int {
    Initial = 0,
    DiscrepancyDetected = 1,
    SomethingSuggested = 2,
    ScanedForChip = 3
};

class EntrantVerificationInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    EntrantVerificationInteraction() = default;
    EntrantVerificationInteraction(const EntrantVerificationInteraction&) = default;

    // Once, after his papers were made and before his document controller is set up.
    void Initialize(PassportVerificationData* passportVerificationData, IFingerprintSystem* fingerprintSystem,
                    ArrestSystem* arrestSystem, std::shared_ptr<Entrant> entrant,
                    ::vk::DiscrepancyType discrepancyType,
                    ::vk::TrivialDiscrepancyType trivialDiscrepancyType,
                    IDiscrepancyDeclarationActivator* discrepancyMenu, ICommandCenter* commandCenter,
                    MainStoryName mainStoryName, bool hasTodayCountriesDuty,
                    const ITodayCountriesDuty* todayCountriesDuty);

    void StartInteraction() override;
    void FinishInteraction() override;

    // The discrepancy-detected channel's response on the entrant template.
    void OnDiscrepancyDetected(GameObject* sender, const DiscrepancyDetectedData& data);
    // A paper dropped on the entrant (its counter form).
    virtual void GiveBackDocument(GameObject* docObj);
    // The story paper that stands for the verdict.
    virtual void GiveBackAlternativeDocument(GameObject* docInCheckingObj, GameObject* docOnDeskObj);
    // The empty fingerprint sheet dropped on the entrant: he takes it and gives his prints 2 s later.
    virtual void GetPaperAndGiveFingerprint();

    // The arrest, from the arrest system's two events and the check's own steps.
    void OnEntrantArresting(Object* sender, const EventArgs& e);
    void OnEntrantArrested(Object* sender, const EventArgs& e);
    void ArrestingConversationEnd();
    void FinishArrestInteraction();
    void ScanForChipBtnClicked() {}

    // The approve or deny conversation his state and the verdict call for.
    ConversationType ChooseApproveRejectConversation() const;

    RunTime<::vk::EntrantState, ::vk::EntrantState::Initial> EntrantState;
    bool IsArrested() const { return _isArrested; }
    void SetIsArrested(bool arrested) { _isArrested = arrested; }
    // His soldier has appeared in the booth (an arrested entrant walks out only with him).
    bool ArrestingSoldierEntered() const { return _arrestingSoldierEntered; }
    bool InteractionFinished() const { return _interactionFinished; }
    bool HasRequestDocsConversation() const { return _hasRequestDocsConversation; }
    bool PutPassportAgainIfRejected() const { return _putPassportAgainIfRejected; }
    void SetPutPassportAgainIfRejected(bool value) { _putPassportAgainIfRejected = value; }
    ::vk::DiscrepancyType DiscrepancyType() const { return _discrepancyType; }
    ::vk::TrivialDiscrepancyType TrivialDiscrepancyType() const { return _trivialDiscrepancyType; }
    ArrestSystem* GetArrestSystem() const { return _arrestSystem.Get(); }
    const BribeSuggestion* GetBribeSuggestion() const { return _bribeSuggestion.get(); }
    bool DocumentsPut() const { return _docPuted; }

    // Designer settings set from code (tests, story set-ups).
    void SetSuggestion(SuggestionType type, std::string firstItem, int firstValue,
                       std::string afterDiscrepancyItem, int afterDiscrepancyValue,
                       std::string afterDeniedItem, int afterDeniedValue);
    void SetMessageIdxToPutPapers(int index) { _messageIdxToPutPapers = index; }
    void SetConversationSwitches(bool first, bool docVerification, bool arrest);

protected:
    void OnDisable() override;

private:
    void TryCreateBribeSuggestion();
    void PutDocuments();
    void OfferChipScan();
    // The bribe is seen at once, or (casual play of the ad-supported build) only after an advertisement.
    void TryToShowBribePopup(std::function<void()> acceptAction);
    void PutCargoesDutyMoney();
    void Report();
    void WithdrawArrestButtonAndChipScan();
    void TakeBackBribe();
    // Plays one of his conversations; without a conversation component it counts as finished at once.
    void Play(ConversationType type, std::function<void(bool)> finished, bool canInterrupt = true,
              ConversationArgs args = {});
    // Plays the verdict conversation; a denial after a right declaration names its reason.
    void PlayVerdict(ConversationType type, std::function<void(bool)> finished);
    bool HasConversation(ConversationType type) const;
    IDocumentController* Documents() const;
    int Verdict() const;
    Routine PutPassportAgainAfterSeconds(float seconds);
    Routine GiveFingerprint(float seconds);

    // Designer settings.
    SuggestionType _suggestionType = SuggestionType::Random;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string _firstSuggestedItemName;
    int _firstSuggestionValue = 0;
    std::string _afterDiscrepancySuggestedItemName;
    int _afterDiscrepancySuggestionValue = 0;
    std::string _afterDeniedSuggestedItemName;
    int _afterDeniedSuggestionValue = 0;
    IntRange _suggestionMoneyRange{10, 40};
    int _messageIdxToPutPapers = -1;
    bool _putPassportAgainIfRejected = false;
    bool _hasRequestDocsConversation = true;
    bool _hasFirstConversation = true;
    bool _hasDocVerificationConversation = true;
    bool _hasArrestConversation = true;
    bool _hasPutPassportAgainConversation = true;
    bool _hasDocVerificationAfterPutPassportAgainConversation = true;
    float _suggestionProbability = 0.2f;
    // Where a ship's duty money lies on the counter (world x and y; the bundles of the three kinds side by
    // side,
    // `_dutyMoneySpacing` apart): right of the spot where the papers land, above the conversation transcript,
    // so that it covers neither.
    Vector2 _dutyMoneyCounterSpot{6.3f, 2.65f};
    float _dutyMoneySpacing = 0.62f;

    // The visit.
    RunTime<bool> _isArrested;
    RunTime<Ref<IFingerprintSystem>> _fingerprintSystem;
    RunTime<Ref<ArrestSystem>> _arrestSystem;
    RunTime<std::shared_ptr<Entrant>> _entrant;
    RunTime<std::unique_ptr<BribeSuggestion>> _bribeSuggestion;
    RunTime<::vk::DiscrepancyType> _discrepancyType;
    RunTime<::vk::TrivialDiscrepancyType> _trivialDiscrepancyType;
    // What the player rightly declared last (None until he does).
    RunTime<::vk::DiscrepancyType, ::vk::DiscrepancyType::None> _declaredDiscrepancy;
    RunTime<Ref<PassportVerificationData>> _passportVerificationData;
    RunTime<Ref<IDiscrepancyDeclarationActivator>> _discrepancyMenu;
    RunTime<Ref<ICommandCenter>> _commandCenter;
    RunTime<bool> _canSuggest;
    RunTime<bool> _canSuggestFirst;
    RunTime<bool> _canSuggestAfterDiscrepancy;
    RunTime<bool> _canSuggestAfterDenied;
    RunTime<bool> _interactionFinished;
    RunTime<bool> _reported;
    RunTime<bool> _arrestConversationFinished;
    RunTime<bool> _arrestingSoldierEntered;
    RunTime<bool> _passportPutedAgain;
    RunTime<bool> _docPuted;
    RunTime<MainStoryName, MainStoryName::Ristova> _mainStoryName;
    RunTime<bool> _hasTodayCountriesDuty;
    const ITodayCountriesDuty* _todayCountriesDuty = nullptr;
    RunTime<Connection> _arrestingConnection;
    RunTime<Connection> _arrestedConnection;
    RunTime<RoutineHandle> _giveFingerprint;
};

}  // namespace vk
