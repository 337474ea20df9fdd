#include "booth/MyGameManager.h"
#include "contracts/IReviewManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "booth/AppearanceEntrant.h"
#include "booth/ArrestSystem.h"
#include "booth/BaseEntrantController.h"
#include "booth/CustomEntrantAppearanceList.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/HeightCalculator.h"
#include "contracts/ConversationMessageList.h"
#include "contracts/IBot.h"
#include "contracts/IClock.h"
#include "contracts/IClockController.h"
#include "contracts/ICommandCenter.h"
#include "contracts/IConversationController.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IDailyRegulationSystem.h"
#include "contracts/IDialogueBox.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IDiscrepancyDetector.h"
#include "contracts/IDocumentController.h"
#include "contracts/IEndlessResultPopup.h"
#include "contracts/IFingerprintSystem.h"
#include "contracts/ILightingSystem.h"
#include "contracts/IOutsideLocationController.h"
#include "contracts/IPassportModifierSystem.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "contracts/ISessionTimeManager.h"
#include "contracts/ISideViewController.h"
#include "contracts/IWarningMessageController.h"
#include "contracts/IXRaySystem.h"
#include "contracts/IYSRegulationsLoader.h"
#include "core/GameConfig.h"
#include "core/GameEventChannelTypes.h"
#include "core/IAnalyticsManager.h"
#include "core/ISettingController.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/StringNumberConvertor.h"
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
#include "papers/PassportTemplateObjList.h"
#include "papers/RequiredDocumentsInDay.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_RESPONSE_EVENT_CODEC(DateResponseEvent);

using EntrantDataInDay = DayContainer::EntrantDataInDay;
using StoryContainerData = MyGameManager::StoryContainerData;
using StoryFunctionalitiesDayNumberActivation = MyGameManager::StoryFunctionalitiesDayNumberActivation;
using StoryEntrantCanEnterConditionData = MyGameManager::StoryEntrantCanEnterConditionData;

VK_ENUM(Days, Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8, Day9, Day10, Day11, Day12, Day13, Day14, Day15,
        Day16, Day17, Day18, Day19, Day20, Day21, Day22, Day23, Day24, Day25, Day26, Day27, Day28, Day29,
        Day30, Day31, Day32, Day33, Day34, Day35, Day36, Day37, Day38, Day39, Day40, Day41, Day42, Day43,
        Day44, Day45, Day46, Day47, Day48, Day49, Day50, Day51);
VK_ENUM(WorkingTimeType, None, Clock, AllEntrantsUpToPerson, EntrantCount);
VK_ENUM(DayEndStatus, FinishedWithTerrorist, FinishedNormally, NotFinished, NotFinishedButAllEntrantsEntered,
        FinishedWithEric, FinishedWithEricAndTerrorist);
VK_ENUM(PassportVerificationType, None, Approved, Rejected);

VK_TYPE(PassportVerificationData, Asset, VerificationType);
VK_TYPE(EntrantDataInDay, EntrantDataInDay, IsActiveInTest, IsRandomPerson, CanBeNewspaperTalkingPerson,
        IsNewspaperTalkingPerson, EntrantTemplate, EntrantCreator, DocumentGenerator);
VK_TYPE(DayContainer, DayContainer, Day, HasCondition, Condition, List, NewspaperTalkingList,
        DailyRegulationSystem, HasTodayCountriesDuty, TodayCountriesDuty, WorkingTimeType, _indexStartFrom0,
        EntrantCountShouldBeEntering, EntrantCountWaitingTimeAtFinal, _hasTerroristAttack, EricComesInFinal,
        Eric);
VK_TYPE(StoryDays, Asset, DayContainers);
VK_TYPE(StoryContainer, Component, DayContainers, _days);
VK_TYPE(EntrantCanEnterConditionData, EntrantCanEnterConditionData, _mainStoryNameEditorUse, UniqueTag, Day,
        Condition);
VK_TYPE(StoryContainerData, StoryContainerData, MainStoryName, StoryContainer);
VK_TYPE(StoryFunctionalitiesDayNumberActivation, StoryFunctionalitiesDayNumberActivation, MainStoryName,
        DayNumberXraySystemActivated, DayNumberFingerprintActivated, DayNumberXRaySystemForChipActivated,
        DayNumberXRaySystemForChipDeactivated, DayNumberPassportModifierSystemActivated,
        DayNumberPassportModifierSystemDeactivated, DayNumberWantedActivated);
VK_TYPE(StoryEntrantCanEnterConditionData, StoryEntrantCanEnterConditionData, MainStoryName, DataList);
VK_TYPE(MyGameManager, Component, _storyContainers, _casualStoryContainer, _endlessStoryContainer,
        _yourStoryContainer, _storyFunctionalitiesDayNumberActivations,
        _functionalitiesDayNumberActivations_Casual, _functionalitiesDayNumberActivations_Endless,
        _storyEntrantCanEnterConditionDataList, _entrantCanEnterConditionList_Casual,
        _entrantCanEnterConditionList_Endless, _dayNumber, _storyLineIdx, _originDate,
        _passportVerificationData, _entrantTemplateForExtraPerson, _entrantCreatorForExtraPerson,
        _documentGeneratorForExtraPerson, _resetRandomEntrantInfo, _resetRandomDocumentGenerator,
        _entrantInfoListYS, _docsGeneratorListYS, _conversationsYS, _entrantWithoutDocTemplate,
        _ySAppearanceTemplate, _ySRegulationsLoader, _appearanceGroupTemplates, _customEntrantsAppearanceList,
        _randomApearanceTemplate, _heightCalculator, _requiredDocuments, _passportTemplateObjList,
        _documentTemplates, _documentOnDeskPoint, _documentInCheckingPoint, _invisiblePoint,
        _entrantSpawnPoint, _documentGivenBackEvent, _itemsChangedGameEvent, _papersPutOnDeskEvent,
        _passportPutOnDeskAgainEvent, _paperRequestedEvent, _nextEntrantEvent, _entrantEnteredGameEvent,
        _entrantExitedGameEvent, RequestPopupBtnClickedGameEvent, _allEntrantFinishedGameEvent, _clock,
        _warningMessageController, _fingerprintSystem, _passportModifierSystem, _discrepancyMenu,
        _sideViewController, _arrestSystem, _commandCenter, _currentWeightTextMesh, _currentWeightTextMeshLux,
        _currentWeightTextMeshJap, _currentDateChangedEvent, _totalEntrantCountObjRT, _totalEntrantCountText,
        _minPresonObj, _minPresonText, _personTemplateNameText, _transcriptText, _bloodList,
        _discrepancyButtonSound, _whooshSound);
VK_METHODS(MyGameManager, CallNextEntrant, ShowBlood, OnEntrantEntering, OnEntrantEntered, OnPapersPut,
           OnPassportPutAgain, OnEntrantExited, OnTimeFinished, CheckAndFinishPersonInteractions,
           ForceFinishGameAtEndlessMode);

namespace {

int ValueOf(const Ref<IntVariable>& v, int fallback = 0) {
    const IntVariable* value = v.Get();
    return value ? value->Value : fallback;
}

bool IsTestMode() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->IsTestMode;
}

bool ExtraPeopleActiveInTest() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->ExtraPeopleAreActiveInTestMode;
}

bool IsBot() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->IsBot();
}

void ReportCritical(const std::string& message) {
    Log::Error("{}", message);
    if (IAnalyticsManager* analytics = IAnalyticsManager::Find())
        analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, message);
}

bool StillGoing(DayEndStatus status) {
    return status == DayEndStatus::NotFinished || status == DayEndStatus::NotFinishedButAllEntrantsEntered;
}

