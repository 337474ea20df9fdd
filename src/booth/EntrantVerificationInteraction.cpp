/*
 * Runs the paper check of a visit: the papers are put down, the player declares discrepancies and
 * hands papers back, and the verdict is reported. Initialize has to come before StartInteraction,
 * for it brings the entrant, the shared verdict data, the arrest events and the bribe.
 * EntrantState holds the latest notable event and picks the verdict talk. Two roads meet in
 * FinishInteraction: all papers given back, or an arrest whose talk has ended and whose soldier
 * has come in. Report then tells the visit, after the verdict talk if one plays.
 */
#include "booth/EntrantVerificationInteraction.h"

#include <algorithm>
#include <optional>

#include "booth/ArrestSystem.h"
#include "booth/MoneyBundle.h"
#include "contracts/IAdManager.h"
#include "contracts/ICargoDutyCalcaultor.h"
#include "contracts/ICommandCenter.h"
#include "contracts/IConversationController.h"
#include "contracts/ICrossingUIManager.h"
#include "contracts/IDialogueBox.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IDocumentController.h"
#include "contracts/IFingerprintSystem.h"
#include "contracts/IInventoryManager.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/PassportVerificationData.h"
#include "core/ButtonData.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

VK_ENUM(SuggestionType, None, Random, Suggestion, NoSuggestion, SuggestionWithRandomItems);
VK_ENUM(EntrantState, Initial, DiscrepancyDetected, SomethingSuggested, ScanedForChip);
VK_TYPE(EntrantVerificationInteraction, EntrantInteraction, _suggestionType, _mainStoryNameEditorUse,
        _firstSuggestedItemName, _firstSuggestionValue, _afterDiscrepancySuggestedItemName,
        _afterDiscrepancySuggestionValue, _afterDeniedSuggestedItemName, _afterDeniedSuggestionValue,
        _suggestionMoneyRange, _messageIdxToPutPapers, _putPassportAgainIfRejected,
        _hasRequestDocsConversation, _hasFirstConversation, _hasDocVerificationConversation,
        _hasArrestConversation, _hasPutPassportAgainConversation,
        _hasDocVerificationAfterPutPassportAgainConversation, _suggestionProbability, _dutyMoneyCounterSpot,
        _dutyMoneySpacing);
VK_METHODS(EntrantVerificationInteraction, OnDiscrepancyDetected, ScanForChipBtnClicked,
           ArrestingConversationEnd, FinishArrestInteraction);

namespace {
using CT = ConversationType;
// Kept as ints to compare with Verdict(), which gives -1 when there is no verdict data.
constexpr int kRejected = static_cast<int>(PassportVerificationType::Rejected);
constexpr int kApproved = static_cast<int>(PassportVerificationType::Approved);
// The general texts that say why entry is denied, one per discrepancy by its name, and "default".
constexpr const char* kDenialReasonKey = "chat/general/denial_reason/";
}  // namespace

// Only stores the offers. They are copied into the bribe when Initialize creates it, so a call
// after Initialize does not change that bribe.
void EntrantVerificationInteraction::SetSuggestion(SuggestionType type, std::string firstItem, int firstValue,
                                                   std::string afterDiscrepancyItem,
                                                   int afterDiscrepancyValue, std::string afterDeniedItem,
                                                   int afterDeniedValue) {
    _suggestionType = type;
    _firstSuggestedItemName = std::move(firstItem);
    _firstSuggestionValue = firstValue;
    _afterDiscrepancySuggestedItemName = std::move(afterDiscrepancyItem);
    _afterDiscrepancySuggestionValue = afterDiscrepancyValue;
    _afterDeniedSuggestedItemName = std::move(afterDeniedItem);
    _afterDeniedSuggestionValue = afterDeniedValue;
}

// Each switch is read when its moment comes, so it can be set after Initialize but must be set
// before that moment; the first one counts in StartInteraction.
void EntrantVerificationInteraction::SetConversationSwitches(bool first, bool docVerification, bool arrest) {
    _hasFirstConversation = first;
    _hasDocVerificationConversation = docVerification;
    _hasArrestConversation = arrest;
}

// ---- Set-up ----

