// The day manager's registration, state and queries. Its three roles have a file each:
// MyGameManagerDaySetup.cpp (setting up a day), MyGameManagerEntrants.cpp (calling and building entrants)
// and MyGameManagerDayEnd.cpp (verdicts and the day's end).

#include "booth/MyGameManager.h"
#include "booth/MyGameManagerHelpers.h"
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

// HasStoryDayScript and EntrantCanEnter cast a row's Day to int and compare it with the 0-based
// day index, so the integer values of these names matter as well as their spelling.
VK_ENUM(Days, Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8, Day9, Day10, Day11, Day12, Day13, Day14, Day15,
        Day16, Day17, Day18, Day19, Day20, Day21, Day22, Day23, Day24, Day25, Day26, Day27, Day28, Day29,
        Day30, Day31, Day32, Day33, Day34, Day35, Day36, Day37, Day38, Day39, Day40, Day41, Day42, Day43,
        Day44, Day45, Day46, Day47, Day48, Day49, Day50, Day51);
// The type steers two things here: SetEvaluatedEntrantCount shows a quota for EntrantCount, and
// ShouldEntrantReturnAfterFinishingTime keeps the entrant for Clock and, from a given row on, for
// AllEntrantsUpToPerson.
VK_ENUM(WorkingTimeType, None, Clock, AllEntrantsUpToPerson, EntrantCount);
VK_ENUM(DayEndStatus, FinishedWithTerrorist, FinishedNormally, NotFinished, NotFinishedButAllEntrantsEntered,
        FinishedWithEric, FinishedWithEricAndTerrorist);
// The entrant controller's VerificationType is compared as a plain int, so these values need a
// cast, as in IsEntrantInfoAgainstTheRules.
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
// Designer data, channels, booth parts and labels are registered here; the running day's state,
// such as _currentEntrantIdx, _curDayContainer and _wantedEntrantList, is left out. A new designer
// field has to be added to this list as well as to the header.
VK_TYPE(MyGameManager, Component, _storyContainers, _casualStoryContainer, _endlessStoryContainer,
        _yourStoryContainer, _storyFunctionalitiesDayNumberActivations,
        _functionalitiesDayNumberActivations_Casual, _functionalitiesDayNumberActivations_Endless,
        _storyEntrantCanEnterConditionDataList, _entrantCanEnterConditionList_Casual,
        _entrantCanEnterConditionList_Endless, _dayNumber, _storyLineIdx, _originDate,
        _passportVerificationData, _entrantTemplateForExtraPerson, _entrantCreatorForExtraPerson,
        _documentGeneratorForExtraPerson, _resetRandomEntrantInfo, _resetRandomDocumentGenerator,
        _entrantInfoListYS, _docsGeneratorListYS, _conversationsYS, _entrantWithoutDocTemplate,
        _entrantWithDocTemplate, _ySAppearanceTemplate, _ySRegulationsLoader, _appearanceGroupTemplates,
        _customEntrantsAppearanceList, _randomApearanceTemplate, _heightCalculator, _requiredDocuments,
        _passportTemplateObjList, _documentTemplates, _documentOnDeskPoint, _documentInCheckingPoint,
        _invisiblePoint, _entrantSpawnPoint, _documentGivenBackEvent, _itemsChangedGameEvent,
        _papersPutOnDeskEvent, _passportPutOnDeskAgainEvent, _paperRequestedEvent, _nextEntrantEvent,
        _entrantEnteredGameEvent, _entrantExitedGameEvent, RequestPopupBtnClickedGameEvent,
        _allEntrantFinishedGameEvent, _clock, _warningMessageController, _fingerprintSystem,
        _passportModifierSystem, _discrepancyMenu, _sideViewController, _arrestSystem, _commandCenter,
        _currentWeightTextMesh, _currentWeightTextMeshLux, _currentWeightTextMeshJap,
        _currentDateChangedEvent, _totalEntrantCountObjRT, _totalEntrantCountText, _minPresonObj,
        _minPresonText, _personTemplateNameText, _transcriptText, _bloodList, _discrepancyButtonSound,
        _whooshSound);
// These methods are registered by name, among them the responses wired in the scene, so renaming
// one also changes the name it is registered under.
VK_METHODS(MyGameManager, CallNextEntrant, ShowBlood, OnEntrantEntering, OnEntrantEntered, OnPapersPut,
           OnPassportPutAgain, OnEntrantExited, OnTimeFinished, CheckAndFinishPersonInteractions,
           ForceFinishGameAtEndlessMode, SupportIconClickedInsidePlayingGame);

