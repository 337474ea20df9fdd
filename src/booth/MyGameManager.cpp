#include "booth/MyGameManager.h"

#include "booth/DocumentGenerator.h"
#include "booth/Entrant.h"
#include "booth/EntrantCreator.h"
#include "core/GameEventChannelTypes.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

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
        HasTodayCountriesDuty, WorkingTimeType, _indexStartFrom0, EntrantCountShouldBeEntering,
        EntrantCountWaitingTimeAtFinal, _hasTerroristAttack, EricComesInFinal, Eric);
VK_TYPE(StoryContainer, Component, DayContainers);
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
        _passportVerificationData, _currentDateChangedEvent, _bloodList, RequestPopupBtnClickedGameEvent);
VK_METHODS(MyGameManager, CallNextEntrant, ShowBlood);

void MyGameManager::SetCurrentDate(::vk::Date date) {
    _currentDate = date;
    _currentDateChangedEvent.Invoke(&gameObject(), date);
}

int MyGameManager::DayNumber() const {
    const IntVariable* day = _dayNumber.Get();
    return day ? day->Value : 0;
}

const std::vector<DayContainer>* MyGameManager::CasualDayContainers() const {
    const StoryContainer* casual = _casualStoryContainer.Get();
    return casual ? &casual->DayContainers : nullptr;
}

int MyGameManager::CasualDayContainersLength() const {
    const std::vector<::vk::DayContainer>* days = CasualDayContainers();
    return days ? static_cast<int>(days->size()) : 0;
}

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
    if (!_currentEntrantObj) return false;
    return false;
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

void MyGameManager::CallNextEntrant(bool /*isAuto*/) {}

void MyGameManager::ShowBlood() {
    for (const Ref<GameObject>& blood : _bloodList)
        if (GameObject* go = blood.Get()) go->SetActive(true);
}

void MyGameManager::DestroyCurrentEntrant() {
    Log::Info("DestroyCurrentEntrant 1");
    if (GameObject* entrant = _currentEntrantObj.Get()) Object::DestroyImmediate(entrant);
    _currentEntrantObj.Reset();
    _curEntrantData.reset();
    CurrentEntrantAtOffice = false;
    Log::Info("DestroyCurrentEntrant 2");
}

void MyGameManager::OnDisable() {
    DestroyCurrentEntrant();
}

}  // namespace vk