void EntrantVerificationInteraction::Initialize(
    PassportVerificationData* passportVerificationData, IFingerprintSystem* fingerprintSystem,
    ArrestSystem* arrestSystem, std::shared_ptr<Entrant> entrant, ::vk::DiscrepancyType discrepancyType,
    ::vk::TrivialDiscrepancyType trivialDiscrepancyType, IDiscrepancyDeclarationActivator* discrepancyMenu,
    ICommandCenter* commandCenter, MainStoryName mainStoryName, bool hasTodayCountriesDuty,
    const ITodayCountriesDuty* todayCountriesDuty) {
    _passportVerificationData.Reset(passportVerificationData);
    _discrepancyType = discrepancyType;
    _trivialDiscrepancyType = trivialDiscrepancyType;
    _fingerprintSystem.Reset(fingerprintSystem);
    _arrestSystem.Reset(arrestSystem);
    _entrant = std::move(entrant);
    if (arrestSystem) {
        // The handlers hold a bare `this`, so the connections are kept for OnDisable to cut.
        _arrestedConnection = arrestSystem->EntrantArrestedEvent.Connect(
            [this](Object* sender, const EventArgs& e) { OnEntrantArrested(sender, e); });
        _arrestingConnection = arrestSystem->EntrantArrestingEvent.Connect(
            [this](Object* sender, const EventArgs& e) { OnEntrantArresting(sender, e); });
    }
    _discrepancyMenu.Reset(discrepancyMenu);
    _commandCenter.Reset(commandCenter);
    EntrantState = ::vk::EntrantState::Initial;
    // Held until the papers are put down, where PutCargoesDutyMoney passes it to the calculator;
    // the table has to live that long.
    _todayCountriesDuty = todayCountriesDuty;
    _hasTodayCountriesDuty = hasTodayCountriesDuty;
    _mainStoryName = mainStoryName;
    // Last, because the bribe takes the verification data and the story name set above.
    TryCreateBribeSuggestion();
}

// From here neither arrest event reaches this check; only another Initialize connects them again.
void EntrantVerificationInteraction::OnDisable() {
    _arrestedConnection.Disconnect();
    _arrestingConnection.Disconnect();
}

// Decides once per Initialize whether there is a bribe and at which of the three moments it may be
// offered. The flags say what may be offered, while the bribe object holds the items and sums.
void EntrantVerificationInteraction::TryCreateBribeSuggestion() {
    _bribeSuggestion.reset();
    _canSuggest = _canSuggestFirst = _canSuggestAfterDiscrepancy = _canSuggestAfterDenied = false;
    // A slot counts when it names an item or has money above 0; an empty name with 0 or -1 offers
    // nothing.
    const auto offers = [](const std::string& item, int value) { return !item.empty() || value > 0; };
    SuggestionType type = _suggestionType;
    if (type == SuggestionType::Random) {
        // One roll decides: at a probability of 0.3 a roll of 0.25 brings a bribe and 0.4 none. A
        // winner goes on as SuggestionWithRandomItems.
        _canSuggest = Random::Range(0.0f, 1.0f) <= _suggestionProbability;
        if (!_canSuggest) return;
        type = SuggestionType::SuggestionWithRandomItems;
    }
    switch (type) {
        case SuggestionType::Suggestion:
            _canSuggest = true;
            _bribeSuggestion = std::make_unique<BribeSuggestion>(
                _firstSuggestedItemName, _firstSuggestionValue, _afterDiscrepancySuggestedItemName,
                _afterDiscrepancySuggestionValue, _afterDeniedSuggestedItemName, _afterDeniedSuggestionValue,
                _passportVerificationData.Get(), _mainStoryName);
            _canSuggestFirst = offers(_firstSuggestedItemName, _firstSuggestionValue);
            _canSuggestAfterDiscrepancy =
                offers(_afterDiscrepancySuggestedItemName, _afterDiscrepancySuggestionValue);
            _canSuggestAfterDenied = offers(_afterDeniedSuggestedItemName, _afterDeniedSuggestionValue);
            break;
        case SuggestionType::SuggestionWithRandomItems: {
            _canSuggest = true;
            const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
            const IInventoryManager* inventory = FindSceneService<IInventoryManager>();
            // The number of bribes accepted so far goes into the choice of item. Without an asset
            // manager it counts as 0, and without an inventory the bribe has no item.
            const std::string item =
                inventory ? inventory->GetRandomCollectionName(assets ? assets->BribesAcceptedCount() : 0)
                          : "";
            // Integer division rounds down to full tens: 57 becomes 50, and anything below 10
            // becomes 0.
            const int money = Random::Range(_suggestionMoneyRange.Min, _suggestionMoneyRange.Max) / 10 * 10;
            // The empty names and -1 leave the first and the after-denial slots unused, so a
            // random bribe can come only after a correct declaration.
            _bribeSuggestion = std::make_unique<BribeSuggestion>(
                "", -1, item, money, "", -1, _passportVerificationData.Get(), _mainStoryName);
            _canSuggestAfterDiscrepancy = true;
            break;
        }
        default:
            break;
    }
}