using namespace daymanager;

// Awaits one NextFrame per count, so Frames(3) resumes its caller after three of them. Zero or a
// negative count skips the loop and finishes without waiting for a frame.
Routine MyGameManager::WaitFor::Frames(int frameCount) {
    for (int i = 0; i < frameCount; ++i) co_await NextFrame();
}

// ---- State ----

void MyGameManager::SetCurrentDate(::vk::Date date) {
    // The date is stored before the event goes out, so a listener that calls CurrentDate() already
    // reads the new one. There is no comparison with the old date: setting the same date again
    // raises the event again.
    _currentDate = date;
    _currentDateChangedEvent.Invoke(&gameObject(), date);
}

void MyGameManager::SetEvaluatedEntrantCount(int count) {
    // Stored before the label is looked up, so the count stays right in a booth that has no
    // counter label.
    _evaluatedEntrantCount = count;
    TextLabel* label = _totalEntrantCountText.Get();
    if (!label) return;
    // The quota form needs a day script, so the null test must come before WorkingTimeType is
    // read. With a quota of 10 and a count of 3 the label reads "3 / 10"; on a clock day, in the
    // endless mode or without a script it reads "3".
    const bool quota = !_isEndlessMode && _curDayContainer &&
                       _curDayContainer->WorkingTimeType == WorkingTimeType::EntrantCount;
    const std::string text =
        quota ? fmt::format("{} / {}", count, _curDayContainer->EntrantCountShouldBeEntering)
              : fmt::format("{}", count);
    // The conversion runs on the finished text, so the count and the quota both pass through it.
    label->SetLabelText(StringNumberConvertor::ConvertToNativeLanguage(text));
}

int MyGameManager::DayNumber() const {
    return ValueOf(_dayNumber);
}

// A wired clock wins over one found in the scene. The found clock is not kept in _clock, so a
// manager without a wired one searches again at every call.
IClock* MyGameManager::FindClock() const {
    if (IClock* clock = _clock.Get()) return clock;
    return FindSceneService<IClock>();
}

IClock* MyGameManager::Clock() const {
    return FindClock();
}

// EnsureCopied has to run before the address of DayContainers is handed out, or the caller could
// read the list before it is filled. The pointer leads into the casual StoryContainer and must not
// outlive it; null means that no container is wired, which differs from an empty list.
const std::vector<DayContainer>* MyGameManager::CasualDayContainers() const {
    StoryContainer* casual = _casualStoryContainer.Get();
    if (casual) casual->EnsureCopied();
    return casual ? &casual->DayContainers : nullptr;
}

// Gives 0 both for an unwired casual container and for one without days.
int MyGameManager::CasualDayContainersLength() const {
    const std::vector<::vk::DayContainer>* days = CasualDayContainers();
    return days ? static_cast<int>(days->size()) : 0;
}

// The first record of the running story decides: later records of the same story are not looked
// at, and a record without a container gives false.
bool MyGameManager::HasStoryDayScript(int day) const {
    for (const StoryContainerData& story : _storyContainers) {
        if (story.MainStoryName != _mainStoryName) continue;
        StoryContainer* scripts = story.StoryContainer.Get();
        if (!scripts) return false;
        scripts->EnsureCopied();
        // Days are matched by their Day value and not by their position, so gaps are allowed: with
        // Day values 0, 1 and 3 in the list, day 2 gives false and day 3 gives true.
        return std::any_of(scripts->DayContainers.begin(), scripts->DayContainers.end(),
                           [day](const ::vk::DayContainer& d) { return static_cast<int>(d.Day) == day; });
    }
    return false;
}

// Searches the entrant object's hierarchy at each call, so the result follows _currentEntrantObj.
// Callers must expect null, both with nobody at the booth and when the object carries no
// controller.
BaseEntrantController* MyGameManager::CurrentController() const {
    GameObject* entrant = _currentEntrantObj.Get();
    return entrant ? entrant->GetComponentInChildren<BaseEntrantController>() : nullptr;
}

IDailyRegulationSystem* MyGameManager::Rules() const {
    return _regulationSystemAtThisDay.Get();
}

