#pragma once
// The booth day manager: one per game scene, on the booth section. Each opening of the booth sets up one
// working day from its script; while the day runs it holds the state the desk, the story code, the result
// screen and the test tools read (who is at the booth, the day's date and script, the tools present), calls
// the entrants one at a time and judges each verdict when the entrant leaves.

#include <memory>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "booth/DayEndStatus.h"
#include "booth/EntrantCanEnterConditionData.h"
#include "booth/StoryContainer.h"
#include "contracts/DayContainer.h"
#include "contracts/PassportVerificationData.h"
#include "core/BaseSingleton.h"
#include "core/Date.h"
#include "core/FisrtsceneSceneData.h"
#include "core/GameEventChannels.h"
#include "core/MainStoryName.h"
#include "core/SoundObject.h"
#include "core/SpriteLists.h"
#include "core/Variables.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "papers/AppearanceInfo.h"
#include "papers/DocumentGenerator.h"
#include "papers/DocumentTemplatesContainer.h"
#include "papers/EntrantCreator.h"

namespace vk {

class ArrestSystem;
class BaseEntrantController;
class ConversationMessageList;
class CustomEntrantAppearanceList;
class Entrant;
class HeightCalculator;
class IClock;
class ICommandCenter;
class IDailyRegulationSystem;
class IDiscrepancyDeclarationActivator;
class IFingerprintSystem;
class IPassportModifierSystem;
class ISideViewController;
class IWarningMessageController;
class IYSRegulationsLoader;
class PassportTemplateObjList;
class RequiredDocumentsInDay;
class WorldTextRenderer;
struct PersonSaveData;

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
    // Frames to wait inside the day's timed routines.
    struct WaitFor {
        static Routine Frames(int frameCount);
    };

    MyGameManager() = default;
    MyGameManager(const MyGameManager&) = default;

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
    // Also rewrites the entrant counter ("n / quota" on a quota day outside the endless mode).
    void SetEvaluatedEntrantCount(int count);

    // Today's date: the story's first date plus the day index. Setting it tells _currentDateChangedEvent.
    ::vk::Date CurrentDate() const { return _currentDate; }
    void SetCurrentDate(::vk::Date date);

    // Today's script, or null when no day has been set up.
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
    IClock* Clock() const;
    const std::vector<AppearanceInfo>& GetWantedEntrantList() const { return _wantedEntrantList; }
    ObjectGroupList* GetAppearanceGroupTemplates() const { return _appearanceGroupTemplates.Get(); }
    // Per appearance group, the look indices still free for random entrants today.
    const std::vector<std::vector<int>>& AppearanceGroupIdList() const { return _appearanceGroupIdList; }
    const std::vector<std::string>& MistakeMessages() const { return _mistakeMessages; }
    // Whether a day has been set up since the booth opened.
    bool IsDaySetUp() const { return _curDayContainer != nullptr; }

    // The casual story's scripts; the result screen treats the last index as the last casual day.
    const std::vector<::vk::DayContainer>* CasualDayContainers() const;
    int CasualDayContainersLength() const;
    // Whether the running main story has a day script for this day index (its later days may not be written
    // yet).
    bool HasStoryDayScript(int day) const;

    // ---- Queries ----
    // Whether the entrant at the booth must be seen to the end when the working hours are over: on a clock
    // day always, on an up-to-person day once the current index has reached the day's minimum.
    bool ShouldEntrantReturnAfterFinishingTime() const;
    // Whether denying the entrant at the booth raises no warning (false with nobody at the booth).
    bool IsEntrantInfoAgainstTheRules() const;
    bool EricComesInFinalThisDay() const;
    bool HasTerroristAttak() const;
    // The row after the current one has a creator whose custom look is a soldier.
    bool IsNextEntrantSoldior() const;
    bool EntrantCanEnter() const;
    bool WantedEntrantCanExist() const;

    // ---- Day set-up ----
    // Sets up one working day for the running mode; false (logged) when no day could be set up.
    bool SetUpDay();

    // ---- Calling entrants ----
    // Calls the next entrant of the day when nobody is at the booth (the next-person button passes false).
    void CallNextEntrant(bool isAuto);
    void ResetPassportVerification();
    ::vk::DayContainer::EntrantDataInDay CreateRandomEntrantDataInDay(bool isActiveInTest,
                                                                      bool canBeNewspaperTalkingPerson);
    void AddNewEntrant(bool isActiveInTest, bool canBeNewspaperTalkingPerson);
    // A row of a player story's day for one of its persons.
    ::vk::DayContainer::EntrantDataInDay LoadEntrantYS(const PersonSaveData& person);

