#pragma once
// The booth day manager: one per game scene, on the booth section. Each opening of the booth sets up one
// working day from its script; while the day runs it holds the state the desk, the story code, the result
// screen and the test tools read (who is at the booth, the day's date and script, the tools present), calls
// the entrants one at a time and judges each verdict when the entrant leaves.

#include <memory>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "booth/DayContainer.h"
#include "booth/DayEndStatus.h"
#include "booth/EntrantCanEnterConditionData.h"
#include "booth/PassportVerificationData.h"
#include "booth/StoryContainer.h"
#include "core/BaseSingleton.h"
#include "core/Date.h"
#include "core/GameEventChannels.h"
#include "core/MainStoryName.h"
#include "core/Variables.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

class Entrant;

class MyGameManager : public BaseSingleton<MyGameManager> {
    VK_REFLECTABLE;

public:
    struct StoryContainerData {
        ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
        Ref<::vk::StoryContainer> StoryContainer;
    };
    // The 0-based day indices on which the booth tools and the wanted persons come and go.
    struct StoryFunctionalitiesDayNumberActivation {
        ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
        Ref<IntVariable> DayNumberXraySystemActivated;
        Ref<IntVariable> DayNumberFingerprintActivated;
        Ref<IntVariable> DayNumberXRaySystemForChipActivated;
        Ref<IntVariable> DayNumberXRaySystemForChipDeactivated;  // the last day with the chip scanner
        Ref<IntVariable> DayNumberPassportModifierSystemActivated;
        Ref<IntVariable> DayNumberPassportModifierSystemDeactivated;  // the first day without it
        Ref<IntVariable> DayNumberWantedActivated;
    };
    struct StoryEntrantCanEnterConditionData {
        ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
        std::vector<EntrantCanEnterConditionData> DataList;
    };

    // ---- Run-time state read by the desk, the story code and the result screen ----
    bool CurrentEntrantAtOffice = false;  // an entrant object exists for the current visit
    bool PapersPuted = false;             // his papers are on the desk
    bool WarStarted = false;
    bool LetterHasWantedPage = false;  // set by the regulation letter's wanted page
    // Tools present for the current entrant; the declaration panel also writes the first two when it builds
    // the day's columns.
    bool HasFingerprintSystem = false;
    bool HasXraySystem = false;
    bool HasXraySystemForChip = false;
    StoryFunctionalitiesDayNumberActivation DaysActivation;  // the tool-day record in force
    Ref<::vk::RequestPopupBtnClickedGameEvent> RequestPopupBtnClickedGameEvent;

    int CurrentEntrantIdx() const { return _currentEntrantIdx; }
    void SetCurrentEntrantIdx(int index) { _currentEntrantIdx = index; }
    int CurrentnewspaperTalkingEntrantIdx() const { return _currentnewspaperTalkingEntrantIdx; }
    void SetCurrentnewspaperTalkingEntrantIdx(int index) { _currentnewspaperTalkingEntrantIdx = index; }
    int ConversationsYSIdx() const { return _conversationsYSIdx; }
    void SetConversationsYSIdx(int index) { _conversationsYSIdx = index; }
    int EvaluatedEntrantCount() const { return _evaluatedEntrantCount; }
    void SetEvaluatedEntrantCount(int count) { _evaluatedEntrantCount = count; }

    // Today's date: the story's first date plus the day index. Setting it tells _currentDateChangedEvent.
    ::vk::Date CurrentDate() const { return _currentDate; }
    void SetCurrentDate(::vk::Date date);

    // Today's script, or null before a day has been set up.
    ::vk::DayContainer* DayContainer() const { return _curDayContainer; }
    // The day set-up picks the script itself; a booth built by hand may hand one in (it must outlive the
    // day).
    void SetDayContainer(::vk::DayContainer* day) { _curDayContainer = day; }

    GameObject* CurrentEntrantObj() const { return _currentEntrantObj.Get(); }
    const std::shared_ptr<Entrant>& CurrentEntrantData() const { return _curEntrantData; }
    ::vk::PassportVerificationData* PassportVerificationData() const {
        return _passportVerificationData.Get();
    }
    int DayNumber() const;  // the 0-based day index; 0 without the shared day-number value
    ::vk::MainStoryName MainStoryName() const { return _mainStoryName; }

    // The casual story's scripts; the result screen treats the last index as the last casual day.
    const std::vector<::vk::DayContainer>* CasualDayContainers() const;
    int CasualDayContainersLength() const;

    // ---- Queries ----
    // Whether the entrant at the booth must be seen to the end when the working hours are over: on a clock
    // day always, on an up-to-person day once the current index has reached the day's minimum.
    bool ShouldEntrantReturnAfterFinishingTime() const;
    // Whether denying the entrant at the booth raises no warning. Nobody at the booth: false. Until the day's
    // rules are judged here this is always the answer for nobody at the booth.
    bool IsEntrantInfoAgainstTheRules() const;
    bool EricComesInFinalThisDay() const;
    bool HasTerroristAttak() const;
    // The row after the current one has a creator whose custom look is a soldier.
    bool IsNextEntrantSoldior() const;

    // ---- Operations ----
    // Calls the next entrant of the day when nobody is at the booth (the next-person button passes false).
    // Until the entrant call is built here it calls nobody, which is what a day without entrants does.
    void CallNextEntrant(bool isAuto);
    // Shows every blood splatter of the booth (the gunman's shot, a bomb on the booth).
    void ShowBlood();
    // Destroys the current entrant object at once; nobody is at the booth afterwards.
    void DestroyCurrentEntrant();

protected:
    void OnDisable() override;

private:
    // Designer data.
    std::vector<StoryContainerData> _storyContainers;
    Ref<StoryContainer> _casualStoryContainer;
    Ref<StoryContainer> _endlessStoryContainer;
    Ref<StoryContainer> _yourStoryContainer;
    std::vector<StoryFunctionalitiesDayNumberActivation> _storyFunctionalitiesDayNumberActivations;
    StoryFunctionalitiesDayNumberActivation _functionalitiesDayNumberActivations_Casual;
    StoryFunctionalitiesDayNumberActivation _functionalitiesDayNumberActivations_Endless;
    std::vector<StoryEntrantCanEnterConditionData> _storyEntrantCanEnterConditionDataList;
    std::vector<EntrantCanEnterConditionData> _entrantCanEnterConditionList_Casual;
    std::vector<EntrantCanEnterConditionData> _entrantCanEnterConditionList_Endless;
    Ref<IntVariable> _dayNumber;
    Ref<IntVariable> _storyLineIdx;
    Ref<DateContainer> _originDate;
    Ref<::vk::PassportVerificationData> _passportVerificationData;
    DateResponseEvent _currentDateChangedEvent;
    std::vector<Ref<GameObject>> _bloodList;

    // The running day.
    int _currentEntrantIdx = 0;
    int _currentnewspaperTalkingEntrantIdx = 0;
    int _conversationsYSIdx = 0;
    int _evaluatedEntrantCount = 0;
    ::vk::Date _currentDate;
    ::vk::DayContainer* _curDayContainer = nullptr;
    ::vk::MainStoryName _mainStoryName = ::vk::MainStoryName::Ristova;
    Ref<GameObject> _currentEntrantObj;
    std::shared_ptr<Entrant> _curEntrantData;
};

}  // namespace vk