// ---- Conversations ----

bool EntrantVerificationInteraction::HasConversation(ConversationType type) const {
    // Only the first component without exit conversations is asked, the same one that Play uses,
    // so the answer fits what Play can start.
    for (const auto* c : gameObject().GetComponents<IConversationController>())
        if (!c->HoldsFinalConversations()) return c->HasConversation(type);
    return false;
}

// Without a conversation component `finished` runs before Play returns, so callers must have their
// own state set before they call it.
void EntrantVerificationInteraction::Play(ConversationType type, std::function<void(bool)> finished,
                                          bool canInterrupt, ConversationArgs args) {
    for (auto* c : gameObject().GetComponents<IConversationController>())
        if (!c->HoldsFinalConversations()) {
            c->StartConversation(type, std::move(finished), {}, {}, canInterrupt, std::move(args));
            return;
        }
    // No conversation component: nothing to wait for.
    if (finished) finished(true);
}

// Plays a verdict talk and, for a denial after a correct declaration only, adds the reason as an
// argument. For NoPassport the text key is "chat/general/denial_reason/NoPassport".
void EntrantVerificationInteraction::PlayVerdict(ConversationType type, std::function<void(bool)> finished) {
    ConversationArgs args;
    if (type == CT::RejectedAfterDiscrepancyDetected) {
        // The general denial lines hold the reason's place as "{0}"; an entrant's own lines may ignore it.
        const std::string key = _declaredDiscrepancy == ::vk::DiscrepancyType::None
                                    ? std::string(kDenialReasonKey) + "default"
                                    : kDenialReasonKey + EnumName(_declaredDiscrepancy.Get());
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        // An empty text is still passed when there is no text system, so that the "{0}" place has
        // an argument.
        args.push_back(texts ? texts->GetTextByKey(MainStoryName::Common, key) : std::string());
    }
    Play(type, std::move(finished), true, std::move(args));
}

// Null when the entrant's object has no document controller; the callers here test for it.
IDocumentController* EntrantVerificationInteraction::Documents() const {
    return GetComponent<IDocumentController>();
}

// Read from the shared data at each call, never cached, so a stamp or an arrest made a moment ago
// already counts.
int EntrantVerificationInteraction::Verdict() const {
    const PassportVerificationData* data = _passportVerificationData.Get();
    return data ? static_cast<int>(data->VerificationType) : -1;
}

// ---- The check ----

void EntrantVerificationInteraction::StartInteraction() {
    _interactionFinished = false;
    bool hasConversations = false;
    for (const auto* c : gameObject().GetComponents<IConversationController>())
        hasConversations = hasConversations || !c->HoldsFinalConversations();
    // Both the switch and a component to play it are needed; otherwise the papers come at once,
    // without a talk.
    if (_hasFirstConversation && hasConversations) {
        for (auto* c : gameObject().GetComponents<IConversationController>()) {
            if (c->HoldsFinalConversations()) continue;
            // Two callbacks can bring the papers: the message one during the talk and the finished
            // one at its end. With _messageIdxToPutPapers at 2 they come with message 2, while the
            // chip scan is offered only after the talk.
            c->StartConversation(
                CT::FirstConversation,
                [this](bool) {
                    // A conversation that could not be played (or was refused) still brings the papers.
                    PutDocuments();
                    OfferChipScan();
                },
                [this](bool interrupted, int messageIdx) {
                    if (interrupted || messageIdx == _messageIdxToPutPapers) PutDocuments();
                });
            break;
        }
        return;
    }
    PutDocuments();
    OfferChipScan();
}

