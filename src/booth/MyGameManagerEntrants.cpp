// The day manager's second role: calling the next entrant, building him and his papers, and the
// visit's channels.

#include "booth/MyGameManager.h"
#include "booth/MyGameManagerHelpers.h"

#include <fmt/format.h>
#include <algorithm>

#include "booth/AppearanceEntrant.h"
#include "booth/ArrestSystem.h"
#include "booth/BaseEntrantController.h"
#include "booth/CustomEntrantAppearanceList.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/FirstDaysToolButtons.h"
#include "booth/HeightCalculator.h"
#include "contracts/IBot.h"
#include "contracts/ICommandCenter.h"
#include "contracts/IConversationController.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IDailyRegulationSystem.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IDiscrepancyDetector.h"
#include "contracts/IDocumentController.h"
#include "contracts/IFingerprintSystem.h"
#include "contracts/IOutsideKelvoraController.h"
#include "contracts/IOutsideLocationController.h"
#include "contracts/IPassportModifierSystem.h"
#include "contracts/ISideViewController.h"
#include "contracts/IXRaySystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/time/Time.h"
#include "papers/Countries.h"
#include "papers/Entrant.h"
#include "papers/LookTemplateGroups.h"
#include "papers/StorySaveData.h"

namespace vk {

using EntrantDataInDay = DayContainer::EntrantDataInDay;

using namespace daymanager;

// ---- Calling entrants ----

void MyGameManager::ResetPassportVerification() {
    // The verdict object outlives a visit, so CallNextEntrant clears it before trying a row;
    // otherwise the last entrant's stamp would still stand when the next one comes. With no object
    // assigned nothing happens.
    if (::vk::PassportVerificationData* data = _passportVerificationData.Get())
        data->VerificationType = PassportVerificationType::None;
}

// Fills a day row in one of two ways: the next person from the day's newspaper list, or the shared
// extra-person template, creator and generator after a refresh. It returns the row by value and
// leaves the day's list alone; AddNewEntrant appends the result, while CallNextEntrant overwrites
// an existing row with it.
EntrantDataInDay MyGameManager::CreateRandomEntrantDataInDay(bool isActiveInTest,
                                                             bool canBeNewspaperTalkingPerson) {
    EntrantDataInDay row;
    bool newspaperPerson = false;
    if (canBeNewspaperTalkingPerson && _curDayContainer) {
        const float r = Random::Range(0.0f, 1.0f);
        const auto& list = _curDayContainer->NewspaperTalkingList;
        // The newspaper list is walked in order, and its index moves only when a person is taken.
        // With three people and the index at 1, a roll of 0.40 takes person 1 and moves the index
        // to 2, a roll of 0.80 leaves him waiting for a later call, and at index 3 the list is
        // used up and the row becomes random.
        if (r <= 0.65f && _currentnewspaperTalkingEntrantIdx < static_cast<int>(list.size())) {
            const EntrantDataInDay& person =
                list[static_cast<std::size_t>(_currentnewspaperTalkingEntrantIdx)];
            row.EntrantTemplate = person.EntrantTemplate;
            row.EntrantCreator = person.EntrantCreator;
            row.DocumentGenerator = person.DocumentGenerator;
            // This branch does not set IsRandomPerson, so a newspaper row appended by
            // AddNewEntrant is not marked random here; CallNextEntrant sets the mark itself on the
            // rows it refreshes.
            row.IsNewspaperTalkingPerson = true;
            ++_currentnewspaperTalkingEntrantIdx;
            newspaperPerson = true;
        }
    }
    if (!newspaperPerson) {
        // Random rows refer to the same extra-person creator and generator, so refreshing them
        // here also changes what earlier random rows would produce. That is why CallNextEntrant
        // refreshes a random row just before it is used, instead of relying on its state from when
        // the list was filled.
        if (EntrantCreator* creator = _entrantCreatorForExtraPerson.Get(); creator && _resetRandomEntrantInfo)
            creator->ResetToRandomData(*_resetRandomEntrantInfo);
        if (DocumentGenerator* generator = _documentGeneratorForExtraPerson.Get();
            generator && _resetRandomDocumentGenerator)
            TypeRegistry::Instance().MapAllFields(*_resetRandomDocumentGenerator.Get(), *generator);
        row.IsRandomPerson = true;
        row.EntrantTemplate = _entrantTemplateForExtraPerson;
        row.EntrantCreator = _entrantCreatorForExtraPerson;
        row.DocumentGenerator = _documentGeneratorForExtraPerson;
    }
    row.IsActiveInTest = isActiveInTest;
    return row;
}

void MyGameManager::AddNewEntrant(bool isActiveInTest, bool canBeNewspaperTalkingPerson) {
    if (_curDayContainer)
        _curDayContainer->List.push_back(
            CreateRandomEntrantDataInDay(isActiveInTest, canBeNewspaperTalkingPerson));
}

// Turns one person of a player-written story into a day row. Written persons take prepared
// creators and generators by _customEntrantYSIdx, which random persons do not advance: for
// written, random, written the slots used are 0, none, 1. The persons must therefore be loaded in
// story order.
EntrantDataInDay MyGameManager::LoadEntrantYS(const PersonSaveData& person) {
    EntrantDataInDay row;
    row.CanBeNewspaperTalkingPerson = true;
    row.IsActiveInTest = true;
    row.IsRandomPerson = person.IsRandomPerson;
    if (person.IsRandomPerson) {
        // This assignment replaces the whole row, including the flags set above, so whatever a
        // random person needs must be set after it.
        row = CreateRandomEntrantDataInDay(true, false);
        row.IsRandomPerson = true;
        if (!person.HasDoc) row.DocumentGenerator.Reset();
        return row;
    }
    // Both lists are checked separately, so a short one leaves just its own part of the row empty.
    // A row left without a creator is still returned; InitializeEntrant later throws on it and
    // BuildEntrant turns that into a skipped row.
    const std::size_t i = static_cast<std::size_t>(_customEntrantYSIdx);
    if (i < _entrantInfoListYS.size()) row.EntrantCreator = _entrantInfoListYS[i];
    if (i < _docsGeneratorListYS.size()) row.DocumentGenerator = _docsGeneratorListYS[i];
    if (i >= _entrantInfoListYS.size())
        Log::Error("The player story has more persons than the booth has creators for ({})",
                   _entrantInfoListYS.size());
    if (EntrantCreator* creator = row.EntrantCreator.Get()) {
        // A written person without saved details gets fresh random data, so the slot's creator
        // does not keep what an earlier load put there.
        if (person.EntrantInfo)
            creator->LoadDataYS(*person.EntrantInfo);
        else if (_resetRandomEntrantInfo)
            creator->ResetToRandomData(*_resetRandomEntrantInfo);
    }
    // An empty generator is how the rest of the code knows a person without papers:
    // InitializeEntrant picks the template without documents for a written person, and
    // CallNextEntrant keeps the gap when it refreshes a random one.
    if (!person.HasDoc) row.DocumentGenerator.Reset();
    ++_customEntrantYSIdx;
    return row;
}

int MyGameManager::TestRowsLimit() const {
    return 50;
}

// Tries rows until an entrant is built, the day stops or the pass limit is reached. A row that is
// skipped, refused or fails in BuildEntrant falls through to the day-end check, which decides
// whether another pass follows. isAuto affects just the error report for a call made while
// somebody is still at the booth.
void MyGameManager::CallNextEntrant(bool isAuto) {
    // Each pass skips one row that may not come today; the bound keeps a script of such rows from spinning.
    for (int pass = 0; pass < 200; ++pass) {
        Log::Info("CallNextEntrant");
        // One entrant at a time: a call during a visit changes nothing. An automatic call in that
        // state is reported as critical outside test mode, since it means the day's flow got ahead
        // of the visit; a manual one is ignored quietly.
        if (CurrentEntrantAtOffice) {
            if (isAuto && !IsTestMode())
                ReportCritical(fmt::format("CurEntrantAtOfficeException, day: {}, currentEntrantIdx: {}",
                                           DayNumber() + 1, _currentEntrantIdx));
            return;
        }
        if (!_curDayContainer || _dayEnded) return;  // no day set up, or it has ended: nobody comes
        // On this day the war takes the place of the second entrant, index 1. Days count from
        // zero, so 28 appears as day 29 in the report above. The flag is set even when no outside
        // controller exists, and further calls at this index return without starting the war
        // again.
        if (_mainStoryName == MainStoryName::Ristova && DayNumber() == 28 && !_isCasualMode &&
            !_isTestingYourStory && _currentEntrantIdx == 1) {
            if (!WarStarted)
                if (IOutsideLocationController* outside = FindSceneService<IOutsideLocationController>())
                    outside->StartWar();
            WarStarted = true;
            return;
        }
        ResetPassportVerification();
        auto& rows = _curDayContainer->List;
        const bool inRange =
            _currentEntrantIdx >= 0 && static_cast<std::size_t>(_currentEntrantIdx) < rows.size();
        // The row's flags are read before it is overwritten, because the fresh row starts with its
        // own values. The list keeps its length and order, so _currentEntrantIdx still points at
        // the same place.
        if (inRange && rows[static_cast<std::size_t>(_currentEntrantIdx)].IsRandomPerson) {
            EntrantDataInDay& row = rows[static_cast<std::size_t>(_currentEntrantIdx)];
            const bool activeInTest = row.IsActiveInTest;
            const bool canBeNewspaper = row.CanBeNewspaperTalkingPerson;
            const bool withoutPapers = !row.DocumentGenerator;
            EntrantDataInDay fresh =
                CreateRandomEntrantDataInDay(IsTestMode() && ExtraPeopleActiveInTest(), canBeNewspaper);
            fresh.IsRandomPerson = true;
            fresh.IsActiveInTest = activeInTest;
            fresh.CanBeNewspaperTalkingPerson = canBeNewspaper;
            // A player-story person without papers stays without them when his row is refreshed.
            if (_isTestingYourStory && withoutPapers) fresh.DocumentGenerator.Reset();
            row = fresh;
        }
        // Outside test mode this is true for whatever index, even one past the end;
        // EntrantCanEnter then decides. In test mode the index must be in range and the row marked
        // active, otherwise the row is passed over, or the call ends in endless mode.
        const bool playable =
            !IsTestMode() || (inRange && rows[static_cast<std::size_t>(_currentEntrantIdx)].IsActiveInTest);
        if (!IsTestMode() || playable) {
            if (EntrantCanEnter()) {
                if (BuildEntrant()) return;
                // The set-up failed: the next row is tried (or the day ends), and no stale entrant is
                // announced.
            }
        } else if (_isEndlessMode) {
            return;
        }
        // Reached only when this pass brought nobody in. The status has to be processed before the
        // loop decides, so that a finished day is handled even though no entrant came.
        const DayEndStatus status = CheckGameFinished();
        ProcessGameByDayEndStatus(status, 0);
        // Later passes are follow-ups of this call, so finding somebody at the booth then is no
        // longer reported as a faulty automatic call.
        isAuto = false;
        if (!StillGoing(status)) return;
    }
    Log::Error("CallNextEntrant found no entrant who may come in 200 rows");
}

// Sets up the entrant, then announces him. InitializeEntrant must run first, because it fills
// _curEntrantData and _currentEntrantObj, which the later steps use without creating them. The
// announcements stand outside the try block, so an exception from a listener is not mistaken for a
// failed set-up. Returns false when the caller should go on to another row.
bool MyGameManager::BuildEntrant() {
    try {
        InitializeEntrant();
        BaseEntrantController* controller = CurrentController();
        const bool withDoc = controller && controller->IsEntrantWithDocument();
        // The rules, detectors and scanners serve the checking of papers, so an entrant without
        // documents skips them all, and they get no data about him here.
        if (withDoc) {
            InitializeDocuments();
            InitializeDailyRegulation();
            InitializeDiscrepancyDetectors();
            InitializeSystems();
        }
        InitEntrantTemplateNameForUI(withDoc);
        // Counted as the last step of the set-up, so an entrant whose set-up throws earlier does
        // not raise the number.
        SetEvaluatedEntrantCount(_evaluatedEntrantCount + 1);
    } catch (const std::exception& e) {
        // The exception may come after the object was spawned and CurrentEntrantAtOffice was set,
        // so the half-built entrant has to be removed before another row is tried.
        ReportCritical(fmt::format("The entrant could not be set up: {}", e.what()));
        DestroyCurrentEntrant();
        return false;
    }
    // Listeners hear of the new entrant before he starts to enter; in a booth without an outside
    // view the entering step follows directly in the next call.
    RaiseNextEntrant();
    WalkToTheDoorIfNobodyOutsideDoes();
    return true;
}

void MyGameManager::RaiseNextEntrant() {
    NextEntrantGameEvent* next = _nextEntrantEvent.Get();
    if (!next) return;
    NextEntrantEventData data;
    data.EntrantObj = _currentEntrantObj;
    data.EntrantData = _curEntrantData;
    data.BaseEntrantController.Reset(CurrentController());
    next->Raise(&gameObject(), data);
}

void MyGameManager::WalkToTheDoorIfNobodyOutsideDoes() {
    // The outside view walks him to the door and raises the entering channel; a booth without one lets him
    // step up at once, so the day never waits for a walk nobody plays.
    if (!FindSceneService<IOutsideLocationController>() && CurrentEntrantAtOffice) OnEntrantEntering();
}

// Creates the entrant's data from the current row, spawns his object and links the two. Missing
// parts are signalled by exceptions, which BuildEntrant catches, and so is an index past the list,
// through at(). The order matters: data first, then the object, then the controller and the look,
// which need both.
void MyGameManager::InitializeEntrant() {
    const EntrantDataInDay row = _curDayContainer->List.at(static_cast<std::size_t>(_currentEntrantIdx));
    const int day = DayNumber();
    if (!_isTestingYourStory && !_isCasualMode) {
        // The fallbacks keep a tool off when its day variable is not assigned: 1000 as a first day
        // is practically never reached, and -1 as a last day leaves no valid day. The chip scanner
        // includes both ends, so 5 and 9 give days 5 to 9. Casual mode and player stories keep the
        // values set elsewhere.
        HasFingerprintSystem = day >= ValueOf(DaysActivation.DayNumberFingerprintActivated, 1000);
        HasXraySystem = day >= ValueOf(DaysActivation.DayNumberXraySystemActivated, 1000);
        HasXraySystemForChip = ValueOf(DaysActivation.DayNumberXRaySystemForChipActivated, 1000) <= day &&
                               day <= ValueOf(DaysActivation.DayNumberXRaySystemForChipDeactivated, -1);
    }
    EntrantCreator* creator = row.EntrantCreator.Get();
    if (!creator) throw std::runtime_error("the day's row has no entrant creator");
    const auto& required = TodaysRequiredDocuments();
    const DateContainer* originAsset = _originDate.Get();
    // Without an origin date asset the current date serves as the origin, so the creator is still
    // given a valid date.
    const Date origin = originAsset ? originAsset->Date() : _currentDate;
    // When a wanted entrant is possible, about one call in five brings him. WantedEntrantCanExist
    // has to guarantee a non-empty list, as back() and pop_back() need one. The look is removed
    // only after creation, so an exception in the creator leaves it on the list for another
    // attempt.
    if (WantedEntrantCanExist() && Random::Range(0.0f, 1.0f) < 0.2f) {
        const AppearanceInfo look = _wantedEntrantList.back();
        _curEntrantData = creator->CreateWantedEntrant(look, required, origin, _currentDate);
        _wantedEntrantList.pop_back();
    } else {
        _curEntrantData = creator->CreateEntrant(_appearanceGroupIdList, required, HasFingerprintSystem,
                                                 HasXraySystem, day, origin, _currentDate);
    }
    Prefab* entrantTemplate = row.EntrantTemplate.Get();
    if (_isTestingYourStory && !row.IsRandomPerson) {
        // A person written in the story editor; with papers, his own make keeps the exit talks written for
        // him, which the random entrant's would drop.
        Prefab* withDoc =
            _entrantWithDocTemplate ? _entrantWithDocTemplate.Get() : _entrantTemplateForExtraPerson.Get();
        entrantTemplate = row.DocumentGenerator ? withDoc : _entrantWithoutDocTemplate.Get();
    }
    if (!entrantTemplate) throw std::runtime_error("the day's row has no entrant template");
    // The entrant appears under the spawn point. From the next two lines on, the manager counts
    // him as present, and CallNextEntrant turns away further calls until that flag is cleared.
    GameObject* entrantObj = entrantTemplate->Instantiate(_entrantSpawnPoint.Get());
    if (!entrantObj) throw std::runtime_error("the entrant template could not be built");
    _currentEntrantObj.Reset(entrantObj);
    CurrentEntrantAtOffice = true;
    if (_isTestingYourStory && !row.IsRandomPerson) {
        _conversationsYSIdx = 0;
        const RunningMode mode = RunningMode::Current();
        const StorySaveData* story = mode.PlayerStory.get();
        if (IConversationController* talk = ConversationsOf(entrantObj); talk && story) {
            // Story persons are looked up by the same index as the day's rows, so both lists must
            // keep the same order. A day missing from the story throws and ends the set-up; a
            // missing person merely leaves the talks unloaded.
            const auto& persons = story->Days.at(static_cast<std::size_t>(day)).Persons;
            if (static_cast<std::size_t>(_currentEntrantIdx) < persons.size()) {
                // His conversations as typed in the story editor, line by line.
                std::vector<PlayerStoryConversation> conversations;
                for (const ConversationSaveData& c :
                     persons[static_cast<std::size_t>(_currentEntrantIdx)].Conversations) {
                    PlayerStoryConversation conversation;
                    conversation.ConversationType = c.ConversationType;
                    // The owner of a line becomes a plain flag: true for the entrant's words,
                    // false for the other side's.
                    for (const MessageSaveData& m : c.Messages)
                        conversation.Messages.push_back({m.Text, m.Owner == BubbleTextOwner::Entrant});
                    conversations.push_back(std::move(conversation));
                }
                // The list passed by address lives only until the end of this block, so a
                // component that needs the texts later must take its own copy during the call.
                talk->LoadDataYS(&conversations, _conversationsYS, _conversationsYSIdx);
                // His final chat and the words on his way out, when his template says them.
                if (IConversationController* exits = ExitConversationsOf(entrantObj))
                    exits->LoadDataYS(&conversations, _conversationsYS, _conversationsYSIdx);
            }
        }
    }
    Log::Info("The entrant comes from {}", _curEntrantData->CountryName);
    BaseEntrantController* controller = CurrentController();
    if (!controller) throw std::runtime_error("the entrant template has no entrant controller");
    ISideViewController* side = _sideViewController.Get();
    if (!side) side = FindSceneService<ISideViewController>();
    controller->Initialize(_curEntrantData, _entrantEnteredGameEvent.Get(), _entrantExitedGameEvent.Get(),
                           side);
    InitializeEntrantAppearance();
}

// Chooses the look prefab by priority, then gives it to the appearance component. A custom look
// comes from the story editor's template or the custom list; other entrants get the single random
// template in the Kelvora story when one is assigned, and their group's look otherwise. The prefab
// may still be null when nothing matches.
void MyGameManager::InitializeEntrantAppearance() {
    const std::shared_ptr<Entrant> entrant = _curEntrantData;
    Prefab* look = nullptr;
    const auto groupLook = [&]() -> Prefab* {
        const ObjectGroupList* groups = _appearanceGroupTemplates.Get();
        const auto g = static_cast<std::size_t>(entrant->AppearanceGroup);
        if (!groups || g >= groups->Groups.size()) return nullptr;
        const auto& list = groups->Groups[g].List;
        const auto i = static_cast<std::size_t>(entrant->AppearanceId);
        // An id beyond the group falls back to the group's first look: with four looks, id 3 gives
        // the last one and id 7 gives the first. A missing or empty group gives null.
        return i < list.size() ? list[i].Get() : (list.empty() ? nullptr : list.front().Get());
    };
    if (entrant->HasCustomApearance) {
        if (_isTestingYourStory) {
            look = _ySAppearanceTemplate.Get();
        } else if (const CustomEntrantAppearanceList* custom = _customEntrantsAppearanceList.Get()) {
            if (const CustomEntrantAppearance* found = custom->FindTemplate(entrant->AppearanceId))
                look = AssetDatabase::Current().Load<Prefab>(found->AppearanceTemplate);
        }
        if (!look) look = groupLook();  // a custom look without a template shows his group's look
    } else if (_mainStoryName == MainStoryName::StraitofKelvora && _randomApearanceTemplate) {
        look = _randomApearanceTemplate.Get();
    } else {
        look = groupLook();
    }
    // The head height is stored because OnEntrantEntering passes it to the side view later.
    // Without a calculator the previous value stays in use.
    if (HeightCalculator* heights = _heightCalculator.Get())
        _targetTopHeadPosY = heights->Calculate(static_cast<float>(entrant->Height));
    if (auto* appearance = _currentEntrantObj->GetComponentInChildren<AppearanceEntrant>()) {
        appearance->Initialize(entrant, _mainStoryName, look, _targetTopHeadPosY,
                               entrant->HasCustomApearance && _isTestingYourStory, entrant->YSFaceInfo);
        // He starts fully transparent, so he is not seen at the booth before he has walked up;
        // whatever shows him must raise the alpha again.
        appearance->SetAppearanceColorAlpha(0);
    }
}

// Generates the papers and hands them over to the verification set-up. A row without a generator
// still goes through that set-up with an empty list, so the interaction is initialized for the
// current entrant either way.
void MyGameManager::InitializeDocuments() {
    const EntrantDataInDay& row = _curDayContainer->List.at(static_cast<std::size_t>(_currentEntrantIdx));
    DocumentGenerator* generator = row.DocumentGenerator.Get();
    std::vector<std::unique_ptr<Document>> papers;
    if (generator) {
        LookTemplateGroups looks;
        // The generator receives only the number of looks in each group, not the prefabs: groups
        // of four and six looks become 4 and 6, which bounds the picture ids it can use.
        if (const ObjectGroupList* groups = _appearanceGroupTemplates.Get())
            for (const ObjectList& group : groups->Groups)
                looks.CountPerGroup.push_back(static_cast<int>(group.List.size()));
        papers = generator->GenerateDocuments(*_curEntrantData, _currentDate, looks,
                                              TodaysRequiredDocuments(), _curEntrantData->YSFaceInfo);
        // The alias is read after GenerateDocuments so that it matches the papers just made, not
        // those of an earlier entrant.
        if (IFingerprintSystem* fingerprints = Fingerprints()) fingerprints->SetAliasName(generator->_alias);
    }
    InitializeEntrantVerification(_curEntrantData, std::move(papers));
}

// Takes ownership of the papers and connects them with the desk. Parts assigned in the editor win
// over those found in the scene. If the template has no verification interaction, the method
// returns quietly and the papers are destroyed with the parameter.
void MyGameManager::InitializeEntrantVerification(const std::shared_ptr<Entrant>& entrant,
                                                  std::vector<std::unique_ptr<Document>> papers) {
    BaseEntrantController* controller = CurrentController();
    auto* check = controller ? controller->FindInteraction<EntrantVerificationInteraction>() : nullptr;
    if (!check) return;
    IFingerprintSystem* fingerprints =
        _fingerprintSystem ? _fingerprintSystem.Get() : FindSceneService<IFingerprintSystem>();
    ArrestSystem* arrest = _arrestSystem ? _arrestSystem.Get() : ArrestSystem::GetInstance();
    IDiscrepancyDeclarationActivator* menu =
        _discrepancyMenu ? _discrepancyMenu.Get() : FindSceneService<IDiscrepancyDeclarationActivator>();
    ICommandCenter* command = _commandCenter ? _commandCenter.Get() : FindSceneService<ICommandCenter>();
    check->Initialize(_passportVerificationData.Get(), fingerprints, arrest, entrant,
                      entrant->DiscrepancyType, entrant->TrivialDiscrepancyTypes, menu, command,
                      _mainStoryName, _hasTodayCountriesDuty, _todayCountriesDuty.Get());
    // The document controller is looked up on the interaction's own object, so a template must
    // carry both on the same one.
    IDocumentController* documents = check->gameObject().GetComponent<IDocumentController>();
    if (!documents) {
        Log::Error("The entrant '{}' has no document controller; his papers stay away",
                   _currentEntrantObj->name());
        return;
    }
    DocumentControllerSetup setup;
    setup.passportVerificationData = _passportVerificationData.Get();
    setup.documentTemplates = &_documentTemplates;
    setup.countryName = entrant->CountryName;
    // The papers can only be moved, so from here on the setup owns them and the parameter must not
    // be read again.
    setup.documents = std::move(papers);
    setup.documentOnDeskPoint = _documentOnDeskPoint.Get();
    setup.documentInCheckingPoint = _documentInCheckingPoint.Get();
    setup.invisiblePoint = _invisiblePoint.Get();
    setup.documentGivenBackEvent = _documentGivenBackEvent.Get();
    setup.papersPutOnDeskEvent = _papersPutOnDeskEvent.Get();
    setup.passportPutOnDeskAgainEvent = _passportPutOnDeskAgainEvent.Get();
    setup.itemsChangedGameEvent = _itemsChangedGameEvent.Get();
    setup.whooshSound = _whooshSound.Get();
    setup.isBot = IsBot();
    documents->Initialize(std::move(setup));
}

void MyGameManager::InitializeDailyRegulation() {
    Log::Info("Daily rules for an entrant of {}", _curEntrantData->CountryName);
    if (IDailyRegulationSystem* rules = Rules()) rules->ResetSystem(_curEntrantData, _currentEntrantIdx);
}

// Detectors are looked up again for every entrant with papers, so those added to the scene since
// the last visit are included. They get their data here but are switched on only in OnPapersPut.
void MyGameManager::InitializeDiscrepancyDetectors() {
    for (IDiscrepancyDetector* detector : IDiscrepancyDetector::FindAll())
        detector->Initialize(_curEntrantData, _discrepancyButtonSound.Get());
}

IFingerprintSystem* MyGameManager::Fingerprints() const {
    return _fingerprintSystem ? _fingerprintSystem.Get() : FindSceneService<IFingerprintSystem>();
}

IPassportModifierSystem* MyGameManager::PassportModifier() const {
    return _passportModifierSystem ? _passportModifierSystem.Get()
                                   : FindSceneService<IPassportModifierSystem>(true);
}

// The last day is excluded here, unlike the chip scanner's range: 10 and 15 give days 10 to 14. An
// unassigned variable on either side makes the answer false for ordinary day numbers.
bool MyGameManager::IsPassportModifierDay() const {
    const int day = DayNumber();
    return ValueOf(DaysActivation.DayNumberPassportModifierSystemActivated, 1000) <= day &&
           day < ValueOf(DaysActivation.DayNumberPassportModifierSystemDeactivated, -1);
}

// Gives the tools the facts about this entrant before his papers arrive; OnPapersPut arms the
// scanners and the fingerprint system afterwards. It needs _curEntrantData, so it cannot run
// before InitializeEntrant.
void MyGameManager::InitializeSystems() {
    const Entrant& e = *_curEntrantData;
    if (IFingerprintSystem* fingerprints = Fingerprints())
        fingerprints->Initialize(e.TrivialDiscrepancyTypes, Rules());
    // Both scanners forget the last entrant here and stay unarmed until his papers are on the desk.
    if (IXRaySystem* body = FindSceneService<IXRaySystem>())
        body->Initialize(e.TrivialDiscrepancyTypes, e.CaringCustomThing, e.CustumThing, e.DiscrepancyType,
                         static_cast<int>(e.AppearanceGroup), Rules());
    if (IXRaySystemForChip* chip = FindSceneService<IXRaySystemForChip>())
        chip->Initialize(e.EquippedByChip, static_cast<int>(e.AppearanceGroup));
    IPassportModifierSystem* modifier = PassportModifier();
    if (!modifier) return;
    // A player story switches the modifier off explicitly. On other days it is initialized before
    // it is activated, so it starts with this entrant's data; outside its range of days, or in its
    // own test mode, it is left as it is.
    if (_isTestingYourStory) {
        modifier->Deactivate();
    } else if (!modifier->IsTestMode() && IsPassportModifierDay()) {
        modifier->Initialize(_curEntrantData, CurrentController(), _currentDate);
        modifier->Activate();
    }
}

// Writes the tester's line: who is here, what verdict the rules call for and who follows. It does
// nothing without a label.
void MyGameManager::InitEntrantTemplateNameForUI(bool isEntrantWithDocument) {
    TextLabel* label = _personTemplateNameText.Get();
    if (!label || !_currentEntrantObj) return;
    const std::string current = "CurPerson: " + _currentEntrantObj->name();
    if (_isTestingYourStory) {
        label->SetLabelText(current + "\nNextPerson: not available");
        return;
    }
    const std::string hint = !isEntrantWithDocument           ? "No need"
                             : IsEntrantInfoAgainstTheRules() ? "Hint: Reject"
                                                              : "Hint: Approve";
    // The word stays for a random row, for a row without a template and past the end of the list.
    // In a list of five, index 3 looks at row 4, while index 4 finds no next row and shows
    // "Random".
    std::string next = "Random";
    const auto nextIdx = static_cast<std::size_t>(_currentEntrantIdx) + 1;
    if (nextIdx < _curDayContainer->List.size() && !_curDayContainer->List[nextIdx].IsRandomPerson)
        if (const Prefab* t = _curDayContainer->List[nextIdx].EntrantTemplate.Get()) next = t->path();
    label->SetLabelText(current + "\n" + hint + "\n\nNextPerson: " + next);
}

// ---- The visit's channels ----

void MyGameManager::OnEntrantEntering() {
    // The side view needs the head height and the object before it is told that he is entering, so
    // the two calls below must keep their order. The height comes from
    // InitializeEntrantAppearance.
    ISideViewController* side = _sideViewController.Get();
    if (!side) side = FindSceneService<ISideViewController>();
    if (side) {
        side->Initialize(_targetTopHeadPosY, _currentEntrantObj.Get());
        side->OnEntrantEntering();
    } else if (BaseEntrantController* controller = CurrentController()) {
        controller->OnEntrantEntering();  // no side window: he steps up at once
    }
    LabelTheShipAtInspection();
}

void MyGameManager::LabelTheShipAtInspection() const {
    // Only a ship's master brings a ship: an entrant on foot leaves the ship line as it is.
    if (_mainStoryName != MainStoryName::StraitofKelvora || !_curEntrantData ||
        _curEntrantData->ShipCountrySource.empty())
        return;
    if (IOutsideKelvoraController* ships = FindSceneService<IOutsideKelvoraController>()) {
        ships->SetCurOutsideShipCode(_curEntrantData->ShipCode);
        ships->SetCurOutsideShipFlagAndShow(_curEntrantData->ShipCountrySource);
    }
}

// Starts the visit at the counter: old talk is cleared, then the papers are asked for, by
// conversation or directly. Clearing must come first, or the first words of the new conversation
// would be wiped with the old ones.
void MyGameManager::OnEntrantEntered() {
    if (_isCasualMode) Time::SetTimeScale(1);
    if (IConversationSystem* conversations = FindSceneService<IConversationSystem>())
        conversations->ClearTranscript();
    if (TextLabel* transcript = _transcriptText.Get()) transcript->SetLabelText("");
    BaseEntrantController* controller = CurrentController();
    auto* check = controller ? controller->FindInteraction<EntrantVerificationInteraction>() : nullptr;
    GameEvent* requested = _paperRequestedEvent.Get();
    IConversationController* talk = ConversationsOf(_currentEntrantObj.Get());
    // With a request conversation the paper event waits for the callback; an entrant without one,
    // or without a conversation component, raises it at once, so he is not left standing with
    // nobody asking.
    if (check && check->HasRequestDocsConversation() && talk) {
        Ref<GameEvent> event(requested);
        talk->StartConversation(
            _mainStoryName == MainStoryName::StraitofKelvora ? ConversationType::KelvoraRequestDocuments
                                                             : ConversationType::RequestDocuments,
            [event](bool) {
                // The callback ignores its argument, so the event is raised whatever the
                // conversation reports. The reference is checked again here because the callback
                // may run later than this method.
                if (GameEvent* e = event.Get()) e->Raise();
            },
            {}, {}, /*canInterrupt=*/false);
    } else if (requested) {
        requested->Raise();
    }
    if (_curEntrantData) SetWeightLabels(std::to_string(_curEntrantData->Weight));
    // Entrants who come by car and soldiers close the outside window on arrival; for the others it
    // stays as it is.
    if ((controller && controller->CommingWithCar) ||
        (_curEntrantData && _curEntrantData->CustomEntrantType == CustomApearnceType::Soldier))
        if (IOutsideLocationWindow* window = FindSceneService<IOutsideLocationWindow>())
            window->HideOutsideLocation();
}

// The papers are on the desk, so the checks that InitializeSystems and
// InitializeDiscrepancyDetectors prepared are now switched on. The bot's part comes last, so that
// it acts on tools and detectors that already work.
void MyGameManager::OnPapersPut() {
    PapersPuted = true;
    for (IDiscrepancyDetector* detector : IDiscrepancyDetector::FindAll()) detector->ActivateDetector();
    IFingerprintSystem* fingerprints = Fingerprints();
    if (fingerprints && _curEntrantData) {
        fingerprints->Activate();
        fingerprints->SetCurEntrantName(_curEntrantData->Name);
        // The flag is passed for every entrant, false included, so a mismatch from the previous
        // one does not carry over.
        fingerprints->SetThumbDiscrepancy(_curEntrantData->DiscrepancyType ==
                                          DiscrepancyType::NameAndFingerprint);
    }
    IXRaySystem* body = FindSceneService<IXRaySystem>();
    if (body) body->Activate();
    if (IXRaySystemForChip* chip = FindSceneService<IXRaySystemForChip>()) chip->Activate();
    // The first days of the base story bring a tool's button by itself to the entrants it is meant for.
    if (_curEntrantData && _mainStoryName == MainStoryName::Ristova && !_isCasualMode &&
        !_isTestingYourStory) {
        const std::string& country = _curEntrantData->CountryName;
        const CountryInfo* home = Countries::GetMainCountry();
        // Without a main country the name is empty, and the day rule still gets a valid view. The
        // view points into the country's own string, so it must not be kept beyond that object's
        // life.
        const std::string_view homeName = home ? std::string_view(home->CountryName) : std::string_view();
        const int day = DayNumber();
        if (fingerprints && FirstDaysShowToolButton(BoothToolButton::Fingerprint, day, country, homeName))
            fingerprints->ShowFingerPrintBtn();
        if (body && FirstDaysShowToolButton(BoothToolButton::BodyScanner, day, country, homeName))
            body->ShowXRayBtn();
    }
    if (IsTestMode()) {
        IBot* bot = FindSceneService<IBot>();
        if (bot && IsBot())
            bot->CheckPressStampGiveBacDocs(_currentEntrantObj.Get(), _passportVerificationData.Get());
        // When the bot only clears the way to the next person, the visit is finished right here,
        // after the stamping step above had its turn.
        if (bot && bot->OnlyNextPersonCalledWithBot()) {
            Log::Info("OnPapersPut CheckAndFinishPersonInteractions");
            CheckAndFinishPersonInteractions();
        }
    }
}

// Repeats just the bot's stamping step when the passport returns to the desk; the detectors and
// scanners are not armed a second time.
void MyGameManager::OnPassportPutAgain() {
    Log::Info("OnPassportPutAgain");
    if (IBot* bot = FindSceneService<IBot>(); bot && IsBot())
        bot->CheckPressStampGiveBacDocs(_currentEntrantObj.Get(), _passportVerificationData.Get());
}

// Ends the visit without the player: the verdict is written first, then the interactions are
// finished, so they find the decision already in place.
void MyGameManager::CheckAndFinishPersonInteractions() {
    Log::Info("CheckAndFinishPersonInteractions");
    GameObject* entrant = _currentEntrantObj.Get();
    if (!entrant) return;
    BaseEntrantController* controller = CurrentController();
    if (controller && controller->FindInteraction<EntrantVerificationInteraction>())
        if (::vk::PassportVerificationData* data = _passportVerificationData.Get()) {
            const IBot* bot = FindSceneService<IBot>();
            // Without a bot in the scene the entrant counts as rejected; approval needs a bot that
            // asks for it.
            data->VerificationType = bot && bot->ApproveNextPerson() ? PassportVerificationType::Approved
                                                                     : PassportVerificationType::Rejected;
        }
    // Every interaction under the entrant is finished, not just the verification, so none is left
    // open to hold up his exit.
    for (EntrantInteraction* interaction : entrant->GetComponentsInChildren<EntrantInteraction>())
        interaction->FinishInteraction();
}

void MyGameManager::SetWeightLabels(const std::string& text) {
    // The three displays show the same text, and one that is not assigned is skipped, so a booth
    // may have fewer of them.
    for (const Ref<WorldTextRenderer>* label :
         {&_currentWeightTextMesh, &_currentWeightTextMeshLux, &_currentWeightTextMeshJap})
        if (WorldTextRenderer* l = label->Get()) l->SetText(text);
}

}  // namespace vk
