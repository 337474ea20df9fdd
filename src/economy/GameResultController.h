#pragma once
// The result section that follows every booth day. When the section opens it runs the story's end-of-day
// events, raises the endings due at that point of the virus story, computes the day's income and the money
// the player will have after the night, and shows it; the optional costs switch on and off against that
// total. Sleeping asks the questions the night calls for, applies the family's night, raises the ending the
// night brings or commits the money and the apartment, reports and saves the day, grants the day's coins and
// moves on to the loading scene between days (or the interrogation room when the configuration says so).
// In the sea-border story only that story's own panel is shown and the sleep only saves and moves on.

#include <string>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "contracts/GameEndingType.h"
#include "core/BaseSingleton.h"
#include "core/DataLists.h"
#include "core/MainStoryName.h"
#include "core/SceneLoader.h"
#include "core/Variables.h"
#include "economy/CoinDisplay.h"
#include "economy/DataController.h"
#include "economy/EndOfDayEvents.h"
#include "economy/GameResultView.h"
#include "economy/PlayerAssetManager.h"
#include "engine/assets/AssetRef.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/ResponseList.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "papers/IBaseCondition.h"

namespace vk {

class MyGameManager;

struct StoryResultPanel {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    Ref<GameObject> ResultPanelObj;
};

struct StoryShouldBeAliveMemberType {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    ShouldBeAliveMemberType AliveType = ShouldBeAliveMemberType::AtLeastOneMember;
};

struct EndOfDayEventData {
    int Day = 0;  // 0-based
    AssetRef<IBaseCondition> Condition;
    ResponseList<> Event;
};

struct StoryEndOfDayEvent {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    std::vector<EndOfDayEventData> EndOfDayEvents;
};

class GameResultController : public BaseSingleton<GameResultController> {
public:
    GameResultController() = default;
    GameResultController(const GameResultController&) = default;

    // Computes the result and (re)fills the screen.
    void Show(bool withDoubleSalary);
    // Whether the section has been opened since it was last shown: its figures are written (the screen
    // shows a frame before).
    bool Opened() const { return _opened; }
    void ChangeSumValue(int value);
    void TryResetToggles();
    void ResetFoodToggle();
    void ResetHeatToggle();
    void ResetMedicineToggle();
    void ResetNewApartmentToggle();

    void OnFoodOptionChanged(bool on);
    void OnHeatOptionChanged(bool on);
    void OnMedicineOptionChanged(bool on);
    void OnNewApartmentSuggestionOptionChanged(bool on);
    void OnBackToFirstApartmentOptionChanged(bool on);
    void OnTQFinalChooseYourselfOptionChanged(bool on);
    void OnTQFinalChooseYourWifeOptionChanged(bool on);

    void DoubleSalaryWithAdBtnClicked();
    // The rewarded advertisement of the double salary has been watched.
    void DoubleSalary();

    void OnSleepButtonClicked();
    void CheckLosingAllMembersAndSleep();
    void Sleep();
    void UpdateFamilyMemberStatus();
    void GiveDayFinishedRewardAndGoToNextSection();
    void CoinAnimationFinishedAction(int coinRewardAmount);

    int TotalMoney() const { return _totalMoney; }
    bool HasEndStory() const { return _hasEndStory; }
    bool IsSleeping() const { return _sleeping; }
    GameResultView* ResultView() const { return _resultView.Get(); }