// Either sign is enough. The country is compared exactly, so another spelling or case of "Talis"
// does not count.
void EntrantVerificationInteraction::OfferChipScan() {
    if (!_entrant) return;
    const auto& travels = _entrant->TraveledCountries;
    if (_entrant->VaccineType == VaccineType::ZLP ||
        std::find(travels.begin(), travels.end(), "Talis") != travels.end())
        if (auto* ui = FindSceneService<ICrossingUIManager>()) ui->TryToShowScanForChipBtn();
}

void EntrantVerificationInteraction::PutDocuments() {
    // The first talk can reach this point several times; without the guard the papers, the first
    // bribe and the duty money would be laid again.
    if (_docPuted) return;
    _docPuted = true;
    if (IDocumentController* documents = Documents()) documents->PutDocuments();
    // The state changes inside the accepted action, so an offer that is declined leaves the
    // verdict talk as it would be without a bribe.
    if (_canSuggest && _canSuggestFirst)
        TryToShowBribePopup([this] {
            EntrantState = ::vk::EntrantState::SomethingSuggested;
            if (_bribeSuggestion) _bribeSuggestion->SuggestFirst();
        });
    if (RunningMode::Current().StoryName == MainStoryName::StraitofKelvora) PutCargoesDutyMoney();
}

// Runs the action at once, except in a casual, ad-supported game with ads switched on, where the
// player is asked first. There "no" drops the offer, and "yes" hands the action to the ad manager.
void EntrantVerificationInteraction::TryToShowBribePopup(std::function<void()> acceptAction) {
    const GameConfig* config = GameConfig::GetInstance();
    if (RunningMode::Current().IsCasual && config && config->IsAdSupportedBuild &&
        config->ShowGDPRAndAdMobeAds) {
        if (IDialogueBox* box = FindSceneService<IDialogueBox>()) {
            box->Show("UI/ALERT", "UI/dialogue_box/whatch_ads_to_know_what_is_the_bribe",
                      {ButtonData("UI/yes_whatch_ads",
                                  [acceptAction] {
                                      if (IAdManager* ads = FindSceneService<IAdManager>())
                                          ads->TryToShowBribeAd(acceptAction);
                                  }),
                       ButtonData("UI/no", [] {})},
                      MainStoryName::Casual, MainStoryName::Casual);
            return;
        }
    }
    // Also reached in an ad-supported game when the scene has no dialogue box, so the offer is not
    // lost.
    acceptAction();
}