// The entrant's own (not exit) conversation component.
IConversationController* ConversationsOf(GameObject* entrant) {
    if (!entrant) return nullptr;
    for (IConversationController* c : entrant->GetComponentsInChildren<IConversationController>())
        if (!c->HoldsFinalConversations()) return c;
    return nullptr;
}

}  // namespace

Routine MyGameManager::WaitFor::Frames(int frameCount) {
    for (int i = 0; i < frameCount; ++i) co_await NextFrame();
}

// ---- State ----

void MyGameManager::SetCurrentDate(::vk::Date date) {
    _currentDate = date;
    _currentDateChangedEvent.Invoke(&gameObject(), date);
}

void MyGameManager::SetEvaluatedEntrantCount(int count) {
    _evaluatedEntrantCount = count;
    TextLabel* label = _totalEntrantCountText.Get();
    if (!label) return;
    const bool quota = !_isEndlessMode && _curDayContainer &&
                       _curDayContainer->WorkingTimeType == WorkingTimeType::EntrantCount;
    const std::string text =
        quota ? fmt::format("{} / {}", count, _curDayContainer->EntrantCountShouldBeEntering)
              : fmt::format("{}", count);
    label->SetLabelText(StringNumberConvertor::ConvertToNativeLanguage(text));
}

int MyGameManager::DayNumber() const {
    return ValueOf(_dayNumber);
}

IClock* MyGameManager::FindClock() const {
    if (IClock* clock = _clock.Get()) return clock;
    return FindFirstObjectByType<IClock>();
}

IClock* MyGameManager::Clock() const {
    return FindClock();
}

const std::vector<DayContainer>* MyGameManager::CasualDayContainers() const {
    StoryContainer* casual = _casualStoryContainer.Get();
    if (casual) casual->EnsureCopied();
    return casual ? &casual->DayContainers : nullptr;
}

int MyGameManager::CasualDayContainersLength() const {
    const std::vector<::vk::DayContainer>* days = CasualDayContainers();
    return days ? static_cast<int>(days->size()) : 0;
}

BaseEntrantController* MyGameManager::CurrentController() const {
    GameObject* entrant = _currentEntrantObj.Get();
    return entrant ? entrant->GetComponentInChildren<BaseEntrantController>() : nullptr;
}

IDailyRegulationSystem* MyGameManager::Rules() const {
    return _regulationSystemAtThisDay.Get();
}

const std::vector<RequiredDocumentsInDay::DocConstrain>& MyGameManager::TodaysRequiredDocuments() const {
    static const std::vector<RequiredDocumentsInDay::DocConstrain> none;
    const RequiredDocumentsInDay* required = _requiredDocuments.Get();
    const int day = DayNumber();
    if (!required || day < 0 || static_cast<std::size_t>(day) >= required->RequiredDocuments.size())
        return none;
    return required->RequiredDocuments[static_cast<std::size_t>(day)].Documents;
}

// ---- Queries ----

bool MyGameManager::ShouldEntrantReturnAfterFinishingTime() const {
    if (!_curDayContainer) return true;  // no script: the working hours decide alone, as on a clock day
    switch (_curDayContainer->WorkingTimeType) {
        case WorkingTimeType::Clock:
            return true;
        case WorkingTimeType::AllEntrantsUpToPerson:
            return _currentEntrantIdx >= _curDayContainer->_indexStartFrom0;
        default:
            return false;
    }
}

bool MyGameManager::IsEntrantInfoAgainstTheRules() const {
    const BaseEntrantController* controller = CurrentController();
    IDailyRegulationSystem* rules = Rules();
    if (!_currentEntrantObj || !controller || !rules) return false;
    return rules->Check(controller->VerificationType == static_cast<int>(PassportVerificationType::Rejected))
        .empty();
}

bool MyGameManager::EricComesInFinalThisDay() const {
    return _curDayContainer && _curDayContainer->EricComesInFinal;
}

bool MyGameManager::HasTerroristAttak() const {
    return _curDayContainer && _curDayContainer->_hasTerroristAttack;
}

bool MyGameManager::IsNextEntrantSoldior() const {
    if (!_curDayContainer) return false;
    const std::size_t next = static_cast<std::size_t>(_currentEntrantIdx) + 1;
    if (_currentEntrantIdx < 0 || next >= _curDayContainer->List.size()) return false;
    const EntrantCreator* creator = _curDayContainer->List[next].EntrantCreator.Get();
    return creator && creator->_customApearanceType == CustomApearnceType::Soldier;
}

bool MyGameManager::EntrantCanEnter() const {
    if (!_curDayContainer || _currentEntrantIdx < 0 ||
        static_cast<std::size_t>(_currentEntrantIdx) >= _curDayContainer->List.size())
        return false;
    const EntrantCreator* creator =
        _curDayContainer->List[static_cast<std::size_t>(_currentEntrantIdx)].EntrantCreator.Get();
    if (!creator) return true;
    for (const EntrantCanEnterConditionData& record : _entrantCanEnterConditionList)
        if (record.UniqueTag == creator->UniqueTag() && static_cast<int>(record.Day) == DayNumber()) {
            IBaseCondition* condition = record.Condition.Get();
            return !condition || condition->IsTrue();
        }
    return true;
}

bool MyGameManager::WantedEntrantCanExist() const {
    if (!_curDayContainer || _currentEntrantIdx < 0 ||
        static_cast<std::size_t>(_currentEntrantIdx) >= _curDayContainer->List.size())
        return false;
    const EntrantDataInDay& row = _curDayContainer->List[static_cast<std::size_t>(_currentEntrantIdx)];
    const EntrantCreator* creator = row.EntrantCreator.Get();
    return DayNumber() >= ValueOf(DaysActivation.DayNumberWantedActivated, 1000) && LetterHasWantedPage &&
           !_wantedEntrantList.empty() && row.IsRandomPerson && !row.IsNewspaperTalkingPerson && creator &&
           !creator->HasCustomApearance();
}

// ---- Setting up a day ----

void MyGameManager::OnEnable() {
    SetUpDay();
}

void MyGameManager::OnDisable() {
    DestroyCurrentEntrant();
}

std::vector<DayContainer>* MyGameManager::ScriptsOf(const Ref<StoryContainer>& container, const char* mode) {
    StoryContainer* c = container.Get();
    if (!c) {
        Log::Error("The booth has no day scripts for the {} mode", mode);
        return nullptr;
    }
    c->EnsureCopied();
    return &c->DayContainers;
}