    // Designer data.
    std::vector<StoryResultPanel> _storyResultPanels;
    std::vector<StoryShouldBeAliveMemberType> _storyShouldBeAliveMemberTypes;
    StoryShouldBeAliveMemberType _shouldBeAliveMemberType_Casual;
    std::vector<StoryEndOfDayEvent> _storyEndOfDayEvents;
    std::vector<EndOfDayEventData> _endOfDayEvents_Casual;
    std::vector<EndOfDayEventData> _endOfDayEvents_YS;
    Ref<MyGameManager> _myGameManager;
    Ref<CoinAnimation> _coinAnimation;
    AssetRef<IntVariable> _dayNumber;
    Ref<GameResultView> _resultView;
    AssetRef<StoryEndedEvent> _storyEndedEvent;
    Ref<DataController> _dataController;
    Ref<SceneLoader> _sceneLoader;
    AssetRef<SceneData> _room2Scene;
    AssetRef<SceneData> _emptyScene;
    Ref<GameObject> _resultCanvas;
    Ref<GameObject> _sleepButton;
    Ref<GameObject> _LTRdoubleSalaryBtn;
    Ref<GameObject> _RTLDoubleSalaryBtn;
    AssetRef<IBaseCondition> _isFirstScientistApprovedCond;
    AssetRef<IBaseCondition> _isSecondScientistApprovedCond;
    AssetRef<IBaseCondition> _isRejectedOrisFarosCond;
    AssetRef<IBaseCondition> _isBothWantedlist2PersonsApprovedCond;
    AssetRef<IBaseCondition> _isBothWhitelist2PersonsRejectedCond;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int DayNumber() const { return _dayNumber ? _dayNumber->Value : 0; }
    bool IsVirusStory() const { return _mainStoryName == MainStoryName::TessuqeVirus; }
    bool IsSeaBorderStory() const { return _mainStoryName == MainStoryName::StraitofKelvora; }
    bool FinalChooseIsActive() const;
    void OpenSection();
    void RunEndOfDayEvents();
    bool TryRaiseEarlyEnding();
    void RaiseStoryEnded(GameEndingType ending, float delay);
    void ReportShowing(int correct, int wrong, int savings, int salary, int penalty, int removed, int added,
                       int apartmentClass, int aliveMembers);
    void ReportFinishedDay();
    // The common rule of the paid options: refused with the alert when the total is short.
    void OnPaidOptionChanged(bool on, int cost, bool& accepted, Toggle* toggle);
    MyGameManager* GameManager() const;
    // The box that says new days are coming, with the way back to the first menu.
    void ShowNewDaysComingSoon();
    // A main story whose next day has no script yet (its later days are not written).
    bool NextStoryDayUnwritten() const;
    DataController* Saver() const;
    Routine IEShowSleepButtonLater();
    Routine IEOpenSection();

    // The opening's choices.
    RunTime<MainStoryName, MainStoryName::Ristova> _mainStoryName;
    RunTime<bool> _isCasualMode;
    RunTime<bool> _isTestingYourStory;
    RunTime<PlayerAssetManager*> _playerAssetManager;
    RunTime<ShouldBeAliveMemberType, ShouldBeAliveMemberType::AtLeastOneMember> _shouldBeAliveMemberType;
    RunTime<Ref<GameObject>> _doubleSalaryBtn;
    RunTime<TweenHandle> _doubleSalaryPulse;
    RunTime<RoutineHandle> _opening;
    RunTime<bool> _opened;

    // The showing.
    RunTime<bool> _hasExtraRemovedMoneys;
    RunTime<bool> _hasExtraAddedMoneys;
    const MoneyDic* _extraRemovedMoneyDic = nullptr;
    const MoneyDic* _extraAddedMoneyDic = nullptr;
    RunTime<int> _totalMoney;
    const ApartmentData* _apartment = nullptr;
    const ApartmentData* _newApartment = nullptr;
    RunTime<ApartmentCost> _apartmentCost;
    RunTime<CostOfLiving> _costOfLiving;
    RunTime<bool> _movedToNewApartment;
    RunTime<bool> _movedToFirstApartment;
    RunTime<bool> _playerHasyMoneyMoreThanTwoPersonsForMigrateAtDay10_tq;
    RunTime<bool> _hasEndStory;
    RunTime<bool> _showingReported;
    RunTime<bool> _sleeping;
};

}  // namespace vk