// Lays the ship's duty on the counter as bundles of hundreds, tens and ones. For an entrant who
// pays too little the sum is cut by a percentage first, so the shortage shows only in the notes
// themselves.
void EntrantVerificationInteraction::PutCargoesDutyMoney() {
    if (!_entrant) return;
    // The percentage held back; 0 means that the full duty is paid.
    int decrease = 0;
    if (_entrant->DiscrepancyType == ::vk::DiscrepancyType::LessCargoesDuty)
        decrease = _entrant->LessCargoesDutyType == LessCargoesDutyType::Random
                       ? Random::Range(10, 90)
                       : _entrant->PercentDecreasedFromOriginCargoesDuty;
    const ICargoDutyCalcaultor* calculator = FindSceneService<ICargoDutyCalcaultor>();
    if (!calculator) {
        Log::Error("No cargo duty calculator in the scene; the ship's duty is not put on the counter");
        return;
    }
    int duty = calculator->CalculateDuty(_entrant->ShipCargoes, *_entrant, _hasTodayCountriesDuty,
                                         _todayCountriesDuty);
    Log::Info("sum origin dutyMoneyValue: {}", duty);
    if (decrease != 0) {
        // The fraction is dropped: 437 less 30% is 305.9 and becomes 305.
        duty = static_cast<int>(static_cast<float>(100 - decrease) / 100.0f * static_cast<float>(duty));
        Log::Info("sum dutyMoneyValue after decreasing {}%: {}", decrease, duty);
    }
    IInventoryManager* inventory = FindSceneService<IInventoryManager>();
    if (!inventory) return;
    const GameConfig* config = GameConfig::GetInstance();
    // The automatic player looks for what lands on the counter where the inventory puts it.
    const bool bot = config && config->IsBot();
    int laid = 0;
    const auto put = [&](const char* name, int count) {
        // Each bundle laid moves the next one along by one spacing. A skipped bundle leaves no
        // gap, because the count grows only when one is put.
        const Vector2 spot{_dutyMoneyCounterSpot.x + _dutyMoneySpacing * float(laid++),
                           _dutyMoneyCounterSpot.y};
        Ref<GameObject> counter =
            bot ? inventory->AddItemOnCounter(name) : inventory->AddItemOnCounterAt(name, spot);
        GameObject* go = counter.Get();
        if (!go) return;
        // Both forms of the bundle hold its notes: its desk form is its twin by name.
        std::string deskName = go->name();
        // Both words have six letters, so the rest of the name stays as it was; a name without
        // "closed" is looked up unchanged.
        if (const auto at = deskName.find("closed"); at != std::string::npos)
            deskName.replace(at, 6, "opened");
        // The twin may not be found; then only the counter form gets its count.
        for (GameObject* form : {go, GameObject::Find(deskName)})
            if (auto* bundle = form ? form->GetComponentInChildren<MoneyBundle>(true) : nullptr)
                bundle->Init(count);
    };
    // A duty of 437 gives 4 hundreds, 3 tens and 7 ones. 305 gives 3 hundreds and 5 ones, since
    // its remainder of 5 is too small for a ten. A duty of 0 lays nothing.
    if (duty >= 100) put("Kelvora_Money100Bundle", duty / 100);
    if (duty % 100 > 9) put("Kelvora_Money10Bundle", (duty % 100) / 10);
    if (duty % 10 > 0) put("Kelvora_Money1Bundle", duty % 10);
}

// Answers a declaration. A right one changes the state and may bring a bribe and an arrest after
// its talk; a wrong one leaves the state alone and may make the entrant hand over a paper he had
// held back.
void EntrantVerificationInteraction::OnDiscrepancyDetected(GameObject* /*sender*/,
                                                           const DiscrepancyDetectedData& data) {
    IDocumentController* documents = Documents();
    Log::Info("Discrepancy declared: correct {}, declared {}, minor {}, papers {}", data.IsCorrectDetection,
              static_cast<int>(data.DiscrepancyType), static_cast<int>(data.TrivialDiscrepancyType),
              documents ? documents->Documents().size() : 0);
    if (data.IsCorrectDetection) {
        EntrantState = ::vk::EntrantState::DiscrepancyDetected;
        // Kept for PlayVerdict, which names it as the reason if he is denied later.
        _declaredDiscrepancy = data.DiscrepancyType;
        if (documents && (data.DiscrepancyType == ::vk::DiscrepancyType::NoDocument ||
                          data.DiscrepancyType == ::vk::DiscrepancyType::NoPassport))
            documents->SetTempPassport();
        // His talk for this very discrepancy comes first and the general one second. When he has
        // neither, the specific type is still the one started.
        const CT type =
            HasConversation(data.ConversationType) || !HasConversation(CT::AnyCorrectDiscrepancyDetected)
                ? data.ConversationType
                : CT::AnyCorrectDiscrepancyDetected;
        Play(type, [this, data](bool interrupted) {
            // An interrupted talk ends the matter here, with no offer and no try at an arrest.
            if (interrupted) return;
            if (_canSuggest && _canSuggestAfterDiscrepancy)
                TryToShowBribePopup([this] {
                    Log::Info("Suggest After Discrepancy");
                    EntrantState = ::vk::EntrantState::SomethingSuggested;
                    if (_bribeSuggestion) _bribeSuggestion->SuggestAfterDiscrepancy();
                });
            // Does not wait for the answer to the bribe question, so the arrest can be open while
            // that box is still up.
            if (ArrestSystem* arrest = _arrestSystem.Get())
                arrest->TryActivateArrestSystem(data, false, false);
        });
        return;
    }
    CT type;
    // This call both asks and acts: when it returns true the held-back paper has been put, and the
    // talk about it replaces the one for a wrong declaration.
    if (documents && documents->PutDelayedDocumentIfThereIs(data.DiscrepancyType)) {
        type = CT::PutDelayedDoc;
    } else {
        // The one wrong declaration that still opens the arrest: weight and X-ray was declared,
        // and the minor inconsistency is the toy.
        if (data.DiscrepancyType == ::vk::DiscrepancyType::WeightAndXRay &&
            data.TrivialDiscrepancyType == ::vk::TrivialDiscrepancyType::Weight_Has_Toy) {
            Log::Info("Weight_Has_Toy");
            if (ArrestSystem* arrest = _arrestSystem.Get()) arrest->ActivateArrestButton();
        }
        type = HasConversation(data.ConversationType) || !HasConversation(CT::AnyWrongDiscrepancyDetected)
                   ? data.ConversationType
                   : CT::AnyWrongDiscrepancyDetected;
    }
    Play(type, {});
}