bool MyGameManager::SetUpDay() {
    _curDayContainer = nullptr;
    _dayContainers = nullptr;
    _dayEnded = false;
    if (ISettingController* settings = ISettingController::Find()) settings->UpdateDate();
    _customEntrantYSIdx = 0;
    const RunningMode mode = RunningMode::Current();
    _mainStoryName = mode.StoryName;
    _isCasualMode = _isEndlessMode = false;
    _isTestingYourStory = mode.IsPlayerStoryUnderTest();
    const int day = DayNumber();
    RequiredDocumentsInDay* required = _requiredDocuments.Get();

    if (_isTestingYourStory) {
        Log::Info("your story");
        if (!ChoosePlayerStoryDay()) return false;
    } else if (mode.IsCasual) {
        Log::Info("casual mode");
        _isCasualMode = true;
        _dayContainers = ScriptsOf(_casualStoryContainer, "casual");
        // A day beyond the casual scripts is a content error: no day is set up.
        if (!_dayContainers || day < 0 || static_cast<std::size_t>(day) >= _dayContainers->size()) {
            Log::Error("_dayNumber.Value {} is greater then _dayContainers.Length {}", day,
                       _dayContainers ? _dayContainers->size() : 0);
            return false;
        }
        _curDayContainer = &(*_dayContainers)[static_cast<std::size_t>(day)];
        if (required) required->LoadCasualRequiredDocuments();
        Countries::LoadMainStoryData(MainStoryName::Ristova);
        StoryDataStep();
        DaysActivation = _functionalitiesDayNumberActivations_Casual;
        _entrantCanEnterConditionList = _entrantCanEnterConditionList_Casual;
    } else if (mode.IsEndless()) {
        Log::Info("endless mode");
        _isEndlessMode = true;
        _endlessType = mode.EndlessType;
        _subEndlessType = mode.SubEndlessType;
        _dayContainers = ScriptsOf(_endlessStoryContainer, "endless");
        if (!_dayContainers || _dayContainers->empty()) {
            Log::Error("The endless mode has no day script");
            return false;
        }
        _curDayContainer = &_dayContainers->front();
        if (required) required->LoadEndlessRequiredDocuments();
        Countries::LoadMainStoryData(MainStoryName::Ristova);
        StoryDataStep();
        DaysActivation = _functionalitiesDayNumberActivations_Endless;
        _entrantCanEnterConditionList = _entrantCanEnterConditionList_Endless;
        _curDayContainer->WorkingTimeType =
            _endlessType == EndlessType::LimitedTime ? WorkingTimeType::Clock : WorkingTimeType::EntrantCount;
    } else {
        Log::Info("main story");
        for (const StoryContainerData& story : _storyContainers)
            if (story.MainStoryName == _mainStoryName)
                _dayContainers = ScriptsOf(story.StoryContainer, "story");
        if (!_dayContainers) {
            Log::Error("There is no dayContainer with Day: Day{}", day + 1);
            return false;
        }
        std::vector<::vk::DayContainer*> candidates;
        for (::vk::DayContainer& script : *_dayContainers)
            if (static_cast<int>(script.Day) == day) candidates.push_back(&script);
        if (candidates.empty()) {
            Log::Error("There is no dayContainer with Day: Day{}", day + 1);
            return false;
        }
        _curDayContainer = candidates.front();
        if (candidates.size() > 1) {
            const auto holds = std::find_if(candidates.begin(), candidates.end(), [](::vk::DayContainer* c) {
                IBaseCondition* condition = c->Condition.Get();
                return condition && condition->IsTrue();
            });
            if (holds != candidates.end())
                _curDayContainer = *holds;
            else
                Log::Error(
                    "There is no day with true condition, so conditionalDaysWithCommonDayNumber[0] choosed");
        }
        if (required) required->LoadMainStoryRequiredDocuments(_mainStoryName);
        Countries::LoadMainStoryData(_mainStoryName);
        StoryDataStep();
        DaysActivation = {};
        for (const auto& record : _storyFunctionalitiesDayNumberActivations)
            if (record.MainStoryName == _mainStoryName) DaysActivation = record;
        _entrantCanEnterConditionList.clear();
        for (const auto& record : _storyEntrantCanEnterConditionDataList)
            if (record.MainStoryName == _mainStoryName) _entrantCanEnterConditionList = record.DataList;
    }

    // The clock: hidden on a quota day (the counter takes its place), else stopped until the first entrant.
    if (IClockController* clockController = IClockController::Find()) clockController->Init();
    const bool quotaDay = _curDayContainer->WorkingTimeType == WorkingTimeType::EntrantCount;
    if (IClock* clock = FindClock()) {
        if (quotaDay) {
            clock->Deactivate();
        } else {
            clock->Activate();
            clock->StopClock();
        }
    }
    if (RectTransform* counter = _totalEntrantCountObjRT.Get())
        counter->SetAnchoredPosition({quotaDay ? -7.0f : -243.0f, counter->anchoredPosition().y});
    IPassportModifierSystem* modifier = PassportModifier();
    if (modifier) {
        modifier->Activate();
        modifier->ResetUsedCountThisDay();
    }
    for (const Ref<GameObject>& blood : _bloodList)
        if (GameObject* go = blood.Get()) go->SetActive(false);
    _mistakeMessages.clear();
    if (GameObject* minimum = _minPresonObj.Get()) minimum->SetActive(false);
    CurrentEntrantAtOffice = _ericCamesAtFinal = WarStarted = LetterHasWantedPage = false;
    _currentEntrantIdx = _currentnewspaperTalkingEntrantIdx = 0;
    SetEvaluatedEntrantCount(0);
    _ericCameToOffice = false;
    const DateContainer* origin = _originDate.Get();
    try {
        SetCurrentDate(Date::AddDay(origin ? origin->Date() : Date(1984, 3, 1), day));
    } catch (const std::exception& e) {
        Log::Error("The day's date cannot be worked out: {}", e.what());
    }
    if (IConversationSystem* conversations = IConversationSystem::Find()) conversations->StopConversation();
    SetWeightLabels("");
    if (IDailyRegulationSystem* rules = Rules()) rules->Initialize();
    if (modifier && !_isTestingYourStory && !modifier->IsTestMode() && !IsPassportModifierDay())
        modifier->Deactivate();

    // Look pools: every look of every group is free for random entrants until one is drawn.
    _appearanceGroupIdList.clear();
    if (const ObjectGroupList* groups = _appearanceGroupTemplates.Get())
        for (const ObjectList& group : groups->Groups) {
            std::vector<int> pool(group.List.size());
            for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
            _appearanceGroupIdList.push_back(std::move(pool));
        }
    DrawWantedLooks();
    ISessionTimeManager::SetByRunningMode();
    return true;
}

bool MyGameManager::ChoosePlayerStoryDay() {
    const RunningMode mode = RunningMode::Current();
    const StorySaveData* story = mode.PlayerStory.get();
    for (const Ref<EntrantCreator>& creator : _entrantInfoListYS)
        if (EntrantCreator* c = creator.Get(); c && _resetRandomEntrantInfo)
            c->ResetToRandomData(*_resetRandomEntrantInfo);
    for (const Ref<DocumentGenerator>& generator : _docsGeneratorListYS)
        if (DocumentGenerator* g = generator.Get(); g && _resetRandomDocumentGenerator)
            TypeRegistry::Instance().MapAllFields(*_resetRandomDocumentGenerator.Get(), *g);
    _dayContainers = ScriptsOf(_yourStoryContainer, "player story");
    const int day = DayNumber();
    // A player's story file is outside input: a day beyond the scripts or the story ends here cleanly.
    if (!story || !_dayContainers || day < 0 || static_cast<std::size_t>(day) >= _dayContainers->size() ||
        static_cast<std::size_t>(day) >= story->Days.size()) {
        Log::Error("_dayNumber.Value {} is greater then _dayContainers.Length {}", day,
                   _dayContainers ? _dayContainers->size() : 0);
        return false;
    }
    _curDayContainer = &(*_dayContainers)[static_cast<std::size_t>(day)];
    _curDayContainer->List.clear();
    for (const PersonSaveData& person : story->Days[static_cast<std::size_t>(day)].Persons)
        _curDayContainer->List.push_back(LoadEntrantYS(person));
    std::vector<DocumentType> papers;
    for (const DaySaveData& d : story->Days) papers.push_back(d.Rules.RequiredDocuments.Documents);
    if (RequiredDocumentsInDay* required = _requiredDocuments.Get())
        required->LoadYSRequiredDocuments(papers);
    Countries::LoadYSData(story->Advanced.Countries);
    if (PassportTemplateObjList* passports = _passportTemplateObjList.Get())
        passports->LoadYSData(story->Advanced.Countries);
    IYSRegulationsLoader* loader = _ySRegulationsLoader.Get();
    if (!loader) loader = FindFirstObjectByType<IYSRegulationsLoader>();
    _regulationSystemAtThisDay.Reset(
        loader ? loader->Load(story->Days[static_cast<std::size_t>(day)].Rules.AuthorizedEntrants) : nullptr);
    _curDayContainer->_hasTerroristAttack = false;
    _curDayContainer->EricComesInFinal = false;
    _curDayContainer->WorkingTimeType = WorkingTimeType::Clock;
    _entrantCanEnterConditionList.clear();
    DaysActivation = _functionalitiesDayNumberActivations_Casual;
    return true;
}