    // ---- Responses wired in the scene ----
    void OnEntrantEntering();
    void OnEntrantEntered();
    void OnPapersPut();
    void OnPassportPutAgain();
    void OnEntrantExited(GameObject* sender, const EntrantExitedEventData& data);
    void OnTimeFinished();
    void CheckAndFinishPersonInteractions();

    // ---- Verdicts and day end ----
    DayEndStatus CheckGameFinished() const;
    DayEndStatus UpdateEndStatus() const;
    void ProcessGameByDayEndStatus(DayEndStatus status, float finishNormallyDelay);
    std::string HandleWarningSystem(const BaseEntrantController* controller);
    // A leaving ship's duty bundles: to the money bar, or off the desk when he was denied.
    void SendOffTheDutyMoney() const;
    // The entering ship's code and flag on the ship at the inspection point.
    void LabelTheShipAtInspection() const;
    std::string TryDisplayWarning(int verdict);
    void CheckGameFinishedAtEndlessMode(const std::string& mistakeStr);
    void ForceFinishGameAtEndlessMode();
    void ComeEricToOffice();
    void InitEricAsNextEntrantAndCallHim();
    Routine IEDestroyEntrantAndCallNextPersonAutomatically(DayEndStatus endStatus);
    Routine ChangeSectionRoutine(float delay);

    // Shows every blood splatter of the booth (the gunman's shot, a bomb on the booth).
    void ShowBlood();
    // The booth's support icon: the support mail naming today and the entrant at the booth.
    void SupportIconClickedInsidePlayingGame() const;
    // Destroys the current entrant object at once; nobody is at the booth afterwards.
    void DestroyCurrentEntrant();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Day set-up steps.
    std::vector<::vk::DayContainer>* ScriptsOf(const Ref<StoryContainer>& container, const char* mode);
    bool ChoosePlayerStoryDay();
    void StoryDataStep();
    void DrawWantedLooks();
    // Entrant building steps.
    bool BuildEntrant();
    void InitializeEntrant();
    void InitializeEntrantAppearance();
    void InitializeDocuments();
    void InitializeEntrantVerification(const std::shared_ptr<Entrant>& entrant,
                                       std::vector<std::unique_ptr<Document>> papers);
    void InitializeDailyRegulation();
    void InitializeDiscrepancyDetectors();
    void InitializeSystems();
    void InitEntrantTemplateNameForUI(bool isEntrantWithDocument);
    void RaiseNextEntrant();
    // The entrant steps up at once when nothing outside walks him to the door.
    void WalkToTheDoorIfNobodyOutsideDoes();
    const std::vector<RequiredDocumentsInDay::DocConstrain>& TodaysRequiredDocuments() const;
    void SetWeightLabels(const std::string& text);
    BaseEntrantController* CurrentController() const;
    IDailyRegulationSystem* Rules() const;
    // The review question once the first day's fifth (main story) or third (casual) entrant has left.
    void AskForReviewEarlyOnTheFirstDay(int indexBefore) const;
    // The design event of the verdict on the entrant who left (main stories and endless, outside test mode).
    void SendVerdictDesignEvent() const;
    IClock* FindClock() const;
    IFingerprintSystem* Fingerprints() const;
    IPassportModifierSystem* PassportModifier() const;
    // The story's modifier days: from the first up to the day before the last.
    bool IsPassportModifierDay() const;
    int TestRowsLimit() const;