// Returns a reference, so the early exit needs an object that outlives the call; the static empty
// list serves for that. A caller cannot tell a day without required papers from missing data.
const std::vector<RequiredDocumentsInDay::DocConstrain>& MyGameManager::TodaysRequiredDocuments() const {
    static const std::vector<RequiredDocumentsInDay::DocConstrain> none;
    const RequiredDocumentsInDay* required = _requiredDocuments.Get();
    const int day = DayNumber();
    // With 5 rows, day indices 0 to 4 find their list, while 5 and above or a negative index get
    // the empty one.
    if (!required || day < 0 || static_cast<std::size_t>(day) >= required->RequiredDocuments.size())
        return none;
    return required->RequiredDocuments[static_cast<std::size_t>(day)].Documents;
}

// ---- Queries ----

bool MyGameManager::ShouldEntrantReturnAfterFinishingTime() const {
    if (!_curDayContainer) return true;  // no script: the working hours decide alone, as on a clock day
    // The default branch covers EntrantCount and None, where the end of the working hours does not
    // hold the entrant back.
    switch (_curDayContainer->WorkingTimeType) {
        case WorkingTimeType::Clock:
            return true;
        case WorkingTimeType::AllEntrantsUpToPerson:
            // The comparison includes the minimum row itself: with _indexStartFrom0 at 7, index 6
            // gives false and index 7 gives true.
            return _currentEntrantIdx >= _curDayContainer->_indexStartFrom0;
        default:
            return false;
    }
}

// Check is told whether the controller's verdict is Rejected at the moment of the call, and an
// empty message from it makes the answer true. The result can therefore change when the verdict
// changes.
bool MyGameManager::IsEntrantInfoAgainstTheRules() const {
    const BaseEntrantController* controller = CurrentController();
    IDailyRegulationSystem* rules = Rules();
    // False also stands for a missing entrant, controller or rule system, so it does not prove
    // that the rules were checked.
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
    // The negative test cannot be left to the size test: an index of -1 cast to size_t and raised
    // by one wraps round to 0, which would pass as the first row. With 5 rows, index 4 makes next
    // 5 and gives false.
    if (_currentEntrantIdx < 0 || next >= _curDayContainer->List.size()) return false;
    const EntrantCreator* creator = _curDayContainer->List[next].EntrantCreator.Get();
    return creator && creator->_customApearanceType == CustomApearnceType::Soldier;
}

// Decides for the current row by looking up its creator's tag and today's index in the condition
// records. An index outside the day's list gives false, whereas a row without a creator or without
// a matching record may enter.
bool MyGameManager::EntrantCanEnter() const {
    if (!_curDayContainer || _currentEntrantIdx < 0 ||
        static_cast<std::size_t>(_currentEntrantIdx) >= _curDayContainer->List.size())
        return false;
    const EntrantCreator* creator =
        _curDayContainer->List[static_cast<std::size_t>(_currentEntrantIdx)].EntrantCreator.Get();
    if (!creator) return true;
    for (const EntrantCanEnterConditionData& record : _entrantCanEnterConditionList)
        if (record.UniqueTag == creator->UniqueTag() && static_cast<int>(record.Day) == DayNumber()) {
            // The first record that matches both tag and day settles the answer, so a duplicate
            // further down has no effect. A record without a condition lets the entrant in.
            IBaseCondition* condition = record.Condition.Get();
            return !condition || condition->IsTrue();
        }
    return true;
}

// Combines the day's conditions (the wanted day reached, the letter's wanted page, a list that is
// not empty) with those of the row: a random person who is no newspaper talker and whose creator
// sets no custom look.
bool MyGameManager::WantedEntrantCanExist() const {
    if (!_curDayContainer || _currentEntrantIdx < 0 ||
        static_cast<std::size_t>(_currentEntrantIdx) >= _curDayContainer->List.size())
        return false;
    const EntrantDataInDay& row = _curDayContainer->List[static_cast<std::size_t>(_currentEntrantIdx)];
    const EntrantCreator* creator = row.EntrantCreator.Get();
    // The wanted day itself counts: with day number 4, index 3 fails and index 4 passes. The
    // creator pointer must be tested before HasCustomApearance is called on it, so the order of
    // the last two terms matters.
    return DayNumber() >= ValueOf(DaysActivation.DayNumberWantedActivated, 1000) && LetterHasWantedPage &&
           !_wantedEntrantList.empty() && row.IsRandomPerson && !row.IsNewspaperTalkingPerson && creator &&
           !creator->HasCustomApearance();
}

}  // namespace vk