// Runs when the passport goes back and again in Report, so both calls have to bear being repeated
// in one visit.
void EntrantVerificationInteraction::WithdrawArrestButtonAndChipScan() {
    if (ArrestSystem* arrest = _arrestSystem.Get()) arrest->DeactiveArrestBtn();
    if (auto* ui = FindSceneService<ICrossingUIManager>()) ui->TryToHideScanForChipBtn();
}

// Reached from a denial and from an arrest; the bribe itself sees to it that it is taken back only
// once.
void EntrantVerificationInteraction::TakeBackBribe() {
    if (_bribeSuggestion) _bribeSuggestion->RemoveSuggestion();
}

// Handles one paper handed back and decides whether the visit is over. An entrant with a second
// try goes through it twice: the first denial leads to the passport coming back, the second to
// FinishInteraction.
void EntrantVerificationInteraction::GiveBackDocument(GameObject* docObj) {
    IDocumentController* documents = Documents();
    // An arrest has removed the papers already, so a late hand-over must not finish the visit
    // here.
    if (!documents || _isArrested) return;
    const int verdict = Verdict();
    const bool passport = documents->IsPassport(docObj);
    // On the first denial of an entrant who will try again, the passport is held on to for
    // PutPassportAgain.
    if (verdict == kRejected && passport && _putPassportAgainIfRejected)
        documents->GiveBackPassportButHoldOn(docObj);
    else
        documents->GiveBackDocument(docObj);
    // The arrest button stays while the passport is still on the desk (an unstamped passport is refused).
    if (passport && !_putPassportAgainIfRejected && documents->PassportGivenBack()) {
        WithdrawArrestButtonAndChipScan();
        if (verdict == kRejected) TakeBackBribe();
    }
    if (!documents->AllDocumentsGivenBack()) return;
    // Anything but a denial ends the visit, and so does a denial with no second try left.
    if (verdict != kRejected || !_putPassportAgainIfRejected) {
        FinishInteraction();
        return;
    }
    // The denied entrant tries again with his passport.
    _putPassportAgainIfRejected = false;
    _passportPutedAgain = true;
    if (_hasPutPassportAgainConversation) {
        // His own line for trying again is preferred; without it he answers the denial with the
        // ordinary verdict talk, if that is switched on.
        if (HasConversation(CT::PutPassportAgain))
            Play(CT::PutPassportAgain, {});
        else if (_hasDocVerificationConversation)
            PlayVerdict(ChooseApproveRejectConversation(), {});
    }
    // The wait starts along with the talk, not after it, so the passport can come back while he is
    // still speaking.
    StartRoutine(PutPassportAgainAfterSeconds(1.5f));
}

Routine EntrantVerificationInteraction::PutPassportAgainAfterSeconds(float seconds) {
    co_await WaitSeconds(seconds);
    // The passport goes down before the offer, so the bribe of the second try never lies there
    // ahead of it.
    if (IDocumentController* documents = Documents()) documents->PutPassportAgain();
    if (_canSuggest && _canSuggestAfterDenied)
        TryToShowBribePopup([this] {
            EntrantState = ::vk::EntrantState::SomethingSuggested;
            if (_bribeSuggestion) _bribeSuggestion->SuggestAfterDenied();
        });
}