    // Designer data: scripts and modes.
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
    // Random and player-story entrants.
    Ref<Prefab> _entrantTemplateForExtraPerson;
    Ref<EntrantCreator> _entrantCreatorForExtraPerson;
    Ref<DocumentGenerator> _documentGeneratorForExtraPerson;
    Ref<EntrantCreator> _resetRandomEntrantInfo;
    Ref<DocumentGenerator> _resetRandomDocumentGenerator;
    std::vector<Ref<EntrantCreator>> _entrantInfoListYS;
    std::vector<Ref<DocumentGenerator>> _docsGeneratorListYS;
    std::vector<Ref<ConversationMessageList>> _conversationsYS;
    Ref<Prefab> _entrantWithoutDocTemplate;
    // A player-story person with papers: the random entrant's make, with a place for his exit talks. Unset,
    // he is built from _entrantTemplateForExtraPerson.
    Ref<Prefab> _entrantWithDocTemplate;
    Ref<Prefab> _ySAppearanceTemplate;
    Ref<IYSRegulationsLoader> _ySRegulationsLoader;
    // Looks and papers.
    Ref<ObjectGroupList> _appearanceGroupTemplates;
    Ref<CustomEntrantAppearanceList> _customEntrantsAppearanceList;
    Ref<Prefab> _randomApearanceTemplate;
    Ref<HeightCalculator> _heightCalculator;
    Ref<RequiredDocumentsInDay> _requiredDocuments;
    Ref<PassportTemplateObjList> _passportTemplateObjList;
    DocumentTemplatesContainer _documentTemplates;
    Ref<Transform> _documentOnDeskPoint;
    Ref<Transform> _documentInCheckingPoint;
    Ref<Transform> _invisiblePoint;
    Ref<Transform> _entrantSpawnPoint;
    // Channels.
    Ref<IntGameEvent> _documentGivenBackEvent;
    Ref<ItemsChangedGameEvent> _itemsChangedGameEvent;
    Ref<GameEvent> _papersPutOnDeskEvent;
    Ref<GameEvent> _passportPutOnDeskAgainEvent;
    Ref<GameEvent> _paperRequestedEvent;
    Ref<NextEntrantGameEvent> _nextEntrantEvent;
    Ref<GameEvent> _entrantEnteredGameEvent;
    Ref<EntrantExitedGameEvent> _entrantExitedGameEvent;
    Ref<AllEntrantFinishedGameEvent> _allEntrantFinishedGameEvent;
    // Booth parts (found in the scene when not wired).
    Ref<IClock> _clock;
    Ref<IWarningMessageController> _warningMessageController;
    Ref<IFingerprintSystem> _fingerprintSystem;
    Ref<IPassportModifierSystem> _passportModifierSystem;
    Ref<IDiscrepancyDeclarationActivator> _discrepancyMenu;
    Ref<ISideViewController> _sideViewController;
    Ref<ArrestSystem> _arrestSystem;
    Ref<ICommandCenter> _commandCenter;
    // Labels and objects.
    Ref<WorldTextRenderer> _currentWeightTextMesh;
    Ref<WorldTextRenderer> _currentWeightTextMeshLux;
    Ref<WorldTextRenderer> _currentWeightTextMeshJap;
    DateResponseEvent _currentDateChangedEvent;
    Ref<RectTransform> _totalEntrantCountObjRT;
    Ref<TextLabel> _totalEntrantCountText;
    Ref<GameObject> _minPresonObj;
    Ref<TextLabel> _minPresonText;
    Ref<TextLabel> _personTemplateNameText;
    Ref<TextLabel> _transcriptText;
    std::vector<Ref<GameObject>> _bloodList;
    Ref<SoundObject> _discrepancyButtonSound;
    Ref<SoundObject> _whooshSound;

    // The running day.
    int _currentEntrantIdx = 0;
    int _currentnewspaperTalkingEntrantIdx = 0;
    int _conversationsYSIdx = 0;
    int _evaluatedEntrantCount = 0;
    ::vk::Date _currentDate;
    std::vector<::vk::DayContainer>* _dayContainers = nullptr;
    ::vk::DayContainer* _curDayContainer = nullptr;
    ::vk::MainStoryName _mainStoryName = ::vk::MainStoryName::Ristova;
    bool _isTestingYourStory = false;
    bool _isCasualMode = false;
    bool _isEndlessMode = false;
    EndlessType _endlessType = EndlessType::FirstMistake;
    SubEndlessType _subEndlessType = SubEndlessType::ConstRegulation;
    int _customEntrantYSIdx = 0;
    Ref<GameObject> _currentEntrantObj;
    std::shared_ptr<Entrant> _curEntrantData;
    Ref<IDailyRegulationSystem> _regulationSystemAtThisDay;
    bool _hasTodayCountriesDuty = false;
    Ref<ITodayCountriesDuty> _todayCountriesDuty;
    std::vector<std::vector<int>> _appearanceGroupIdList;
    std::vector<AppearanceInfo> _wantedEntrantList;
    std::vector<EntrantCanEnterConditionData> _entrantCanEnterConditionList;
    float _targetTopHeadPosY = 0;
    bool _ericCamesAtFinal = false;
    bool _ericCameToOffice = false;
    std::vector<std::string> _mistakeMessages;
    bool _dayEnded = false;  // the day went to its end (result section, attack or endless result)
};

}  // namespace vk
