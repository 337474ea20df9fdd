#pragma once
// The keeper of the player's money and day counters for the whole run: saved money, today's bribes, gifts,
// rewards and shooter bonus, the verdicts, correct verdicts and arrests of every day, the days a terrorist
// was killed, accepted bribes, order tasks, the apartment and the family. It picks the family, apartments,
// costs of living and salaries of the mode being played, and stores its state for the next day under
// "PlayerAssetKey" at every day end.

#include <string>
#include <vector>

#include "contracts/IPlayerAssetManager.h"
#include "core/DatabaseSystem.h"
#include "core/ItemChangedData.h"
#include "core/MainStoryName.h"
#include "core/PersistentBaseSingleton.h"
#include "economy/ApartmentCollection.h"
#include "economy/BaseCollectionItemInventory.h"
#include "economy/CostOfLivingList.h"
#include "economy/Family.h"
#include "economy/FamilyState.h"
#include "economy/PlayerAssetSaveData.h"
#include "economy/SalaryList.h"
#include "engine/assets/AssetRef.h"
#include "engine/base/Signal.h"
#include "engine/object/RunTime.h"

namespace vk {

struct StoryFamily {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    AssetRef<::vk::Family> Family;
};
struct StoryApartmentCollection {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    AssetRef<::vk::ApartmentCollection> ApartmentCollection;
};
struct StoryCostOfLivingList {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    AssetRef<::vk::CostOfLivingList> CostOfLivingList;
};
struct StorySalaryList {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    AssetRef<::vk::SalaryList> SalaryList;
};

class PlayerAssetManager : public PersistentBaseSingleton<PlayerAssetManager>, public IPlayerAssetManager {
public:
    using SavingMoneyChanged = Signal<PlayerAssetManager*, const PropertyChangedEventArgs<int>&>;

    PlayerAssetManager() = default;
    PlayerAssetManager(const PlayerAssetManager&) = default;

    // The data sets of the mode being played (chosen by InitData).
    const ::vk::Family* Family() const { return _family.Get(); }
    ::vk::FamilyState& FamilyState() { return _familyState; }
    const ::vk::FamilyState& FamilyState() const { return _familyState; }
    const ::vk::ApartmentCollection* ApartmentCollection() const { return _apartmentCollection.Get(); }
    const ::vk::CostOfLivingList* CostOfLivingList() const { return _costOfLivingList.Get(); }
    const ::vk::SalaryList* SalaryList() const { return _salaryList.Get(); }

    // Money and counters.
    void ChangeRewardMoney(int value) override { _rewardMoney += value; }
    void ChangeBribesMoney(int value) override { _bribes += value; }
    void ChangeGiftMoney(int value) override { _gift += value; }
    void ChangeShooterBonus(int value) override { _shooterBonus += value; }
    int RewardMoney() const override { return _rewardMoney; }
    int Bribes() const override { return _bribes; }
    int Gift() const override { return _gift; }
    int ShooterBonus() const override { return _shooterBonus; }
    void ChangeSavingMoney(int value) override { SetSavingMoney(_savingMoney + value); }
    // Every assignment notifies the listeners, also one that leaves the value as it was.
    void SetSavingMoney(int value);
    int SavingMoney() const override { return _savingMoney; }
    void SetCurrentMoney(int value) { _currentMoney = value; }
    int CurrentMoney() const override { return _currentMoney; }
    int ApartmentClassId() const override { return _apartmentClassId; }

    void IncreaseVerificationCount(int day, bool correct) override;
    void IncreaseArrestCount(int day) override;
    void SetTerroristKilled(int day) override;
    int GetTerroristKilledCount() const;
    void IncreaseBribesAcceptedCount() override { ++_bribesAcceptedCount; }
    int BribesAcceptedCount() const override { return _bribesAcceptedCount; }
    void IncreaseEzicTaskCount(TaskStatus status, TerroristType type) override;
    // Done order tasks of both kinds over all counted; 0 while none is counted.
    float GetEzicTaskDoneRatio() const;
    int EzicATaskDoneCount() const { return _ezicATaskDoneCount; }
    int TotalEzicATaskCount() const { return _totalEzicATaskCount; }
    int EzicBTaskDoneCount() const { return _ezicBTaskDoneCount; }
    int TotalEzicBTaskCount() const { return _totalEzicBTaskCount; }
    void GoToNextApartment() { --_apartmentClassId; }
    void BackToFirstApartment();