void MyGameManager::StoryDataStep() {
    if (PassportTemplateObjList* passports = _passportTemplateObjList.Get())
        passports->LoadMainStoryData(_mainStoryName);
    _regulationSystemAtThisDay = _curDayContainer->DailyRegulationSystem;
    _hasTodayCountriesDuty = _curDayContainer->HasTodayCountriesDuty;
    _todayCountriesDuty = _curDayContainer->TodayCountriesDuty;
}

void MyGameManager::DrawWantedLooks() {
    _wantedEntrantList.clear();
    if (_isTestingYourStory || DayNumber() < ValueOf(DaysActivation.DayNumberWantedActivated, 1000)) return;
    const int groups = static_cast<int>(_appearanceGroupIdList.size());
    std::vector<int> picked;
    for (int i = 0; i < 3; ++i) {
        // Groups 0 and 1 are never wanted; three distinct groups need at least five. With fewer (a content
        // error) the wanted looks come from the groups there are, one each.
        std::vector<int> free;
        for (int g = 2; g < groups; ++g)
            if (std::find(picked.begin(), picked.end(), g) == picked.end() &&
                !_appearanceGroupIdList[static_cast<std::size_t>(g)].empty())
                free.push_back(g);
        if (free.empty()) {
            Log::Error("Only {} wanted looks could be drawn: the look groups are too few", i);
            return;
        }
        int g = Random::Range(2, groups);
        while (std::find(free.begin(), free.end(), g) == free.end()) g = Random::Range(2, groups);
        picked.push_back(g);
        auto& pool = _appearanceGroupIdList[static_cast<std::size_t>(g)];
        const int e = Random::Range(0, static_cast<int>(pool.size()));
        const int look = pool[static_cast<std::size_t>(e)];
        pool.erase(pool.begin() + e);
        _wantedEntrantList.push_back({g, look});
    }
}

// ---- Calling entrants ----

void MyGameManager::ResetPassportVerification() {
    if (::vk::PassportVerificationData* data = _passportVerificationData.Get())
        data->VerificationType = PassportVerificationType::None;
}