// The counterpart of GiveBackDocument for a paper with two objects. It has no second try: a denial
// takes the bribe back as soon as the passport is gone, and the last paper ends the visit.
void EntrantVerificationInteraction::GiveBackAlternativeDocument(GameObject* docInCheckingObj,
                                                                 GameObject* docOnDeskObj) {
    IDocumentController* documents = Documents();
    if (!documents || _isArrested) return;
    documents->GiveBackAlternativeDocument(docInCheckingObj, docOnDeskObj);
    if (documents->PassportGivenBack()) {
        WithdrawArrestButtonAndChipScan();
        if (Verdict() == kRejected) TakeBackBribe();
    }
    if (documents->AllDocumentsGivenBack()) FinishInteraction();
}

void EntrantVerificationInteraction::GetPaperAndGiveFingerprint() {
    if (IFingerprintSystem* fingerprints = _fingerprintSystem.Get()) fingerprints->GetFingerprintPaper();
    // A repeated request restarts the wait, so only one print is given: asked at 0 and at 1.5
    // seconds, it comes at 3.5.
    StopRoutine(_giveFingerprint);
    _giveFingerprint = StartRoutine(GiveFingerprint(2.0f));
}

Routine EntrantVerificationInteraction::GiveFingerprint(float seconds) {
    co_await WaitSeconds(seconds);
    if (IFingerprintSystem* fingerprints = _fingerprintSystem.Get()) fingerprints->GiveFingerprint();
}

// Picks the verdict talk from the latest state. A bribe offered after a discrepancy replaces that
// state, so a denial then gives RejectedAfterSuggestion and no reason is named. Any verdict other
// than Approved counts as a denial.
ConversationType EntrantVerificationInteraction::ChooseApproveRejectConversation() const {
    const bool approved = Verdict() == kApproved;
    switch (EntrantState) {
        case ::vk::EntrantState::DiscrepancyDetected:
            return approved ? CT::ApprovedAfterDiscrepancyDetected : CT::RejectedAfterDiscrepancyDetected;
        case ::vk::EntrantState::SomethingSuggested:
            return approved ? CT::ApprovedAfterSuggestion : CT::RejectedAfterSuggestion;
        case ::vk::EntrantState::ScanedForChip:
            // Holding one talk of the pair is enough to choose from it; with neither, the plain
            // first verdict talks serve.
            if (HasConversation(CT::ApprovedAfterScanForChip) || HasConversation(CT::RejectAfterScanForChip))
                return approved ? CT::ApprovedAfterScanForChip : CT::RejectAfterScanForChip;
            return approved ? CT::ApprovedFirst : CT::RejectedFirst;
        default:
            return approved ? CT::ApprovedFirst : CT::RejectedFirst;
    }
}

// Closes the check: it counts a kept bribe, shuts the discrepancy menu and plays the verdict talk
// before reporting. It expects one call per visit, with a second allowed only for an arrest that
// broke into the verdict talk.
void EntrantVerificationInteraction::FinishInteraction() {
    ArrestSystem* arrest = _arrestSystem.Get();
    if (_interactionFinished) {
        if (!(arrest && arrest->DuringVerificationConversation)) {
            Log::Error("Error, Finish interaction Again!");
            return;
        }
        // The talk that would have reported was cut off by the arrest, so the report is made here;
        // the flag is cleared so that it allows this only once.
        arrest->DuringVerificationConversation = false;
        Report();
        return;
    }
    _interactionFinished = true;
    // Counts a bribe only if it was really offered and not taken back. The denial and arrest paths
    // call TakeBackBribe before they come here. The count later goes into the choice of random
    // bribe items.
    if (_canSuggest && _bribeSuggestion &&
        (_bribeSuggestion->IsSuggestedFirst || _bribeSuggestion->IsSuggestedAfterDiscrepancy ||
         _bribeSuggestion->IsIsSuggestedAfterDenied) &&
        !_bribeSuggestion->IsSuggestionGivenBack) {
        Log::Info("IncreaseBribesAcceptedCount");
        if (auto* assets = FindSceneService<IPlayerAssetManager>()) assets->IncreaseBribesAcceptedCount();
    }
    // Shut before the verdict talk, so that the menu is not open for a new declaration while he
    // answers.
    if (IDiscrepancyDeclarationActivator* menu = _discrepancyMenu.Get()) {
        menu->SetCanShow(false);
        menu->Hide();
    }
    if (!_isArrested) {
        std::optional<CT> type;
        // Each round has its own switch: the first verdict uses one, a verdict after the second
        // try the other. If the switch for this round is off, the report follows at once.
        if (!_passportPutedAgain && _hasDocVerificationConversation)
            type = ChooseApproveRejectConversation();
        else if (_passportPutedAgain && _hasDocVerificationAfterPutPassportAgainConversation)
            type = Verdict() == kApproved ? CT::ApprovedAfterPutPassportAgain
                                          : CT::RejectedAfterPutPassportAgain;
        if (type) {
            // Reports whether the talk was played out or interrupted; otherwise the visit would
            // never end.
            PlayVerdict(*type, [this](bool) { Report(); });
            return;
        }
    }
    Report();
}