    const std::vector<int>& TotalVerificationCount() const override { return _totalVerificationCount; }
    const std::vector<int>& CorrectVerificationCount() const override { return _correctVerificationCount; }
    const std::vector<int>& ArrestCountList() const override { return _arrestCountList; }
    const std::vector<bool>& TerroristKilledList() const { return _terroristKilledList; }
    const std::vector<bool>& EntrantVerifiedCorrectlyList() const { return _entrantVerifiedCorrectlyList; }

    // Day evaluation by the day's salary row.
    Salary GetSalaryRule(int day) const override;
    int GetSalary(int day) const;
    int GetWrongVerificationCount(int day) const;
    int GetRemainingValidWrongVerification(int day) const override;
    int GetPenaltyValue(int day) const;
    // Ratios of the day's verdicts; both 0 on a day without verdicts.
    float GetCorrectVerificationRatio(int day) const;
    float GetWrongVerificationRatio(int day) const;
    int GetMaxSequentialCorrectVerificationCount() const;

    int GetLivingMembersCount() const override { return _familyState.GetLivingMembersCount(); }
    int GetFamilyMemberSicknessCapacity(FamilyMemberType type) const override;
    void SetFamilyMemberSicknessCapacity(FamilyMemberType type, int value) override;

    // Life cycle and storage.
    void InitData();
    // The player's own collection pieces: loaded with the assets, whoever opens the day (the day's load, the
    // day selection, the endless mode); the day save writes them.
    BaseCollectionItemInventory* PlayerCollectionInventory() { return _playerCollectionInventory.Get(); }
    void Load(int day, int storyLine) override;
    void LoadStoryAssets(const std::string& storyName, int day, int storyLine) override;
    void Save(int day, int storyLine);
    void SaveDayPart1(int day, int storyLine) override;
    // The record Save writes for `day`: the per-day arrays padded or cut to day + 2 or day + 1 entries.
    PlayerAssetSaveData GetSaveData(int day) const;

    RunTime<SavingMoneyChanged> SavingMoneyPropertyChangedEvent;

    // Designer data.
    std::vector<StoryFamily> _families;
    AssetRef<::vk::Family> _family_YS;
    AssetRef<::vk::Family> _family_Casual;
    std::vector<StoryApartmentCollection> _storyApartmentCollections;
    AssetRef<::vk::ApartmentCollection> _apartmentCollection_YS;
    AssetRef<::vk::ApartmentCollection> _apartmentCollection_Casual;
    std::vector<StoryCostOfLivingList> _storyCostOfLivingLists;
    AssetRef<::vk::CostOfLivingList> _costOfLivingList_YS;
    AssetRef<::vk::CostOfLivingList> _costOfLivingList_Casual;
    std::vector<StorySalaryList> _storySalaryLists;
    AssetRef<::vk::SalaryList> _salaryList_YS;
    AssetRef<::vk::SalaryList> _salaryList_Casual;
    AssetRef<DatabaseSystem> _databaseSystem;
    AssetRef<BaseCollectionItemInventory> _playerCollectionInventory;
    int _initialMoney = 0;

protected:
    virtual void OnSavingMoneyPropertyChanged(const PropertyChangedEventArgs<int>& args);

private:
    void LoadRecord(int day, int storyLine);
    void InitFamilyAppartmentCostOfLiveing();
    // Every per-day array holds the entry of `day`.
    void EnsureDayEntries(int day);
    int CountOf(const std::vector<int>& list, int day) const;

    RunTime<Ref<const ::vk::Family>> _family;
    RunTime<::vk::FamilyState> _familyState;
    RunTime<Ref<const ::vk::ApartmentCollection>> _apartmentCollection;
    RunTime<Ref<const ::vk::CostOfLivingList>> _costOfLivingList;
    RunTime<Ref<const ::vk::SalaryList>> _salaryList;

    RunTime<int> _savingMoney;
    RunTime<int> _currentMoney;
    RunTime<int> _apartmentClassId;
    RunTime<int> _rewardMoney;
    RunTime<int> _bribes;
    RunTime<int> _gift;
    RunTime<int> _shooterBonus;
    RunTime<int> _bribesAcceptedCount;
    RunTime<int> _ezicATaskDoneCount;
    RunTime<int> _totalEzicATaskCount;
    RunTime<int> _ezicBTaskDoneCount;
    RunTime<int> _totalEzicBTaskCount;
    RunTime<std::vector<int>> _totalVerificationCount;
    RunTime<std::vector<int>> _correctVerificationCount;
    RunTime<std::vector<int>> _arrestCountList;
    RunTime<std::vector<bool>> _terroristKilledList;
    RunTime<std::vector<bool>> _entrantVerifiedCorrectlyList;
};

}  // namespace vk