EntrantDataInDay MyGameManager::CreateRandomEntrantDataInDay(bool isActiveInTest,
                                                             bool canBeNewspaperTalkingPerson) {
    EntrantDataInDay row;
    bool newspaperPerson = false;
    if (canBeNewspaperTalkingPerson && _curDayContainer) {
        const float r = Random::Range(0.0f, 1.0f);
        const auto& list = _curDayContainer->NewspaperTalkingList;
        if (r <= 0.65f && _currentnewspaperTalkingEntrantIdx < static_cast<int>(list.size())) {
            const EntrantDataInDay& person =
                list[static_cast<std::size_t>(_currentnewspaperTalkingEntrantIdx)];
            row.EntrantTemplate = person.EntrantTemplate;
            row.EntrantCreator = person.EntrantCreator;
            row.DocumentGenerator = person.DocumentGenerator;
            row.IsNewspaperTalkingPerson = true;
            ++_currentnewspaperTalkingEntrantIdx;
            newspaperPerson = true;
        }
    }
    if (!newspaperPerson) {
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

EntrantDataInDay MyGameManager::LoadEntrantYS(const PersonSaveData& person) {
    EntrantDataInDay row;
    row.CanBeNewspaperTalkingPerson = true;
    row.IsActiveInTest = true;
    row.IsRandomPerson = person.IsRandomPerson;
    if (person.IsRandomPerson) {
        row = CreateRandomEntrantDataInDay(true, false);
        row.IsRandomPerson = true;
        if (!person.HasDoc) row.DocumentGenerator.Reset();
        return row;
    }
    const std::size_t i = static_cast<std::size_t>(_customEntrantYSIdx);
    if (i < _entrantInfoListYS.size()) row.EntrantCreator = _entrantInfoListYS[i];
    if (i < _docsGeneratorListYS.size()) row.DocumentGenerator = _docsGeneratorListYS[i];
    if (i >= _entrantInfoListYS.size())
        Log::Error("The player story has more persons than the booth has creators for ({})",
                   _entrantInfoListYS.size());
    if (EntrantCreator* creator = row.EntrantCreator.Get()) {
        if (person.EntrantInfo)
            creator->LoadDataYS(*person.EntrantInfo);
        else if (_resetRandomEntrantInfo)
            creator->ResetToRandomData(*_resetRandomEntrantInfo);
    }
    if (!person.HasDoc) row.DocumentGenerator.Reset();
    ++_customEntrantYSIdx;
    return row;
}

int MyGameManager::TestRowsLimit() const {
    return 50;
}

void MyGameManager::CallNextEntrant(bool isAuto) {
    // Each pass skips one row that may not come today; the bound keeps a script of such rows from spinning.
    for (int pass = 0; pass < 200; ++pass) {
        Log::Info("CallNextEntrant");
        if (CurrentEntrantAtOffice) {
            if (isAuto && !IsTestMode())
                ReportCritical(fmt::format("CurEntrantAtOfficeException, day: {}, currentEntrantIdx: {}",
                                           DayNumber() + 1, _currentEntrantIdx));
            return;
        }
        if (!_curDayContainer || _dayEnded) return;  // no day set up, or it has ended: nobody comes
        if (_mainStoryName == MainStoryName::Ristova && DayNumber() == 28 && !_isCasualMode &&
            !_isTestingYourStory && _currentEntrantIdx == 1) {
            if (!WarStarted)
                if (IOutsideLocationController* outside = IOutsideLocationController::Find())
                    outside->StartWar();
            WarStarted = true;
            return;
        }
        ResetPassportVerification();
        auto& rows = _curDayContainer->List;
        const bool inRange =
            _currentEntrantIdx >= 0 && static_cast<std::size_t>(_currentEntrantIdx) < rows.size();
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
        const DayEndStatus status = CheckGameFinished();
        ProcessGameByDayEndStatus(status, 0);
        isAuto = false;
        if (!StillGoing(status)) return;
    }
    Log::Error("CallNextEntrant found no entrant who may come in 200 rows");
}

bool MyGameManager::BuildEntrant() {
    try {
        InitializeEntrant();
        BaseEntrantController* controller = CurrentController();
        const bool withDoc = controller && controller->IsEntrantWithDocument();
        if (withDoc) {
            InitializeDocuments();
            InitializeDailyRegulation();
            InitializeDiscrepancyDetectors();
            InitializeSystems();
        }
        InitEntrantTemplateNameForUI(withDoc);
        SetEvaluatedEntrantCount(_evaluatedEntrantCount + 1);
    } catch (const std::exception& e) {
        ReportCritical(fmt::format("The entrant could not be set up: {}", e.what()));
        DestroyCurrentEntrant();
        return false;
    }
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
    if (!IOutsideLocationController::Find() && CurrentEntrantAtOffice) OnEntrantEntering();
}

void MyGameManager::InitializeEntrant() {
    const EntrantDataInDay row = _curDayContainer->List.at(static_cast<std::size_t>(_currentEntrantIdx));
    const int day = DayNumber();
    if (!_isTestingYourStory && !_isCasualMode) {
        HasFingerprintSystem = day >= ValueOf(DaysActivation.DayNumberFingerprintActivated, 1000);
        HasXraySystem = day >= ValueOf(DaysActivation.DayNumberXraySystemActivated, 1000);
        HasXraySystemForChip = ValueOf(DaysActivation.DayNumberXRaySystemForChipActivated, 1000) <= day &&
                               day <= ValueOf(DaysActivation.DayNumberXRaySystemForChipDeactivated, -1);
    }
    EntrantCreator* creator = row.EntrantCreator.Get();
    if (!creator) throw std::runtime_error("the day's row has no entrant creator");
    const auto& required = TodaysRequiredDocuments();
    const DateContainer* originAsset = _originDate.Get();
    const Date origin = originAsset ? originAsset->Date() : _currentDate;
    if (WantedEntrantCanExist() && Random::Range(0.0f, 1.0f) < 0.2f) {
        const AppearanceInfo look = _wantedEntrantList.back();
        _curEntrantData = creator->CreateWantedEntrant(look, required, origin, _currentDate);
        _wantedEntrantList.pop_back();
    } else {
        _curEntrantData = creator->CreateEntrant(_appearanceGroupIdList, required, HasFingerprintSystem,
                                                 HasXraySystem, day, origin, _currentDate);
    }
    Prefab* entrantTemplate = row.EntrantTemplate.Get();
    if (_isTestingYourStory && !row.IsRandomPerson)
        entrantTemplate =
            row.DocumentGenerator ? _entrantTemplateForExtraPerson.Get() : _entrantWithoutDocTemplate.Get();
    if (!entrantTemplate) throw std::runtime_error("the day's row has no entrant template");
    GameObject* entrantObj = entrantTemplate->Instantiate(_entrantSpawnPoint.Get());
    if (!entrantObj) throw std::runtime_error("the entrant template could not be built");
    _currentEntrantObj.Reset(entrantObj);
    CurrentEntrantAtOffice = true;
    if (_isTestingYourStory && !row.IsRandomPerson) {
        _conversationsYSIdx = 0;
        const RunningMode mode = RunningMode::Current();
        const StorySaveData* story = mode.PlayerStory.get();
        if (IConversationController* talk = ConversationsOf(entrantObj); talk && story) {
            const auto& persons = story->Days.at(static_cast<std::size_t>(day)).Persons;
            if (static_cast<std::size_t>(_currentEntrantIdx) < persons.size()) {
                // His conversations as typed in the story editor, line by line.
                std::vector<PlayerStoryConversation> conversations;
                for (const ConversationSaveData& c :
                     persons[static_cast<std::size_t>(_currentEntrantIdx)].Conversations) {
                    PlayerStoryConversation conversation;
                    conversation.ConversationType = c.ConversationType;
                    for (const MessageSaveData& m : c.Messages)
                        conversation.Messages.push_back({m.Text, m.Owner == BubbleTextOwner::Entrant});
                    conversations.push_back(std::move(conversation));
                }
                talk->LoadDataYS(&conversations, _conversationsYS, _conversationsYSIdx);
            }
        }
    }
    Log::Info("The entrant comes from {}", _curEntrantData->CountryName);
    BaseEntrantController* controller = CurrentController();
    if (!controller) throw std::runtime_error("the entrant template has no entrant controller");
    ISideViewController* side = _sideViewController.Get();
    if (!side) side = FindFirstObjectByType<ISideViewController>();
    controller->Initialize(_curEntrantData, _entrantEnteredGameEvent.Get(), _entrantExitedGameEvent.Get(),
                           side);
    InitializeEntrantAppearance();
}

void MyGameManager::InitializeEntrantAppearance() {
    const std::shared_ptr<Entrant> entrant = _curEntrantData;
    Prefab* look = nullptr;
    const auto groupLook = [&]() -> Prefab* {
        const ObjectGroupList* groups = _appearanceGroupTemplates.Get();
        const auto g = static_cast<std::size_t>(entrant->AppearanceGroup);
        if (!groups || g >= groups->Groups.size()) return nullptr;
        const auto& list = groups->Groups[g].List;
        const auto i = static_cast<std::size_t>(entrant->AppearanceId);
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
    if (HeightCalculator* heights = _heightCalculator.Get())
        _targetTopHeadPosY = heights->Calculate(static_cast<float>(entrant->Height));
    if (auto* appearance = _currentEntrantObj->GetComponentInChildren<AppearanceEntrant>()) {
        appearance->Initialize(entrant, _mainStoryName, look, _targetTopHeadPosY,
                               entrant->HasCustomApearance && _isTestingYourStory, entrant->YSFaceInfo);
        appearance->SetAppearanceColorAlpha(0);
    }
}

void MyGameManager::InitializeDocuments() {
    const EntrantDataInDay& row = _curDayContainer->List.at(static_cast<std::size_t>(_currentEntrantIdx));
    DocumentGenerator* generator = row.DocumentGenerator.Get();
    std::vector<std::unique_ptr<Document>> papers;
    if (generator) {
        LookTemplateGroups looks;
        if (const ObjectGroupList* groups = _appearanceGroupTemplates.Get())
            for (const ObjectList& group : groups->Groups)
                looks.CountPerGroup.push_back(static_cast<int>(group.List.size()));
        papers = generator->GenerateDocuments(*_curEntrantData, _currentDate, looks,
                                              TodaysRequiredDocuments(), _curEntrantData->YSFaceInfo);
        if (IFingerprintSystem* fingerprints = Fingerprints()) fingerprints->SetAliasName(generator->_alias);
    }
    InitializeEntrantVerification(_curEntrantData, std::move(papers));
}

void MyGameManager::InitializeEntrantVerification(const std::shared_ptr<Entrant>& entrant,
                                                  std::vector<std::unique_ptr<Document>> papers) {
    BaseEntrantController* controller = CurrentController();
    auto* check = controller ? controller->FindInteraction<EntrantVerificationInteraction>() : nullptr;
    if (!check) return;
    IFingerprintSystem* fingerprints =
        _fingerprintSystem ? _fingerprintSystem.Get() : IFingerprintSystem::Find();
    ArrestSystem* arrest = _arrestSystem ? _arrestSystem.Get() : ArrestSystem::GetInstance();
    IDiscrepancyDeclarationActivator* menu =
        _discrepancyMenu ? _discrepancyMenu.Get() : IDiscrepancyDeclarationActivator::Find();
    ICommandCenter* command = _commandCenter ? _commandCenter.Get() : ICommandCenter::Find();
    check->Initialize(_passportVerificationData.Get(), fingerprints, arrest, entrant,
                      entrant->DiscrepancyType, entrant->TrivialDiscrepancyTypes, menu, command,
                      _mainStoryName, _hasTodayCountriesDuty, _todayCountriesDuty.Get());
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

void MyGameManager::InitializeDiscrepancyDetectors() {
    for (IDiscrepancyDetector* detector : IDiscrepancyDetector::FindAll())
        detector->Initialize(_curEntrantData, _discrepancyButtonSound.Get());
}

IFingerprintSystem* MyGameManager::Fingerprints() const {
    return _fingerprintSystem ? _fingerprintSystem.Get() : IFingerprintSystem::Find();
}

IPassportModifierSystem* MyGameManager::PassportModifier() const {
    return _passportModifierSystem ? _passportModifierSystem.Get() : IPassportModifierSystem::Find();
}

bool MyGameManager::IsPassportModifierDay() const {
    const int day = DayNumber();
    return ValueOf(DaysActivation.DayNumberPassportModifierSystemActivated, 1000) <= day &&
           day < ValueOf(DaysActivation.DayNumberPassportModifierSystemDeactivated, -1);
}

void MyGameManager::InitializeSystems() {
    const Entrant& e = *_curEntrantData;
    if (IFingerprintSystem* fingerprints = Fingerprints())
        fingerprints->Initialize(e.TrivialDiscrepancyTypes, Rules());
    // Both scanners forget the last entrant here and stay unarmed until his papers are on the desk.
    if (IXRaySystem* body = IXRaySystem::Find())
        body->Initialize(e.TrivialDiscrepancyTypes, e.CaringCustomThing, e.CustumThing, e.DiscrepancyType,
                         static_cast<int>(e.AppearanceGroup), Rules());
    if (IXRaySystemForChip* chip = IXRaySystemForChip::Find())
        chip->Initialize(e.EquippedByChip, static_cast<int>(e.AppearanceGroup));
    IPassportModifierSystem* modifier = PassportModifier();
    if (!modifier) return;
    if (_isTestingYourStory) {
        modifier->Deactivate();
    } else if (!modifier->IsTestMode() && IsPassportModifierDay()) {
        modifier->Initialize(_curEntrantData, CurrentController(), _currentDate);
        modifier->Activate();
    }
}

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
    std::string next = "Random";
    const auto nextIdx = static_cast<std::size_t>(_currentEntrantIdx) + 1;
    if (nextIdx < _curDayContainer->List.size() && !_curDayContainer->List[nextIdx].IsRandomPerson)
        if (const Prefab* t = _curDayContainer->List[nextIdx].EntrantTemplate.Get()) next = t->path();
    label->SetLabelText(current + "\n" + hint + "\n\nNextPerson: " + next);
}

// ---- The visit's channels ----

void MyGameManager::OnEntrantEntering() {
    ISideViewController* side = _sideViewController.Get();
    if (!side) side = FindFirstObjectByType<ISideViewController>();
    if (side) {
        side->Initialize(_targetTopHeadPosY, _currentEntrantObj.Get());
        side->OnEntrantEntering();
    } else if (BaseEntrantController* controller = CurrentController()) {
        controller->OnEntrantEntering();  // no side window: he steps up at once
    }
}

void MyGameManager::OnEntrantEntered() {
    if (_isCasualMode) Time::SetTimeScale(1);
    if (IConversationSystem* conversations = IConversationSystem::Find()) conversations->ClearTranscript();
    if (TextLabel* transcript = _transcriptText.Get()) transcript->SetLabelText("");
    BaseEntrantController* controller = CurrentController();
    auto* check = controller ? controller->FindInteraction<EntrantVerificationInteraction>() : nullptr;
    GameEvent* requested = _paperRequestedEvent.Get();
    IConversationController* talk = ConversationsOf(_currentEntrantObj.Get());
    if (check && check->HasRequestDocsConversation() && talk) {
        Ref<GameEvent> event(requested);
        talk->StartConversation(
            _mainStoryName == MainStoryName::StraitofKelvora ? ConversationType::KelvoraRequestDocuments
                                                             : ConversationType::RequestDocuments,
            [event](bool) {
                if (GameEvent* e = event.Get()) e->Raise();
            },
            {}, {}, /*canInterrupt=*/false);
    } else if (requested) {
        requested->Raise();
    }
    if (_curEntrantData) SetWeightLabels(std::to_string(_curEntrantData->Weight));
    if ((controller && controller->CommingWithCar) ||
        (_curEntrantData && _curEntrantData->CustomEntrantType == CustomApearnceType::Soldier))
        if (IOutsideLocationWindow* window = IOutsideLocationWindow::Find()) window->HideOutsideLocation();
}

void MyGameManager::OnPapersPut() {
    PapersPuted = true;
    for (IDiscrepancyDetector* detector : IDiscrepancyDetector::FindAll()) detector->ActivateDetector();
    IFingerprintSystem* fingerprints = Fingerprints();
    if (fingerprints && _curEntrantData) {
        fingerprints->Activate();
        fingerprints->SetCurEntrantName(_curEntrantData->Name);
        fingerprints->SetThumbDiscrepancy(_curEntrantData->DiscrepancyType ==
                                          DiscrepancyType::NameAndFingerprint);
    }
    IXRaySystem* body = IXRaySystem::Find();
    if (body) body->Activate();
    if (IXRaySystemForChip* chip = IXRaySystemForChip::Find()) chip->Activate();
    // The first days of the base story bring a tool's button by itself to the entrants it is meant for.
    if (_curEntrantData && _mainStoryName == MainStoryName::Ristova && !_isCasualMode &&
        !_isTestingYourStory) {
        using Foreign = Countries::ForeignCountriesName;
        const std::string& country = _curEntrantData->CountryName;
        const CountryInfo* home = Countries::GetMainCountry();
        const int day = DayNumber();
        if (fingerprints && day == 5 && country == EnumName(Foreign::Bost))
            fingerprints->ShowFingerPrintBtn();
        if (body && ((day == 7 && home && country != home->CountryName) ||
                     ((day == 10 || day == 11) && country == EnumName(Foreign::Denber))))
            body->ShowXRayBtn();
    }
    if (IsTestMode()) {
        IBot* bot = IBot::Find();
        if (bot && IsBot())
            bot->CheckPressStampGiveBacDocs(_currentEntrantObj.Get(), _passportVerificationData.Get());
        if (bot && bot->OnlyNextPersonCalledWithBot()) {
            Log::Info("OnPapersPut CheckAndFinishPersonInteractions");
            CheckAndFinishPersonInteractions();
        }
    }
}

void MyGameManager::OnPassportPutAgain() {
    Log::Info("OnPassportPutAgain");
    if (IBot* bot = IBot::Find(); bot && IsBot())
        bot->CheckPressStampGiveBacDocs(_currentEntrantObj.Get(), _passportVerificationData.Get());
}

void MyGameManager::CheckAndFinishPersonInteractions() {
    Log::Info("CheckAndFinishPersonInteractions");
    GameObject* entrant = _currentEntrantObj.Get();
    if (!entrant) return;
    BaseEntrantController* controller = CurrentController();
    if (controller && controller->FindInteraction<EntrantVerificationInteraction>())
        if (::vk::PassportVerificationData* data = _passportVerificationData.Get()) {
            const IBot* bot = IBot::Find();
            data->VerificationType = bot && bot->ApproveNextPerson() ? PassportVerificationType::Approved
                                                                     : PassportVerificationType::Rejected;
        }
    for (EntrantInteraction* interaction : entrant->GetComponentsInChildren<EntrantInteraction>())
        interaction->FinishInteraction();
}

void MyGameManager::SetWeightLabels(const std::string& text) {
    for (const Ref<WorldTextRenderer>* label :
         {&_currentWeightTextMesh, &_currentWeightTextMeshLux, &_currentWeightTextMeshJap})
        if (WorldTextRenderer* l = label->Get()) l->SetText(text);
}

// ---- Verdicts and day end ----

void MyGameManager::AskForReviewEarlyOnTheFirstDay() const {
    if (DayNumber() != 0) return;
    const RunningMode mode = RunningMode::Current();
    const bool reached =
        (mode.IsMainStories() && !mode.IsPlayerStoryUnderTest() && _currentEntrantIdx >= 5) ||
        (mode.IsCasual && _currentEntrantIdx >= 3);
    if (!reached) return;
    if (IReviewManager* review = IReviewManager::Find()) review->LaunchReviewPopup();
}

void MyGameManager::OnEntrantExited(GameObject* /*sender*/, const EntrantExitedEventData& data) {
    Log::Info("MyGameManager OnEntrantExited");
    if (IDiscrepancyDeclarationActivator* menu =
            _discrepancyMenu ? _discrepancyMenu.Get() : IDiscrepancyDeclarationActivator::Find())
        menu->SetCanShow(true);
    PapersPuted = false;
    for (IDiscrepancyDetector* detector : IDiscrepancyDetector::FindAll()) detector->DeactivateDetector();
    if (IFingerprintSystem* fingerprints = Fingerprints()) fingerprints->Deactivate();
    if (IXRaySystem* body = IXRaySystem::Find()) body->Deactivate();
    if (IXRaySystemForChip* chip = IXRaySystemForChip::Find()) chip->Deactivate();
    if (ArrestSystem* arrest = _arrestSystem ? _arrestSystem.Get() : ArrestSystem::GetInstance())
        arrest->DeactiveArrestBtn();
    SetWeightLabels("");
    const GameObject* exitedObj = data.EntrantObj.Get();
    const BaseEntrantController* controller =
        exitedObj ? exitedObj->GetComponentInChildren<BaseEntrantController>() : nullptr;
    const std::string mistake = HandleWarningSystem(controller);
    AskForReviewEarlyOnTheFirstDay();
    if (_isEndlessMode) {
        CheckGameFinishedAtEndlessMode(mistake);
        return;
    }
    DayEndStatus status = DayEndStatus::NotFinished;
    for (int pass = 0; pass < 200; ++pass) {
        status = CheckGameFinished();
        ProcessGameByDayEndStatus(status, 0);
        if (status == DayEndStatus::FinishedWithEric || status == DayEndStatus::FinishedWithEricAndTerrorist)
            break;
        if (status == DayEndStatus::FinishedWithTerrorist || status == DayEndStatus::FinishedNormally) {
            if (AllEntrantFinishedGameEvent* finished = _allEntrantFinishedGameEvent.Get())
                finished->Raise(&gameObject(), DayNumber());
            break;
        }
        const bool activeInTest =
            _curDayContainer &&
            static_cast<std::size_t>(_currentEntrantIdx) < _curDayContainer->List.size() &&
            _curDayContainer->List[static_cast<std::size_t>(_currentEntrantIdx)].IsActiveInTest;
        if (EntrantCanEnter() && (!IsTestMode() || activeInTest)) break;
        if (_currentEntrantIdx > TestRowsLimit()) {
            Log::Info(
                "is test mode and IsActiveInTest is false for new Random Entrant created so break loop "
                "manauly");
            break;
        }
    }
    if (IsTestMode()) {
        IBot* bot = IBot::Find();
        if (bot && StillGoing(status) && IsBot()) bot->CallAllPersonsWithBot();
        if (bot && bot->OnlyNextPersonCalledWithBot()) {
            Time::SetTimeScale(1);
            bot->SetOnlyNextPersonCalledWithBot(false);
        }
    }
    StartRoutine(IEDestroyEntrantAndCallNextPersonAutomatically(status));
}

std::string MyGameManager::HandleWarningSystem(const BaseEntrantController* controller) {
    if (!controller || !controller->IsEntrantWithDocument() || controller->VerificationType == -1) return {};
    return TryDisplayWarning(controller->VerificationType);
}

std::string MyGameManager::TryDisplayWarning(int verdict) {
    IDailyRegulationSystem* rules = Rules();
    _mistakeMessages = rules ? rules->Check(verdict == static_cast<int>(PassportVerificationType::Approved))
                             : std::vector<std::string>{};
    const bool correct = _mistakeMessages.empty();
    int remaining = 0;
    if (IPlayerAssetManager* assets = IPlayerAssetManager::Find()) {
        assets->IncreaseVerificationCount(DayNumber(), correct);
        remaining = assets->GetRemainingValidWrongVerification(DayNumber());
    }
    if (!correct) {
        IWarningMessageController* letter = _warningMessageController
                                                ? _warningMessageController.Get()
                                                : FindFirstObjectByType<IWarningMessageController>();
        if (letter) letter->DisplayWarning(_mistakeMessages, remaining, _mainStoryName);
    }
    return correct ? std::string() : _mistakeMessages.front();
}

DayEndStatus MyGameManager::UpdateEndStatus() const {
    if (!_curDayContainer) return DayEndStatus::FinishedNormally;
    if (_curDayContainer->_hasTerroristAttack)
        return _curDayContainer->EricComesInFinal ? DayEndStatus::FinishedWithEricAndTerrorist
                                                  : DayEndStatus::FinishedWithTerrorist;
    return _curDayContainer->EricComesInFinal ? DayEndStatus::FinishedWithEric
                                              : DayEndStatus::FinishedNormally;
}

DayEndStatus MyGameManager::CheckGameFinished() const {
    if (!_curDayContainer) return DayEndStatus::FinishedNormally;
    const IClock* clock = FindClock();
    const bool timeFinished = clock && clock->IsTimeFinished();
    Log::Info("CheckGameFinished: rule {}, entrant {}, minimum {}, time {}, finished {}",
              static_cast<int>(_curDayContainer->WorkingTimeType), _currentEntrantIdx,
              _curDayContainer->_indexStartFrom0, clock ? clock->CurTime() : 0.0f, timeFinished);
    switch (_curDayContainer->WorkingTimeType) {
        case WorkingTimeType::Clock:
            if (timeFinished) return UpdateEndStatus();
            break;
        case WorkingTimeType::AllEntrantsUpToPerson:
            if (_currentEntrantIdx >= _curDayContainer->_indexStartFrom0 && timeFinished)
                return UpdateEndStatus();
            break;
        case WorkingTimeType::EntrantCount:
            // Reached or passed: after a final visitor the index stands past the quota.
            if (_currentEntrantIdx + 1 >= _curDayContainer->EntrantCountShouldBeEntering)
                return UpdateEndStatus();
            break;
        default:
            break;
    }
    if (_currentEntrantIdx < static_cast<int>(_curDayContainer->List.size()) - 1)
        return DayEndStatus::NotFinished;
    if (IsTestMode() && !ExtraPeopleActiveInTest()) return UpdateEndStatus();
    return DayEndStatus::NotFinishedButAllEntrantsEntered;
}

void MyGameManager::ProcessGameByDayEndStatus(DayEndStatus status, float finishNormallyDelay) {
    IOutsideLocationController* outside = IOutsideLocationController::Find();
    IOutsideLocationWindow* window = IOutsideLocationWindow::Find();
    switch (status) {
        case DayEndStatus::FinishedNormally: {
            Time::SetTimeScale(1);
            float delay = finishNormallyDelay;
            if (_curDayContainer && _curDayContainer->WorkingTimeType == WorkingTimeType::EntrantCount) {
                delay = static_cast<float>(_curDayContainer->EntrantCountWaitingTimeAtFinal);
                if (window) window->ShowOutsideLocation();
                if (IClock* clock = FindClock()) clock->PlayFinishSound();
                if (outside && !outside->EntrantsReturning()) outside->ReturnEntrant();
            }
            _dayEnded = true;
            StartRoutine(ChangeSectionRoutine(delay));
            break;
        }
        case DayEndStatus::NotFinished:
            ++_currentEntrantIdx;
            break;
        case DayEndStatus::NotFinishedButAllEntrantsEntered:
            ++_currentEntrantIdx;
            AddNewEntrant(IsTestMode() && ExtraPeopleActiveInTest(), true);
            break;
        case DayEndStatus::FinishedWithEric:
        case DayEndStatus::FinishedWithEricAndTerrorist:
            Log::Info("FinishedWithEricAndTerrorist, _ericCamesAtFinal: {}", _ericCamesAtFinal);
            if (_ericCamesAtFinal) {
                if (status == DayEndStatus::FinishedWithEricAndTerrorist) {
                    ProcessGameByDayEndStatus(DayEndStatus::FinishedWithTerrorist, 0);
                } else {
                    Time::SetTimeScale(1);
                    _dayEnded = true;
                    if (ISectionManager* sections = ISectionManager::Find())
                        sections->ChangeSection(SectionType::ResultSection);
                }
            } else {
                ++_currentEntrantIdx;
                ComeEricToOffice();
            }
            break;
        case DayEndStatus::FinishedWithTerrorist:
            Time::SetTimeScale(1);
            _dayEnded = true;
            // The attack shakes the booth: its lamps flicker until the day is over.
            if (ILightingSystem* lights = FindSceneService<ILightingSystem>()) lights->Blink();
            if (outside)
                outside->StartTerroristAttack();
            else
                StartRoutine(ChangeSectionRoutine(0));  // no outside view to play the attack: the day ends
            break;
    }
}

Routine MyGameManager::ChangeSectionRoutine(float delay) {
    co_await WaitSeconds(delay);
    if (ISectionManager* sections = ISectionManager::Find())
        sections->ChangeSection(SectionType::ResultSection);
}

Routine MyGameManager::IEDestroyEntrantAndCallNextPersonAutomatically(DayEndStatus endStatus) {
    co_await WaitFor::Frames(2);
    DestroyCurrentEntrant();
    co_await WaitFor::Frames(2);
    if (_ericCamesAtFinal && !_ericCameToOffice) {
        InitEricAsNextEntrantAndCallHim();
        co_return;
    }
    const IDiscrepancyDeclarationActivator* menu =
        _discrepancyMenu ? _discrepancyMenu.Get() : IDiscrepancyDeclarationActivator::Find();
    const bool automatic = !menu || menu->IsNextPersonAutomatically();
    if (automatic && StillGoing(endStatus)) CallNextEntrant(true);
}

void MyGameManager::OnTimeFinished() {
    if (ShouldEntrantReturnAfterFinishingTime() && !CurrentEntrantAtOffice) {
        // Endless timed run with nobody at the booth: the run's result, as an exit after the time shows it.
        if (_isEndlessMode && _endlessType == EndlessType::LimitedTime) {
            CheckGameFinishedAtEndlessMode("");
            return;
        }
        const DayEndStatus status = CheckGameFinished();
        if (status == DayEndStatus::FinishedNormally) {
            if (IOutsideLocationWindow* window = IOutsideLocationWindow::Find())
                window->ShowOutsideLocation();
            ProcessGameByDayEndStatus(DayEndStatus::FinishedNormally, 6.5f);
        } else {
            ProcessGameByDayEndStatus(status, 0);
            if (status == DayEndStatus::FinishedWithEric ||
                status == DayEndStatus::FinishedWithEricAndTerrorist)
                InitEricAsNextEntrantAndCallHim();
        }
    }
    if (_curDayContainer && _curDayContainer->WorkingTimeType == WorkingTimeType::AllEntrantsUpToPerson &&
        _currentEntrantIdx < _curDayContainer->_indexStartFrom0) {
        const std::string minimum = std::to_string(_curDayContainer->_indexStartFrom0);
        if (GameObject* notice = _minPresonObj.Get()) notice->SetActive(true);
        if (TextLabel* text = _minPresonText.Get()) {
            LocalizationSystem* texts = LocalizationSystem::GetInstance();
            const std::string label = texts ? texts->GetTextByKey("UI/min") : "min";
            text->SetLabelText(StringNumberConvertor::ConvertToNativeLanguage(label + ": " + minimum));
        }
        if (IDialogueBox* box = IDialogueBox::Find())
            box->ShowAlert("UI/ALERT", "UI/dialogue_box/min_person");
    }
}

void MyGameManager::ComeEricToOffice() {
    Log::Info("ComeEricToOffice");
    if (IOutsideLocationWindow* window = IOutsideLocationWindow::Find()) window->ShowOutsideLocation();
    _ericCamesAtFinal = true;
    if (IOutsideLocationController* outside = IOutsideLocationController::Find();
        outside && !outside->EntrantsReturning())
        outside->ReturnEntrant();
}

void MyGameManager::InitEricAsNextEntrantAndCallHim() {
    Log::Info("InitEricAsNextEntrant And CallHim");
    if (!_curDayContainer) return;
    if (IOutsideLocationController* outside = IOutsideLocationController::Find()) {
        outside->StopWalkingEric();
        outside->EricWalkToOffice();
    }
    ResetPassportVerification();
    _ericCameToOffice = true;
    _curDayContainer->List.push_back(_curDayContainer->Eric);
    // The visitor is the row just appended, whatever row the day had reached.
    _currentEntrantIdx = static_cast<int>(_curDayContainer->List.size()) - 1;
    if ((IsTestMode() && !_curDayContainer->Eric.IsActiveInTest) || !EntrantCanEnter()) {
        DayEndStatus status = CheckGameFinished();
        if (status == DayEndStatus::FinishedWithEric) status = DayEndStatus::FinishedNormally;
        if (status == DayEndStatus::FinishedWithEricAndTerrorist)
            status = DayEndStatus::FinishedWithTerrorist;
        ProcessGameByDayEndStatus(status, 0);
        return;
    }
    if (!BuildEntrant()) {
        // He could not be set up: the day ends as it would after his visit.
        ProcessGameByDayEndStatus(UpdateEndStatus() == DayEndStatus::FinishedWithEricAndTerrorist
                                      ? DayEndStatus::FinishedWithTerrorist
                                      : DayEndStatus::FinishedNormally,
                                  0);
    }
}

void MyGameManager::CheckGameFinishedAtEndlessMode(const std::string& mistakeStr) {
    IEndlessResultPopup* popup = IEndlessResultPopup::Find();
    if (mistakeStr.empty() || _endlessType != EndlessType::FirstMistake) {
        const IClock* clock = FindClock();
        if (_endlessType == EndlessType::LimitedTime && clock && clock->IsTimeFinished()) {
            Log::Info("-------------------- endless: Time finished --------------------");
            int correct = 0, total = 0;
            if (const IPlayerAssetManager* assets = IPlayerAssetManager::Find()) {
                const auto day = static_cast<std::size_t>(std::max(0, DayNumber()));
                if (day < assets->CorrectVerificationCount().size())
                    correct = assets->CorrectVerificationCount()[day];
                if (day < assets->TotalVerificationCount().size())
                    total = assets->TotalVerificationCount()[day];
            }
            _dayEnded = true;
            if (popup) popup->ShowTimedResultPopup(correct, total - correct, _subEndlessType);
            return;
        }
        ++_currentEntrantIdx;
        if (_curDayContainer && _currentEntrantIdx >= static_cast<int>(_curDayContainer->List.size()))
            AddNewEntrant(true, false);
        if (IsTestMode()) {
            IBot* bot = IBot::Find();
            if (bot && IsBot()) bot->CallAllPersonsWithBot();
            if (bot && bot->OnlyNextPersonCalledWithBot()) {
                Time::SetTimeScale(1);
                bot->SetOnlyNextPersonCalledWithBot(false);
            }
        }
        StartRoutine(IEDestroyEntrantAndCallNextPersonAutomatically(DayEndStatus::NotFinished));
        return;
    }
    Log::Info("-------------------- endless: playerHasMistake --------------------");
    _dayEnded = true;
    if (popup) popup->ShowFirstMistakeResultPopup(_currentEntrantIdx, mistakeStr, _subEndlessType);
}

void MyGameManager::ForceFinishGameAtEndlessMode() {
    if (IClock* clock = FindClock()) clock->TimeFinished();
    CheckGameFinishedAtEndlessMode("force finish");
}

void MyGameManager::ShowBlood() {
    for (const Ref<GameObject>& blood : _bloodList)
        if (GameObject* go = blood.Get()) go->SetActive(true);
}

void MyGameManager::DestroyCurrentEntrant() {
    Log::Info("DestroyCurrentEntrant 1");
    if (GameObject* entrant = _currentEntrantObj.Get()) Object::DestroyImmediate(entrant);
    _currentEntrantObj.Reset();
    CurrentEntrantAtOffice = false;
    Log::Info("DestroyCurrentEntrant 2");
}

}  // namespace vk