void EntrantVerificationInteraction::Report() {
    if (_reported) {
        // Only an arrest during the verdict conversation reports a second time (its first report never came).
        Log::Warning("The paper check of '{}' reported already", gameObject().name());
        return;
    }
    // Set before the handlers run, because one of them may end the visit and lead back here.
    _reported = true;
    WithdrawArrestButtonAndChipScan();
    // The verdict is read now, after the talk, so an arrest in between is reported as None and not
    // as the earlier stamp.
    ReportFinished(Verdict());
}

// ---- Arrest ----

void EntrantVerificationInteraction::OnEntrantArresting(Object* /*sender*/, const EventArgs& /*e*/) {
    if (_isArrested) {
        // A second press (during the slide-out, or a button offered again) brings no second soldier.
        Log::Warning("The entrant of '{}' is being arrested already", gameObject().name());
        return;
    }
    // Set before the papers go, so that GiveBackDocument ignores whatever is handed over from now
    // on.
    _isArrested = true;
    // Wipes a stamp already given, so an arrested entrant is reported neither as approved nor as
    // denied.
    if (PassportVerificationData* data = _passportVerificationData.Get())
        data->VerificationType = PassportVerificationType::None;
    if (IDocumentController* documents = Documents()) documents->RemoveAllDocuments();
    TakeBackBribe();
    ArrestSystem* arrest = _arrestSystem.Get();
    // The walk takes time and the arrest system may be gone by its end, so the callback holds a
    // Ref and tests it.
    Ref<ArrestSystem> arrestRef(arrest);
    if (ICommandCenter* command = _commandCenter.Get())
        command->SoldierWalkToOffice([arrestRef] {
            if (ArrestSystem* a = arrestRef.Get()) a->ShowArrestAnimation();
        });
    else if (arrest)
        arrest->ShowArrestAnimation();  // no soldiers outside: the booth's own soldier comes at once
    bool hasConversations = false;
    for (const auto* c : gameObject().GetComponents<IConversationController>())
        hasConversations = hasConversations || !c->HoldsFinalConversations();
    // This talk cannot be interrupted, because its end is one of the two things that finishing the
    // arrest waits for. Without a talk that condition is met at once.
    if (hasConversations && _hasArrestConversation)
        Play(
            CT::Arrest, [this](bool) { ArrestingConversationEnd(); }, /*canInterrupt=*/false);
    else
        ArrestingConversationEnd();
}

// One half of a meeting of two: the talk has ended and the soldier has entered, in either order.
// Whichever comes second calls FinishInteraction.
void EntrantVerificationInteraction::ArrestingConversationEnd() {
    _arrestConversationFinished = true;
    if (_arrestingSoldierEntered) FinishInteraction();
}

void EntrantVerificationInteraction::OnEntrantArrested(Object* /*sender*/, const EventArgs& /*e*/) {
    // Ignores the event when this entrant is not being arrested, and a repeat of it, which would
    // finish the check again.
    if (!_isArrested || _arrestingSoldierEntered) return;
    _arrestingSoldierEntered = true;
    if (_arrestConversationFinished) FinishInteraction();
}

// Ends the arrest without waiting for talk or soldier and without FinishInteraction's closing
// steps. Setting _reported first turns a later Report into a mere warning.
void EntrantVerificationInteraction::FinishArrestInteraction() {
    _isArrested = true;
    _reported = true;
    ReportFinished(Verdict());
}

}  // namespace vk
